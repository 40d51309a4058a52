#pragma once

#include "sdk/chipupgradelibrary.h"
#include "sdk/tavrixrecords.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QThread;
class QTimer;

// What an update needs to be finished: the keyboard's row record (model, connection,
// its path as a keyboard, versions), the USB port it was plugged into, the image
// that is written and, once known, the path of its bootloader. Kept from before the
// keyboard is sent into its update mode until it was flashed, across restarts. A
// replug gives the bootloader a new path but leaves its port: the port is what
// finds it again.
struct FirmwareUpdateRecord
{
    hidStructInfoAll device {};
    QByteArray image;
    QString bootloaderPath;
    QString port;

    QString keyboardPath() const;
    QString modelName() const;
    int connection() const { return device.connectType; }
};

// The records of unfinished updates, one per keyboard path, in one file written whole
// (as the store saves its files). A file that cannot be read as records counts as none.
// Beside them the file keeps which model each bootloader there said it serves (by
// its path, which a replug changes): a bootloader of another model stays told apart
// from a record's keyboard after a restart.
namespace FirmwareUpdateRecords {
QList<FirmwareUpdateRecord> load(const QString &file, QHash<QString, QString> *servedModels = nullptr);
// False when the file could not be written; *failure then names it and the reason,
// and the file holds what it held.
bool save(const QString &file, const QList<FirmwareUpdateRecord> &records, QString *failure = nullptr,
          const QHash<QString, QString> &servedModels = {});
}  // namespace FirmwareUpdateRecords

// One firmware update at a time, from the keyboard sent into its update mode to the
// flashed image or the failure: the bounded waits for the bootloader (or, for chip
// keyboards, the drive scan), the matching of the bootloader to its keyboard, the
// flashing on a worker thread and its retries. Runs on the GUI thread; only the
// flashing runs on the worker, with the update's own copy of its image, which nothing
// changes until the update ended. Ends every started update with one sigFinished.
class FirmwareUpdate : public QObject
{
    Q_OBJECT

public:
    // How long an update waits for each step before the attempt counts as failed.
    struct Bounds
    {
        int bootloaderArrivalMs = 6000;  // from the update-mode report to the bootloader's arrival
        int openTries = 4;               // opening the bootloader, tried this often ...
        int openPauseMs = 500;           // ... with this pause between tries
        int keyboardReturnMs = 8000;     // from a successful flashing to the keyboard's return
        int chipScanDelayMs = 2000;      // chip keyboards: from the update-mode report to the drive scan
        int chipModeLateMs = 4000;       // ... and from that scan on, how late their update mode may come
        int chipRescanMs = 250;          // ... looked for again after this pause meanwhile
        int modelAnswerMs = 10000;       // a bootloader's answer to which model it serves
    };

    // The calls of the chip vendor's library the flashing uses; all null when it is
    // not loaded.
    struct ChipCalls
    {
        JlLoadUfwDataFn loadUfwData = nullptr;
        JlQueryDevicePidVidFn queryDevicePidVid = nullptr;
        JlUpgradeDeviceFn upgradeDevice = nullptr;
        bool isLoaded() const { return loadUfwData && queryDevicePidVid && upgradeDevice; }
    };

    enum class Start
    {
        Started,
        NoImage,      // nothing checked to flash, or no library for it: nothing was touched
        Refused,      // ended before anything was written, for the reason given
        NotRecorded,  // refused as well: the record that lets a cut update be finished cannot be written
        Busy,         // another update runs
        Ignored,      // a model without an update path
        Gone,         // the keyboard is not there (unplugged just now): nothing was sent, nothing kept
    };

    static constexpr int kMaxRetries = 3;

    explicit FirmwareUpdate(QObject *parent = nullptr);
    ~FirmwareUpdate() override;

    void setBounds(const Bounds &bounds) { m_bounds = bounds; }
    Bounds bounds() const { return m_bounds; }
    void setChipCalls(const ChipCalls &calls) { m_chip = calls; }
    // Where the records of unfinished updates are kept; read at once.
    void setRecordFile(const QString &file);

    // Taken just before the update-mode report leaves: a bootloader missing here came after it.
    void aboutToRequestUpdateMode(const QString &keyboardPath);
    // Asks the user a yes-or-no question (GUI thread); without one every question
    // counts as "No": a bootloader is never guessed at.
    void setAsker(const std::function<bool(const QString &)> &asker) { m_asker = asker; }
    // Starts the update of this row's keyboard with this image (the update keeps its
    // own copy). Refusals end at once with the reason in *reason (empty: the image).
    Start start(const hidStructInfoAll &device, const QByteArray &image, QString *reason);
    // A bootloader arrived now (the hand-off to the update comes a little later).
    void noteBootloaderArrival();
    // The hand-off of an arrived bootloader.
    void onBootloaderHandOff();

    bool isRunning() const { return m_stage != Stage::Idle; }
    bool isAttemptRunning() const { return m_attemptRunning.loadAcquire() != 0; }
    // The words for the row whose Update the last start refused (empty: the reason
    // above the rows says it all).
    QString refusedRowText() const { return m_refusedRowText; }
    QString keyboardPath() const { return m_keyboardPath; }
    QString modelName() const { return m_modelName; }
    int connection() const { return m_connection; }
    hidStructInfoAll device() const { return m_device; }
    // The USB port of the keyboard being updated (empty where its path names none).
    QString port() const { return m_port; }
    // Whether the update runs through the chip vendor's library, which does not say
    // which keyboard it flashed: its record is over only once that keyboard is back.
    bool isChipUpdate() const;
    int percent() const { return m_percent; }

    // Records of unfinished updates whose keyboard waits in its update mode now (a
    // chip keyboard: the only one recorded, found by the vendor's library), except
    // the running one's.
    QList<FirmwareUpdateRecord> waitingRecords() const;
    // Bootloaders there now that no record (nor the running update) accounts for.
    QStringList unknownBootloaders() const;
    // Where a record's bootloader cannot be told by its port (it came back at another
    // port, or without one, or two are at its port), asks the user whether a
    // bootloader that no record accounts for is the recorded keyboard; a "Yes" ties
    // the two. Only the record of this keyboard path, or all with an empty one; a
    // pair once answered "No" is not asked again until forgetDeclinedAnswers(). True
    // when any was tied.
    bool tieBootloadersByAsking(const QString &keyboardPath = QString());
    // The user asks for a new check: the pairs answered "No" may be asked again.
    void forgetDeclinedAnswers() { m_declined.clear(); }
    // What the user is told of bootloaders no record accounts for: whether a record
    // that waits for its keyboard's bootloader is kept meanwhile, or none is.
    QString unknownBootloadersNotice() const;
    // Records of keyboards that are back as keyboards at these paths are over.
    void dropRecordsOf(const QStringList &keyboardPaths);
    // So are those of keyboards back at their record's port as the same model on the
    // same connection (a replug gives them a new path).
    void dropRecordsOf(const QList<hidStructInfoAll> &presentKeyboards);
    QList<FirmwareUpdateRecord> records() const { return m_records; }
    // The image an unfinished update of this keyboard was writing (empty: none).
    QByteArray recordedImage(const QString &keyboardPath) const;

    // Progress from the flashing libraries (any thread).
    void reportProgress(int total, int done);
    // Waits for a flashing worker to end (on the way out).
    void waitForWorker();

    static QStringList bootloaderPaths();
    // Keyboards in the chip vendor's update mode, by path.
    static QStringList chipModePaths();
    static QString otherKeyboardInUpdateModeText();
    static QString unknownBootloaderText();
    static QString wrongModelText(const QString &expected, const QString &served);
    static QString recordKeptText(const QString &keyboards);
    static QString recordNotWrittenText(const QString &failure);
    static QString severalChipKeyboardsText();
    static QString chipKeyboardNotBackText(const QString &keyboard);
    // What the row whose Update was refused says when another keyboard of this chip
    // model (%1) waits in the chip's update mode: the library could write either.
    static QString chipKeyboardsMixableText(const QString &model);
    static QString keyboardGoneText();

Q_SIGNALS:
    // GUI thread.
    void sigProgress(int total, int done);
    void sigFinished(bool succeeded, const QString &reason);

private:
    enum class Stage
    {
        Idle,
        WaitingForBootloader,
        OpeningBootloader,
        WaitingForChipDrive,
        Flashing,
    };
    enum class BootloaderMatch
    {
        None,
        One,
        Several
    };

    QTimer *waitTimer();
    void onWaitOver();
    BootloaderMatch findRequestedBootloader(QString *path) const;
    bool takeRequestedBootloader();
    // Whether the bootloader this update talks to is gone (unplugged, maybe on its way
    // back under a new path); it is then no longer this update's.
    bool bootloaderLeft();
    // Looks for this update's bootloader anew, as after the update-mode report.
    void lookForBootloaderAgain();
    void startBootloaderAttempt();
    void openBootloader();
    void onBootloaderAttemptEnded(int result, const QString &servedModel);
    // Another attempt, counted in m_retries after one that reached the bootloader and
    // failed, in m_searches after the bootloader did not arrive or could not be opened;
    // the update fails once that budget is spent.
    void attemptAgain(int *tries);
    void scanChipDrive();
    // After a scan that found no keyboard: whether another comes (its time not up yet).
    bool keepLookingForChipDrive();
    void onChipUpgradeEnded(int result);
    void finish(bool succeeded, const QString &reason = QString());
    void holdQuits();
    void startWorker(QThread *worker);
    // The record of this update: kept, updated or dropped, and written at once. False
    // (the records as they were, *failure the reason) when the file cannot be written.
    bool keepRecord(QString *failure = nullptr);
    void dropRecord(const QString &keyboardPath);
    QString knownBootloaderOf(const QString &keyboardPath) const;
    bool saveRecords(QString *failure = nullptr);
    // Whether this bootloader may be the record's keyboard's: not one that said it
    // serves another model; a keyboard in the chip's update mode only for a chip
    // keyboard's record.
    bool mayServe(const QString &bootloaderPath, const FirmwareUpdateRecord &record, bool chipMode = false) const;
    // The keyboards in update mode a record may be tied to: USB bootloaders, and those
    // in the chip's update mode (*chip) while no more than one waits there, since the
    // vendor's library would flash any one of several.
    static QStringList updateModePaths(QStringList *chip);
    // Whether a keyboard waits in the chip vendor's update mode (on any drive).
    bool chipKeyboardWaits() const;
    // The bootloaders there now that certainly belong to a record (by the path it
    // was seen under, or as the only one at the record's port), each with its
    // record's index; the running update's keyboard and bootloader left out.
    QHash<QString, int> certainBootloaders(const QStringList &present, const QStringList &chip = {}) const;
    QHash<QString, int> certainBootloaders() const;
    bool isRunningRecord(const FirmwareUpdateRecord &record) const;
    // Why an update cannot start while these keyboards wait in their update mode.
    QString inTheWayText(const QStringList &waiting) const;

    Bounds m_bounds;
    ChipCalls m_chip;
    Stage m_stage = Stage::Idle;
    QTimer *m_waitTimer = nullptr;
    int m_retries = 0;
    int m_searches = 0;
    int m_openTry = 0;
    int m_percent = 0;
    // Since the first drive scan of a chip keyboard's update.
    QElapsedTimer m_chipScanClock;

    // The update under way: its keyboard and the image it owns.
    hidStructInfoAll m_device {};
    QString m_keyboardPath;
    QString m_modelName;
    int m_connection = 0;
    QByteArray m_image;

    // Bootloader-model keyboards share one bootloader VID/PID, so a bootloader is
    // matched to its keyboard by when it came: the bootloaders there before the
    // keyboard got its update-mode report, the one seen arriving after it (it may be
    // pulled again before the hand-off), and the one this update flashes.
    QStringList m_bootloadersBeforeRequest;
    QString m_requestedKeyboardPath;
    QString m_seenBootloader;
    QString m_bootloaderPath;
    // The bootloader left during an attempt: the one that comes back is looked for.
    bool m_bootloaderLost = false;

    QAtomicInt m_attemptRunning {0};
    // The latest progress of the flashing thread, and whether a call to pass it on waits.
    QAtomicInt m_progressTotal {0};
    QAtomicInt m_progressDone {0};
    QAtomicInt m_progressQueued {0};
    QPointer<QThread> m_worker;
    QString m_chipDrive = QStringLiteral("A:");

    QString m_recordFile;
    QList<FirmwareUpdateRecord> m_records;

    // The port of the keyboard being updated: among bootloaders that came at once,
    // the one at this port is its own.
    QString m_port;
    std::function<bool(const QString &)> m_asker;
    // "<keyboard path>\n<bootloader path>" pairs the user said are not one keyboard.
    QSet<QString> m_declined;
    // The model each bootloader there said it serves, by its path.
    QHash<QString, QString> m_servedModels;
    // The bootloader the user allowed to be written though it cannot say its model.
    QString m_modelConfirmedFor;
    bool m_asking = false;
    QString m_refusedRowText;
};
