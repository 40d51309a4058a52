// The registry of keyboards without any window: one entry per device path from the
// enumeration, links made, counted and closed, the steps of a device change, the current
// device and which one becomes current on its own, the mark of a cut Download, and the
// work that waits while the devices are busy.
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/deviceregistry.h"
#include "devicelink/mainhidinterface.h"
#include "devicelink/partiallayoutmark.h"
#include "emudevice.h"
#include "emumodel.h"
#include "support/testmain.h"
#include "support/waituntil.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

hidStructInfoAll record(const QString &path, int connectType = 0)
{
    hidStructInfoAll info {};
    tavrixCopyText(info.hidPath, path.toUtf8().constData());
    tavrixCopyText(info.hidName, "QR108");
    info.connectType = connectType;
    return info;
}

// Emulated keyboards in a folder of their own, which the library lists.
class EmuFolder
{
public:
    EmuFolder() { qputenv("TAVRIX_EMU_DIR", m_dir.path().toLocal8Bit()); }
    ~EmuFolder() { qunsetenv("TAVRIX_EMU_DIR"); }
    EmuFolder(const EmuFolder &) = delete;
    EmuFolder &operator=(const EmuFolder &) = delete;

    EmuDevice *add(const QString &model, const QString &tag, bool receiver = false)
    {
        m_devices.push_back(std::make_unique<EmuDevice>(m_dir.path(), EmuModels::find(model), tag, receiver));
        m_devices.back()->start();
        return m_devices.back().get();
    }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<EmuDevice>> m_devices;
};

// Keyboards by short names ("c…" on a cable, "w…" behind a receiver) and a registry
// driven as the device page drives it: the page's part of a receiver report and the
// user's click are done here, the choices are the registry's. Each choice is logged as
// "<why> <name> <place>" and made current at once.
class ChoiceDriver
{
public:
    // The user's place on a keyboard that sleeps while current.
    static constexpr int kPlace = 7;

    explicit ChoiceDriver(const QStringList &names)
    {
        for (const QString &name : names)
            add(name);
        registry.setSwitcher(
            [this](DeviceRegistry::Choice why, const QString &path, int place, std::function<void()> done) {
                static const char *const whys[] = {"start", "arrival", "wake", "fallback"};
                choices << QStringLiteral("%1 %2 %3").arg(whys[int(why)], nameOf(path)).arg(place);
                registry.setCurrentDevice(registry.link(path));
                done();
            });
        DeviceRegistry::HotPlugHandlers handlers;
        handlers.arrival
            = [this](const QString &path, std::function<void()> done) { registry.takeArrival(path, std::move(done)); };
        registry.setHotPlugHandlers(handlers);
    }

    // "start", "arrive X", "wake X", "sleep X", "cut X" (the current X sleeps during its
    // Download, which holds its place) or "click X"; false when it did not end.
    bool run(const QString &step)
    {
        const QString action = step.section(QLatin1Char(' '), 0, 0);
        const QString name = step.section(QLatin1Char(' '), 1, 1);
        const QString path = m_devices.contains(name) ? m_devices.value(name)->socketPath() : QString();
        bool done = false;
        if (action == QLatin1String("start")) {
            QList<hidStructInfoAll> ordered;
            DeviceRegistry::enumerate(&ordered);
            registry.takeListing(ordered);
            registry.openAtStartUp([&] { done = true; });
        } else if (action == QLatin1String("arrive")) {
            add(name);
            QSignalSpy finished(&registry, &DeviceRegistry::hotPlugFinished);
            registry.runHotPlug(DeviceRegistry::kChangeArrival);
            return waitUntil([&] { return !finished.isEmpty(); }, 10000);
        } else if (action == QLatin1String("wake")) {
            registry.setDongleState(path, 0);
            registry.keyboardAwake(path, [&] { done = true; });
        } else if (action == QLatin1String("sleep")) {
            const bool wasCurrent = registry.currentPath() == path;
            registry.setDongleState(path, 1);
            registry.keyboardAsleep(path, kPlace);
            if (wasCurrent) {
                registry.clearCurrentLink();
                registry.chooseFallback(nullptr, [] {});
            }
            done = true;
        } else if (action == QLatin1String("cut")) {
            registry.setDongleState(path, 1);
            registry.keyboardAsleep(path, kPlace);
            registry.holdPlaceFor(path, QString());
            registry.clearCurrentLink();
            done = true;
        } else if (action == QLatin1String("click")) {
            registry.userChoseDevice();
            registry.setCurrentDevice(registry.link(path));
            done = true;
        }
        return waitUntil([&] { return done; }, 10000);
    }

    QString current() const
    {
        const QString name = nameOf(registry.currentPath());
        return name.isEmpty() ? QStringLiteral("-") : name;
    }

    DeviceRegistry registry;
    QStringList choices;

private:
    void add(const QString &name)
    {
        const bool receiver = name.startsWith(QLatin1Char('w'));
        m_devices.insert(name, m_folder.add(receiver ? "QR108" : "QB84", name, receiver));
    }
    QString nameOf(const QString &path) const
    {
        for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
            if (!path.isEmpty() && it.value()->socketPath() == path)
                return it.key();
        }
        return QString();
    }

    EmuFolder m_folder;
    QMap<QString, EmuDevice *> m_devices;
};

}  // namespace

class TestDeviceRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enumerationGivesOneEntryPerDevice();
    void linksAreCountedOverTheProcessAndGoWithTheirDevice();
    void closingEndsEveryIoThread();
    void hotPlugStep_data();
    void hotPlugStep();
    void replugAtTheSamePathIsARemovalFirst();
    void runawayNoticeIsBounded();
    void currentDeviceAndItsIoThread();
    void fallbackDevice_data();
    void fallbackDevice();
    void deferredWorkWaitsUntilNothingIsBusy();
    void stateOfAnUnknownDeviceIsNotKept();
    void currentDeviceChoice_data();
    void currentDeviceChoice();
    void partialLayoutMarkFile_data();
    void partialLayoutMarkFile();
    void partialLayoutIsKeptAndToldOncePerReturn();
};

void TestDeviceRegistry::enumerationGivesOneEntryPerDevice()
{
    EmuFolder folder;
    EmuDevice *cable = folder.add("QR108", "a");
    EmuDevice *receiver = folder.add("QB84", "rx", true);

    QList<hidStructInfoAll> ordered;
    QList<hidStructInfoAll> offline;
    const QMap<QString, hidStructInfoAll> found = DeviceRegistry::enumerate(&ordered, &offline);
    QCOMPARE(found.keys(), (QStringList {cable->socketPath(), receiver->socketPath()}));
    QCOMPARE(ordered.size(), 2);
    QCOMPARE(found.value(cable->socketPath()).connectType, 0);
    QCOMPARE(found.value(cable->socketPath()).onlineStatus, 1);
    // A receiver's keyboard counts as offline until the receiver reports it.
    QCOMPARE(found.value(receiver->socketPath()).connectType, 1);
    QCOMPARE(found.value(receiver->socketPath()).onlineStatus, 0);
    // Every catalogue model without a device has an offline record, with no path.
    QVERIFY(!offline.isEmpty());
    for (const hidStructInfoAll &info : offline) {
        QCOMPARE(DeviceRegistry::pathOf(info), QString());
        QVERIFY(QString::fromLatin1(info.hidName) != QLatin1String("QR108"));
        QVERIFY(QString::fromLatin1(info.hidName) != QLatin1String("QB84"));
    }

    DeviceRegistry registry;
    QSignalSpy changed(&registry, &DeviceRegistry::devicesChanged);
    for (const hidStructInfoAll &info : ordered)
        registry.addDevice(info);
    registry.addDevice(record(QString()));  // a record without a path is no device
    QCOMPARE(changed.count(), 2);
    QCOMPARE(registry.paths(), found.keys());
    QCOMPARE(registry.infos().size(), 2);
    QVERIFY(registry.links().isEmpty());
    QVERIFY(registry.dongleStates().isEmpty());
}

void TestDeviceRegistry::linksAreCountedOverTheProcessAndGoWithTheirDevice()
{
    EmuFolder folder;
    EmuDevice *first = folder.add("QR108", "a");
    EmuDevice *second = folder.add("QR108", "b");
    DeviceRegistry registry;
    QSignalSpy made(&registry, &DeviceRegistry::linkMade);
    QList<DDeviceKeyboardLink *> settled;
    for (const hidStructInfoAll &info : DeviceRegistry::enumerate()) {
        registry.addDevice(info);
        registry.openLink(info, [&](DDeviceKeyboardLink *link) { settled << link; });
    }
    QCOMPARE(made.count(), 2);
    QCOMPARE(registry.threadIndex(first->socketPath()), 1);
    QCOMPARE(registry.threadIndex(second->socketPath()), 2);
    QCOMPARE(registry.links().keys(), (QStringList {first->socketPath(), second->socketPath()}));

    // The wait for all links ends once, after each link's own; so does a second one
    // asked meanwhile (a device notice beside the start-up), after the first.
    int ran = 0;
    int alsoRan = 0;
    registry.whenLinksSettled([&] {
        ++ran;
        QCOMPARE(settled.size(), 2);
    });
    registry.whenLinksSettled([&] {
        QCOMPARE(ran, 1);
        ++alsoRan;
    });
    QVERIFY(waitUntil([&] { return ran == 1 && alsoRan == 1; }, 10000));
    QVERIFY(settled.contains(registry.link(first->socketPath())));
    registry.whenLinksSettled([&] { ++ran; });  // none waits: at once
    QCOMPARE(ran, 2);

    // A device forgotten takes its link along; the next link gets the next number.
    const QPointer<DDeviceKeyboardLink> gone = registry.link(second->socketPath());
    registry.removeDevice(second->socketPath());
    QVERIFY(!registry.contains(second->socketPath()));
    QCOMPARE(registry.threadIndex(second->socketPath()), 0);
    QVERIFY(waitUntil([&] { return gone.isNull(); }, 5000));
    const hidStructInfoAll again = DeviceRegistry::enumerate().value(second->socketPath());
    registry.addDevice(again);
    registry.openLink(again);
    QCOMPARE(registry.threadIndex(second->socketPath()), 3);
    registry.closeAllLinks();
}

// The program ends right after closing its links: no I/O thread may still read then,
// neither a replaced link's (its device opened again) nor one that waits to be deleted
// (its device went while it was current, which keeps its thread).
void TestDeviceRegistry::closingEndsEveryIoThread()
{
    EmuFolder folder;
    EmuDevice *first = folder.add("QR108", "a");
    EmuDevice *second = folder.add("QR108", "b");
    DeviceRegistry registry;
    QList<QPointer<MainHidInterFace>> threads;
    const QMap<QString, hidStructInfoAll> found = DeviceRegistry::enumerate();
    for (const hidStructInfoAll &info : found) {
        registry.addDevice(info);
        threads << registry.openLink(info)->getHidInterface();
    }
    threads << registry.openLink(found.value(first->socketPath()))->getHidInterface();
    registry.removeDevice(second->socketPath(), false);
    for (const auto &thread : qAsConst(threads))
        QVERIFY(thread && thread->isRunning());
    registry.closeAllLinks();
    for (int i = 0; i < threads.size(); ++i)
        QVERIFY2(!threads.at(i) || threads.at(i)->isFinished(), qPrintable(QString::number(i)));
}

void TestDeviceRegistry::hotPlugStep_data()
{
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("path");

    const int none = int(DeviceRegistry::HotPlugStep::None);
    const int arrival = int(DeviceRegistry::HotPlugStep::Arrival);
    const int removal = int(DeviceRegistry::HotPlugStep::Removal);
    QTest::newRow("nothing changed") << QStringList {"/d/a"} << QStringList {"/d/a"} << 11 << none << QString();
    QTest::newRow("one came") << QStringList {"/d/a"} << QStringList {"/d/a", "/d/b"} << 11 << arrival << "/d/b";
    QTest::newRow("one went") << QStringList {"/d/a", "/d/b"} << QStringList {"/d/b"} << 12 << removal << "/d/a";
    // A notice that stands for both: an arrival notice takes the arrival first, and a
    // removal notice the removal; once the notice's first change is made, arrivals go first.
    QTest::newRow("both, arrival notice") << QStringList {"/d/a"} << QStringList {"/d/b"} << 11 << arrival << "/d/b";
    QTest::newRow("both, removal notice") << QStringList {"/d/a"} << QStringList {"/d/b"} << 12 << removal << "/d/a";
    QTest::newRow("both, later change") << QStringList {"/d/a"} << QStringList {"/d/b"} << 0 << arrival << "/d/b";
    QTest::newRow("all went") << QStringList {"/d/a", "/d/b"} << QStringList {} << 0 << removal << "/d/a";
}

void TestDeviceRegistry::hotPlugStep()
{
    QFETCH(QStringList, known);
    QFETCH(QStringList, listed);
    QFETCH(int, preferred);
    QFETCH(int, step);
    QFETCH(QString, path);

    DeviceRegistry registry;
    for (const QString &each : known)
        registry.addDevice(record(each));
    QMap<QString, hidStructInfoAll> listing;
    for (const QString &each : listed)
        listing.insert(each, record(each));
    QString next;
    QCOMPARE(int(DeviceRegistry::stepBetween(registry.entries(), listing, preferred, &next)), step);
    QCOMPARE(next, path);
}

void TestDeviceRegistry::replugAtTheSamePathIsARemovalFirst()
{
    EmuFolder folder;
    EmuDevice *keyboard = folder.add("QR108", "a");
    DeviceRegistry registry;
    const QString before = keyboard->socketPath();
    registry.addDevice(DeviceRegistry::enumerate().value(before));
    QVERIFY(!registry.isNewPlugAtSamePath(before));

    // Unplugged and plugged again between two listings: a new path in the same port, as
    // a real device's is, and the old one goes before the new one comes.
    keyboard->stop();
    QVERIFY(keyboard->start());
    QVERIFY(keyboard->socketPath() != before);

    QStringList steps;
    DeviceRegistry::HotPlugRun settled;
    DeviceRegistry::HotPlugHandlers handlers;
    handlers.removal = [&](const QString &path, std::function<void()> done) {
        steps << QLatin1Char('-') + path;
        registry.removeDevice(path);
        done();
    };
    // The arrival ends later, as one that waits for its keyboard: the notice waits too.
    handlers.arrival = [&](const QString &path, std::function<void()> done) {
        steps << QLatin1Char('+') + path;
        registry.addDevice(registry.hotPlug().fresh.value(path));
        QTimer::singleShot(50, &registry, done);
    };
    handlers.settled = [&](const DeviceRegistry::HotPlugRun &run) {
        QVERIFY(registry.isBusy(DeviceRegistry::HotPlug));
        settled = run;
    };
    registry.setHotPlugHandlers(handlers);
    QSignalSpy busy(&registry, &DeviceRegistry::busyChanged);
    QSignalSpy finished(&registry, &DeviceRegistry::hotPlugFinished);
    registry.runHotPlug(DeviceRegistry::kChangeArrival);
    QVERIFY(registry.isBusy(DeviceRegistry::HotPlug));
    QVERIFY(waitUntil([&] { return finished.count() == 1; }, 5000));
    const QString path = keyboard->socketPath();
    QCOMPARE(steps, (QStringList {QLatin1Char('-') + before, QLatin1Char('+') + path}));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(settled.changeType, DeviceRegistry::kChangeArrival);
    QCOMPARE(settled.round, 2);
    QVERIFY(settled.removed);
    QVERIFY(!registry.isBusy());
    QCOMPARE(busy.count(), 2);
    QVERIFY(!registry.isNewPlugAtSamePath(path));
    QVERIFY(registry.hotPlug().fresh.isEmpty());

    // A notice with nothing new ends unchanged.
    steps.clear();
    registry.runHotPlug(0);
    QVERIFY(waitUntil([&] { return finished.count() == 2; }, 5000));
    QVERIFY(steps.isEmpty());
    QCOMPARE(finished.last().first().toBool(), false);
}

void TestDeviceRegistry::runawayNoticeIsBounded()
{
    // A handler that never gets the entries to match the listing (a device list that
    // keeps changing under it) cannot hold the devices busy for ever.
    DeviceRegistry registry;
    registry.addDevice(record(QStringLiteral("/d/stuck")));
    int removals = 0;
    DeviceRegistry::HotPlugHandlers handlers;
    handlers.removal = [&](const QString &, std::function<void()> done) {
        ++removals;
        done();
    };
    registry.setHotPlugHandlers(handlers);
    QSignalSpy finished(&registry, &DeviceRegistry::hotPlugFinished);
    registry.runHotPlug(DeviceRegistry::kChangeRemoval);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }, 5000));
    QCOMPARE(removals, DeviceRegistry::kMaxChangesPerNotice);
    QVERIFY(!registry.isBusy());
}

void TestDeviceRegistry::currentDeviceAndItsIoThread()
{
    EmuFolder folder;
    EmuDevice *first = folder.add("QR108", "a");
    EmuDevice *receiver = folder.add("QB84", "rx", true);
    DeviceRegistry registry;
    for (const hidStructInfoAll &info : DeviceRegistry::enumerate()) {
        registry.addDevice(info);
        registry.openLink(info);
    }
    DDeviceKeyboardLink *cableLink = registry.link(first->socketPath());
    DDeviceKeyboardLink *receiverLink = registry.link(receiver->socketPath());
    QSignalSpy current(&registry, &DeviceRegistry::currentDeviceChanged);

    registry.setCurrentDevice(receiverLink);
    registry.setCurrentDevice(receiverLink);
    QCOMPARE(current.count(), 1);
    QCOMPARE(registry.currentPath(), receiver->socketPath());
    QCOMPARE(registry.currentHid(), receiverLink->getHidInterface());

    // The keyboard behind the receiver went absent: no link is current, its receiver's
    // I/O thread still is, until the receiver goes.
    registry.clearCurrentLink();
    QCOMPARE(current.count(), 2);
    QVERIFY(!registry.currentLink());
    QCOMPARE(registry.currentPath(), QString());
    QCOMPARE(registry.currentHid(), receiverLink->getHidInterface());
    registry.removeDevice(first->socketPath());
    QCOMPARE(registry.currentHid(), receiverLink->getHidInterface());
    registry.removeDevice(receiver->socketPath());
    QVERIFY(!registry.currentHid());
    Q_UNUSED(cableLink);

    // A current device forgotten leaves no link current behind it.
    const hidStructInfoAll info = DeviceRegistry::enumerate().value(first->socketPath());
    registry.addDevice(info);
    registry.setCurrentDevice(registry.openLink(info));
    current.clear();
    registry.removeDevice(first->socketPath(), false);
    QVERIFY(!registry.currentLink());
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().first().value<DDeviceKeyboardLink *>(), nullptr);
}

void TestDeviceRegistry::fallbackDevice_data()
{
    // Devices in path order: "c" a cable keyboard, "r" a receiver without a report yet,
    // "r0" one whose keyboard is there, "r1" one whose keyboard sleeps.
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("present");  // empty: no listing to check against
    QTest::addColumn<QString>("fallback");
    QTest::newRow("cable after a silent receiver") << QStringList {"r", "c"} << QStringList {} << "/d/1";
    QTest::newRow("receiver with its keyboard first") << QStringList {"r0", "c"} << QStringList {} << "/d/0";
    QTest::newRow("only a sleeping keyboard") << QStringList {"r1", "r"} << QStringList {} << QString();
    QTest::newRow("the cable went in the same change") << QStringList {"r1", "c"} << QStringList {"/d/0"} << QString();
    QTest::newRow("the first cable went") << QStringList {"c", "c"} << QStringList {"/d/1"} << "/d/1";
    QTest::newRow("none") << QStringList {} << QStringList {} << QString();
}

void TestDeviceRegistry::fallbackDevice()
{
    QFETCH(QStringList, devices);
    QFETCH(QStringList, present);
    QFETCH(QString, fallback);

    DeviceRegistry registry;
    for (int i = 0; i < devices.size(); ++i) {
        const QString path = QStringLiteral("/d/%1").arg(i);
        const QString kind = devices.at(i);
        registry.addDevice(record(path, kind == QLatin1String("c") ? 0 : 1));
        if (kind.size() > 1)
            registry.setDongleState(path, kind.at(1).digitValue());
    }
    QMap<QString, hidStructInfoAll> listing;
    for (const QString &path : present)
        listing.insert(path, record(path));
    QCOMPARE(registry.fallbackPath(present.isEmpty() ? nullptr : &listing), fallback);
}

void TestDeviceRegistry::deferredWorkWaitsUntilNothingIsBusy()
{
    DeviceRegistry registry;
    QSignalSpy busy(&registry, &DeviceRegistry::busyChanged);
    QStringList done;
    connect(&registry, &DeviceRegistry::deferredDongleReport, &registry,
            [&](int state, const QString &path, const QString &) {
                done << path + QLatin1Char('=') + QString::number(state);
                // The first report starts a switch: the rest waits for its end.
                if (done.size() == 1)
                    registry.setBusy(DeviceRegistry::Switching, true);
            });
    connect(&registry, &DeviceRegistry::deferredHotPlug, &registry, [&] { done << QStringLiteral("change"); });

    registry.setBusy(DeviceRegistry::StartUp, true);
    registry.setBusy(DeviceRegistry::Download, true);
    QCOMPARE(busy.count(), 1);
    registry.deferDongleReport(1, QStringLiteral("/d/a"), QString());
    registry.deferHotPlug();
    registry.deferDongleReport(0, QStringLiteral("/d/b"), QString());
    registry.scheduleDeferredWork();
    QCoreApplication::processEvents();
    QVERIFY(done.isEmpty());

    registry.setBusy(DeviceRegistry::StartUp, false);
    QCOMPARE(busy.count(), 1);
    registry.setBusy(DeviceRegistry::Download, false);
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.last().first().toBool(), false);
    registry.scheduleDeferredWork();
    QVERIFY(waitUntil([&] { return !done.isEmpty(); }, 2000));
    QCoreApplication::processEvents();
    QCOMPARE(done, QStringList {"/d/a=1"});

    // The reports keep their order and come before the device change.
    registry.setBusy(DeviceRegistry::Switching, false);
    registry.scheduleDeferredWork();
    QVERIFY(waitUntil([&] { return done.size() == 3; }, 2000));
    QCoreApplication::processEvents();
    QCOMPARE(done, (QStringList {"/d/a=1", "/d/b=0", "change"}));
}

void TestDeviceRegistry::stateOfAnUnknownDeviceIsNotKept()
{
    DeviceRegistry registry;
    const QString path = QStringLiteral("/d/rx");
    // A report of a receiver already forgotten (its link goes after the current event).
    registry.setDongleState(path, 0);
    registry.setAsleep(path, true);
    registry.setPartialLayoutTold(path, true);
    registry.setInfo(path, record(path, 1));
    QVERIFY(registry.isEmpty());
    QCOMPARE(registry.dongleState(path, 7), 7);

    registry.addDevice(record(path, 1));
    QCOMPARE(registry.dongleState(path, 1), 1);
    registry.setDongleState(path, 0);
    registry.setAsleep(path, true);
    registry.setPartialLayoutTold(path, true);
    QCOMPARE(registry.dongleStates(), (QMap<QString, int> {{path, 0}}));
    // Back after it went: nothing of its former state is left.
    registry.removeDevice(path);
    registry.addDevice(record(path, 1));
    QCOMPARE(registry.dongleState(path, 1), 1);
    QVERIFY(!registry.isAsleep(path));
    QVERIFY(!registry.wasPartialLayoutTold(path));
}

// Which keyboard becomes current without a click: at start the first one on a cable; on
// arrival one on a cable when none is current; on a wake the keyboard that slept while
// current (at the user's place on it) unless the user chose another one since, or any
// keyboard when none is current. Paths sort receivers ("w") before cables ("c").
void TestDeviceRegistry::currentDeviceChoice_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("steps");  // each "<step> = <current after it>"
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("alone") << QStringList {"w"} << QStringList {"start = -", "wake w = w", "sleep w = -", "wake w = w"}
                           << QStringList {"wake w -1", "wake w 7"};
    QTest::newRow("beside a cable keyboard")
        << QStringList {"w", "c"} << QStringList {"start = c", "wake w = c", "click w = w", "sleep w = c", "wake w = w"}
        << QStringList {"start c -1", "fallback c -1", "wake w 7"};
    QTest::newRow("user chose another card")
        << QStringList {"w", "c1", "c2"}
        << QStringList {"start = c1", "wake w = c1", "click w = w", "sleep w = c1", "click c2 = c2", "wake w = c2"}
        << QStringList {"start c1 -1", "fallback c1 -1"};
    // The place is the keyboard's, not its model's: the alike one's report is no wake.
    QTest::newRow("two alike keyboards") << QStringList {"w1", "w2"}
                                         << QStringList {"start = -",     "wake w1 = w1", "wake w2 = w1",
                                                         "sleep w1 = w2", "wake w2 = w2", "wake w1 = w1"}
                                         << QStringList {"wake w1 -1", "fallback w2 -1", "wake w1 7"};
    QTest::newRow("arrival beside a current keyboard")
        << QStringList {"c1"} << QStringList {"start = c1", "arrive c2 = c1"} << QStringList {"start c1 -1"};
    QTest::newRow("arrival while no keyboard is current")
        << QStringList {"w"} << QStringList {"start = -", "arrive c = c", "wake w = c"} << QStringList {"arrival c -1"};
    QTest::newRow("a receiver arrives") << QStringList {} << QStringList {"start = -", "arrive w = -", "wake w = w"}
                                        << QStringList {"wake w -1"};
    // Under a cut Download's failure neither an arrival nor another keyboard's wake takes
    // the page; the keyboard itself does when it wakes.
    QTest::newRow("a cut Download holds its place")
        << QStringList {"w1", "w2", "c1"}
        << QStringList {"start = c1",  "wake w1 = c1",  "wake w2 = c1", "click w1 = w1", "cut w1 = -", "sleep w2 = -",
                        "wake w2 = -", "arrive c2 = -", "wake w1 = w1", "sleep w2 = w1", "cut w1 = -", "click c1 = c1"}
        << QStringList {"start c1 -1", "wake w1 7"};
}

void TestDeviceRegistry::currentDeviceChoice()
{
    QFETCH(QStringList, devices);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, choices);

    ChoiceDriver driver(devices);
    for (const QString &step : steps) {
        QVERIFY2(driver.run(step.section(QStringLiteral(" = "), 0, 0)), qPrintable(step));
        QVERIFY2(driver.current() == step.section(QStringLiteral(" = "), 1),
                 qPrintable(step + " is " + driver.current()));
    }
    QCOMPARE(driver.choices, choices);
}

// What stands where the mark of a cut Download goes: only a regular file is a mark, and
// writing or removing it never takes anything else's place.
void TestDeviceRegistry::partialLayoutMarkFile_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("settable");
    QTest::newRow("nothing") << "nothing" << false << true;
    QTest::newRow("the mark") << "file" << true << true;
    QTest::newRow("an empty file") << "empty" << true << true;
    QTest::newRow("a folder") << "folder" << false << false;
    QTest::newRow("a FIFO") << "fifo" << false << true;
}

void TestDeviceRegistry::partialLayoutMarkFile()
{
    QFETCH(QString, inPlace);
    QFETCH(bool, marked);
    QFETCH(bool, settable);

    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString mark = PartialLayoutMark::pathIn(folder);
    if (inPlace == QLatin1String("file")) {
        QVERIFY(PartialLayoutMark::set(folder, true));
    } else if (inPlace == QLatin1String("empty")) {
        QFile file(mark);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (inPlace == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(mark + "/kept"));
    } else if (inPlace == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(mark).constData(), 0600), 0);
    }
    QCOMPARE(PartialLayoutMark::isSet(folder), marked);

    // A completed Download clears what is a mark and leaves the rest.
    DeviceRegistry::recordDownloadEnd(folder, true, true);
    QVERIFY(!PartialLayoutMark::isSet(folder));
    QCOMPARE(QFileInfo(mark).isDir(), inPlace == QLatin1String("folder"));
    QCOMPARE(QFileInfo::exists(mark + "/kept"), inPlace == QLatin1String("folder"));
    // A failed one that wrote part of the layout sets it where it can.
    DeviceRegistry::recordDownloadEnd(folder, false, true);
    QCOMPARE(PartialLayoutMark::isSet(folder), settable);
    QCOMPARE(QFileInfo::exists(mark + "/kept"), inPlace == QLatin1String("folder"));
    // No profile folder known: nothing to mark.
    QVERIFY(!PartialLayoutMark::isSet(QString()));
    QVERIFY(!PartialLayoutMark::set(QString(), true));
}

// A keyboard a Download left partly written keeps the mark in its profile folder over a
// new registry (a restart) and is told once each time it comes back, until a Download
// to it completes. One that failed before it sent anything leaves no mark.
void TestDeviceRegistry::partialLayoutIsKeptAndToldOncePerReturn()
{
    QTemporaryDir root;
    EmuFolder folder;
    EmuDevice *keyboard = folder.add("QR108", "w", true);
    const QString path = keyboard->socketPath();
    const auto start = [&](DeviceRegistry &registry) {
        registry.setProfileRoot(root.path());
        QList<hidStructInfoAll> ordered;
        DeviceRegistry::enumerate(&ordered);
        registry.takeListing(ordered);
        bool done = false;
        registry.openAtStartUp([&] { done = true; });
        return waitUntil([&] { return done; }, 10000);
    };
    const auto sleepAndWake = [](DeviceRegistry &registry, const QString &path) {
        registry.setDongleState(path, 1);
        registry.keyboardAsleep(path, -1);
        registry.setDongleState(path, 0);
        registry.keyboardAwake(path, [] {});
    };

    QString profiles;
    {
        DeviceRegistry registry;
        QVERIFY(start(registry));
        profiles = registry.profileFolderOf(path);
        QVERIFY(profiles.startsWith(root.path() + "/QR108/"));
        QVERIFY(QDir().mkpath(profiles));
        DeviceRegistry::recordDownloadEnd(profiles, false, false);
        QVERIFY(!registry.hasPartialLayout(path));
        DeviceRegistry::recordDownloadEnd(profiles, false, true);
        QVERIFY(registry.hasPartialLayout(path));
    }

    DeviceRegistry registry;
    QSignalSpy told(&registry, &DeviceRegistry::partialLayoutFound);
    QVERIFY(start(registry));
    QVERIFY(registry.hasPartialLayout(path));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(), path);
    registry.setDongleState(path, 0);
    registry.keyboardAwake(path, [] {});
    QCOMPARE(told.count(), 1);
    sleepAndWake(registry, path);
    QCOMPARE(told.count(), 2);

    DeviceRegistry::recordDownloadEnd(profiles, true, true);
    QVERIFY(!registry.hasPartialLayout(path));
    sleepAndWake(registry, path);
    QCOMPARE(told.count(), 2);
}

TAVRIX_TEST_MAIN(TestDeviceRegistry)
#include "tst_deviceregistry.moc"
