// The download started from the key-assignment tab through the device page, with
// emulated keyboards: it writes the current keyboard, holds it until the end, ends
// at once when that keyboard goes away, says so until the user has read it, and marks
// a keyboard left with a partly written memory until a download to it completes.
#include "app/dmainwidget.h"
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/deviceoperations.h"
#include "devicelink/deviceregistry.h"
#include "devicelink/mainhidinterface.h"
#include "devicelink/onboarddownload.h"
#include "devicelink/partiallayoutmark.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dmessagebar.h"
#include "emudevice.h"
#include "emuonboardview.h"
#include "emuscript.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "sdk/tavrixxml.h"
#include "support/devicepagerig.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "widgets/cbnotice.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// The device page rig with the page's downloader watched.
class Rig : public DevicePageRig
{
public:
    DDevicePage *open()
    {
        DevicePageRig::open();
        finished = std::make_unique<QSignalSpy>(page->onboardDownloader(), &OnboardDownload::sigDownloadFinished);
        return page;
    }

    QString currentPath() const
    {
        return page->currentDeviceLink() ? page->currentDeviceLink()->devicePath() : QString();
    }
    QByteArray defaultLayer() const { return QFile::encodeName(page->currentProfileDir() + "/appProfile_Default.xml"); }
    // The Download button's request.
    void download() const { Q_EMIT page->customKeysTab()->sigTheKeyboardIntoDownloading(); }
    bool waitFinished(int ms) const { return finished->count() > 0 || finished->wait(ms); }
    QString noticeText() const { return page->pageNotice()->text(); }
    DDeviceListItem *card(const EmuDevice *device) const { return page->deviceCardMap().value(device->socketPath()); }
    // Makes the keyboard current, with a click on its card when it is not.
    bool makeCurrent(const EmuDevice *device) const
    {
        if (!waitUntil([&] { return card(device) && card(device)->onlineStatus() == 1 && !page->isBusy(); }, 30000))
            return false;
        if (currentPath() != device->socketPath())
            QTest::mouseClick(card(device), Qt::LeftButton);
        return waitUntil(
            [&] {
                return currentPath() == device->socketPath() && !page->isBusy()
                    && QFile::exists(page->currentProfileDir() + "/appProfile_Default.xml");
            },
            30000);
    }
    // The header's two names, as the window shows them last.
    QStringList header() const
    {
        return names->isEmpty() ? QStringList()
                                : QStringList {names->last().at(0).toString(), names->last().at(1).toString()};
    }
    int downloadPackets(EmuDevice *device) const
    {
        const EmuKeyboard *k = device->keyboard();
        return k->receivedCount(0x17) + k->receivedCount(0x18) + k->receivedCount(0x2A);
    }

    std::unique_ptr<QSignalSpy> finished;
};

}  // namespace

class TestDevicePageDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void downloadWritesTheCurrentKeyboard();
    void otherKeyboardsWaitForTheEnd();
    void targetLeavingEndsTheDownload();
    void cutDownloadIsToldAndMarked_data();
    void cutDownloadIsToldAndMarked();
    void tryAgainAfterACutWritesTheSameKeyboard_data();
    void tryAgainAfterACutWritesTheSameKeyboard();
    void quitWaitsForTheDownload_data();
    void quitWaitsForTheDownload();
    void killedDownloadIsMarked_data();
    void killedDownloadIsMarked();
    void killedDownloadChild();
    void twinsWithOneSerialKeepTheirFilesApart();
    void markThatCannotBeWrittenIsTold_data();
    void markThatCannotBeWrittenIsTold();
    void keyboardArrivingUnderACutFailureWaitsForAChoice();
};

void TestDevicePageDownload::init()
{
    QDir(DDataManager::getInstance()->getUserConfigDir()).removeRecursively();
}

void TestDevicePageDownload::downloadWritesTheCurrentKeyboard()
{
    Rig rig;
    EmuDevice *keyboard = rig.add("QM68", "d");
    DDevicePage *page = rig.open();
    QCOMPARE(rig.currentPath(), keyboard->socketPath());
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonList();
    QCOMPARE(keys.size(), 132);
    int k = 0;
    while (keys.at(k)->keyDec() == 0)
        ++k;
    const int keyCode = keys.at(k)->keyDec();
    const QByteArray index = QByteArray::number(CTavrixXML_GetCreateXMLFileProfileIndex(rig.defaultLayer()));
    const QByteArray code = QByteArray::number(keyCode);
    CTavrixXML_DeleteProFileMacroWithKeyInfoItem(rig.defaultLayer(), index, code, "");
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer(), index, code, "key", "3", "1", "1", "2"));

    rig.download();
    QVERIFY(page->isBusy());
    QVERIFY(rig.waitFinished(30000));
    QCOMPARE(rig.noticeText(), QStringLiteral("Download config successful"));
    QVERIFY(!page->isBusy());
    const EmuOnboardView view(keyboard->keyboard()->state().memory);
    QCOMPARE(view.keyItem(0, k, keyCode), (EmuKeyItem {3, 1, 1, "2"}));
    // The magnetic keyboard's advanced-key slots were cleared.
    QVERIFY(view.isEmptySeniorKeySlot(39));
}

void TestDevicePageDownload::otherKeyboardsWaitForTheEnd()
{
    Rig rig;
    EmuDevice *target = rig.add("QR108", "a");
    EmuDevice *other = rig.add("QB84", "b");
    DDevicePage *page = rig.open();
    QCOMPARE(rig.currentPath(), target->socketPath());
    target->keyboard()->setDownloadResult(-1);  // the keyboard being written never reports

    EmuDevice *late = nullptr;
    bool lookedDisabled = false;
    QTimer::singleShot(200, [&] {
        // The cards take no clicks meanwhile and look so: the other one veiled and without
        // a hover mark, the target's still marked as the current one.
        DDeviceListItem *otherCard = page->deviceCardMap().value(other->socketPath());
        DDeviceListItem *targetCard = page->deviceCardMap().value(target->socketPath());
        lookedDisabled = page->isDownloading() && !otherCard->isEnabled() && otherCard->isDimmed()
            && !otherCard->imageFrameStyleSheet().contains(":hover") && !targetCard->isDimmed()
            && targetCard->imageFrameStyleSheet().contains(", 255)");
        // Another keyboard's card click, its status report of a good download, and a
        // third keyboard's arrival, all while the target's download runs.
        QTest::mouseClick(otherCard, Qt::LeftButton);
        other->keyboard()->sendReport(other->keyboard()->statusReport(1));
        late = rig.add("QM68", "c");
        page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    });
    rig.download();
    QVERIFY(rig.waitFinished(30000));
    QVERIFY(late);
    QVERIFY(lookedDisabled);
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(page->messageBar()->isVisible());
    QCOMPARE(page->messageBar()->text(),
             QStringLiteral(
                 "Download config failed, Please try again\nQuorin QR108 (RGB Full-size, cable) did not confirm the "
                 "download. Its memory holds a partly written layout until a Download completes."));
    QCOMPARE(rig.currentPath(), target->socketPath());
    DDeviceListItem *otherCard = page->deviceCardMap().value(other->socketPath());
    QVERIFY(!otherCard->isSelected());
    QVERIFY(otherCard->isEnabled() && !otherCard->isDimmed() && otherCard->imageFrameStyleSheet().contains(":hover"));
    // The arrival waited for the end and is handled now.
    QVERIFY(!page->getKeyboardLinkMap().contains(late->socketPath()));
    QVERIFY(waitUntil([&] { return page->getKeyboardLinkMap().contains(late->socketPath()); }, 30000));
    QCOMPARE(rig.currentPath(), target->socketPath());
}

void TestDevicePageDownload::targetLeavingEndsTheDownload()
{
    Rig rig;
    EmuDevice *target = rig.add("QR108", "gone");
    EmuDevice *other = rig.add("QB84", "stays");
    DDevicePage *page = rig.open();
    QCOMPARE(rig.currentPath(), target->socketPath());
    target->keyboard()->onReceived(0x17, 5, [&] {
        target->vanish();
        QTimer::singleShot(10, [&] { page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath"); });
    });
    // The download ends when its keyboard goes, not when a wait runs out: here every
    // wait lasts ten minutes.
    page->onboardDownloader()->setWaits({600000, OnboardDownload::PauseMs, 600000});
    rig.download();
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(!page->getKeyboardLinkMap().contains(target->socketPath()));
    QVERIFY(waitUntil([&] { return !page->isBusy(); }, 30000));
    // No other keyboard is made current under the failure; the user's click is a choice.
    QVERIFY(rig.currentPath().isEmpty());
    QTest::mouseClick(page->deviceCardMap().value(other->socketPath()), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return rig.currentPath() == other->socketPath() && !page->isBusy(); }, 30000));
}

// The keyboard being written is unplugged, or sleeps behind its receiver, after the
// third key packet. The failure names it and the cause and stays until closed; the
// keyboard is marked as holding a partly written layout when it returns, after a
// restart too, until a download to it completes.
void TestDevicePageDownload::cutDownloadIsToldAndMarked_data()
{
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("cause");
    QTest::newRow("unplugged") << false << "after 0x17 3 vanish"
                               << "Quorin QR108 (RGB Full-size, cable) was unplugged";
    QTest::newRow("asleep") << true << "after 0x17 3 link absent"
                            << "Quorin QR108 (RGB Full-size, 2.4 GHz receiver) went to sleep or out of range of its "
                               "receiver";
}

void TestDevicePageDownload::cutDownloadIsToldAndMarked()
{
    QFETCH(bool, receiver);
    QFETCH(QString, cut);
    QFETCH(QString, cause);

    Rig rig;
    EmuDevice *target = rig.add("QR108", "cut", receiver);
    EmuDevice *other = rig.add("QB84", "other");
    DDevicePage *page = rig.open();
    const auto card = [&] { return page->deviceCardMap().value(target->socketPath()); };
    const auto makeTargetCurrent = [&] {
        if (!waitUntil([&] { return card() && card()->onlineStatus() == 1 && !page->isBusy(); }, 30000))
            return false;
        if (rig.currentPath() != target->socketPath())
            QTest::mouseClick(card(), Qt::LeftButton);
        return waitUntil([&] { return rig.currentPath() == target->socketPath() && !page->isBusy(); }, 30000);
    };
    QVERIFY(makeTargetCurrent());
    const QString folder = page->currentProfileDir();
    QVERIFY(EmuScript(target).run(cut));
    page->onboardDownloader()->setWaits({600000, OnboardDownload::PauseMs, 600000});
    rig.download();
    if (!receiver) {
        QVERIFY(waitUntil([&] { return !target->isPresent(); }, 30000));
        page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    }
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(waitUntil([&] { return !page->isBusy(); }, 30000));
    QVERIFY(rig.currentPath().isEmpty());

    DMessageBar *bar = page->messageBar();
    QVERIFY(bar->isVisible());
    QVERIFY2(bar->text().startsWith("Download config failed, Please try again\n" + cause), qPrintable(bar->text()));
    QVERIFY(bar->text().contains("partly written layout"));
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    QCoreApplication::processEvents();  // the tip's new lines laid out
    QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/download_cut_"
                              + QTest::currentDataTag() + ".png"));
    // Only the user's close takes it away.
    QVERIFY(!QTest::qWaitFor([&] { return !bar->isVisible(); }, 3000));
    bar->closeButton()->click();
    QVERIFY(!bar->isVisible());

    // It comes back: its card and the page say what its memory holds.
    if (receiver) {
        target->keyboard()->setLinkPresent(true);
    } else {
        QVERIFY(target->comeBack());
        page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    }
    QVERIFY(waitUntil([&] { return card() && card()->onlineStatus() == 1 && !page->isBusy(); }, 30000));
    QVERIFY(card()->hasPartialLayout());
    QVERIFY(bar->isVisible());
    QVERIFY2(bar->text().startsWith("Quorin QR108 (RGB Full-size, " + QString(receiver ? "2.4 GHz receiver" : "cable")
                                    + ") holds a partly written layout"),
             qPrintable(bar->text()));
    QVERIFY(card()->toolTip().contains("partly written layout"));
    QVERIFY(!page->deviceCardMap().value(other->socketPath())->hasPartialLayout());

    // A restart keeps the mark: the keyboard's memory did not change meanwhile.
    page->closeAllLinks();
    delete page;
    page = rig.open();
    QVERIFY(waitUntil([&] { return card() && card()->hasPartialLayout(); }, 30000));

    // A download that completes takes it away.
    QVERIFY(makeTargetCurrent());
    QCOMPARE(page->currentProfileDir(), folder);
    rig.download();
    QVERIFY(rig.waitFinished(30000));
    QCOMPARE(rig.finished->first().at(0).toBool(), true);
    QVERIFY(!card()->hasPartialLayout());
    QVERIFY(!page->hasPartialLayout(target->socketPath()));
    QVERIFY(card()->toolTip().isEmpty());
}

// The keyboard being written leaves mid-Download beside another keyboard: no other one
// takes its place under the failure, so the user's "try again" cannot reach the other
// one; back, it is current again and takes the retry. The header and the failure name
// its connection, as two keyboards of one model differ only in it.
void TestDevicePageDownload::tryAgainAfterACutWritesTheSameKeyboard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("failure");
    QTest::newRow("unplugged") << "QM68" << false << "after 0x17 3 vanish 3000"
                               << QStringList {"Quorin QM68", "Magnetic 68, cable"}
                               << "Quorin QM68 (Magnetic 68, cable) was unplugged";
    QTest::newRow("asleep") << "QR108" << true << "after 0x17 3 link absent"
                            << QStringList {"Quorin QR108", "RGB Full-size, 2.4 GHz receiver"}
                            << "Quorin QR108 (RGB Full-size, 2.4 GHz receiver) went to sleep";
}

void TestDevicePageDownload::tryAgainAfterACutWritesTheSameKeyboard()
{
    QFETCH(QString, model);
    QFETCH(bool, receiver);
    QFETCH(QString, cut);
    QFETCH(QStringList, header);
    QFETCH(QString, failure);

    Rig rig;
    EmuDevice *target = rig.add(model, "cut", receiver);
    EmuDevice *other = rig.add("QR108", "other");
    DDevicePage *page = rig.open();
    const auto card = [&] { return page->deviceCardMap().value(target->socketPath()); };
    const auto lastHeader = [&] {
        return rig.names->isEmpty()
            ? QStringList()
            : QStringList {rig.names->last().at(0).toString(), rig.names->last().at(1).toString()};
    };
    QVERIFY(waitUntil([&] { return card() && card()->onlineStatus() == 1 && !page->isBusy(); }, 30000));
    if (rig.currentPath() != target->socketPath())
        QTest::mouseClick(card(), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return rig.currentPath() == target->socketPath() && !page->isBusy(); }, 30000));
    QCOMPARE(lastHeader(), header);

    QVERIFY(EmuScript(target).run(cut));
    page->onboardDownloader()->setWaits({600000, OnboardDownload::PauseMs, 600000});
    rig.download();
    if (!receiver) {
        QVERIFY(waitUntil([&] { return !target->isPresent(); }, 30000));
        page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    }
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(waitUntil([&] { return !page->isBusy(); }, 30000));
    QVERIFY2(page->messageBar()->text().contains("\n" + failure), qPrintable(page->messageBar()->text()));
    // Nothing took its place: the page waits for it, or for the user's choice.
    QVERIFY2(rig.currentPath().isEmpty(), qPrintable(rig.currentPath()));
    QVERIFY(page->messageBar()->isVisible());

    if (receiver) {
        target->keyboard()->setLinkPresent(true);
    } else {
        QVERIFY(waitUntil([&] { return target->isPresent(); }, 30000));
        page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    }
    QVERIFY(waitUntil([&] { return rig.currentPath() == target->socketPath() && !page->isBusy(); }, 30000));
    QCOMPARE(lastHeader(), header);
    rig.finished->clear();
    rig.download();
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), true);
    QCOMPARE(other->keyboard()->receivedCount(0x17), 0);
    QCOMPARE(other->keyboard()->receivedCount(0x18), 0);
}

// A quit of any kind during a Download hides the window at once and lets the
// download finish before the keyboard's link closes: the keyboard gets every report
// (it says so with its good status), not a half-written profile.
void TestDevicePageDownload::quitWaitsForTheDownload_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("title bar close, no tray") << QString("close button");
    QTest::newRow("tray Quit, log-out signal") << QString("quit");
    QTest::newRow("window manager close") << QString("window manager");
    QTest::newRow("end of the event loop") << QString("event loop");
}

void TestDevicePageDownload::quitWaitsForTheDownload()
{
    QFETCH(QString, way);

    Rig rig;
    EmuDevice *keyboard = rig.add("QR108", "a");
    // Slow acknowledgements: the download takes seconds, the quit comes at its start.
    keyboard->keyboard()->delayReplies(0x19, 150);
    auto window = std::make_unique<DMainWidget>();
    window->show();
    DDevicePage *page = window->devicePage();
    QVERIFY(waitUntil(
        [&] {
            return page->currentDeviceLink() && !page->isBusy()
                && QFile::exists(page->currentProfileDir() + "/appProfile_Default.xml");
        },
        30000));
    QCOMPARE(page->currentDeviceLink()->devicePath(), keyboard->socketPath());
    QSignalSpy finished(page->onboardDownloader(), &OnboardDownload::sigDownloadFinished);
    Q_EMIT page->customKeysTab()->sigTheKeyboardIntoDownloading();
    QVERIFY(page->isDownloading());
    QVERIFY(DeviceOperations::instance()->isBusy());

    bool hiddenAtOnce = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (way == QLatin1String("close button")) {
            window->findChild<QPushButton *>("pushButton_Close")->click();
        } else if (way == QLatin1String("quit")) {
            window->onQuitApp();
        } else if (way == QLatin1String("window manager")) {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            static_cast<QObject &>(*window).event(&close);
            QCoreApplication::processEvents();  // the quit the refused close asked for
        } else {
            QCoreApplication::exit(0);
            return;
        }
        hiddenAtOnce = !window->isVisible() && finished.isEmpty();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    if (way != QLatin1String("event loop"))
        QVERIFY(hiddenAtOnce);
    QVERIFY(!window->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QVERIFY(!DeviceOperations::instance()->isBusy());
    window.reset();
}

// The program is killed during a Download, at its first packet or deep into it with
// the acknowledgements coming late: the keyboard's folder holds the mark, and the next
// start says what the keyboard's memory holds.
void TestDevicePageDownload::killedDownloadIsMarked_data()
{
    QTest::addColumn<QString>("killAt");
    QTest::newRow("first packet queued") << "first";
    QTest::newRow("twentieth key packet, late acknowledgements") << "twenty";
}

void TestDevicePageDownload::killedDownloadIsMarked()
{
    QFETCH(QString, killAt);
    QDir(DDataManager::getInstance()->getUserConfigDir()).removeRecursively();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIX_TEST_HOME", qEnvironmentVariable("HOME"));
    const QString childTemp = qEnvironmentVariable("HOME") + "/tmp";
    QVERIFY(QDir().mkpath(childTemp));
    env.insert("TMPDIR", childTemp);
    env.insert("TAVRIX_TEST_KILL_DOWNLOAD_AT", killAt);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"killedDownloadChild"});
    QVERIFY(child.waitForFinished(180000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().right(4000).constData());

    // The next start, with the same keyboard.
    Rig rig;
    rig.add("QM68", "killed");
    DDevicePage *page = rig.open();
    const auto card = [&] {
        for (DDeviceListItem *c : page->deviceCardMap()) {
            if (c->onlineStatus() == 1)
                return c;
        }
        return static_cast<DDeviceListItem *>(nullptr);
    };
    QVERIFY(waitUntil([&] { return card() && card()->hasPartialLayout(); }, 30000));
    const QString folder = page->currentProfileDir();
    QVERIFY2(QFileInfo(folder + "/DownloadIncomplete.txt").isFile(), qPrintable(folder));
    QVERIFY(page->messageBar()->isVisible());
    QVERIFY2(page->messageBar()->text().startsWith("Quorin QM68")
                 && page->messageBar()->text().contains("holds a partly written layout"),
             qPrintable(page->messageBar()->text()));
}

// Run only as the child of killedDownloadIsMarked: a Download killed where
// TAVRIX_TEST_KILL_DOWNLOAD_AT says.
void TestDevicePageDownload::killedDownloadChild()
{
    const QString killAt = qEnvironmentVariable("TAVRIX_TEST_KILL_DOWNLOAD_AT");
    if (killAt.isEmpty())
        QSKIP("run as a child of killedDownloadIsMarked");
    Rig rig;
    EmuDevice *keyboard = rig.add("QM68", "killed");
    DDevicePage *page = rig.open();
    QVERIFY(waitUntil(
        [&] { return !page->isBusy() && QFile::exists(page->currentProfileDir() + "/appProfile_Default.xml"); },
        30000));
    if (killAt == QLatin1String("first")) {
        page->currentDeviceLink()->getHidInterface()->setCommandObserver(
            [](MainHidInterFace::CommandStage stage, const HidReport &report) {
                const int code = report.code();
                if (stage == MainHidInterFace::CommandStage::Queued && (code == 0x17 || code == 0x18 || code == 0x2A))
                    std::raise(SIGKILL);
            });
    } else {
        keyboard->keyboard()->delayReplies(0x19, 150);
        keyboard->keyboard()->onReceived(0x17, 20, [] { std::raise(SIGKILL); });
    }
    rig.download();
    rig.waitFinished(120000);
    QFAIL("the Download was not killed");
}

// Two keyboards of one model that report one serial: each has its own profile folder
// (the first keeps the one its serial always named) and its own mark of a cut Download,
// and the one left keeps its folder when its twin goes, and later alone in its port.
void TestDevicePageDownload::twinsWithOneSerialKeepTheirFilesApart()
{
    const QByteArray serial("0123456789abcdef0123456789abcdef");
    Rig rig;
    EmuDevice *first = rig.add("QR108", "a", false, true, serial);
    EmuDevice *second = rig.add("QR108", "b", false, true, serial);
    DDevicePage *page = rig.open();
    const auto card = [&](EmuDevice *d) { return page->deviceCardMap().value(d->socketPath()); };
    const auto makeCurrent = [&](EmuDevice *d) {
        if (!waitUntil([&] { return card(d) && card(d)->onlineStatus() == 1 && !page->isBusy(); }, 30000))
            return false;
        if (rig.currentPath() != d->socketPath())
            QTest::mouseClick(card(d), Qt::LeftButton);
        return waitUntil([&] { return rig.currentPath() == d->socketPath() && !page->isBusy(); }, 30000);
    };
    const QString shared = DDataManager::getInstance()->getUserConfigDir() + "/QR108/" + serial;

    // A remap on the first keyboard, written into it by a Download cut after the third key packet.
    QVERIFY(makeCurrent(first));
    const QString firstFolder = page->currentProfileDir();
    QCOMPARE(firstFolder, shared);
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonList();
    int k = 0;
    while (keys.at(k)->keyDec() == 0)
        ++k;
    // The key's code, kept: its button goes with the picture at the next switch.
    const int keyCode = keys.at(k)->keyDec();
    const QByteArray index = QByteArray::number(CTavrixXML_GetCreateXMLFileProfileIndex(rig.defaultLayer()));
    const QByteArray code = QByteArray::number(keyCode);
    CTavrixXML_DeleteProFileMacroWithKeyInfoItem(rig.defaultLayer(), index, code, "");
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer(), index, code, "key", "3", "1", "1", "2"));
    QVERIFY(EmuScript(first).run("after 0x17 3 vanish"));
    page->onboardDownloader()->setWaits({600000, OnboardDownload::PauseMs, 600000});
    rig.download();
    QVERIFY(waitUntil([&] { return !first->isPresent(); }, 30000));
    page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(PartialLayoutMark::isSet(firstFolder));
    QVERIFY(first->comeBack());
    page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");

    // The second has a folder of its own, without the remap and without the mark.
    QVERIFY(makeCurrent(second));
    const QString secondFolder = page->currentProfileDir();
    QVERIFY2(secondFolder.startsWith(shared + "-port"), qPrintable(secondFolder));
    QVERIFY(waitUntil([&] { return card(first) && card(first)->hasPartialLayout(); }, 30000));
    QVERIFY(!card(second)->hasPartialLayout());
    QVERIFY(!PartialLayoutMark::isSet(secondFolder));

    // A completed Download to the second writes its own layout and leaves the first one's mark.
    rig.finished->clear();
    rig.download();
    QVERIFY(rig.waitFinished(30000));
    QCOMPARE(rig.finished->first().at(0).toBool(), true);
    QVERIFY(EmuOnboardView(second->keyboard()->state().memory).keyItem(0, k, keyCode) != (EmuKeyItem {3, 1, 1, "2"}));
    QVERIFY(PartialLayoutMark::isSet(firstFolder));
    QVERIFY(card(first)->hasPartialLayout());

    // The first goes: the second keeps its folder; back again, the first has its own.
    first->vanish();
    page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    QVERIFY(waitUntil([&] { return !page->isBusy() && !card(first); }, 30000));
    QCOMPARE(page->deviceRegistry()->profileFolderOf(second->socketPath()), secondFolder);
    QCOMPARE(page->currentProfileDir(), secondFolder);
    QVERIFY(first->comeBack());
    page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    QVERIFY(makeCurrent(first));
    QCOMPARE(page->currentProfileDir(), firstFolder);

    // Alone later in its port, the second still has its own.
    first->vanish();
    second->vanish();
    page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    QVERIFY(waitUntil([&] { return !page->isBusy() && page->getKeyboardLinkMap().isEmpty(); }, 30000));
    QVERIFY(second->comeBack());
    page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    QVERIFY(makeCurrent(second));
    QCOMPARE(page->currentProfileDir(), secondFolder);
}

void TestDevicePageDownload::markThatCannotBeWrittenIsTold_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no byte may be written") << "full"
                                            << "cannot be saved: the file-size limit of the program is reached";
    QTest::newRow("a folder in the mark's place") << "folder"
                                                  << "cannot be written: it is a folder";
}

// The mark of a Download under way cannot be written: the Download does not start, the
// window says why in words, and neither keyboard gets a packet or a mark.
void TestDevicePageDownload::markThatCannotBeWrittenIsTold()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);

    Rig rig;
    EmuDevice *keyboard = rig.add("QM68", "m");
    EmuDevice *other = rig.add("QR108", "o");
    DDevicePage *page = rig.open();
    QVERIFY(rig.makeCurrent(keyboard));
    const QString mark = page->currentProfileDir() + "/DownloadIncomplete.txt";
    if (how == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(mark));
    const auto attempt = [&] {
        rig.download();
        QVERIFY(rig.waitFinished(30000));
    };
    if (how == QLatin1String("full"))
        StoreFixture::withFileSizeLimit(0, attempt);
    else
        attempt();
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(waitUntil([&] { return !page->isBusy(); }, 30000));

    DMessageBar *bar = page->messageBar();
    QVERIFY(bar->isVisible());
    QVERIFY2(bar->text().startsWith("Download not started: nothing was sent to Quorin QM68 (Magnetic 68, cable)."),
             qPrintable(bar->text()));
    QVERIFY2(bar->text().contains(QDir::toNativeSeparators(mark) + " " + reason), qPrintable(bar->text()));
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    QCoreApplication::processEvents();
    QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/download_mark_unwritten_"
                              + QTest::currentDataTag() + ".png"));
    QCOMPARE(rig.downloadPackets(keyboard), 0);
    QCOMPARE(rig.downloadPackets(other), 0);
    QCOMPARE(QFileInfo(mark).isDir(), how == QLatin1String("folder"));
    QCOMPARE(QFileInfo::exists(mark), how == QLatin1String("folder"));
    QVERIFY(!rig.card(keyboard)->hasPartialLayout());
    // Nothing was cut: the keyboard stays current and takes the next Download.
    QCOMPARE(rig.currentPath(), keyboard->socketPath());
    if (how == QLatin1String("full")) {
        rig.finished->clear();
        attempt();
        QCOMPARE(rig.finished->first().at(0).toBool(), true);
        QVERIFY(rig.downloadPackets(keyboard) > 0);
        QVERIFY(!bar->isVisible());  // its own failure is over
        QVERIFY(!QFileInfo::exists(mark));
    }
}

// A QM68 is unplugged during its Download beside a QR108; another QM68 (another port,
// its own serial) is plugged in under the failure. It does not take the page by itself;
// chosen, it takes its own Download and leaves the first one's failure on show, which
// tells the first one, away, from the QM68 there (it named both alike). With both QM68
// there the header numbers them as the cards do, and a completed Download to the first
// one takes its failure away.
void TestDevicePageDownload::keyboardArrivingUnderACutFailureWaitsForAChoice()
{
    Rig rig;
    EmuDevice *cut = rig.add("QM68", "first");
    EmuDevice *other = rig.add("QR108", "other");
    DDevicePage *page = rig.open();
    QVERIFY(rig.makeCurrent(cut));
    const QString cutFolder = page->currentProfileDir();
    QVERIFY(EmuScript(cut).run("after 0x17 5 vanish"));
    page->onboardDownloader()->setWaits({600000, OnboardDownload::PauseMs, 600000});
    rig.download();
    QVERIFY(waitUntil([&] { return !cut->isPresent(); }, 30000));
    page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), false);
    QVERIFY(waitUntil([&] { return !page->isBusy(); }, 30000));
    DMessageBar *bar = page->messageBar();
    const QString failure = bar->text();
    QVERIFY2(failure.contains("\nQuorin QM68 (Magnetic 68, cable) was unplugged"), qPrintable(failure));

    EmuDevice *second = rig.add("QM68", "second");
    page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    QVERIFY(waitUntil(
        [&] {
            return rig.card(second) && !page->isBusy()
                && !page->deviceRegistry()->profileFolderOf(second->socketPath()).isEmpty();
        },
        30000));
    QVERIFY2(rig.currentPath().isEmpty(), qPrintable(rig.currentPath()));
    QVERIFY(bar->isVisible());
    QString away = failure;
    away.replace("Quorin QM68 (Magnetic 68, cable)", "Quorin QM68 (Magnetic 68, cable, not connected)");
    QVERIFY(away != failure);
    QCOMPARE(bar->text(), away);
    const QLabel *tip = page->findChild<QLabel *>("label_Tip");
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->text(),
             QStringLiteral("Quorin QM68 (Magnetic 68, cable) left during the Download.\nPlug it in "
                            "again, or choose a keyboard in the list."));
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/download_cut_arrival.png"));

    // The user's choice: it takes the Download, the first one's failure and mark stay.
    QVERIFY(rig.makeCurrent(second));
    QCOMPARE(rig.header(), (QStringList {"Quorin QM68", "Magnetic 68, cable"}));
    QVERIFY(page->currentProfileDir() != cutFolder);
    rig.finished->clear();
    rig.download();
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), true);
    QVERIFY(rig.downloadPackets(second) > 0);
    QCOMPARE(rig.downloadPackets(other), 0);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->text(), away);
    QVERIFY(PartialLayoutMark::isSet(cutFolder));

    // The first one back beside it: the current one stays, and the header names it by
    // its card's number.
    QVERIFY(cut->comeBack());
    page->hidDeviceConnectChanging(DDevicePage::kChangeArrival, "hidPath");
    QVERIFY(waitUntil([&] { return rig.card(cut) && rig.card(cut)->hasPartialLayout() && !page->isBusy(); }, 30000));
    QCOMPARE(rig.currentPath(), second->socketPath());
    const int secondNumber = rig.card(second)->number();
    const int cutNumber = rig.card(cut)->number();
    QVERIFY(secondNumber > 0 && cutNumber > 0 && secondNumber != cutNumber);
    QCOMPARE(rig.header(), (QStringList {"Quorin QM68 #" + QString::number(secondNumber), "Magnetic 68, cable"}));
    QVERIFY2(bar->text().startsWith("Quorin QM68 #" + QString::number(cutNumber)
                                    + " (Magnetic 68, cable) holds a partly written layout"),
             qPrintable(bar->text()));
    QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/download_alike_numbered.png"));

    // Chosen and written whole, the first one's failure goes.
    QVERIFY(rig.makeCurrent(cut));
    QCOMPARE(rig.header(), (QStringList {"Quorin QM68 #" + QString::number(cutNumber), "Magnetic 68, cable"}));
    QCOMPARE(page->currentProfileDir(), cutFolder);
    rig.finished->clear();
    rig.download();
    QVERIFY(rig.waitFinished(60000));
    QCOMPARE(rig.finished->first().at(0).toBool(), true);
    QVERIFY(!bar->isVisible());
    QVERIFY(!PartialLayoutMark::isSet(cutFolder));
}

TAVRIX_TEST_MAIN(TestDevicePageDownload)
#include "tst_devicepagedownload.moc"
