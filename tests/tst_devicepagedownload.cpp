// The download started from the key-assignment tab through the device page, with
// emulated keyboards: it writes the current keyboard, holds it until the end, ends
// at once when that keyboard goes away, says so until the user has read it, and marks
// a keyboard left with a partly written memory until a download to it completes.
#include "app/dmainwidget.h"
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/deviceoperations.h"
#include "devicelink/deviceregistry.h"
#include "devicelink/partiallayoutmark.h"
#include "devicelink/mainhidinterface.h"
#include "devicelink/onboarddownload.h"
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
#include "support/testmain.h"
#include "support/waituntil.h"
#include "widgets/cbnotice.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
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
    QCOMPARE(
        page->messageBar()->text(),
        QStringLiteral("Download config failed, Please try again\nQuorin QR108 (RGB Full-size, cable) did not confirm the "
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
    QVERIFY2(bar->text().startsWith("Download config failed, Please try again\n" + cause),
             qPrintable(bar->text()));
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
        return rig.names->isEmpty() ? QStringList()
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
    QVERIFY(EmuOnboardView(second->keyboard()->state().memory).keyItem(0, k, keyCode)
            != (EmuKeyItem {3, 1, 1, "2"}));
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

TAVRIX_TEST_MAIN(TestDevicePageDownload)
#include "tst_devicepagedownload.moc"
