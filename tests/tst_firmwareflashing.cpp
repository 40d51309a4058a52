// Bootloader flashing: the protocol against the emulated bootloader, and the
// engine's whole road from the Update button to the result, with its retries.
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/deviceoperations.h"
#include "devicelink/mainhidinterface.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "emubootloader.h"
#include "emudevice.h"
#include "emufirmware.h"
#include "emumodel.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "sdk/deviceport.h"
#include "sdk/tavrixfirmware.h"
#include "sdk/tavrixhid.h"
#include "support/clickwhereshown.h"
#include "support/fullvolume.h"
#include "support/questionanswerer.h"
#include "support/testmain.h"
#include "widgets/cbnotice.h"
#include "widgets/textfit.h"

#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

std::atomic<int> g_total {0};
std::atomic<int> g_done {0};
std::atomic<int> g_calls {0};

void recordProgress(int total, int done)
{
    g_total = total;
    g_done = done;
    ++g_calls;
}

// Runs the blocking flashing on a worker while this thread serves the emulator.
int flashOnWorker(int handle, const QByteArray &path, int maxSize, int isDongle)
{
    int result = 1;
    QThread *worker = QThread::create(
        [&] { result = CTavrixHid_FirmwareUpgrade(handle, path.constData(), maxSize, 0, isDongle, recordProgress); });
    worker->start();
    while (!worker->wait(5))
        QCoreApplication::processEvents();
    delete worker;
    return result;
}

// Serves the emulators in this thread without the pauses of QTest::qWait, so
// an image of a thousand packets passes in well under a second.
QString shownPage(const UpdateFirmwareInfoItem *row)
{
    return row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

template <typename Predicate> bool serveUntil(Predicate done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Serves the emulators until an update's wait is over. Its limit is for a hang, not
// a slow machine: it runs from the update's last progress (a packet flashed), and
// the update's own waits between packets are bounded by its bounds.
template <typename Predicate> bool serveUpdateUntil(FirmwareUpdate *update, Predicate done, int stallMs)
{
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    QObject context;
    QObject::connect(update, &FirmwareUpdate::sigProgress, &context, [&sinceProgress] { sinceProgress.restart(); });
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (sinceProgress.elapsed() > stallMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Root opens any file whatever its mode. For the life of the object this thread (the
// GUI thread, which opens the devices) loses that override, as a normal user has none.
class NoFileAccessOverride
{
public:
    NoFileAccessOverride() { setEffective(false); }
    ~NoFileAccessOverride() { setEffective(true); }

private:
    static void setEffective(bool on)
    {
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        const quint32 mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective = on ? (data[0].effective | (mask & data[0].permitted)) : (data[0].effective & ~mask);
        syscall(SYS_capset, &header, data);
    }
};

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update");
}

QString recordFile()
{
    return DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/FirmwareUpdate.dat");
}

// A replug: the bootloader comes back under a new path (at the port its tag names).
bool replug(EmuBootloader *bootloader, const QString &tag)
{
    bootloader->stop();
    bootloader->setTag(tag);
    return bootloader->start();
}

// One emulated QR108 that leaves for its bootloader on the update-mode report,
// its test image in the emulator's firmware folder, and a main window that has
// offered it an update. Beside it a QM68, whose bootloader has the same VID/PID
// and, by its tag, is found first; it takes part only where a test starts it.
struct UpdateFixture
{
    UpdateFixture() : UpdateFixture(QString()) { }
    // The emulator's folder (where the keyboards' paths are) under a folder of this name.
    explicit UpdateFixture(const QString &folderName)
        : emu(QDir::tempPath() + '/' + (folderName.isEmpty() ? QStringLiteral("emu") : folderName) + "-XXXXXX")
    {
        qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
        // An update an earlier test left unfinished is another emulator's.
        QFile::remove(recordFile());
    }
    QTemporaryDir emu;
    EmuDevice keyboard {emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false};
    EmuFirmwareCycle cycle {&keyboard};
    EmuDevice other {emu.path(), EmuModels::find(QStringLiteral("QM68")), QStringLiteral("0"), false};
    EmuFirmwareCycle otherCycle {&other};
    std::unique_ptr<DMainWidget> window;
    // A first start offers newer firmware unasked a few seconds after the keyboards
    // are found; off, no dialog comes up that a test did not open.
    bool unaskedOffer = true;

    ~UpdateFixture()
    {
        if (window) {
            // The device page leaves its links' I/O threads to the caller.
            window->devicePage()->closeAllLinks();
            window.reset();
        }
        qunsetenv("TAVRIX_EMU_DIR");
    }

    bool offer(const DMainWidget::FirmwareUpgradeBounds &bounds = DMainWidget::FirmwareUpgradeBounds(),
               bool otherKeyboard = false)
    {
        if (!EmuFirmwareImages::write(emu.path(), keyboard) || !EmuFirmwareImages::write(emu.path(), other)
            || !keyboard.start() || (otherKeyboard && !other.start()))
            return false;
        const int keyboards = otherKeyboard ? 2 : 1;
        window = std::make_unique<DMainWidget>();
        window->setFirmwareUpgradeBounds(bounds);
        if (!unaskedOffer
            && !QObject::disconnect(window->devicePage(), SIGNAL(sigHaveCheckUpgradeFirmwareNUC()), window.get(),
                                    SLOT(onHaveCheckUpgradeFirmwareNUC())))
            return false;
        window->show();
        if (!QTest::qWaitFor([&] { return window->devicePage()->getHidDeviceList().size() == keyboards; }, 10000))
            return false;
        if (!window->checkUpgradeableDevices(true) || !dialog() || dialog()->rows().size() != keyboards)
            return false;
        return QTest::qWaitFor(
            [this] {
                for (UpdateFirmwareInfoItem *each : dialog()->rows()) {
                    if (!each->getDeviceLink())
                        return false;
                }
                return true;
            },
            5000);
    }
    DUpdateFirmwareDia *dialog() const { return window->updateFirmwareDialog(); }
    // The QR108's row (its path sorts first); the QM68's when it has one.
    UpdateFirmwareInfoItem *row() const { return dialog()->rows().first(); }
    UpdateFirmwareInfoItem *otherRow() const { return dialog()->rows().last(); }
    QString notice() const { return dialog()->findChild<CbNotice *>()->text(); }
    // The main window's notice shows this text (the firmware dialog is not open).
    bool pageNoticeShows(const QString &text, int timeoutMs) const
    {
        CbNotice *shown = window->devicePage()->pageNotice();
        return serveUntil([&] { return shown->isVisible() && shown->text() == text; }, timeoutMs);
    }
    // A new start of the program over what the last one left (and what happened
    // while it was not running).
    void restart(const DMainWidget::FirmwareUpgradeBounds &bounds, const std::function<void()> &meanwhile = {})
    {
        window->devicePage()->closeAllLinks();
        window.reset();
        if (meanwhile)
            meanwhile();
        window = std::make_unique<DMainWidget>();
        window->setFirmwareUpgradeBounds(bounds);
        window->show();
    }
    // Presses Update and serves the emulators until the dialog shows a result; only
    // an update without progress for stallMs fails the wait.
    bool updateAndWait(int stallMs) { return updateAndWait(row(), stallMs); }
    bool updateAndWait(UpdateFirmwareInfoItem *item, int stallMs)
    {
        // A refusal may come at once, before anything was sent.
        updateButton(item)->click();
        return serveUpdateUntil(
            window->firmwareUpdate(), [item] { return !item->isBusy(); }, stallMs);
    }
};

// Longer than any test runs: a wait that only the test's own step ends.
constexpr int kLongerThanTheTest = 24 * 3600 * 1000;

// One keyboard of any kind that can be updated (a chip keyboard through the stand-in of
// the vendor's library) whose return from its update mode after a flashing waits until
// the test lets it go, and a main window that offered it an update.
struct KindFixture
{
    KindFixture(const QString &model, bool receiver) : model(model), receiver(receiver)
    {
        qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
        QFile::remove(recordFile());
        keyboard = std::make_unique<EmuDevice>(emu.path(), EmuModels::find(model), QStringLiteral("a"), receiver);
        cycle = std::make_unique<EmuFirmwareCycle>(keyboard.get());
        cycle->setReturnDelayMs(kLongerThanTheTest);
    }
    ~KindFixture()
    {
        if (window) {
            window->devicePage()->closeAllLinks();
            window.reset();
        }
        second.reset();
        cycle.reset();
        keyboard.reset();
        qunsetenv("TAVRIX_EMU_DIR");
    }
    bool isChip() const { return model == QLatin1String("QB84"); }
    bool offer()
    {
        if (!EmuFirmwareImages::write(emu.path(), *keyboard) || !keyboard->start())
            return false;
        window = std::make_unique<DMainWidget>();
        if (isChip() && !window->loadChipUpgradeLibrary(qEnvironmentVariable("TAVRIX_CHIPSTUB")))
            return false;
        DMainWidget::FirmwareUpgradeBounds bounds;
        bounds.openPauseMs = 50;
        // The keyboard's return and the bootloader's model are waited for as long as
        // the test needs: what ends those waits is the test's step.
        bounds.keyboardReturnMs = kLongerThanTheTest;
        bounds.modelAnswerMs = 60000;
        // The chip keyboard is looked for from the update-mode report on until it is there.
        bounds.chipScanDelayMs = 0;
        bounds.chipRescanMs = 20;
        bounds.chipModeLateMs = kLongerThanTheTest;
        window->setFirmwareUpgradeBounds(bounds);
        if (!QObject::disconnect(window->devicePage(), SIGNAL(sigHaveCheckUpgradeFirmwareNUC()), window.get(),
                                 SLOT(onHaveCheckUpgradeFirmwareNUC())))
            return false;
        window->show();
        if (!QTest::qWaitFor([&] { return window->devicePage()->getHidDeviceList().size() == 1; }, 10000))
            return false;
        return window->checkUpgradeableDevices(true) && dialog() && dialog()->rows().size() == 1
            && QTest::qWaitFor([this] { return dialog()->rows().first()->getDeviceLink() != nullptr; }, 5000);
    }
    DUpdateFirmwareDia *dialog() const { return window->updateFirmwareDialog(); }
    CbNotice *band() const { return dialog()->findChild<CbNotice *>(); }
    int keyboards() const { return window->devicePage()->getHidDeviceList().size(); }
    QString newVersion() const { return isChip() ? QStringLiteral("V1.1") : QStringLiteral("V1.01"); }

    QTemporaryDir emu {QDir::tempPath() + QStringLiteral("/kinds-XXXXXX")};
    QString model;
    bool receiver = false;
    std::unique_ptr<EmuDevice> keyboard;
    std::unique_ptr<EmuFirmwareCycle> cycle;
    std::unique_ptr<EmuDevice> second;
    std::unique_ptr<DMainWidget> window;
};

// What a row tells: its percentage and the word under it, or that it is complete.
QString toldBy(UpdateFirmwareInfoItem *row)
{
    if (shownPage(row) == QLatin1String("page_2"))
        return row->stateText().isEmpty() ? QStringLiteral("Complete") : QStringLiteral("Complete ") + row->stateText();
    const QString percent = QString::number(row->findChild<QProgressBar *>()->value()) + QLatin1Char('%');
    return row->stateText().isEmpty() ? percent : percent + QLatin1Char(' ') + row->stateText();
}

}  // namespace

class TestFirmwareFlashing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void protocolWritesTheWholeImage();
    void engineFlashesWithRetries_data();
    void engineFlashesWithRetries();
    void everyWaitEnds_data();
    void everyWaitEnds();
    void bootloaderAlreadyPresentIsFlashed();
    void failedUpdateHoldsOthersOnlyWhileAKeyboardWaits_data();
    void failedUpdateHoldsOthersOnlyWhileAKeyboardWaits();
    void imageGoesOnlyIntoItsKeyboard_data();
    void imageGoesOnlyIntoItsKeyboard();
    void openIsRetriedWithAPause();
    void rowFollowsItsKeyboard();
    void updateOutlivesItsDialog_data();
    void updateOutlivesItsDialog();
    void newCheckShowsTheRunningUpdate();
    void quitWaitsForTheUpdate_data();
    void quitWaitsForTheUpdate();
    void unfinishedUpdateIsFinishedAfterRestart();
    void quickReplugIsFinished();
    void keyboardFoundUnderAnyFolderName_data();
    void keyboardFoundUnderAnyFolderName();
    void keyboardThatCannotBeOpenedSaysWhy();
    void cutUpdateIsFinishedWhereItsBootloaderComesBack_data();
    void cutUpdateIsFinishedWhereItsBootloaderComesBack();
    void imageGoesOnlyIntoItsModel_data();
    void imageGoesOnlyIntoItsModel();
    void recordIsKeptBeforeTheKeyboardLeaves();
    void waitingKeyboardNoticeStaysAndFits();
    void recordOutlivesTwoBootloadersAtOnce_data();
    void recordOutlivesTwoBootloadersAtOnce();
    void escapeClosesTheDialogFromAnyWindow();
    void alikeKeyboardsRowsAreNumberedAsTheirCards();
    void updateWithoutItsRecordDoesNotStart();
    void declinedBootloaderKeepsTheRecordAndIsAskedAgain_data();
    void declinedBootloaderKeepsTheRecordAndIsAskedAgain();
    void refusedModelIsNotTakenForTheRecord_data();
    void refusedModelIsNotTakenForTheRecord();
    void keyboardGoneAtTheClickIsRefused_data();
    void keyboardGoneAtTheClickIsRefused();
    void lateModelAnswerIsWaitedFor();
    void keyboardPluggedInWhileOpenGetsARow();
    void rowStatesOverEveryKind_data();
    void rowStatesOverEveryKind();
};

void TestFirmwareFlashing::protocolWritesTheWholeImage()
{
    QTemporaryDir dir;
    qputenv("TAVRIX_EMU_DIR", dir.path().toLocal8Bit());
    EmuBootloader bootloader(dir.path());
    QVERIFY(bootloader.start());
    std::vector<std::string> paths;
    QCOMPARE(CTavrixHid_GetBootloaderPathList(paths), 1);
    QCOMPARE(QString::fromStdString(paths.front()), bootloader.socketPath());

    // 117 bytes: two full packets and a short last one.
    QByteArray image;
    for (int i = 0; i < 117; ++i)
        image.append(char(i * 7));
    const QString imagePath = dir.filePath("image.bin");
    QFile file(imagePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();

    int handle = CTavrixHid_OpenPath(paths.front().c_str());
    QVERIFY(handle > 0);
    QCOMPARE(flashOnWorker(handle, QFile::encodeName(imagePath), 0x80000, 1), int(TavrixFirmwareOk));
    QCOMPARE(bootloader.flashedImage(), image);
    QCOMPARE(bootloader.flashedIsDongle(), 1);
    QCOMPARE(g_total.load(), 3);
    QCOMPARE(g_done.load(), 3);

    // An image larger than the flash is refused before anything is sent, never cut;
    // one that just fits is written whole. A refused finish is a failure, not success.
    const int sessions = bootloader.sessionsStarted();
    QCOMPARE(flashOnWorker(handle, QFile::encodeName(imagePath), 116, 0), int(TavrixFirmwareTooLarge));
    QCOMPARE(bootloader.sessionsStarted(), sessions);
    QCOMPARE(flashOnWorker(handle, QFile::encodeName(imagePath), 117, 0), int(TavrixFirmwareOk));
    QCOMPARE(bootloader.flashedImage(), image);
    bootloader.failNextSessions(1);
    QCOMPARE(flashOnWorker(handle, QFile::encodeName(imagePath), 0x80000, 0), int(TavrixFirmwareRefused));
    QCOMPARE(bootloader.flashedImage(), image);
    QCOMPARE(flashOnWorker(handle, QFile::encodeName(dir.filePath("missing.bin")), 0x80000, 0),
             int(TavrixFirmwareNoImage));
    CTavrixHid_Close(handle);

    // A bootloader that never answers fails once its answer's second is over instead
    // of hanging (a hang meets the test's own limit).
    handle = CTavrixHid_OpenPath(paths.front().c_str());
    bootloader.setSilent(true);
    QElapsedTimer silentClock;
    silentClock.start();
    QCOMPARE(flashOnWorker(handle, QFile::encodeName(imagePath), 0x80000, 0), int(TavrixFirmwareNoAnswer));
    QVERIFY2(silentClock.elapsed() >= 1000, qPrintable(QString::number(silentClock.elapsed())));
    bootloader.setSilent(false);
    CTavrixHid_Close(handle);

    // A bootloader that went away fails at once instead of hanging.
    handle = CTavrixHid_OpenPath(paths.front().c_str());
    bootloader.stop();
    QVERIFY(flashOnWorker(handle, QFile::encodeName(imagePath), 0x80000, 0) != TavrixFirmwareOk);
    CTavrixHid_Close(handle);
    qunsetenv("TAVRIX_EMU_DIR");
}

void TestFirmwareFlashing::engineFlashesWithRetries_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("lateArrival");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("flashed");
    QTest::newRow("first attempt") << 0 << false << QString("Update successful") << 1;
    QTest::newRow("three retries then success") << 3 << false << QString("Update successful") << 1;
    QTest::newRow("four failures") << 4 << false << QString("Update failed") << 0;
    // The bootloader comes after the wait for it ran out, as on a busy machine: it is
    // found all the same, and that wait costs none of the flashing's retries.
    QTest::newRow("late bootloader, three retries then success") << 3 << true << QString("Update successful") << 1;
}

void TestFirmwareFlashing::engineFlashesWithRetries()
{
    QFETCH(int, failures);
    QFETCH(bool, lateArrival);
    QFETCH(QString, notice);
    QFETCH(int, flashed);

    UpdateFixture f;
    EmuBootloader &bootloader = *f.cycle.bootloader();
    bootloader.failNextSessions(failures);
    DMainWidget::FirmwareUpgradeBounds bounds;
    if (lateArrival) {
        // Over before the keyboard can leave; then it is looked for until it is there.
        bounds.bootloaderArrivalMs = 1;
        bounds.openTries = 1000000;
        bounds.openPauseMs = 50;
    }
    QVERIFY(f.offer(bounds));
    QCOMPARE(f.row()->currentVersion(), QStringLiteral("V1.00"));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), notice);
    QCOMPARE(bootloader.sessionsStarted(), failures < 4 ? failures + 1 : 4);
    QCOMPARE(bootloader.sessionsFlashed(), flashed);
    QVERIFY(!f.window->isUpgradeRunning());
    if (flashed) {
        QCOMPARE(bootloader.flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
        QCOMPARE(bootloader.flashedIsDongle(), 0);
        QCOMPARE(f.row()->findChild<QProgressBar *>()->value(), 100);
        // The keyboard comes back with the flashed version, and the row says so.
        QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
        QVERIFY(f.row()->stateText().isEmpty());
    } else {
        // A failure says so on the row, claims no progress, and leaves the rows usable.
        QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
        QCOMPARE(f.row()->findChild<QProgressBar *>()->value(), 0);
        QVERIFY(updateButton(f.row())->isEnabled());
        QVERIFY(f.cycle.isInBootloader());
    }
    // After the result, a bootloader that arrives again is left alone: its hand-off
    // comes and goes, and nothing is written.
    const int sessions = bootloader.sessionsStarted();
    const bool wasInBootloader = f.cycle.isInBootloader();
    auto *handOff = f.window->findChild<QTimer *>(QStringLiteral("bootloaderHandOff"));
    QVERIFY(handOff);
    int handOffs = 0;
    connect(handOff, &QTimer::timeout, f.window.get(), [&handOffs] { ++handOffs; });
    QVERIFY(replug(&bootloader, QStringLiteral("a")));
    QVERIFY(serveUntil([&] { return handOffs > 0 && !handOff->isActive(); }, 10000));
    QVERIFY(!f.window->isUpgradeRunning());
    QCOMPARE(bootloader.sessionsStarted(), sessions);
    if (!wasInBootloader)
        bootloader.stop();
}

// Every wait of an update ends: each stage that gets no answer counts as a failed
// attempt, the retries run, and the update ends in "Update failed" with the row
// usable again. A keyboard that is gone, with no bootloader there, is not waited
// for at all: the update is refused, and its row stays as it was.
void TestFirmwareFlashing::everyWaitEnds_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("rowState");
    const QString failed = QStringLiteral("Update failed");
    QTest::newRow("keyboard ignores the update-mode report") << QString("ignore") << 0 << failed << failed;
    QTest::newRow("keyboard gone (no link)")
        << QString("no link") << 0 << FirmwareUpdate::keyboardGoneText() << QString();
    QTest::newRow("bootloader never answers") << QString("silent") << 4 << failed << failed;
}

void TestFirmwareFlashing::everyWaitEnds()
{
    QFETCH(QString, fault);
    QFETCH(int, sessions);
    QFETCH(QString, outcome);
    QFETCH(QString, rowState);

    UpdateFixture f;
    f.cycle.setIgnoreUpdateRequest(fault == QLatin1String("ignore"));
    f.cycle.bootloader()->setSilent(fault == QLatin1String("silent"));
    DMainWidget::FirmwareUpgradeBounds bounds;
    // Short where nothing arrives; a bootloader that does arrive is handed over 600 ms later.
    bounds.bootloaderArrivalMs = sessions ? 3000 : 400;
    bounds.openPauseMs = 50;
    // A silent bootloader never says its model: how long it is given is not what this is about.
    bounds.modelAnswerMs = 300;
    QVERIFY(f.offer(bounds));
    if (fault == QLatin1String("no link"))
        f.keyboard.stop();  // the report cannot be sent; the keyboard never leaves

    // A bootloader that answers nothing cannot say its model either: the user lets
    // it be written, and it still fails.
    QuestionAnswerer answerer(true);
    QVERIFY(f.updateAndWait(15000));
    QCOMPARE(answerer.asked.size(), sessions ? 1 : 0);
    QCOMPARE(f.notice(), outcome);
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), sessions);
    QCOMPARE(f.row()->stateText(), rowState);
    QVERIFY(updateButton(f.row())->isEnabled());
    QVERIFY(!f.row()->isBusy());
    QVERIFY(!f.window->isUpgradeRunning());
}

// A keyboard already in its bootloader (here: left there by a failed update) is
// flashed when Update is pressed again; no arrival is waited for. Until then only
// its row can be used: another row's update must not meet that bootloader.
void TestFirmwareFlashing::bootloaderAlreadyPresentIsFlashed()
{
    UpdateFixture f;
    f.cycle.bootloader()->failNextSessionsAtStart(4);
    QVERIFY(f.offer(DMainWidget::FirmwareUpgradeBounds(), true));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    QVERIFY(f.cycle.isInBootloader());
    QVERIFY(updateButton(f.row())->isEnabled());
    QVERIFY(!updateButton(f.otherRow())->isEnabled());

    // No arrival is waited for: one would last longer than the wait below allows.
    DMainWidget::FirmwareUpgradeBounds endless;
    endless.bootloaderArrivalMs = 3600000;
    f.window->setFirmwareUpgradeBounds(endless);
    QVERIFY(f.updateAndWait(10000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.cycle.bootloader()->sessionsFlashed(), 1);
    QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    QCOMPARE(f.otherCycle.bootloader()->sessionsStarted(), 0);
    // The other row is free once the update ended: its keyboard back.
    QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QVERIFY(updateButton(f.otherRow())->isEnabled());
}

void TestFirmwareFlashing::failedUpdateHoldsOthersOnlyWhileAKeyboardWaits_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("left in update mode, then unplugged") << "unplugged";
    QTest::newRow("never left for update mode") << "ignored";
}

// After one row's update failed, every other row's Update stayed disabled until the
// dialog closed, also when the failed keyboard was unplugged from its update mode and
// waited nowhere. The others are held only while a keyboard waits in update mode.
void TestFirmwareFlashing::failedUpdateHoldsOthersOnlyWhileAKeyboardWaits()
{
    QFETCH(QString, fault);
    UpdateFixture f;
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.bootloaderArrivalMs = fault == QLatin1String("ignored") ? 400 : 3000;
    bounds.openPauseMs = 50;
    if (fault == QLatin1String("ignored"))
        f.cycle.setIgnoreUpdateRequest(true);
    else
        f.cycle.bootloader()->failNextSessionsAtStart(4);
    QVERIFY(f.offer(bounds, true));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    QVERIFY(updateButton(f.row())->isEnabled());
    if (fault == QLatin1String("unplugged")) {
        QVERIFY(f.cycle.isInBootloader());
        QVERIFY(!updateButton(f.otherRow())->isEnabled());
        // Unplugged in its update mode: no keyboard waits anywhere.
        f.cycle.bootloader()->stop();
        QVERIFY(serveUntil([] { return FirmwareUpdate::bootloaderPaths().isEmpty(); }, 5000));
        QVERIFY(serveUntil([&] { return updateButton(f.otherRow())->isEnabled(); }, 5000));
    } else {
        QVERIFY(!f.cycle.isInBootloader());
        QVERIFY(updateButton(f.otherRow())->isEnabled());
    }
    // The freed row updates its own keyboard, and only it.
    QVERIFY(f.updateAndWait(f.otherRow(), 30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.otherCycle.bootloader()->sessionsFlashed(), 1);
    QCOMPARE(f.otherCycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.other));
    QCOMPARE(f.cycle.bootloader()->sessionsFlashed(), 0);
}

// The QR108 and the QM68 share their bootloader's VID/PID. An image goes only into
// the bootloader that came after the QR108's own update-mode report, once the
// QR108 had gone (of two that came at once, the one at the QR108's port); any
// other bootloader is never written, and where the two cannot be told apart the
// row says why and what to do.
void TestFirmwareFlashing::imageGoesOnlyIntoItsKeyboard_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("the other keyboard waits in its bootloader") << "waiting"
                                                                << "Update successful";
    QTest::newRow("the other keyboard leaves with this one") << "together"
                                                             << "Update successful";
    QTest::newRow("a bootloader comes, this keyboard stays") << "stays"
                                                             << "Update failed";
    // A bootloader that no update of this program left there is not called another
    // keyboard's update to finish; that this keyboard is gone is told first.
    QTest::newRow("this keyboard unplugged, the other waits")
        << "unplugged" << FirmwareUpdate::keyboardGoneText() + '\n' + FirmwareUpdate::unknownBootloaderText();
}

void TestFirmwareFlashing::imageGoesOnlyIntoItsKeyboard()
{
    QFETCH(QString, situation);
    QFETCH(QString, notice);

    UpdateFixture f;
    if (situation == QLatin1String("waiting"))
        QVERIFY(f.otherCycle.startInBootloader());
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.bootloaderArrivalMs = 1500;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds, situation == QLatin1String("together")));
    if (situation == QLatin1String("together")) {
        connect(&f.cycle, &EmuFirmwareCycle::sigEnteredBootloader, &f.otherCycle,
                [&] { f.otherCycle.startInBootloader(); });
    } else if (situation == QLatin1String("stays")) {
        f.cycle.setIgnoreUpdateRequest(true);
        // Comes just after this keyboard's update-mode report.
        connect(&f.keyboard, &EmuDevice::sigReportReceived, &f.otherCycle,
                [&] { f.otherCycle.isInBootloader() || f.otherCycle.startInBootloader(); });
    } else if (situation == QLatin1String("unplugged")) {
        f.keyboard.stop();
        QVERIFY(f.otherCycle.startInBootloader());
    }

    QVERIFY(f.updateAndWait(20000));
    QCOMPARE(f.notice(), notice);
    QCOMPARE(f.otherCycle.bootloader()->sessionsStarted(), 0);
    QVERIFY(!f.window->isUpgradeRunning());
    if (situation == QLatin1String("waiting") || situation == QLatin1String("together")) {
        QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
        QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
        QVERIFY(f.otherCycle.isInBootloader());
        return;
    }
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), 0);
    // Refused before anything was sent, the row stays as it was.
    QCOMPARE(f.row()->stateText(),
             situation == QLatin1String("unplugged") ? QString() : QStringLiteral("Update failed"));
    QVERIFY(updateButton(f.row())->isEnabled());
    if (situation == QLatin1String("unplugged")) {
        const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir().mkpath(shots);
        QVERIFY(f.dialog()->grab().save(shots + "/firmware_other_in_update_mode.png"));
    }
}

// A bootloader whose node is there but cannot be opened yet (udev still applying
// its rule) is opened after a pause, within the first attempt.
void TestFirmwareFlashing::openIsRetriedWithAPause()
{
    UpdateFixture f;
    f.cycle.bootloader()->setListenDelay(1200);
    QVERIFY(f.offer());
    QVERIFY(f.updateAndWait(15000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), 1);
}

// Left open after an update, the dialog kept "V1.01 / 100% / Complete" for the
// keyboard plugged in again at V1.00 and offered no Update. A row follows its
// keyboard: gone, it says so and offers nothing; back, it shows the version the
// keyboard has and, with a newer image at hand, its Update reaches that keyboard.
void TestFirmwareFlashing::rowFollowsItsKeyboard()
{
    UpdateFixture f;
    QVERIFY(f.offer(DMainWidget::FirmwareUpgradeBounds(), true));
    UpdateFirmwareInfoItem *row = f.otherRow();
    QCOMPARE(row->getHidPath(), f.other.socketPath());
    QVERIFY(f.updateAndWait(row, 30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QVERIFY(serveUntil([&] { return row->currentVersion() == QLatin1String("V1.01"); }, 10000));
    const auto page
        = [row] { return row->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(); };
    // "Complete" once the keyboard is back.
    QVERIFY(serveUntil([&] { return page() == QLatin1String("page_2"); }, 10000));

    // Unplugged then, it stays told as complete, with nothing to reconnect it for.
    f.other.vanish();
    QVERIFY(serveUntil([&] { return f.window->devicePage()->getHidDeviceList().size() == 1; }, 10000));
    QCoreApplication::processEvents();
    QCOMPARE(page(), QStringLiteral("page_2"));
    QVERIFY(row->stateText().isEmpty());
    QVERIFY(!updateButton(row)->isEnabled());
    QVERIFY(updateButton(f.row())->isEnabled());

    // Back with the old firmware (another program's doing, or a keyboard swapped).
    f.other.setSidecarValue(QStringLiteral("firmwareVersion"), QStringLiteral("V1.00"));
    QVERIFY(f.other.start());
    QVERIFY(serveUntil([&] { return row->currentVersion() == QLatin1String("V1.00"); }, 10000));
    QCOMPARE(page(), QStringLiteral("page_1"));
    QCOMPARE(row->findChild<QProgressBar *>()->value(), 0);
    QVERIFY(row->stateText().isEmpty());
    QVERIFY(updateButton(row)->isEnabled());
    QVERIFY(updateButton(f.row())->isEnabled());

    const int before = f.other.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware));
    const QString missed = clickWhereShown(updateButton(row));
    QVERIFY2(missed.isEmpty(), qPrintable("the click hit " + missed));
    QVERIFY(serveUntil([&] { return f.other.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)) == before + 1; },
                       5000));
    QCOMPARE(f.keyboard.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 0);
    QVERIFY(serveUpdateUntil(
        f.window->firmwareUpdate(), [&] { return !row->isBusy(); }, 30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
}

// Once the keyboard was sent into its update mode, closing the dialog does not stop
// the update: the keyboard is flashed, or the update fails after its retries, and the
// main window tells the outcome the dialog can no longer show.
void TestFirmwareFlashing::updateOutlivesItsDialog_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("notice");
    QTest::newRow("flashed") << 0 << QString("Update successful");
    QTest::newRow("every attempt fails") << 4 << QString("Update failed");
}

void TestFirmwareFlashing::updateOutlivesItsDialog()
{
    QFETCH(int, failures);
    QFETCH(QString, notice);

    UpdateFixture f;
    // With no dialog at all the outcome goes to the window's notice; an unasked offer
    // coming up meanwhile (on a busy machine) would take it instead.
    f.unaskedOffer = false;
    EmuBootloader &bootloader = *f.cycle.bootloader();
    bootloader.failNextSessionsAtStart(failures);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    updateButton(f.row())->click();
    // Within a moment of the update-mode report, before the keyboard has even left.
    f.dialog()->findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!f.window->updateFirmwareDialog());
    QVERIFY(f.window->isUpgradeRunning());
    QVERIFY(DeviceOperations::instance()->isBusy());

    QVERIFY(serveUpdateUntil(
        f.window->firmwareUpdate(), [&] { return !f.window->isUpgradeRunning(); }, 30000));
    QVERIFY(!DeviceOperations::instance()->isBusy());
    QCOMPARE(f.window->devicePage()->pageNotice()->text(), notice);
    QCOMPARE(bootloader.sessionsStarted(), failures ? 4 : 1);
    if (failures) {
        QCOMPARE(bootloader.sessionsFlashed(), 0);
        QVERIFY(f.cycle.isInBootloader());
        return;
    }
    QCOMPARE(bootloader.flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    // The keyboard is back, at its new version, in the main window's list.
    QVERIFY(serveUntil(
        [&] {
            for (const hidStructInfoAll &device : f.window->devicePage()->getHidDeviceList()) {
                if (QString::fromUtf8(device.hidPath) == f.keyboard.socketPath())
                    return QByteArray(device.firmwareVersion) == "V1.01";
            }
            return false;
        },
        10000));
}

// A check while an update runs (its keyboard in the bootloader, gone from the list)
// shows that keyboard's row busy instead of finding nothing; the result reaches it.
void TestFirmwareFlashing::newCheckShowsTheRunningUpdate()
{
    UpdateFixture f;
    EmuBootloader &bootloader = *f.cycle.bootloader();
    // The bootloader takes no connection until the test lets it: the update waits,
    // opening it again and again, for as long as the test looks.
    bootloader.setListenDelay(3600000);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openTries = 1000000;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds, true));
    const QString path = f.row()->getHidPath();
    updateButton(f.row())->click();
    f.dialog()->close();
    QVERIFY(!f.window->updateFirmwareDialog());
    QVERIFY(serveUntil(
        [&] {
            for (const hidStructInfoAll &device : f.window->devicePage()->getHidDeviceList()) {
                if (QString::fromUtf8(device.hidPath) == path)
                    return false;
            }
            return f.cycle.isInBootloader();
        },
        20000));
    QVERIFY(f.window->isUpgradeRunning());

    QVERIFY(f.window->checkUpgradeableDevices(true));
    QCOMPARE(f.dialog()->rows().size(), 2);
    UpdateFirmwareInfoItem *running = f.dialog()->activeRow();
    QVERIFY(running);
    QCOMPARE(running->getHidPath(), path);
    QVERIFY(running->isBusy());
    QCOMPARE(running->currentVersion(), QStringLiteral("V1.00"));
    // The other keyboard waits for its turn; pressing the running row again does nothing.
    QVERIFY(!updateButton(f.otherRow())->isEnabled());
    updateButton(running)->click();
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), 0);

    // The bootloader now takes connections (it comes again, at the same place).
    bootloader.stop();
    bootloader.setListenDelay(0);
    QVERIFY(bootloader.start());
    QVERIFY(serveUpdateUntil(
        f.window->firmwareUpdate(), [&] { return !running->isBusy(); }, 30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(bootloader.sessionsFlashed(), 1);
    QCOMPARE(f.otherCycle.bootloader()->sessionsStarted(), 0);
    // The other keyboard's turn comes once this one is back.
    QVERIFY(serveUntil([&] { return updateButton(f.otherRow())->isEnabled(); }, 10000));
    QCOMPARE(shownPage(running), QStringLiteral("page_2"));
}

// A quit of any kind while an update runs hides the window at once and ends the
// program only after the update ended (here: flashed), with the devices still open
// until then.
void TestFirmwareFlashing::quitWaitsForTheUpdate_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("tray Quit, log-out signal") << QString("quit");
    QTest::newRow("window manager close") << QString("window manager");
    QTest::newRow("end of the event loop") << QString("event loop");
}

void TestFirmwareFlashing::quitWaitsForTheUpdate()
{
    QFETCH(QString, way);

    UpdateFixture f;
    f.cycle.setLeaveDelayMs(300);
    QVERIFY(f.offer());
    updateButton(f.row())->click();
    QVERIFY(f.window->isUpgradeRunning());
    bool hiddenAtOnce = false;
    QTimer::singleShot(0, f.window.get(), [&] {
        if (way == QLatin1String("quit")) {
            f.window->onQuitApp();
        } else if (way == QLatin1String("window manager")) {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            static_cast<QObject &>(*f.window).event(&close);
            // The close itself is refused; the quit it asks for runs next.
            QCoreApplication::processEvents();
        } else {
            QCoreApplication::exit(0);
            return;
        }
        hiddenAtOnce = !f.window->isVisible() && !f.window->updateFirmwareDialog();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    if (way != QLatin1String("event loop"))
        QVERIFY(hiddenAtOnce);
    QVERIFY(!f.window->isUpgradeRunning());
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.cycle.bootloader()->sessionsFlashed(), 1);
    QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
}

// An update whose keyboard was left in its bootloader (every attempt failed here; a
// keyboard pulled while flashing is left the same way) is finished after a restart:
// its bootloader is offered at start and flashed with the image the update was
// writing, even with the image file gone since. A keyboard that waits in its update
// mode without such a record is never guessed at: it is named, nothing is written.
void TestFirmwareFlashing::unfinishedUpdateIsFinishedAfterRestart()
{
    UpdateFixture f;
    f.cycle.bootloader()->failNextSessionsAtStart(4);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    QVERIFY(f.cycle.isInBootloader());

    f.window->devicePage()->closeAllLinks();
    f.window.reset();
    QVERIFY(f.otherCycle.startInBootloader());
    QVERIFY(QFile::remove(EmuFirmwareImages::folder(f.emu.path()) + QStringLiteral("/QR108.bin")));
    f.window = std::make_unique<DMainWidget>();
    f.window->setFirmwareUpgradeBounds(bounds);
    f.window->show();
    QVERIFY(serveUntil([&] { return f.window->updateFirmwareDialog() != nullptr; }, 20000));
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->getHidPath(), f.keyboard.socketPath());
    QCOMPARE(f.row()->getHidName(), QStringLiteral("QR108"));
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    QVERIFY(updateButton(f.row())->isEnabled());
    f.window->onFirmwareUpgradeCheck();
    QCOMPARE(f.notice(), FirmwareUpdate::unknownBootloaderText());

    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
    // Its record is over once the keyboard is back.
    QVERIFY(serveUntil([&] { return f.window->firmwareUpdate()->recordedImage(f.keyboard.socketPath()).isEmpty(); },
                       10000));
    f.dialog()->close();
    QVERIFY(!f.window->checkUpgradeableDevices(true));
    QCOMPARE(f.otherCycle.bootloader()->sessionsStarted(), 0);
}

// A keyboard pulled right after its bootloader appeared (before the update took it
// over) comes back in its bootloader when plugged in again: Update finishes it
// instead of taking it for another keyboard's.
void TestFirmwareFlashing::quickReplugIsFinished()
{
    UpdateFixture f;
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.bootloaderArrivalMs = 1500;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    auto *handOff = f.window->findChild<QTimer *>(QStringLiteral("bootloaderHandOff"));
    QVERIFY(handOff);
    updateButton(f.row())->click();
    QVERIFY(serveUntil([&] { return handOff->isActive(); }, 10000));
    f.cycle.bootloader()->stop();
    QVERIFY(serveUntil([&] { return !f.row()->isBusy(); }, 20000));
    QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), 0);

    QVERIFY(f.cycle.bootloader()->start());
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
}

// The device page keyed its keyboards by their paths read as Latin-1, the firmware
// dialog looked them up read as UTF-8: under a folder with a non-ASCII name no row
// reached its keyboard; a name beyond Latin-1 could not even be opened.
void TestFirmwareFlashing::keyboardFoundUnderAnyFolderName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("Latin-1 letters") << QStringLiteral("J\u00fcrgen \u00d8deg\u00e5rd");
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u042e\u0440\u0438\u0439 \u674e");
}

void TestFirmwareFlashing::keyboardFoundUnderAnyFolderName()
{
    QFETCH(QString, folder);
    UpdateFixture f(folder);
    QVERIFY(f.emu.isValid());
    QVERIFY(f.offer());
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
}

// A keyboard found but not opened (no device rule) ended in a bare "Update failed"
// after every wait: the row says why at once and what to run, and nothing is sent.
void TestFirmwareFlashing::keyboardThatCannotBeOpenedSaysWhy()
{
    UpdateFixture f;
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(f.keyboard.start());
    const QFileDevice::Permissions open = QFile::permissions(f.keyboard.socketPath());
    QVERIFY(QFile::setPermissions(f.keyboard.socketPath(), QFileDevice::ReadOwner));
    NoFileAccessOverride asNormalUser;
    f.window = std::make_unique<DMainWidget>();
    f.window->show();
    QVERIFY(serveUntil([&] { return f.window->devicePage()->getHidDeviceList().size() == 1; }, 10000));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    QVERIFY(serveUntil([&] { return f.row()->getDeviceLink() && f.row()->getDeviceLink()->isOpenDenied(); }, 10000));
    updateButton(f.row())->click();
    // The reason with its command is told once, above the rows; the row says it failed.
    QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
    QVERIFY2(f.notice().contains(QLatin1String("udev rule")), qPrintable(f.notice()));
    QVERIFY(f.notice().endsWith(
        QLatin1String("\nsudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw")));
    QVERIFY(!f.row()->isBusy());
    QVERIFY(!f.window->isUpgradeRunning());
    QVERIFY(updateButton(f.row())->isEnabled());
    QVERIFY(QFile::setPermissions(f.keyboard.socketPath(), open));
}

// The window manager left the keyboard on the main window at times, which the dialog
// blocks, and Escape went nowhere. Escape closes the dialog from any of the
// program's windows.
void TestFirmwareFlashing::escapeClosesTheDialogFromAnyWindow()
{
    UpdateFixture f;
    QVERIFY(f.offer());
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog()));
    QVERIFY(f.window->windowHandle());
    QTest::keyClick(f.window->windowHandle(), Qt::Key_Escape);
    QVERIFY(serveUntil([&] { return !f.window->updateFirmwareDialog(); }, 5000));
    QVERIFY(!f.window->dimmingLayer() || !f.window->dimmingLayer()->isVisible());
}

// A cut update's bootloader comes back under a new path, as every replug gives a
// real keyboard: at the same port it is the record's, in the same run and after a
// restart; at another port the user is asked, naming the recorded model, and
// nothing is written on a "No", which the row and the notice tell as the kept record.
void TestFirmwareFlashing::cutUpdateIsFinishedWhereItsBootloaderComesBack_data()
{
    QTest::addColumn<bool>("restart");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("answer");
    QTest::newRow("same run, same port") << false << "a" << false;
    QTest::newRow("restart, same port") << true << "a" << false;
    QTest::newRow("restart, another port, the user says it is") << true << "b" << true;
    QTest::newRow("same run, another port, the user says no") << false << "b" << false;
}

void TestFirmwareFlashing::cutUpdateIsFinishedWhereItsBootloaderComesBack()
{
    QFETCH(bool, restart);
    QFETCH(QString, tag);
    QFETCH(bool, answer);

    UpdateFixture f;
    EmuBootloader *bootloader = f.cycle.bootloader();
    bootloader->failNextSessionsAtStart(4);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    bounds.keyboardReturnMs = 3000;
    QVERIFY(f.offer(bounds));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    QVERIFY(f.cycle.isInBootloader());
    const QString oldPath = bootloader->socketPath();
    QVERIFY(replug(bootloader, tag));
    QVERIFY(bootloader->socketPath() != oldPath);

    QuestionAnswerer answerer(answer);
    if (restart) {
        f.window->devicePage()->closeAllLinks();
        f.window.reset();
        f.window = std::make_unique<DMainWidget>();
        f.window->setFirmwareUpgradeBounds(bounds);
        f.window->show();
        QVERIFY(serveUntil([&] { return f.window->updateFirmwareDialog() != nullptr; }, 20000));
        QCOMPARE(f.dialog()->rows().size(), 1);
        QCOMPARE(f.row()->getHidName(), QStringLiteral("QR108"));
        QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    } else {
        QVERIFY(serveUntil([&] { return FirmwareUpdate::bootloaderPaths().contains(bootloader->socketPath()); }, 5000));
    }
    QVERIFY(f.updateAndWait(30000));
    const bool samePort = tag.startsWith(QLatin1Char('a'));
    // A question only where the port cannot tell, and it names the keyboard.
    QCOMPARE(answerer.asked.size(), samePort ? 0 : 1);
    if (!samePort)
        QVERIFY2(answerer.asked.first().contains(QLatin1String("QR108")), qPrintable(answerer.asked.first()));
    if (!samePort && !answer) {
        // What the No leaves: the record kept, and finished later; no other keyboard's
        // update is in the way.
        const QString kept = FirmwareUpdate::recordKeptText(QStringLiteral("QR108 (USB)"));
        QCOMPARE(f.notice(), kept);
        QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
        QCOMPARE(bootloader->sessionsStarted(), 4);
        QCOMPARE(f.window->firmwareUpdate()->records().size(), 1);
        // Asked once: a second press does not ask again.
        QVERIFY(f.updateAndWait(30000));
        QCOMPARE(answerer.asked.size(), 1);
        return;
    }
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(bootloader->sessionsFlashed(), 1);
    QCOMPARE(bootloader->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QVERIFY(serveUntil([&] { return f.window->firmwareUpdate()->records().isEmpty(); }, 10000));
    QVERIFY(!QFile::exists(recordFile()));
    // Back where the user named it, the keyboard is found there: the row says only
    // "Complete", also once the wait for its return would have ended.
    QVERIFY(serveUntil([&] { return shownPage(f.row()) == QLatin1String("page_2"); }, 10000));
    QElapsedTimer waited;
    waited.start();
    serveUntil([&] { return waited.elapsed() > f.window->firmwareUpgradeBounds().keyboardReturnMs + 500; }, 10000);
    QCOMPARE(shownPage(f.row()), QStringLiteral("page_2"));
    QCOMPARE(f.row()->stateText(), QString());
}

// A QM68's bootloader found where the QR108's was, at its old path or a new one,
// says it serves the QM68: the QR108 image is refused before anything is written,
// and the record waits for the QR108. A bootloader that cannot say is written only
// when the user says it is that keyboard.
void TestFirmwareFlashing::imageGoesOnlyIntoItsModel_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("another model at the old path") << "other model, old path";
    QTest::newRow("another model at a new path") << "other model, new path";
    QTest::newRow("older bootloader, the user says no") << "older, no";
    QTest::newRow("older bootloader, the user says yes") << "older, yes";
}

void TestFirmwareFlashing::imageGoesOnlyIntoItsModel()
{
    QFETCH(QString, situation);

    UpdateFixture f;
    EmuBootloader *own = f.cycle.bootloader();
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    const QString qr108Image = QString::fromLatin1(EmuFirmwareImages::bootloaderImage(f.keyboard).toHex());
    if (situation.startsWith(QLatin1String("older"))) {
        own->setAnswersModel(false);
        // An older bootloader never answers: how long it is given is not what this is about.
        bounds.modelAnswerMs = 300;
        QuestionAnswerer answerer(situation.endsWith(QLatin1String("yes")));
        QVERIFY(f.offer(bounds));
        QVERIFY(f.updateAndWait(30000));
        QCOMPARE(answerer.asked.size(), 1);
        QVERIFY2(answerer.asked.first().contains(QLatin1String("QR108")), qPrintable(answerer.asked.first()));
        if (situation.endsWith(QLatin1String("no"))) {
            QCOMPARE(own->sessionsStarted(), 0);
            QVERIFY(f.notice().startsWith(QLatin1String("Nothing was written")));
            QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
            QCOMPARE(f.window->firmwareUpdate()->records().size(), 1);
            return;
        }
        QCOMPARE(f.notice(), QStringLiteral("Update successful"));
        QCOMPARE(own->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
        return;
    }

    // The QR108's update is cut with its keyboard in its bootloader ...
    own->failNextSessionsAtStart(4);
    QVERIFY(f.offer(bounds));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    const QString oldPath = own->socketPath();
    own->stop();
    // ... and a QM68 comes in its bootloader where the QR108 was.
    EmuBootloader qm68(f.emu.path(), "a");
    if (situation.endsWith(QLatin1String("old path")))
        qm68.takePathOf(*own);
    qm68.setModel(QStringLiteral("QM68"));
    QVERIFY(qm68.start());
    QCOMPARE(qm68.socketPath() == oldPath, situation.endsWith(QLatin1String("old path")));
    QVERIFY(serveUntil([&] { return FirmwareUpdate::bootloaderPaths() == QStringList {qm68.socketPath()}; }, 5000));

    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(qm68.modelQueries(), 1);
    QCOMPARE(qm68.sessionsStarted(), 0);
    QCOMPARE(f.notice(), FirmwareUpdate::wrongModelText(QStringLiteral("QR108"), QStringLiteral("QM68")));
    QCOMPARE(f.row()->stateText(), QStringLiteral("Update failed"));
    QCOMPARE(f.window->firmwareUpdate()->records().size(), 1);
    // The refusal says what to do, whole, until it was read.
    CbNotice *notice = f.dialog()->findChild<CbNotice *>();
    QVERIFY(notice->isLasting() && notice->isVisible());
    QVERIFY(f.dialog()->rect().contains(QRect(notice->pos(), notice->size())));
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    QTest::qWait(100);  // the dialog fits its grown row first
    QVERIFY(f.dialog()->grab().save(shots + "/firmware_other_model_refused.png"));
    // Asked again, it is not written either.
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(qm68.sessionsStarted(), 0);

    // The QR108 comes back in its bootloader: its update is finished.
    qm68.stop();
    QVERIFY(replug(own, QStringLiteral("a")));
    QVERIFY(serveUntil([&] { return FirmwareUpdate::bootloaderPaths() == QStringList {own->socketPath()}; }, 5000));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(QString::fromLatin1(own->flashedImage().toHex()), qr108Image);
    QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
}

// The record of an update is on disk before the update-mode report leaves: what a
// kill at that moment leaves (model, connection, port, image) is enough for the next
// start to finish the update, with the bootloader back under a new path.
void TestFirmwareFlashing::recordIsKeptBeforeTheKeyboardLeaves()
{
    QTemporaryDir emu(QDir::tempPath() + "/emu-XXXXXX");
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    const QString file = recordFile();
    QFile::remove(file);
    // The keyboard runs in a thread of its own, as a real one runs beside the
    // program: it reads the record file the moment the report reaches it.
    QThread emuThread;
    emuThread.start();
    auto *inEmuThread = new QObject;
    inEmuThread->moveToThread(&emuThread);
    EmuDevice *keyboard = nullptr;
    EmuFirmwareCycle *cycle = nullptr;
    QMutex mutex;
    bool requested = false;
    QByteArray leftByAKill;
    bool started = false;
    const auto inEmu = [inEmuThread](const std::function<void()> &work) {
        QMetaObject::invokeMethod(inEmuThread, work, Qt::BlockingQueuedConnection);
    };
    inEmu([&] {
        keyboard = new EmuDevice(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
        cycle = new EmuFirmwareCycle(keyboard);
        cycle->bootloader()->failNextSessionsAtStart(4);
        QObject::connect(keyboard, &EmuDevice::sigReportReceived, keyboard, [&](const HidReport &report) {
            if (report.bytes[1] != uint8_t(HidCmd::IntoFirmware))
                return;
            QFile in(file);
            const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
            QMutexLocker lock(&mutex);
            if (!requested)
                leftByAKill = bytes;
            requested = true;
        });
        started = EmuFirmwareImages::write(emu.path(), *keyboard) && keyboard->start();
    });
    const auto cleanUp = qScopeGuard([&] {
        inEmu([&] {
            delete cycle;
            delete keyboard;
        });
        inEmuThread->deleteLater();
        emuThread.quit();
        emuThread.wait();
        qunsetenv("TAVRIX_EMU_DIR");
    });
    QVERIFY(started);
    const QString keyboardPath = keyboard->socketPath();
    const QByteArray image = EmuFirmwareImages::bootloaderImage(*keyboard);

    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    auto window = std::make_unique<DMainWidget>();
    const auto closeWindow = [&window] {
        window->devicePage()->closeAllLinks();
        window.reset();
    };
    window->setFirmwareUpgradeBounds(bounds);
    window->show();
    QVERIFY(serveUntil([&] { return window->devicePage()->getHidDeviceList().size() == 1; }, 10000));
    QVERIFY(window->checkUpgradeableDevices(true));
    UpdateFirmwareInfoItem *row = window->updateFirmwareDialog()->rows().first();
    QVERIFY(serveUntil([&] { return row->getDeviceLink() != nullptr; }, 5000));
    updateButton(row)->click();
    QVERIFY(serveUntil(
        [&] {
            QMutexLocker lock(&mutex);
            return requested;
        },
        10000));
    QTemporaryDir copies;
    const QString copy = copies.filePath(QStringLiteral("left.dat"));
    {
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QMutexLocker lock(&mutex);
        out.write(leftByAKill);
    }
    const QList<FirmwareUpdateRecord> left = FirmwareUpdateRecords::load(copy);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().keyboardPath(), keyboardPath);
    QCOMPARE(left.first().modelName(), QStringLiteral("QR108"));
    QCOMPARE(left.first().connection(), 0);
    QCOMPARE(left.first().port, DevicePort::of(keyboardPath));
    QVERIFY(!left.first().port.isEmpty());
    QVERIFY(left.first().image == image);

    // The update ends with the keyboard in its bootloader; the program is killed
    // as the report left, and the bootloader is plugged in again.
    QVERIFY(serveUpdateUntil(
        window->firmwareUpdate(), [&] { return !row->isBusy(); }, 30000));
    closeWindow();
    QFile::remove(file);
    QVERIFY(QFile::copy(copy, file));
    bool replugged = false;
    inEmu([&] { replugged = cycle->isInBootloader() && replug(cycle->bootloader(), QStringLiteral("a")); });
    QVERIFY(replugged);

    window = std::make_unique<DMainWidget>();
    window->setFirmwareUpgradeBounds(bounds);
    window->show();
    QVERIFY(serveUntil([&] { return window->updateFirmwareDialog() != nullptr; }, 20000));
    row = window->updateFirmwareDialog()->rows().first();
    QCOMPARE(row->getHidPath(), keyboardPath);
    QCOMPARE(row->stateText(), QStringLiteral("Waits in its update mode"));
    updateButton(row)->click();
    QVERIFY(serveUpdateUntil(
        window->firmwareUpdate(), [&] { return !row->isBusy(); }, 30000));
    QCOMPARE(window->updateFirmwareDialog()->findChild<CbNotice *>()->text(), QStringLiteral("Update successful"));
    QByteArray flashed;
    inEmu([&] { flashed = cycle->bootloader()->flashedImage(); });
    QVERIFY(flashed == image);
    QVERIFY(serveUntil([&] { return row->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QVERIFY(!QFile::exists(file));
    closeWindow();
}

// A keyboard in update mode at start that no update of this program left there is
// named in the main window until the user has read it (a click), wrapped to fit
// instead of running out of the window at both ends.
void TestFirmwareFlashing::waitingKeyboardNoticeStaysAndFits()
{
    UpdateFixture f;
    QFile::remove(recordFile());
    QVERIFY(f.otherCycle.startInBootloader());
    f.window = std::make_unique<DMainWidget>();
    f.window->resize(1100, 700);
    f.window->show();
    CbNotice *notice = f.window->devicePage()->pageNotice();
    QVERIFY(serveUntil([&] { return notice->isVisible() && notice->text() == FirmwareUpdate::unknownBootloaderText(); },
                       20000));
    // Longer than a toast would last, it is still there, whole.
    QTest::qWait(notice->holdTime() + notice->fadeTime() + 500);
    QVERIFY(notice->isVisible());
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect());
    QVERIFY(effect && effect->opacity() >= 1.0);
    const QRect shown(notice->mapTo(f.window.get(), QPoint(0, 0)), notice->size());
    QVERIFY2(
        f.window->rect().contains(shown),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    const QFontMetrics metrics(notice->font());
    QVERIFY(metrics.horizontalAdvance(notice->text()) > f.window->width());
    const QRect lines = metrics.boundingRect(QRect(0, 0, notice->width() - 36, 10000),
                                             Qt::AlignCenter | Qt::TextWordWrap, notice->text());
    QVERIFY(lines.height() <= notice->height());
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    QVERIFY(f.window->grab().save(shots + "/firmware_waiting_keyboard_notice.png"));
    QTest::mouseClick(notice, Qt::LeftButton, {}, notice->rect().center());
    QVERIFY(!notice->isVisible());
    QCOMPARE(f.otherCycle.bootloader()->sessionsStarted(), 0);
}

// A second bootloader comes 30 ms after Update on the QM68. At the QM68's own
// port, the QM68's is told by it and flashed; where the port cannot tell the two
// (both at it), nothing is written, and the record still finds the QM68's
// bootloader once the other is unplugged.
void TestFirmwareFlashing::recordOutlivesTwoBootloadersAtOnce_data()
{
    QTest::addColumn<QString>("secondTag");
    QTest::addColumn<bool>("decidedAtOnce");
    QTest::newRow("the other at another port") << "z" << true;
    QTest::newRow("both at one port") << "0" << false;
}

void TestFirmwareFlashing::recordOutlivesTwoBootloadersAtOnce()
{
    QFETCH(QString, secondTag);
    QFETCH(bool, decidedAtOnce);

    UpdateFixture f;
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.bootloaderArrivalMs = 3000;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds, true));
    UpdateFirmwareInfoItem *row = f.otherRow();
    QCOMPARE(row->getHidName(), QStringLiteral("QM68"));
    EmuBootloader second(f.emu.path(), secondTag);
    second.setModel(QStringLiteral("QR108"));
    updateButton(row)->click();
    QTimer::singleShot(30, &second, [&] { second.start(); });
    QVERIFY(serveUpdateUntil(
        f.window->firmwareUpdate(), [&] { return !row->isBusy(); }, 30000));
    QCOMPARE(second.modelQueries(), 0);
    QCOMPARE(second.sessionsStarted(), 0);
    EmuBootloader *own = f.otherCycle.bootloader();
    if (!decidedAtOnce) {
        // Why, and under it what holds of the keyboards in update mode.
        QCOMPARE(f.notice(),
                 FirmwareUpdate::otherKeyboardInUpdateModeText() + QLatin1Char('\n')
                     + FirmwareUpdate::recordKeptText(QStringLiteral("QM68 (USB)")));
        QCOMPARE(own->sessionsStarted(), 0);
        const QList<FirmwareUpdateRecord> kept = FirmwareUpdateRecords::load(recordFile());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().modelName(), QStringLiteral("QM68"));
        QCOMPARE(kept.first().port, DevicePort::of(f.other.socketPath()));
        second.stop();
        QVERIFY(serveUntil([&] { return FirmwareUpdate::bootloaderPaths() == QStringList {own->socketPath()}; }, 5000));
        QVERIFY(f.updateAndWait(row, 30000));
    }
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(own->flashedImage(), EmuFirmwareImages::bootloaderImage(f.other));
    QVERIFY(serveUntil([&] { return row->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QCOMPARE(second.sessionsStarted(), 0);
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), 0);
    QVERIFY(serveUntil([&] { return !QFile::exists(recordFile()); }, 10000));
}

// Two keyboards of one model, one serial: each row of the firmware dialog carries the
// number its card carries, so the user can tell which one an Update writes.
void TestFirmwareFlashing::alikeKeyboardsRowsAreNumberedAsTheirCards()
{
    UpdateFixture f;
    const QByteArray serial("0123456789abcdef0123456789abcdef");
    f.keyboard.keyboard()->state().serial = serial;
    EmuDevice twin {f.emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("b"), false};
    twin.keyboard()->state().serial = serial;
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), f.keyboard));
    QVERIFY(twin.start());
    QVERIFY(f.keyboard.start());
    f.window = std::make_unique<DMainWidget>();
    f.window->show();
    QVERIFY(QTest::qWaitFor([&] { return f.window->devicePage()->getHidDeviceList().size() == 2; }, 10000));
    QVERIFY(f.window->checkUpgradeableDevices(true) && f.dialog());
    QCOMPARE(f.dialog()->rows().size(), 2);
    for (UpdateFirmwareInfoItem *row : f.dialog()->rows()) {
        DDeviceListItem *card = f.window->devicePage()->deviceCardMap().value(row->getHidPath());
        QVERIFY(card);
        const QString number = card->productText().section(QLatin1Char(' '), -1);
        QVERIFY2(number.startsWith('#'), qPrintable(card->productText()));
        const QString name = TextFit::fullText(row->findChild<QLabel *>(QStringLiteral("label_HidLikeName")));
        QVERIFY2(name.startsWith(card->productText() + ' '), qPrintable(name + " / " + card->productText()));
    }
}

// Without room for its record a cut update could never be finished: the update does
// not start, the row and the notice say why, and the QM68 is not sent into its
// update mode. With room again the same Update goes through.
void TestFirmwareFlashing::updateWithoutItsRecordDoesNotStart()
{
    UpdateFixture f;
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds, true));
    UpdateFirmwareInfoItem *row = f.otherRow();
    QCOMPARE(row->getHidName(), QStringLiteral("QM68"));
    int updateModeRequests = 0;
    connect(&f.other, &EmuDevice::sigReportReceived, this, [&](const HidReport &report) {
        if (report.bytes[1] == uint8_t(HidCmd::IntoFirmware))
            ++updateModeRequests;
    });
    FullVolume volume;
    if (!volume.isMounted())
        qInfo().noquote() << volume.whyNotMounted();
    const QString file = volume.path() + QStringLiteral("/FirmwareUpdate.dat");
    f.window->firmwareUpdate()->setRecordFile(file);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(volume.reasonWords())));
    volume.whileFull([&] { updateButton(row)->click(); });
    QVERIFY(!row->isBusy());
    QVERIFY(!f.window->isUpgradeRunning());
    // The reason, with the file's path, is told once: in the notice; the row says only
    // that it failed.
    const QString reason = f.notice();
    QVERIFY2(reason.startsWith(QLatin1String("The update did not start and nothing was sent to the keyboard")),
             qPrintable(reason));
    QVERIFY2(reason.contains(volume.reasonWords()), qPrintable(reason));
    QCOMPARE(row->stateText(), QStringLiteral("Update failed"));
    QVERIFY(updateButton(row)->isEnabled());
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    QTest::qWait(100);  // the dialog fits its grown row first
    QVERIFY(f.dialog()->grab().save(shots + "/firmware_record_not_written.png"));
    QVERIFY(!QFile::exists(file));
    QVERIFY(f.window->firmwareUpdate()->records().isEmpty());

    QVERIFY(f.updateAndWait(row, 30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.otherCycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.other));
    QCOMPARE(updateModeRequests, 1);
    QVERIFY(serveUntil([&] { return row->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QVERIFY(!QFile::exists(file));
}

// The cut QR108 update's bootloader comes back at another port and the user says it
// is not that keyboard: nothing is written, and the window says the record is kept
// (not that no update left the keyboard there). A Firmware upgrade check asks again;
// a Yes there finishes the update, a No keeps the record as it was.
void TestFirmwareFlashing::declinedBootloaderKeepsTheRecordAndIsAskedAgain_data()
{
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("secondAnswer");
    QTest::newRow("after a restart, then yes") << true << true;
    QTest::newRow("after a restart, then no") << true << false;
    QTest::newRow("in the same run, then yes") << false << true;
}

void TestFirmwareFlashing::declinedBootloaderKeepsTheRecordAndIsAskedAgain()
{
    QFETCH(bool, restart);
    QFETCH(bool, secondAnswer);

    UpdateFixture f;
    // Only what the bootloader's return brings opens a dialog here.
    f.unaskedOffer = false;
    EmuBootloader *bootloader = f.cycle.bootloader();
    bootloader->failNextSessionsAtStart(4);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    const int sessions = bootloader->sessionsStarted();
    f.dialog()->close();
    QVERIFY(serveUntil([&] { return !f.window->updateFirmwareDialog(); }, 5000));

    QuestionAnswerer answerer(false);
    bool replugged = false;
    const auto replugElsewhere = [&] { replugged = replug(bootloader, QStringLiteral("b")); };
    if (restart)
        f.restart(bounds, replugElsewhere);
    else
        replugElsewhere();
    QVERIFY(replugged);
    const QString kept = FirmwareUpdate::recordKeptText(QStringLiteral("QR108 (USB)"));
    QVERIFY(f.pageNoticeShows(kept, 20000));
    if (restart) {
        const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir().mkpath(shots);
        QVERIFY(f.window->grab().save(shots + "/firmware_declined_record_kept.png"));
    }
    QCOMPARE(answerer.asked.size(), 1);
    QVERIFY2(answerer.asked.first().contains(QLatin1String("QR108")), qPrintable(answerer.asked.first()));
    QVERIFY(!f.window->updateFirmwareDialog());
    QCOMPARE(bootloader->sessionsStarted(), sessions);
    QCOMPARE(FirmwareUpdateRecords::load(recordFile()).size(), 1);

    answerer.setAnswer(secondAnswer);
    DSettingsDia settings(f.window.get());
    connect(&settings, &DSettingsDia::sigFirmwareUpgradeCheck, f.window.get(), &DMainWidget::onFirmwareUpgradeCheck);
    Q_EMIT settings.sigFirmwareUpgradeCheck();
    QCOMPARE(answerer.asked.size(), 2);
    if (!secondAnswer) {
        QCOMPARE(settings.notice()->text(), kept);
        QVERIFY(!f.window->updateFirmwareDialog());
        QCOMPARE(bootloader->sessionsStarted(), sessions);
        const QList<FirmwareUpdateRecord> left = FirmwareUpdateRecords::load(recordFile());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().keyboardPath(), f.keyboard.socketPath());
        QVERIFY(left.first().bootloaderPath != bootloader->socketPath());
        return;
    }
    QVERIFY(f.window->updateFirmwareDialog());
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(bootloader->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QVERIFY(serveUntil([&] { return !QFile::exists(recordFile()); }, 10000));
}

// A QM68's bootloader is refused for the cut QR108 update (nothing written): the
// record is not tied to it, in this run or the next, at the QR108's own port too. A
// restart offers no "waits in its update mode" row and asks nothing; the window says
// the record is kept, and the QR108 back in its bootloader is finished.
void TestFirmwareFlashing::refusedModelIsNotTakenForTheRecord_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("at the QR108's port") << "a";
    QTest::newRow("at another port, the user says it is the QR108") << "b";
}

void TestFirmwareFlashing::refusedModelIsNotTakenForTheRecord()
{
    QFETCH(QString, tag);

    UpdateFixture f;
    f.unaskedOffer = false;
    EmuBootloader *own = f.cycle.bootloader();
    own->failNextSessionsAtStart(4);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update failed"));
    own->stop();
    EmuBootloader qm68(f.emu.path(), tag);
    qm68.setModel(QStringLiteral("QM68"));
    QVERIFY(qm68.start());
    QVERIFY(serveUntil([&] { return FirmwareUpdate::bootloaderPaths() == QStringList {qm68.socketPath()}; }, 5000));

    QuestionAnswerer answerer(true);
    QVERIFY(f.updateAndWait(30000));
    const int questions = tag == QLatin1String("a") ? 0 : 1;
    QCOMPARE(answerer.asked.size(), questions);
    QCOMPARE(f.notice(), FirmwareUpdate::wrongModelText(QStringLiteral("QR108"), QStringLiteral("QM68")));
    QCOMPARE(qm68.sessionsStarted(), 0);
    QHash<QString, QString> served;
    const QList<FirmwareUpdateRecord> left = FirmwareUpdateRecords::load(recordFile(), &served);
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().bootloaderPath.isEmpty());
    QCOMPARE(served.value(qm68.socketPath()), QStringLiteral("QM68"));

    f.restart(bounds);
    QVERIFY(f.pageNoticeShows(FirmwareUpdate::recordKeptText(QStringLiteral("QR108 (USB)")), 20000));
    QVERIFY(!f.window->updateFirmwareDialog());
    QVERIFY(!f.window->checkUpgradeableDevices(true));
    QCOMPARE(answerer.asked.size(), questions);
    QCOMPARE(qm68.modelQueries(), 1);
    QCOMPARE(qm68.sessionsStarted(), 0);

    // The QR108 comes back in its bootloader at its port: it is offered and finished.
    qm68.stop();
    QVERIFY(replug(own, QStringLiteral("a")));
    QVERIFY(serveUntil([&] { return f.window->updateFirmwareDialog() != nullptr; }, 20000));
    QCOMPARE(f.dialog()->rows().size(), 1);
    QCOMPARE(f.row()->stateText(), QStringLiteral("Waits in its update mode"));
    QVERIFY(f.updateAndWait(30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(own->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    QVERIFY(serveUntil([&] { return f.row()->currentVersion() == QLatin1String("V1.01"); }, 10000));
    QVERIFY(serveUntil([&] { return !QFile::exists(recordFile()); }, 10000));
}

void TestFirmwareFlashing::keyboardGoneAtTheClickIsRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<int>("goneBeforeMs");
    for (int ms : {0, 25, 50}) {
        QTest::addRow("QR108 by cable, %d ms", ms) << "QR108" << false << ms;
        QTest::addRow("QR108 by receiver, %d ms", ms) << "QR108" << true << ms;
        QTest::addRow("QM68, %d ms", ms) << "QM68" << false << ms;
    }
}

// Unplugged and its Update pressed before its row showed it gone: a refusal, whatever
// kind of keyboard. Nothing is sent, nothing kept, the row is as it was, and the
// notice says why and what to do.
void TestFirmwareFlashing::keyboardGoneAtTheClickIsRefused()
{
    QFETCH(QString, model);
    QFETCH(bool, receiver);
    QFETCH(int, goneBeforeMs);
    UpdateFixture f;
    EmuDevice device {f.emu.path(), EmuModels::find(model), QStringLiteral("g"), receiver};
    EmuFirmwareCycle cycle {&device};
    QVERIFY(EmuFirmwareImages::write(f.emu.path(), device));
    QVERIFY(device.start());
    f.window = std::make_unique<DMainWidget>();
    QVERIFY(QObject::disconnect(f.window->devicePage(), SIGNAL(sigHaveCheckUpgradeFirmwareNUC()), f.window.get(),
                                SLOT(onHaveCheckUpgradeFirmwareNUC())));
    f.window->show();
    QVERIFY(QTest::qWaitFor([&] { return f.window->devicePage()->getHidDeviceList().size() == 1; }, 10000));
    QVERIFY(f.window->checkUpgradeableDevices(true));
    UpdateFirmwareInfoItem *row = f.row();
    QTRY_VERIFY(row->getDeviceLink());
    QCOMPARE(row->getHidUsbOrDongle() != 0, receiver);
    const QString stateBefore = row->stateText();
    QVERIFY(updateButton(row)->isEnabled());

    device.vanish();
    // The program's event loop does not run meanwhile: it has not seen the keyboard go.
    QThread::msleep(static_cast<unsigned long>(goneBeforeMs));
    updateButton(row)->click();
    QVERIFY(!row->isBusy());
    QVERIFY(!f.window->isUpgradeRunning());
    QCOMPARE(row->stateText(), stateBefore);
    QCOMPARE(shownPage(row), QStringLiteral("page_1"));
    QCOMPARE(row->findChild<QProgressBar *>()->value(), 0);
    QCOMPARE(f.notice(), FirmwareUpdate::keyboardGoneText());
    QVERIFY(f.window->firmwareUpdate()->records().isEmpty());
    QVERIFY(!QFile::exists(recordFile()));
    QCOMPARE(device.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 0);
    QVERIFY(!cycle.isInBootloader());
    // Once its going is seen, the row says so; plugged in again, it can be updated.
    QVERIFY(serveUntil([&] { return row->stateText() == QObject::tr("Reconnect the keyboard"); }, 10000));
    QVERIFY(!updateButton(row)->isEnabled());
    QVERIFY(device.start());
    QVERIFY(serveUntil([&] { return updateButton(row)->isEnabled() && row->stateText().isEmpty(); }, 10000));
}

// A bootloader that answered which model it serves some seconds late was asked about as
// one that cannot say. It is given its time, the row saying meanwhile that the update
// waits for the keyboard, and the update goes on without a question.
void TestFirmwareFlashing::lateModelAnswerIsWaitedFor()
{
    UpdateFixture f;
    f.cycle.bootloader()->setModelAnswerDelay(2500);
    QuestionAnswerer answerer(false);
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    QStringList states;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        const QString state = f.row()->stateText();
        if (states.isEmpty() || states.last() != state)
            states << state;
    });
    look.start(5);
    QVERIFY(f.updateAndWait(30000));
    look.stop();
    QVERIFY2(answerer.asked.isEmpty(), qPrintable(answerer.asked.join('\n')));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.cycle.bootloader()->modelQueries(), 1);
    QCOMPARE(f.cycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.keyboard));
    QVERIFY2(states.contains(QObject::tr("Waiting for the keyboard…")), qPrintable(states.join(" / ")));
    QVERIFY2(!states.contains(QObject::tr("Update failed")), qPrintable(states.join(" / ")));
}

// A keyboard plugged in while the dialog was open got no row, though the device list
// showed it. It gets one, under the others (which stay where they were), and its
// Update writes its own image.
void TestFirmwareFlashing::keyboardPluggedInWhileOpenGetsARow()
{
    UpdateFixture f;
    DMainWidget::FirmwareUpgradeBounds bounds;
    bounds.openPauseMs = 50;
    QVERIFY(f.offer(bounds));
    QCOMPARE(f.dialog()->rows().size(), 1);
    UpdateFirmwareInfoItem *first = f.row();
    const QRect firstPlace(first->mapToGlobal(QPoint(0, 0)), first->size());
    QVERIFY(f.other.start());
    QVERIFY(serveUntil([&] { return f.dialog()->rows().size() == 2; }, 10000));
    UpdateFirmwareInfoItem *added = f.dialog()->rows().last();
    QCOMPARE(added->getHidName(), QStringLiteral("QM68"));
    QCOMPARE(QRect(first->mapToGlobal(QPoint(0, 0)), first->size()), firstPlace);
    QVERIFY(serveUntil([&] { return added->getDeviceLink() && updateButton(added)->isEnabled(); }, 10000));
    QVERIFY(f.updateAndWait(added, 30000));
    QCOMPARE(f.notice(), QStringLiteral("Update successful"));
    QCOMPARE(f.otherCycle.bootloader()->flashedImage(), EmuFirmwareImages::bootloaderImage(f.other));
    QCOMPARE(f.cycle.bootloader()->sessionsStarted(), 0);
}

void TestFirmwareFlashing::rowStatesOverEveryKind_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("transition");
    const struct
    {
        const char *name;
        const char *model;
        bool receiver;
    } kinds[] = {
        {"QR108 by cable", "QR108", false},
        {"QR108 by receiver", "QR108", true},
        {"QM68", "QM68", false},
        {"QB84", "QB84", false},
    };
    for (const auto &kind : kinds) {
        for (const char *transition :
             {"click between written and back", "alike keyboard between written and back",
              "dialog closed and opened between written and back", "unplug after Complete", "refused, then back",
              "replug during the model wait", "replug elsewhere during the model wait"}) {
            // A chip keyboard has no bootloader that is asked for its model.
            if (QByteArray(kind.model) == "QB84" && QByteArray(transition).startsWith("replug"))
                continue;
            QTest::addRow("%s: %s", kind.name, transition) << kind.model << kind.receiver << transition;
        }
    }
}

// A row's states and the moves between them, for every kind of keyboard: a click on
// Update after the write and before the keyboard was back turned a finished update
// into "Update failed"; another keyboard of the model plugged in then took the row; a
// completed row whose keyboard left said "Complete" and "Reconnect the keyboard"; the
// notice that a keyboard is not connected stayed after it was back; a chip keyboard's
// row showed a bare 0 %; a bootloader replugged while it was asked for its model failed
// the update. Each row tells its own keyboard's story, its Update takes a click only
// while one can start an update, and the record on disk lasts as long as the update.
void TestFirmwareFlashing::rowStatesOverEveryKind()
{
    QFETCH(QString, model);
    QFETCH(bool, receiver);
    QFETCH(QString, transition);
    if (model == QLatin1String("QB84") && qEnvironmentVariableIsEmpty("TAVRIX_CHIPSTUB"))
        QSKIP("the stand-in of the chip vendor's library is not named (TAVRIX_CHIPSTUB)");
    KindFixture f(model, receiver);
    QVERIFY(f.offer());
    UpdateFirmwareInfoItem *row = f.dialog()->rows().first();
    const QString firstPath = row->getHidPath();
    QCOMPARE(row->getHidUsbOrDongle() != 0, receiver);
    // Updates started by a click, in this dialog and any opened after it.
    int started = 0;
    const auto countStarts
        = [&] { connect(f.dialog(), &DUpdateFirmwareDia::sigStartHidUpgrade, this, [&started] { ++started; }); };
    countStarts();
    const QString reconnect = QObject::tr("Reconnect the keyboard");

    if (transition == QLatin1String("refused, then back")) {
        f.keyboard->vanish();
        // Pressed before the program saw it go: refused, nothing kept.
        updateButton(row)->click();
        QCOMPARE(started, 1);
        QVERIFY(!f.window->isUpgradeRunning());
        QCOMPARE(f.band()->text(), FirmwareUpdate::keyboardGoneText());
        QVERIFY(!QFile::exists(recordFile()));
        QVERIFY(serveUntil([&] { return toldBy(row) == "0% " + reconnect; }, 10000));
        QVERIFY(f.band()->isVisible());
        // Back, its Update live: what the notice asked for is done, and it goes.
        QVERIFY(f.keyboard->start());
        QVERIFY(serveUntil([&] { return row->takesUpdate(); }, 10000));
        QCOMPARE(toldBy(row), QStringLiteral("0%"));
        QVERIFY(!f.band()->isVisible());
        QVERIFY(!QFile::exists(recordFile()));
        return;
    }

    // The words the row tells, in order.
    QStringList told {toldBy(row)};
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (told.last() != toldBy(row))
            told << toldBy(row);
    });
    look.start(2);
    const bool replugs = transition.startsWith(QLatin1String("replug"));
    EmuBootloader *bootloader = f.cycle->bootloader();
    if (replugs)
        bootloader->setModelAnswerDelay(kLongerThanTheTest);
    QVERIFY(row->takesUpdate());
    updateButton(row)->click();
    QCOMPARE(started, 1);
    if (replugs) {
        // Asked for its model, it is unplugged and comes back (under a new path) before
        // it answered; the one that came back answers at once.
        QVERIFY(serveUntil([&] { return bootloader->modelQueries() == 1; }, 30000));
        bootloader->setModelAnswerDelay(0);
        QVERIFY(
            replug(bootloader,
                   transition.contains(QLatin1String("elsewhere")) ? QStringLiteral("moved") : QStringLiteral("a")));
    }
    QVERIFY(serveUpdateUntil(
        f.window->firmwareUpdate(), [&] { return row->isAwaitingReturn() || row->hasFailed(); }, 30000));
    QVERIFY2(row->isAwaitingReturn(), qPrintable(told.join(" / ")));
    if (replugs) {
        QCOMPARE(bootloader->modelQueries(), 2);
        QCOMPARE(bootloader->sessionsFlashed(), 1);
        QCOMPARE(bootloader->flashedImage(), EmuFirmwareImages::bootloaderImage(*f.keyboard));
    }
    // Written, its keyboard not back: the update has not ended. No Update takes a
    // click, the record is on disk.
    QCOMPARE(toldBy(row), QStringLiteral("100%"));
    QVERIFY(!row->takesUpdate());
    QVERIFY(!updateButton(row)->isEnabled());
    const QList<FirmwareUpdateRecord> kept = FirmwareUpdateRecords::load(recordFile());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().keyboardPath(), firstPath);
    if (replugs)
        QCOMPARE(kept.first().bootloaderPath, bootloader->socketPath());

    UpdateFirmwareInfoItem *other = nullptr;
    if (transition == QLatin1String("click between written and back")) {
        QTest::mouseClick(updateButton(row), Qt::LeftButton);
        // A click that reached the row all the same starts nothing either.
        QMetaObject::invokeMethod(row, "on_pushButton_Update_clicked");
        QCoreApplication::processEvents();
        QCOMPARE(started, 1);
        QCOMPARE(toldBy(row), QStringLiteral("100%"));
    } else if (transition == QLatin1String("dialog closed and opened between written and back")) {
        // A dialog opened again shows where the update stands: written, waiting for its
        // keyboard, and no Update takes a click.
        look.stop();
        f.dialog()->close();
        QVERIFY(serveUntil([&] { return !f.window->updateFirmwareDialog(); }, 10000));
        QVERIFY(f.window->checkUpgradeableDevices(true));
        countStarts();
        QCOMPARE(f.dialog()->rows().size(), 1);
        row = f.dialog()->rows().first();
        QCOMPARE(row->getHidPath(), firstPath);
        QCOMPARE(toldBy(row), QStringLiteral("100%"));
        QVERIFY(row->isAwaitingReturn());
        QVERIFY(!row->takesUpdate());
        QMetaObject::invokeMethod(row, "on_pushButton_Update_clicked");
        QCOMPARE(started, 1);
        look.start(2);
    } else if (transition == QLatin1String("alike keyboard between written and back")) {
        f.second = std::make_unique<EmuDevice>(f.emu.path(), EmuModels::find(model), QStringLiteral("b"), receiver);
        QVERIFY(f.second->start());
        QVERIFY(serveUntil([&] { return f.dialog()->rows().size() == 2; }, 10000));
        other = f.dialog()->rows().last();
        QCOMPARE(other->getHidPath(), f.second->socketPath());
        QCOMPARE(row->getHidPath(), firstPath);
        QCOMPARE(toldBy(row), QStringLiteral("100%"));
        QCOMPARE(toldBy(other), QStringLiteral("0%"));
        // Its turn comes once this update has ended.
        QVERIFY(!other->takesUpdate());
        QVERIFY(row->isAwaitingReturn());
    }

    f.cycle->returnNow();
    QVERIFY(serveUntil([&] { return shownPage(row) == QLatin1String("page_2"); }, 10000));
    QCOMPARE(toldBy(row), QStringLiteral("Complete"));
    QCOMPARE(row->currentVersion(), f.newVersion());
    QCOMPARE(row->getHidPath(), f.keyboard->socketPath());
    QVERIFY(!row->takesUpdate());
    QVERIFY(!QFile::exists(recordFile()));
    QCOMPARE(started, 1);
    // Told in order: ready, waiting for the keyboard, percentages (never a bare 0 %),
    // written, complete; nothing failed, nothing to reconnect.
    look.stop();
    if (told.last() != toldBy(row))
        told << toldBy(row);
    const QString story = told.join(QStringLiteral(" / "));
    QVERIFY2(told.size() >= 4 && told.first() == QLatin1String("0%")
                 && told.at(1) == "0% " + QObject::tr("Waiting for the keyboard…")
                 && told.last() == QLatin1String("Complete") && told.at(told.size() - 2) == QLatin1String("100%"),
             qPrintable(story));
    int lastPercent = 0;
    const QRegularExpression percentOnly(QStringLiteral("^(\\d+)%$"));
    for (int i = 2; i < told.size() - 1; ++i) {
        const QRegularExpressionMatch match = percentOnly.match(told.at(i));
        QVERIFY2(match.hasMatch() && match.captured(1).toInt() > lastPercent, qPrintable(story));
        lastPercent = match.captured(1).toInt();
    }

    if (other) {
        QVERIFY(serveUntil([&] { return other->takesUpdate(); }, 10000));
        f.second->stop();
        QVERIFY(serveUntil([&] { return toldBy(other) == "0% " + reconnect; }, 10000));
        QCOMPARE(toldBy(row), QStringLiteral("Complete"));
        QVERIFY(!other->takesUpdate());
    } else if (transition == QLatin1String("unplug after Complete")) {
        f.keyboard->stop();
        QVERIFY(serveUntil([&] { return f.keyboards() == 0; }, 10000));
        QCoreApplication::processEvents();
        QCOMPARE(toldBy(row), QStringLiteral("Complete"));
        QVERIFY(!row->takesUpdate());
        // Back, it is still the keyboard whose update is complete.
        QVERIFY(f.keyboard->start());
        QVERIFY(serveUntil([&] { return row->getHidPath() == f.keyboard->socketPath(); }, 10000));
        QCOMPARE(toldBy(row), QStringLiteral("Complete"));
        QVERIFY(!row->takesUpdate());
    }
    QVERIFY(!QFile::exists(recordFile()));
}

TAVRIX_TEST_MAIN(TestFirmwareFlashing)
#include "tst_firmwareflashing.moc"
