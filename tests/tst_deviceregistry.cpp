// The registry of keyboards without any window: one entry per device path from the
// enumeration, links made, counted and closed, the steps of a device change, the current
// device, and the work that waits while the devices are busy.
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/deviceregistry.h"
#include "devicelink/mainhidinterface.h"
#include "emudevice.h"
#include "emumodel.h"
#include "support/testmain.h"
#include "support/waituntil.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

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

}  // namespace

class TestDeviceRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enumerationGivesOneEntryPerDevice();
    void linksAreCountedOverTheProcessAndGoWithTheirDevice();
    void hotPlugStep_data();
    void hotPlugStep();
    void replugAtTheSamePathIsARemovalFirst();
    void runawayNoticeIsBounded();
    void currentDeviceAndItsIoThread();
    void fallbackDevice_data();
    void fallbackDevice();
    void deferredWorkWaitsUntilNothingIsBusy();
    void stateOfAnUnknownDeviceIsNotKept();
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

    // The wait for all links ends once, after each link's own.
    int ran = 0;
    registry.whenLinksSettled([&] {
        ++ran;
        QCOMPARE(settled.size(), 2);
    });
    QVERIFY(waitUntil([&] { return ran == 1; }, 10000));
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
    registry.addDevice(DeviceRegistry::enumerate().value(keyboard->socketPath()));
    QVERIFY(!registry.isNewPlugAtSamePath(keyboard->socketPath()));

    // Unplugged and plugged again between two listings: the path is the same, the
    // device is not, and the old one goes before the new one comes.
    keyboard->stop();
    QVERIFY(keyboard->start());
    QVERIFY(registry.isNewPlugAtSamePath(keyboard->socketPath()));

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
    QCOMPARE(steps, (QStringList {QLatin1Char('-') + path, QLatin1Char('+') + path}));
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

TAVRIX_TEST_MAIN(TestDeviceRegistry)
#include "tst_deviceregistry.moc"
