// The chip-vendor flashing against a stand-in of the vendor's library and an
// emulated QB84 that plays its chip-upgrade mode: the offer, the drive scan, the
// flashing with its progress, every outcome's debug text, and no offer at all
// without the library.
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/hidreport.h"
#include "devicepage/ddevicepage.h"
#include "emubootloader.h"
#include "emudevice.h"
#include "emufirmware.h"
#include "emumodel.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "sdk/chipupgradelibrary.h"
#include "sdk/deviceport.h"
#include "support/fullvolume.h"
#include "support/questionanswerer.h"
#include "support/testmain.h"
#include "widgets/cbnotice.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

QStringList g_debugLines;
QtMessageHandler g_previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_debugLines.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// The stand-in library, loaded by path as the main window loads it.
struct Stub
{
    QLibrary library {qEnvironmentVariable("TAVRIX_CHIPSTUB")};
    void (*reset)() = nullptr;
    void (*set)(const char *, int) = nullptr;
    int (*get)(const char *) = nullptr;
    const char *(*queried)() = nullptr;

    bool load()
    {
        if (!library.load())
            return false;
        reset = reinterpret_cast<void (*)()>(library.resolve("chipstub_reset"));
        set = reinterpret_cast<void (*)(const char *, int)>(library.resolve("chipstub_set"));
        get = reinterpret_cast<int (*)(const char *)>(library.resolve("chipstub_get"));
        queried = reinterpret_cast<const char *(*)()>(library.resolve("chipstub_queried"));
        return reset && set && get && queried;
    }
};

QString recordFile()
{
    return DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/FirmwareUpdate.dat");
}

// What an update of this QB84 keeps from before it sends the keyboard into the chip's
// update mode.
FirmwareUpdateRecord chipRecord(const QString &keyboardPath, int connection)
{
    FirmwareUpdateRecord record;
    tavrixCopyText(record.device.hidPath, keyboardPath.toUtf8().constData());
    tavrixCopyText(record.device.hidName, "QB84");
    tavrixCopyText(record.device.productName, "Quorin QB84");
    tavrixCopyText(record.device.likeName, "Wireless 84");
    tavrixCopyText(record.device.firmwareVersion, "V1.0");
    record.device.connectType = connection;
    record.image = EmuFirmwareImages::chipImage(QStringLiteral("QB84"));
    record.port = DevicePort::of(keyboardPath);
    return record;
}

void saveShot(QWidget *widget, const char *name)
{
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    widget->grab().save(shots + QLatin1Char('/') + QLatin1String(name));
}

QString shownPage(const UpdateFirmwareInfoItem *row)
{
    return row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

struct ChipFixture
{
    QTemporaryDir emu;
    EmuDevice keyboard {emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("c"), false};
    EmuFirmwareCycle cycle {&keyboard};
    std::unique_ptr<DMainWidget> window;

    ChipFixture()
    {
        qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
        // An update an earlier test left unfinished is another emulator's.
        QFile::remove(recordFile());
    }
    ~ChipFixture()
    {
        if (window) {
            window->devicePage()->closeAllLinks();
            window.reset();
        }
        qunsetenv("TAVRIX_EMU_DIR");
    }

    // Starts the keyboard and a main window; true when the keyboards (this one and any
    // the test started) are listed.
    bool start(bool withLibrary, int keyboards = 1)
    {
        if (!EmuFirmwareImages::write(emu.path(), keyboard) || !keyboard.start())
            return false;
        return startWindow(withLibrary, keyboards);
    }
    bool startWindow(bool withLibrary, int keyboards)
    {
        window = std::make_unique<DMainWidget>();
        if (withLibrary && !window->loadChipUpgradeLibrary(qEnvironmentVariable("TAVRIX_CHIPSTUB")))
            return false;
        // The drive scan waits until the test lets it go (scanNow), once the keyboard has
        // had its chance to switch: the switch and the scan never race.
        DMainWidget::FirmwareUpgradeBounds bounds;
        bounds.chipScanDelayMs = 600000;
        // One scan, where a test lets it go: no keyboard on any drive then is the end.
        bounds.chipModeLateMs = 0;
        window->setFirmwareUpgradeBounds(bounds);
        window->show();
        return QTest::qWaitFor(
            [this, keyboards] { return window->devicePage()->getHidDeviceList().size() == keyboards; }, 10000);
    }
    DUpdateFirmwareDia *dialog() const { return window->updateFirmwareDialog(); }
    QString pageNotice() const
    {
        CbNotice *notice = window->devicePage()->pageNotice();
        return notice->isVisible() ? notice->text() : QString();
    }
    // What Settings > Firmware upgrade check says when it opens no dialog.
    QString settingsCheck() const
    {
        DSettingsDia settings(window.get());
        QObject::connect(&settings, &DSettingsDia::sigFirmwareUpgradeCheck, window.get(),
                         &DMainWidget::onFirmwareUpgradeCheck);
        Q_EMIT settings.sigFirmwareUpgradeCheck();
        return dialog() ? QString() : settings.notice()->text();
    }
    QList<FirmwareUpdateRecord> records() const { return FirmwareUpdateRecords::load(recordFile()); }
    UpdateFirmwareInfoItem *row() const { return dialog()->rows().first(); }
    QString notice() const { return dialog()->findChild<CbNotice *>()->text(); }
    // Ends the wait before the drive scan.
    bool scanNow() const
    {
        auto *wait = window->findChild<QTimer *>(QStringLiteral("firmwareUpgradeWait"));
        if (!wait || !wait->isActive())
            return false;
        wait->start(0);
        return true;
    }
};

}  // namespace

class TestFirmwareChipUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_stub.load(), qPrintable(m_stub.library.errorString()));
        g_previousHandler = qInstallMessageHandler(collectMessages);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void init()
    {
        m_stub.reset();
        g_debugLines.clear();
    }

    void offeredOnlyWithTheLibrary();
    void outcomes_data();
    void outcomes();
    void errorTexts_data();
    void errorTexts();
    void checkWhileFlashingLeavesTheImage();
    void cutUpdateIsOfferedAfterRestart_data();
    void cutUpdateIsOfferedAfterRestart();
    void updateWithoutItsRecordDoesNotStart();
    void severalInUpdateModeAreFinishedOneByOne();
    void recordFollowsItsKeyboard_data();
    void recordFollowsItsKeyboard();
    void keyboardNotKnownToBeRecordedIsNamed_data();
    void keyboardNotKnownToBeRecordedIsNamed();
    void openWindowFollowsUpdateMode_data();
    void openWindowFollowsUpdateMode();
    void checkFromOpenSettingsFollowsUpdateMode();
    void refusalGoesWithTheKeyboardInUpdateMode();
    void keyboardGoneAtTheClickIsRefused_data();
    void keyboardGoneAtTheClickIsRefused();
    void lateUpdateModeIsWaitedFor();
    void anotherChipKeyboardAtTheClick_data();
    void anotherChipKeyboardAtTheClick();

private:
    Stub m_stub;
};

void TestFirmwareChipUpgrade::offeredOnlyWithTheLibrary()
{
    {
        // Without the vendor's library a chip keyboard is never offered an update.
        ChipFixture f;
        QVERIFY(f.start(false));
        QVERIFY(!f.window->checkUpgradeableDevices(true));
        QVERIFY(!f.window->loadChipUpgradeLibrary(f.emu.path() + QStringLiteral("/missing")));
        QVERIFY(!f.window->checkUpgradeableDevices(true));
        QCOMPARE(m_stub.get("loads"), 0);
    }
    ChipFixture f;
    QVERIFY(f.start(true));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QCOMPARE(QByteArray(f.window->upgradeHidList().first().newFirmwareVersion), QByteArray("V1.1"));
    QCOMPARE(f.row()->getHidName(), QStringLiteral("QB84"));
    f.dialog()->close();

    // An image under the model's name that is made for another model is refused.
    QFile image(EmuFirmwareImages::folder(f.emu.path()) + QStringLiteral("/QB84.ufw"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(EmuFirmwareImages::chipImage(QStringLiteral("QB85")));
    image.close();
    QVERIFY(!f.window->checkUpgradeableDevices(true));
    // The library refusing the image (a failed load) makes it no offer either.
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(EmuFirmwareImages::chipImage(QStringLiteral("QB84")));
    image.close();
    m_stub.set("load", -3);
    QVERIFY(!f.window->checkUpgradeableDevices(true));
    QVERIFY(g_debugLines.contains(QStringLiteral("The chip firmware image is empty or cannot be read")));
}

void TestFirmwareChipUpgrade::outcomes_data()
{
    QTest::addColumn<bool>("entersUpdateMode");
    QTest::addColumn<char>("drive");
    QTest::addColumn<int>("query");
    QTest::addColumn<int>("upgrade");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("queried");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<int>("lastProgress");

    const QString query = QStringLiteral("JL m_queryDevicePidVid()  csErrorText:");
    const QString upgrade = QStringLiteral("JL m_upgradeDevice()  csErrorText:");
    QTest::newRow("found on E: and flashed") << true << 'E' << 0 << 0 << "Update successful"
                                             << "ABCDE" << QString() << 100;
    QTest::newRow("no drive answers") << false << 'E' << 0 << 0 << "Update failed"
                                      << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << query + "Error -5" << -1;
    QTest::newRow("error on C: ends the scan") << true << 'C' << -9 << 0 << "Update failed"
                                               << "ABC" << query + "Error -9" << -1;
    QTest::newRow("query -10 reads Error -1") << true << 'E' << -10 << 0 << "Update failed"
                                              << "ABCDE" << query + "Error -1" << -1;
    QTest::newRow("flashing fails with -10") << true << 'E' << 0 << -10 << "Update failed"
                                             << "ABCDE" << upgrade + "Error -10" << 40;
    QTest::newRow("flashing fails with -22") << true << 'E' << 0 << -22 << "Update failed"
                                             << "ABCDE" << upgrade + "Error -22" << 40;
}

void TestFirmwareChipUpgrade::outcomes()
{
    QFETCH(bool, entersUpdateMode);
    QFETCH(char, drive);
    QFETCH(int, query);
    QFETCH(int, upgrade);
    QFETCH(QString, notice);
    QFETCH(QString, queried);
    QFETCH(QString, debugLine);
    QFETCH(int, lastProgress);

    ChipFixture f;
    f.cycle.setIgnoreUpdateRequest(!entersUpdateMode);
    QVERIFY(f.start(true));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_VERIFY(f.row()->getDeviceLink());
    m_stub.set("drive", drive);
    m_stub.set("query", query);
    m_stub.set("upgrade", upgrade);
    const int loadsBefore = m_stub.get("loads");
    QSignalSpy progress(f.dialog(), &DUpdateFirmwareDia::sigUpgradeProgress);
    g_debugLines.clear();

    QSignalSpy switched(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    if (entersUpdateMode)
        QVERIFY(switched.wait(30000));
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(f.notice(), notice);
    QCOMPARE(QString::fromLatin1(m_stub.queried()), queried);
    // The keyboard's own image is loaded again before the scan.
    QCOMPARE(m_stub.get("loads"), loadsBefore + 1);
    if (debugLine.isEmpty()) {
        QVERIFY(!g_debugLines.filter(QStringLiteral("csErrorText")).size());
    } else {
        QVERIFY2(g_debugLines.contains(debugLine), qPrintable(g_debugLines.join('\n')));
    }
    const bool flashed = query == 0 && entersUpdateMode;
    QCOMPARE(m_stub.get("upgrades"), flashed ? 1 : 0);
    if (flashed) {
        QCOMPARE(char(m_stub.get("upgradeDrive")), drive);
        QCOMPARE(m_stub.get("upgradeFlag1"), 1);
        QCOMPARE(m_stub.get("upgradeFlag2"), 1);
        QCOMPARE(char(m_stub.get("flashedIdentity")), 'Q');
        // The library's percentages reach the row in order, the last of them always;
        // a GUI thread held up meanwhile takes only the latest.
        QVERIFY(!progress.isEmpty());
        for (int i = 1; i < progress.count(); ++i)
            QVERIFY(progress.at(i - 1).at(0).toInt() <= progress.at(i).at(0).toInt());
        QCOMPARE(progress.last().at(0).toInt(), lastProgress);
    } else {
        QCOMPARE(progress.count(), 0);
    }
    if (notice == QLatin1String("Update successful")) {
        // The emulated keyboard comes back from its chip-upgrade mode with the new version.
        QTRY_COMPARE_WITH_TIMEOUT(f.row()->currentVersion(), QStringLiteral("V1.1"), 30000);
    } else {
        QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
        QVERIFY(f.row()->findChild<QPushButton *>("pushButton_Update")->isEnabled());
    }
    QVERIFY(!f.window->isUpgradeRunning());
}

void TestFirmwareChipUpgrade::errorTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("afterQuery");
    QTest::addColumn<QString>("afterUpgrade");
    for (int code : {-26, -25, -24, -23, -22, -21, -20, -18, -9, -6, -5, -3}) {
        const QString text = QStringLiteral("Error %1").arg(code);
        QTest::newRow(qPrintable(text)) << code << text << text;
    }
    QTest::newRow("-10") << -10 << "Error -1"
                         << "Error -10";
    for (int code : {-19, -7, -4, -2, -1, 1, 7})
        QTest::newRow(qPrintable(QString::number(code))) << code << "Error -1"
                                                         << "Error -1";
}

void TestFirmwareChipUpgrade::errorTexts()
{
    QFETCH(int, result);
    QFETCH(QString, afterQuery);
    QFETCH(QString, afterUpgrade);
    QCOMPARE(ChipUpgradeLibrary::errorText(result, false), afterQuery);
    QCOMPARE(ChipUpgradeLibrary::errorText(result, true), afterUpgrade);
}

// The vendor's library writes the image it loaded last. A check while a chip keyboard
// was being flashed loaded the other keyboard's image into it, and the flashed
// keyboard got that one. The running update owns its image: no check loads another
// until it ended, and the keyboard gets the image its update started with.
void TestFirmwareChipUpgrade::checkWhileFlashingLeavesTheImage()
{
    ChipFixture f;
    EmuDevice receiver {f.emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("d"), true};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), receiver));
    QFile image(EmuFirmwareImages::folder(f.emu.path()) + QStringLiteral("/QB84_Dongle.ufw"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(EmuFirmwareImages::chipImage(QStringLiteral("QB84"), "V1.2"));
    image.close();
    QVERIFY(receiver.start());
    QVERIFY(f.start(true, 2));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QCOMPARE(f.dialog()->rows().size(), 2);
    UpdateFirmwareInfoItem *cable = nullptr;
    for (UpdateFirmwareInfoItem *row : f.dialog()->rows()) {
        if (row->getHidUsbOrDongle() == 0)
            cable = row;
    }
    QVERIFY(cable);
    QCOMPARE(cable->getNewVersion(), QStringLiteral("V1.1"));
    QTRY_VERIFY(cable->getDeviceLink());

    m_stub.set("hold", 1);
    QSignalSpy switched(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader);
    cable->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(switched.wait(30000));
    QVERIFY(f.scanNow());
    QTRY_COMPARE_WITH_TIMEOUT(m_stub.get("flashing"), 1, 30000);
    // The receiver's keyboard is still offered its own image meanwhile.
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QCOMPARE(f.window->upgradeHidList().size(), 2);
    m_stub.set("hold", 0);

    QTRY_VERIFY_WITH_TIMEOUT(!cable->isBusy(), 30000);
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(m_stub.get("loadsWhileFlashing"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(cable->currentVersion(), QStringLiteral("V1.1"), 30000);
}

// A QB84 whose update was cut once it had switched into the chip vendor's update
// mode (unplugged and plugged back in that mode, its flashing failing at 20 %, the
// program killed right after the switch) was offered nothing after a restart. Its
// record is on disk from before the switch; the next start offers the keyboard that
// waits in its update mode, and Update finishes it with the recorded image.
void TestFirmwareChipUpgrade::cutUpdateIsOfferedAfterRestart_data()
{
    QTest::addColumn<QString>("cut");
    QTest::newRow("unplugged, back in its update mode") << "unplugged";
    QTest::newRow("flashing fails at 20 %") << "failed";
    QTest::newRow("program killed after the switch") << "killed";
}

void TestFirmwareChipUpgrade::cutUpdateIsOfferedAfterRestart()
{
    QFETCH(QString, cut);
    ChipFixture f;
    QVERIFY(f.start(true));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_VERIFY(f.row()->getDeviceLink());
    const QString keyboardPath = f.row()->getHidPath();
    const QString file = recordFile();
    QSignalSpy switched(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(switched.wait(30000));
    // What a kill at this moment leaves.
    QFile record(file);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QByteArray leftByAKill = record.readAll();
    record.close();
    const QList<FirmwareUpdateRecord> kept = FirmwareUpdateRecords::load(file);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().keyboardPath(), keyboardPath);
    QCOMPARE(kept.first().modelName(), QStringLiteral("QB84"));
    QVERIFY(kept.first().image == EmuFirmwareImages::chipImage(QStringLiteral("QB84")));

    if (cut == QLatin1String("unplugged"))
        f.cycle.bootloader()->stop();
    if (cut == QLatin1String("failed")) {
        m_stub.set("upgrade", -10);
        m_stub.set("failAt", 20);
    }
    if (cut == QLatin1String("killed"))
        m_stub.set("query", -9);
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    QCOMPARE(m_stub.get("upgrades"), cut == QLatin1String("failed") ? 1 : 0);
    m_stub.set("upgrade", 0);
    m_stub.set("query", 0);
    f.window->devicePage()->closeAllLinks();
    f.window.reset();
    if (cut == QLatin1String("unplugged"))
        QVERIFY(f.cycle.bootloader()->start());
    if (cut == QLatin1String("killed")) {
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(leftByAKill);
        record.close();
    }

    QVERIFY(f.startWindow(true, 0));
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog(), 20000);
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->getHidName(), QStringLiteral("QB84"));
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(m_stub.get("upgrades"), cut == QLatin1String("failed") ? 2 : 1);
    QCOMPARE(char(m_stub.get("flashedIdentity")), 'Q');
    // The keyboard comes back from its update mode with the new version; the record
    // goes with its return.
    QTRY_COMPARE_WITH_TIMEOUT(f.row()->currentVersion(), QStringLiteral("V1.1"), 30000);
    QTRY_VERIFY(!QFile::exists(file));
}

// As for a bootloader keyboard: without room for the record the QB84 is not sent into
// its update mode, and the row says why.
void TestFirmwareChipUpgrade::updateWithoutItsRecordDoesNotStart()
{
    ChipFixture f;
    QVERIFY(f.start(true));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_VERIFY(f.row()->getDeviceLink());
    FullVolume volume;
    const QString file = volume.path() + QStringLiteral("/FirmwareUpdate.dat");
    f.window->firmwareUpdate()->setRecordFile(file);
    QList<int> commands;
    connect(&f.keyboard, &EmuDevice::sigReportReceived, this,
            [&commands](const HidReport &report) { commands << report.bytes[1]; });
    QSignalSpy switched(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(volume.reasonWords())));
    volume.whileFull([&] { f.row()->findChild<QPushButton *>("pushButton_Update")->click(); });
    QVERIFY(!f.row()->isBusy());
    QVERIFY(!f.window->isUpgradeRunning());
    // The reason with the file's path is told once, in the notice; the row says only
    // that it failed.
    QVERIFY2(f.notice().contains(volume.reasonWords()), qPrintable(f.notice()));
    QVERIFY(f.notice().contains(file));
    QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
    QVERIFY(!QFile::exists(file));
    // A report sent after the refusal reaches the keyboard: one queued before it
    // would have come first.
    const int before = commands.size();
    f.row()->getDeviceLink()->checkSleepTime();
    QTRY_VERIFY(commands.size() > before);
    QVERIFY(!commands.contains(int(HidCmd::IntoFirmware)));
    QCOMPARE(switched.count(), 0);
    QVERIFY(!f.cycle.isInBootloader());
    QCOMPARE(QString::fromLatin1(m_stub.queried()), QString());
}

// Two QB84 (cable and receiver) cut in the chip's update mode: the vendor's library
// flashes whichever it finds, and once wrote the receiver for the cable's row, whose
// record then went although that keyboard still waited. While both wait nothing is
// offered or written and the window says to leave one plugged in; then each is
// finished in turn, offered by itself as it is left alone or plugged back.
void TestFirmwareChipUpgrade::severalInUpdateModeAreFinishedOneByOne()
{
    ChipFixture f;
    EmuDevice receiver {f.emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("d"), true};
    EmuFirmwareCycle receiverCycle {&receiver};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), receiver));
    QVERIFY(FirmwareUpdateRecords::save(
        recordFile(), {chipRecord(f.keyboard.socketPath(), 0), chipRecord(receiver.socketPath(), 1)}));
    QVERIFY(f.cycle.startInBootloader());
    QVERIFY(receiverCycle.startInBootloader());
    QVERIFY(f.startWindow(true, 0));
    f.window->setFirmwareOfferDelay(0);
    const QString several = FirmwareUpdate::severalChipKeyboardsText();
    QTRY_COMPARE_WITH_TIMEOUT(f.pageNotice(), several, 20000);
    QVERIFY(!f.dialog());
    QCOMPARE(f.settingsCheck(), several);

    // Left alone, the cable QB84 is offered by itself, and the window no longer says
    // that more than one waits.
    receiverCycle.bootloader()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog(), 20000);
    QTRY_COMPARE(f.pageNotice(), QString());
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->getHidUsbOrDongle(), 0);
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    // The receiver is back before Update is pressed: nothing is written, both records stay.
    QVERIFY(receiverCycle.bootloader()->start());
    QTRY_COMPARE(FirmwareUpdate::chipModePaths().size(), 2);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(!f.window->isUpgradeRunning());
    // The receiver has a row too, and the window has seen it come (a socket that
    // comes and goes between two looks at the folder is no plug at all).
    QTRY_COMPARE(f.dialog()->rows().size(), 2);
    QTest::qWait(1000);
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    QVERIFY(!f.row()->findChild<QPushButton *>("pushButton_Update")->isEnabled());
    QCOMPARE(f.notice(), several);
    QCOMPARE(f.records().size(), 2);
    QCOMPARE(m_stub.get("upgrades"), 0);
    saveShot(f.dialog(), "firmware_chip_several_waiting.png");

    // Left alone again, it is ready at once.
    receiverCycle.bootloader()->stop();
    QTRY_VERIFY(f.row()->findChild<QPushButton *>("pushButton_Update")->isEnabled());
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(m_stub.get("upgrades"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(f.row()->currentVersion(), QStringLiteral("V1.1"), 30000);
    QTRY_COMPARE(shownPage(f.row()), QStringLiteral("page_2"));
    QTRY_COMPARE(f.records().size(), 1);
    QCOMPARE(f.records().first().connection(), 1);
    f.dialog()->close();
    QTRY_VERIFY(!f.dialog());

    // The receiver plugged back in its update mode is offered by itself and finished.
    QVERIFY(receiverCycle.bootloader()->start());
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog(), 20000);
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->getHidUsbOrDongle(), 1);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(m_stub.get("upgrades"), 2);
    QTRY_COMPARE_WITH_TIMEOUT(f.row()->currentVersion(), QStringLiteral("V1.1"), 30000);
    QTRY_VERIFY(!QFile::exists(recordFile()));
}

// The vendor's library does not say which keyboard it wrote: the row says "Complete"
// and the record goes only when the QB84 is back where it was plugged in. One that
// does not come back in time keeps its record, the band says so, and while it waits
// in the chip's update mode its row offers the update again; its later
// return ends the record, with or without the dialog.
void TestFirmwareChipUpgrade::recordFollowsItsKeyboard_data()
{
    QTest::addColumn<bool>("backInTime");
    QTest::newRow("back at its port") << true;
    QTest::newRow("not back in time") << false;
}

void TestFirmwareChipUpgrade::recordFollowsItsKeyboard()
{
    QFETCH(bool, backInTime);
    ChipFixture f;
    if (!backInTime)
        f.cycle.setReturnDelayMs(3000);
    QVERIFY(f.start(true));
    DMainWidget::FirmwareUpgradeBounds bounds = f.window->firmwareUpgradeBounds();
    bounds.keyboardReturnMs = backInTime ? 30000 : 300;
    f.window->setFirmwareUpgradeBounds(bounds);
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_VERIFY(f.row()->getDeviceLink());
    QSignalSpy switched(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader);
    QSignalSpy returned(&f.cycle, &EmuFirmwareCycle::sigReturned);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(switched.wait(30000));
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    if (backInTime) {
        QTRY_COMPARE_WITH_TIMEOUT(shownPage(f.row()), QStringLiteral("page_2"), 30000);
        QCOMPARE(f.row()->currentVersion(), QStringLiteral("V1.1"));
        QVERIFY(!QFile::exists(recordFile()));
        return;
    }
    QCOMPARE(shownPage(f.row()), QStringLiteral("page_1"));
    QTRY_COMPARE_WITH_TIMEOUT(f.notice(), FirmwareUpdate::chipKeyboardNotBackText(QStringLiteral("QB84 (USB)")), 10000);
    // Still in the chip's update mode: its update is offered again, as the band says.
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    QVERIFY(f.row()->findChild<QPushButton *>("pushButton_Update")->isEnabled());
    QCOMPARE(shownPage(f.row()), QStringLiteral("page_1"));
    QCOMPARE(returned.count(), 0);
    saveShot(f.dialog(), "firmware_chip_not_back.png");
    QCOMPARE(f.records().size(), 1);
    f.dialog()->close();
    QVERIFY(returned.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(recordFile()), 10000);
}

// A QB84 in the chip's update mode that no record is known to be: one that no update
// left there is named as a bootloader is, at a start or when it is plugged in; one at another port than the cut
// update's QB84 is the user's to name, and a No keeps the record and says so, in the window and at the check (which
// asks again). Nothing is written to it until a Yes.
void TestFirmwareChipUpgrade::keyboardNotKnownToBeRecordedIsNamed_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("arrives");
    QTest::newRow("no record") << false << false << false;
    QTest::newRow("no record, plugged in while the program runs") << false << false << true;
    QTest::newRow("record of a QB84 at another port, No") << true << false << false;
    QTest::newRow("record of a QB84 at another port, Yes") << true << true << false;
}

void TestFirmwareChipUpgrade::keyboardNotKnownToBeRecordedIsNamed()
{
    QFETCH(bool, recorded);
    QFETCH(bool, answer);
    QFETCH(bool, arrives);
    ChipFixture f;
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    const QString elsewhere = f.emu.path() + QStringLiteral("/vid_1209&pid_0004&x-plug1.sock");
    if (recorded)
        QVERIFY(FirmwareUpdateRecords::save(recordFile(), {chipRecord(elsewhere, 0)}));
    if (!arrives)
        QVERIFY(f.cycle.startInBootloader());
    QuestionAnswerer answerer(answer);
    QVERIFY(f.startWindow(true, 0));
    // Told on its arrival as at a start (it once was told only at a start and on the check).
    if (arrives)
        QVERIFY(f.cycle.startInBootloader());
    f.window->setFirmwareOfferDelay(0);
    if (!answer) {
        const QString told = recorded ? FirmwareUpdate::recordKeptText(QStringLiteral("QB84 (USB)"))
                                      : FirmwareUpdate::unknownBootloaderText();
        QTRY_COMPARE_WITH_TIMEOUT(f.pageNotice(), told, 20000);
        QCOMPARE(f.settingsCheck(), told);
        QCOMPARE(answerer.asked.size(), recorded ? 2 : 0);
        QVERIFY(!f.dialog());
        QCOMPARE(m_stub.get("upgrades"), 0);
        QCOMPARE(f.records().size(), recorded ? 1 : 0);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog(), 20000);
    QCOMPARE(answerer.asked.size(), 1);
    QVERIFY2(answerer.asked.first().contains(QLatin1String("QB84")), qPrintable(answerer.asked.first()));
    QCOMPARE(f.dialog()->rows().size(), 1);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(m_stub.get("upgrades"), 1);
    // The keyboard the user named is back where it waited: its record is over.
    QTRY_COMPARE_WITH_TIMEOUT(f.row()->currentVersion(), QStringLiteral("V1.1"), 30000);
    QTRY_VERIFY(!QFile::exists(recordFile()));
}

namespace {

UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dialog, int connection)
{
    for (UpdateFirmwareInfoItem *row : dialog->rows()) {
        if (row->getHidUsbOrDongle() == connection)
            return row;
    }
    return nullptr;
}

bool canUpdate(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update")->isEnabled();
}

}  // namespace

// Two QB84 (cable and receiver) cut in the chip's update mode, the window left open
// while the user plugs and unplugs: the "more than one" text stayed in the row, the
// row of the one left stayed greyed, and one plugged back got no row. The window
// follows each arrival and departure there: while both wait each has a row that
// cannot be pressed and the reason is told once, above the rows; once one is
// unplugged the other's row is ready and the reason goes, and the one gone is to be
// plugged in again, its row ready once it is back.
void TestFirmwareChipUpgrade::openWindowFollowsUpdateMode_data()
{
    QTest::addColumn<bool>("unplugCable");
    QTest::addColumn<bool>("pressAtOnce");
    QTest::newRow("cable unplugged") << true << false;
    QTest::newRow("receiver unplugged") << false << false;
    QTest::newRow("Update pressed as the receiver came, cable unplugged") << true << true;
}

void TestFirmwareChipUpgrade::openWindowFollowsUpdateMode()
{
    QFETCH(bool, unplugCable);
    QFETCH(bool, pressAtOnce);
    ChipFixture f;
    EmuDevice receiver {f.emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("d"), true};
    EmuFirmwareCycle receiverCycle {&receiver};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), receiver));
    QVERIFY(FirmwareUpdateRecords::save(
        recordFile(), {chipRecord(f.keyboard.socketPath(), 0), chipRecord(receiver.socketPath(), 1)}));
    QVERIFY(f.cycle.startInBootloader());
    QVERIFY(f.startWindow(true, 0));
    f.window->setFirmwareOfferDelay(0);
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog(), 20000);
    QCOMPARE(f.dialog()->rows().size(), 1);
    const QString waits = QStringLiteral("Waits in its update mode");
    const QString several = FirmwareUpdate::severalChipKeyboardsText();
    auto *box = f.dialog()->findChild<CbNotice *>();

    QVERIFY(receiverCycle.startInBootloader());
    if (pressAtOnce) {
        QTRY_COMPARE(FirmwareUpdate::chipModePaths().size(), 2);
        rowOf(f.dialog(), 0)->findChild<QPushButton *>("pushButton_Update")->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog()->rows().size(), 2, 10000);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->text(), several);
    for (int connection : {0, 1}) {
        UpdateFirmwareInfoItem *row = rowOf(f.dialog(), connection);
        QVERIFY(row);
        QCOMPARE(row->stateText(), waits);
        QVERIFY(!canUpdate(row));
    }
    QVERIFY(!f.window->isUpgradeRunning());
    saveShot(f.dialog(), "firmware_chip_both_waiting.png");

    EmuFirmwareCycle &gone = unplugCable ? f.cycle : receiverCycle;
    gone.bootloader()->stop();
    UpdateFirmwareInfoItem *left = rowOf(f.dialog(), unplugCable ? 1 : 0);
    UpdateFirmwareInfoItem *away = rowOf(f.dialog(), unplugCable ? 0 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(canUpdate(left), 5000);
    QCOMPARE(left->stateText(), waits);
    QCOMPARE(away->stateText(), QStringLiteral("Reconnect the keyboard"));
    QVERIFY(!canUpdate(away));
    QTRY_VERIFY(!box->isVisible());
    saveShot(f.dialog(), "firmware_chip_one_left.png");

    // Back in its update mode: both wait again, and neither can be pressed.
    QVERIFY(gone.bootloader()->start());
    QTRY_VERIFY_WITH_TIMEOUT(!canUpdate(left), 5000);
    QTRY_COMPARE(away->stateText(), waits);
    QVERIFY(!canUpdate(away));
    QTRY_VERIFY(box->isVisible());
    gone.bootloader()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(canUpdate(left), 5000);

    // The one left is finished; the other's record stays.
    left->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!left->isBusy(), 30000);
    QCOMPARE(m_stub.get("upgrades"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(left->currentVersion(), QStringLiteral("V1.1"), 30000);
    QTRY_COMPARE(shownPage(left), QStringLiteral("page_2"));
    QTRY_COMPARE(f.records().size(), 1);
    QCOMPARE(f.records().first().connection(), unplugCable ? 0 : 1);
}

// With Settings left open, Firmware upgrade check found nothing once one of two QB84
// in the chip's update mode was unplugged, until Settings was closed, and what the
// check had told of the two stayed.
void TestFirmwareChipUpgrade::checkFromOpenSettingsFollowsUpdateMode()
{
    ChipFixture f;
    EmuDevice receiver {f.emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("d"), true};
    EmuFirmwareCycle receiverCycle {&receiver};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), receiver));
    QVERIFY(FirmwareUpdateRecords::save(
        recordFile(), {chipRecord(f.keyboard.socketPath(), 0), chipRecord(receiver.socketPath(), 1)}));
    QVERIFY(f.cycle.startInBootloader());
    QVERIFY(receiverCycle.startInBootloader());
    QVERIFY(f.startWindow(true, 0));
    f.window->setFirmwareOfferDelay(0);
    QTRY_COMPARE_WITH_TIMEOUT(f.pageNotice(), FirmwareUpdate::severalChipKeyboardsText(), 20000);
    auto *settings = new DSettingsDia(f.window.get());
    settings->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, f.window.get(),
                     &DMainWidget::onFirmwareUpgradeCheck);
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    // The check says that more than one waits while it holds, and no longer: the
    // notice stayed 20 s and more after one of the two was unplugged.
    Q_EMIT settings->sigFirmwareUpgradeCheck();
    QVERIFY(!f.dialog());
    QCOMPARE(settings->notice()->text(), FirmwareUpdate::severalChipKeyboardsText());
    QVERIFY(settings->notice()->isVisible());
    receiverCycle.bootloader()->stop();
    QTRY_COMPARE(FirmwareUpdate::chipModePaths().size(), 1);
    QTRY_VERIFY(!settings->notice()->isVisible());
    Q_EMIT settings->sigFirmwareUpgradeCheck();
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog(), 5000);
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->getHidUsbOrDongle(), 0);
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    QVERIFY(canUpdate(f.row()));
    settings->close();
}

// A QB84 in the chip's update mode that no update left there refuses Update on
// another QB84; once it was unplugged the refusal still stood 1, 3 and 10 s later. It
// goes with that keyboard. The refusal said "Update failed" on a row nothing was tried
// on, and advised finishing a keyboard that cannot be finished: the row keeps its state
// and says why nothing started, and the band keeps the reason that fits the keyboard
// that waits.
void TestFirmwareChipUpgrade::refusalGoesWithTheKeyboardInUpdateMode()
{
    ChipFixture f;
    EmuDevice receiver {f.emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("d"), true};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), receiver));
    QVERIFY(receiver.start());
    QVERIFY(f.startWindow(true, 1));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QCOMPARE(f.dialog()->rows().size(), 1);
    QTRY_VERIFY(f.row()->getDeviceLink());
    QVERIFY(f.cycle.startInBootloader());
    auto *band = f.dialog()->findChild<CbNotice *>();
    QTRY_COMPARE_WITH_TIMEOUT(band->text(), FirmwareUpdate::unknownBootloaderText(), 5000);
    const QString version = f.row()->currentVersion();
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(!f.window->isUpgradeRunning());
    QCOMPARE(band->text(), FirmwareUpdate::unknownBootloaderText());
    QVERIFY(band->isVisible());
    // The pressed row answers the click with why nothing started and what to do.
    QCOMPARE(f.row()->stateText(), FirmwareUpdate::chipKeyboardsMixableText(QStringLiteral("QB84")));
    QVERIFY(!f.row()->hasFailed() && !f.row()->isBusy());
    QCOMPARE(f.row()->currentVersion(), version);
    QCOMPARE(shownPage(f.row()), QStringLiteral("page_1"));
    QVERIFY(canUpdate(f.row()));
    QCOMPARE(m_stub.get("upgrades"), 0);

    f.cycle.bootloader()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!band->isVisible(), 5000);
    QTRY_VERIFY(canUpdate(f.row()));
    QCOMPARE(f.row()->stateText(), QString());
}

void TestFirmwareChipUpgrade::keyboardGoneAtTheClickIsRefused_data()
{
    QTest::addColumn<int>("goneBeforeMs");
    for (int ms : {0, 25, 50})
        QTest::addRow("%d ms", ms) << ms;
}

// A QB84 unplugged and its Update pressed before its row showed it gone said "Update
// failed" two seconds later and kept a record of an update that never began. It is a
// refusal, as for every keyboard: nothing sent, nothing kept, the row as it was.
void TestFirmwareChipUpgrade::keyboardGoneAtTheClickIsRefused()
{
    QFETCH(int, goneBeforeMs);
    ChipFixture f;
    QVERIFY(f.start(true));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_VERIFY(f.row()->getDeviceLink());
    QSignalSpy failed(f.dialog(), &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    const QString stateBefore = f.row()->stateText();
    f.keyboard.vanish();
    // The program's event loop does not run meanwhile: it has not seen the keyboard go.
    QThread::msleep(static_cast<unsigned long>(goneBeforeMs));
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(!f.row()->isBusy());
    QVERIFY(!f.window->isUpgradeRunning());
    QCOMPARE(f.row()->stateText(), stateBefore);
    QCOMPARE(f.notice(), FirmwareUpdate::keyboardGoneText());
    QVERIFY(f.records().isEmpty());
    QVERIFY(!QFile::exists(recordFile()));
    QCOMPARE(f.keyboard.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 0);
    // No scan comes later to call it a failure.
    QVERIFY(!f.scanNow());
    QTRY_COMPARE(f.row()->stateText(), QStringLiteral("Reconnect the keyboard"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(QString::fromLatin1(m_stub.queried()), QString());
}

// A QB84 whose update mode came two seconds late showed "Update failed" before "Waits
// in its update mode". The scan looks again until the keyboard's time is up, the row
// says meanwhile that it waits for the keyboard, and the update goes on.
void TestFirmwareChipUpgrade::lateUpdateModeIsWaitedFor()
{
    ChipFixture f;
    f.cycle.setLeaveDelayMs(2000);
    QVERIFY(f.start(true));
    DMainWidget::FirmwareUpgradeBounds bounds = f.window->firmwareUpgradeBounds();
    bounds.chipScanDelayMs = 100;
    bounds.chipModeLateMs = 20000;
    bounds.chipRescanMs = 50;
    f.window->setFirmwareUpgradeBounds(bounds);
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_VERIFY(f.row()->getDeviceLink());
    QSignalSpy failed(f.dialog(), &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QStringList states;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        const QString state = f.row()->stateText();
        if (states.isEmpty() || states.last() != state)
            states << state;
    });
    look.start(5);
    f.row()->findChild<QPushButton *>("pushButton_Update")->click();
    QCOMPARE(f.row()->stateText(), QObject::tr("Waiting for the keyboard…"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.row()->isBusy(), 30000);
    look.stop();
    QCOMPARE(failed.count(), 0);
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(m_stub.get("upgrades"), 1);
    QVERIFY2(!states.contains(QStringLiteral("Update failed")), qPrintable(states.join(" / ")));
    QTRY_COMPARE_WITH_TIMEOUT(f.row()->currentVersion(), QStringLiteral("V1.1"), 30000);
}

// Update on a QB84 while another QB84 is or was in the chip's update mode answered
// nothing: no update mode, no word at the clicked row, a notice that spoke only of the
// other keyboard. Where the vendor's library could write either of the two, the
// clicked row says that nothing was started, why, and what to do; where nothing can
// be mixed up (the other's cut update has its keyboard away, not in update mode), it
// updates.
void TestFirmwareChipUpgrade::anotherChipKeyboardAtTheClick_data()
{
    QTest::addColumn<bool>("otherRecorded");
    QTest::addColumn<bool>("otherWaits");
    QTest::newRow("another QB84 in update mode, from outside") << false << true;
    QTest::newRow("a cut update's QB84 in update mode") << true << true;
    QTest::newRow("a cut update's QB84 away") << true << false;
}

void TestFirmwareChipUpgrade::anotherChipKeyboardAtTheClick()
{
    QFETCH(bool, otherRecorded);
    QFETCH(bool, otherWaits);
    ChipFixture f;
    EmuDevice receiver {f.emu.path(), EmuModels::find(QStringLiteral("QB84")), QStringLiteral("d"), true};
    EmuFirmwareCycle receiverCycle {&receiver};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), receiver));
    QVERIFY(receiver.start());
    QVERIFY(f.start(true, 2));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QTRY_COMPARE(f.dialog()->rows().size(), 2);
    UpdateFirmwareInfoItem *cable = rowOf(f.dialog(), 0);
    UpdateFirmwareInfoItem *clicked = rowOf(f.dialog(), 1);
    QTRY_VERIFY(cable->getDeviceLink() && clicked->getDeviceLink());
    if (otherRecorded) {
        // The cable QB84's update is cut: unplugged in its update mode while written.
        m_stub.set("hold", 1);
        QSignalSpy switched(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader);
        cable->findChild<QPushButton *>("pushButton_Update")->click();
        QVERIFY(switched.wait(30000));
        QVERIFY(f.scanNow());
        QTRY_COMPARE(m_stub.get("flashing"), 1);
        f.cycle.bootloader()->stop();
        QTRY_COMPARE(FirmwareUpdate::chipModePaths().size(), 0);
        m_stub.set("hold", 0);
        QTRY_VERIFY_WITH_TIMEOUT(!cable->isBusy(), 30000);
        QVERIFY(!f.window->isUpgradeRunning());
        QCOMPARE(f.records().size(), 1);
        if (otherWaits)
            QVERIFY(f.cycle.bootloader()->start());
    } else {
        QVERIFY(f.cycle.startInBootloader());
    }
    if (otherWaits)
        QTRY_COMPARE(FirmwareUpdate::chipModePaths().size(), 1);
    const int upgradesBefore = m_stub.get("upgrades");
    auto *update = clicked->findChild<QPushButton *>("pushButton_Update");
    QTRY_VERIFY(update->isEnabled());
    QSignalSpy switched(&receiverCycle, &EmuFirmwareCycle::sigEnteredBootloader);
    update->click();
    if (otherWaits) {
        const QString refused = FirmwareUpdate::chipKeyboardsMixableText(QStringLiteral("QB84"));
        QVERIFY(!f.window->isUpgradeRunning());
        QCOMPARE(clicked->stateText(), refused);
        QVERIFY2(clicked->accessibleName().endsWith(refused), qPrintable(clicked->accessibleName()));
        QVERIFY(!clicked->isBusy());
        QTest::qWait(300);
        QCOMPARE(clicked->stateText(), refused);
        QCOMPARE(receiver.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 0);
        QCOMPARE(m_stub.get("upgrades"), upgradesBefore);
        saveShot(f.dialog(), "firmware_chip_refused_at_the_row.png");
        // Once the other one is unplugged nothing can be mixed up: the row's refusal
        // goes, and its Update updates.
        f.cycle.bootloader()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(clicked->stateText(), QString(), 5000);
        QTRY_VERIFY(canUpdate(clicked));
        update->click();
    }
    QVERIFY(switched.wait(30000));
    QVERIFY(f.scanNow());
    QTRY_VERIFY_WITH_TIMEOUT(!clicked->isBusy(), 30000);
    QCOMPARE(m_stub.get("upgrades"), upgradesBefore + 1);
    QTRY_COMPARE_WITH_TIMEOUT(clicked->currentVersion(), QStringLiteral("V1.1"), 30000);
}

TAVRIX_TEST_MAIN(TestFirmwareChipUpgrade)
#include "tst_firmwarechipupgrade.moc"
