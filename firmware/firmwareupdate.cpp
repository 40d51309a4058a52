#include "firmware/firmwareupdate.h"

#include "devicelink/deviceoperations.h"
#include "firmware/firmwareimagecheck.h"
#include "model/logcategories.h"
#include "platform/crashdump.h"
#include "platform/runtempdir.h"
#include "sdk/deviceport.h"
#include "sdk/tavrixfirmware.h"
#include "sdk/tavrixhid.h"
#include "sdk/xmlstore/storefiles.h"

#include <QAtomicPointer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstring>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kBootloaderImageBytes = 0x80000;
constexpr quint32 kRecordsMagic = 0x54465552;  // "TFUR"
constexpr quint32 kRecordsVersion = 1;
// Outcomes of a bootloader attempt besides the library's: nothing was written.
constexpr int kAttemptOtherModel = -100;    // the bootloader serves another model
constexpr int kAttemptModelUnknown = -101;  // the bootloader cannot say which model it serves

// The libraries report progress without a context: the update that flashes now.
QAtomicPointer<FirmwareUpdate> s_flashing;

void bootloaderProgress(int total, int done)
{
    if (FirmwareUpdate *update = s_flashing.loadAcquire())
        update->reportProgress(total, done);
}

void chipProgress(int percent)
{
    if (FirmwareUpdate *update = s_flashing.loadAcquire())
        update->reportProgress(100, percent);
}

QString recordText(const char *text, std::size_t capacity)
{
    return QString::fromUtf8(text, int(strnlen(text, capacity)));
}

// Whether the keyboard at this path is there as a keyboard (not gone, nor in its
// bootloader).
bool isKeyboardPresent(const QString &path)
{
    std::vector<std::string> found;
    CTavrixHid_GetHidInfoList(found);
    return std::find(found.begin(), found.end(), path.toStdString()) != found.end();
}

}  // namespace

QString FirmwareUpdateRecord::keyboardPath() const
{
    return recordText(device.hidPath, sizeof device.hidPath);
}

QString FirmwareUpdateRecord::modelName() const
{
    return recordText(device.hidName, sizeof device.hidName);
}

QList<FirmwareUpdateRecord> FirmwareUpdateRecords::load(const QString &file, QHash<QString, QString> *servedModels)
{
    if (servedModels)
        servedModels->clear();
    QList<FirmwareUpdateRecord> records;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return records;
    QDataStream stream(&in);
    stream.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint32 version = 0;
    qint32 count = 0;
    stream >> magic >> version >> count;
    if (magic != kRecordsMagic || version != kRecordsVersion || count < 0 || count > 64)
        return records;
    QList<int> kept;  // the file's index of each record kept
    for (qint32 i = 0; i < count; ++i) {
        QByteArray device;
        FirmwareUpdateRecord record;
        stream >> device >> record.image >> record.bootloaderPath;
        if (stream.status() != QDataStream::Ok || device.size() != int(sizeof record.device))
            return {};
        std::memcpy(&record.device, device.constData(), sizeof record.device);
        // Every text field ends inside its array, whatever the file held.
        record.device.hidPath[sizeof record.device.hidPath - 1] = '\0';
        record.device.hidName[sizeof record.device.hidName - 1] = '\0';
        record.device.productName[sizeof record.device.productName - 1] = '\0';
        record.device.likeName[sizeof record.device.likeName - 1] = '\0';
        record.device.firmwareVersion[sizeof record.device.firmwareVersion - 1] = '\0';
        record.device.newFirmwareVersion[sizeof record.device.newFirmwareVersion - 1] = '\0';
        if (record.image.isEmpty() || record.image.size() > FirmwareImageCheck::kFlashBytes
            || record.keyboardPath().isEmpty())
            continue;
        records.append(record);
        kept.append(i);
    }
    // The ports follow all records, so that a program that knows no ports still
    // reads the file; a file written without them has the ports of the keyboards'
    // paths.
    QStringList ports;
    if (!stream.atEnd())
        stream >> ports;
    const bool portsRead = stream.status() == QDataStream::Ok && ports.size() == count;
    for (int i = 0; i < records.size(); ++i) {
        FirmwareUpdateRecord &record = records[i];
        record.port = portsRead ? ports.at(kept.at(i)) : QString();
        if (record.port.isEmpty())
            record.port = DevicePort::of(record.keyboardPath());
    }
    // After the ports, for the same reason: the models the bootloaders said they serve.
    QHash<QString, QString> served;
    if (portsRead && !stream.atEnd())
        stream >> served;
    if (servedModels && stream.status() == QDataStream::Ok)
        *servedModels = served;
    return records;
}

bool FirmwareUpdateRecords::save(const QString &file, const QList<FirmwareUpdateRecord> &records, QString *failure,
                                 const QHash<QString, QString> &servedModels)
{
    if (records.isEmpty())
        return !QFileInfo::exists(file) || QFile::remove(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << kRecordsMagic << kRecordsVersion << qint32(records.size());
    for (const FirmwareUpdateRecord &record : records) {
        stream << QByteArray(reinterpret_cast<const char *>(&record.device), int(sizeof record.device)) << record.image
               << record.bootloaderPath;
    }
    QStringList ports;
    for (const FirmwareUpdateRecord &record : records)
        ports << record.port;
    stream << ports;
    if (!servedModels.isEmpty())
        stream << servedModels;
    if (stream.status() != QDataStream::Ok)
        return false;
    // Whole or not at all, as the store saves: a record cut short by a full disk
    // would lose the update it is there to finish.
    const QByteArray local = QFile::encodeName(file);
    const xmlstore::SaveResult saved = xmlstore::saveWhole(local, bytes);
    if (!saved.ok && failure)
        *failure = CTavrixXML_FailureText(xmlstore::failureOfSave(local, saved));
    return saved.ok;
}

FirmwareUpdate::FirmwareUpdate(QObject *parent) : QObject(parent)
{ }

FirmwareUpdate::~FirmwareUpdate()
{
    waitForWorker();
    s_flashing.testAndSetOrdered(this, nullptr);
}

void FirmwareUpdate::setRecordFile(const QString &file)
{
    m_recordFile = file;
    m_records = FirmwareUpdateRecords::load(file, &m_servedModels);
}

// The paths one of the maker library's path lists gives.
static QStringList pathsOf(int (*list)(std::vector<std::string> &))
{
    std::vector<std::string> found;
    list(found);
    QStringList paths;
    for (const std::string &path : found)
        paths << QString::fromStdString(path);
    return paths;
}

QStringList FirmwareUpdate::bootloaderPaths()
{
    return pathsOf(CTavrixHid_GetBootloaderPathList);
}

QStringList FirmwareUpdate::chipModePaths()
{
    return pathsOf(CTavrixHid_GetChipUpgradePathList);
}

QStringList FirmwareUpdate::updateModePaths(QStringList *chip)
{
    QStringList chipModes = chipModePaths();
    if (chipModes.size() > 1)
        chipModes.clear();
    if (chip)
        *chip = chipModes;
    return bootloaderPaths() + chipModes;
}

bool FirmwareUpdate::isChipUpdate() const
{
    return FirmwareImageCheck::imageKindOf(m_modelName) == FirmwareImageCheck::ImageKind::ChipVendor;
}

QString FirmwareUpdate::severalChipKeyboardsText()
{
    return QObject::tr("More than one keyboard waits in its update mode, and which one would be written cannot be "
                       "told: leave only the keyboard to update plugged in, then try again. Each is finished in "
                       "turn.");
}

QString FirmwareUpdate::chipKeyboardNotBackText(const QString &keyboard)
{
    return QObject::tr("An image was written, but the %1 whose update this was did not come back where it was "
                       "plugged in, so the record of its update is kept: while it waits in its update mode, its "
                       "update is offered again.")
        .arg(keyboard);
}

QString FirmwareUpdate::chipKeyboardsMixableText(const QString &model)
{
    //: The line under the Update button of the keyboard whose update did not start. %1 is the keyboard's model.
    return QObject::tr("Not started: another %1 in update mode could take the image. Unplug it first.").arg(model);
}

QString FirmwareUpdate::keyboardGoneText()
{
    return QObject::tr("The keyboard is not connected, so nothing was sent to it. Connect it again, then press "
                       "Update.");
}

QString FirmwareUpdate::otherKeyboardInUpdateModeText()
{
    return QObject::tr("Another keyboard is in update mode: finish or unplug it, then try again");
}

QString FirmwareUpdate::unknownBootloaderText()
{
    return QObject::tr(
        "A keyboard waits in its update mode, but no update of this program left it there, so nothing is "
        "written to it. Unplug it and plug it in again; if it stays in update mode, finish the update with "
        "the program that started it.");
}

QString FirmwareUpdate::wrongModelText(const QString &expected, const QString &served)
{
    return QObject::tr("The keyboard in update mode is a %1, not the %2: nothing was written to it. Plug the %2 "
                       "in to finish its update.")
        .arg(served, expected);
}

QString FirmwareUpdate::recordKeptText(const QString &keyboards)
{
    return QObject::tr("A keyboard waits in its update mode, but it is not known to be the %1 whose update was cut, "
                       "so nothing is written to it. The record of that update is kept: the update is finished "
                       "when the %1 waits in its update mode where it was plugged in, or when you answer Yes to "
                       "the question that Settings > Firmware upgrade check asks.")
        .arg(keyboards);
}

QString FirmwareUpdate::recordNotWrittenText(const QString &failure)
{
    return QObject::tr("The update did not start and nothing was sent to the keyboard: the record that lets a cut "
                       "update be finished cannot be written. %1")
        .arg(failure);
}

void FirmwareUpdate::aboutToRequestUpdateMode(const QString &keyboardPath)
{
    if (m_stage != Stage::Idle)
        return;
    m_bootloadersBeforeRequest = bootloaderPaths();
    m_requestedKeyboardPath = keyboardPath;
}

FirmwareUpdate::Start FirmwareUpdate::start(const hidStructInfoAll &device, const QByteArray &image, QString *reason)
{
    if (reason)
        reason->clear();
    m_refusedRowText.clear();
    // One update at a time (one may still flash for a dialog closed earlier).
    if (m_stage != Stage::Idle)
        return Start::Busy;
    const QString path = recordText(device.hidPath, sizeof device.hidPath);
    const QString model = recordText(device.hidName, sizeof device.hidName);
    const FirmwareImageCheck::ImageKind kind = FirmwareImageCheck::imageKindOf(model);
    if (kind == FirmwareImageCheck::ImageKind::None)
        return Start::Ignored;
    // Gone as a keyboard, with no update of it left unfinished (whose keyboard could
    // wait in its update mode): there is nothing to send anything to, for any kind of
    // keyboard. Refused before anything is kept or sent.
    if (!isKeyboardPresent(path) && recordedImage(path).isEmpty())
        return Start::Gone;
    m_device = device;
    m_keyboardPath = path;
    m_port = DevicePort::of(path);
    for (const FirmwareUpdateRecord &record : qAsConst(m_records)) {
        if (record.keyboardPath() == path && !record.port.isEmpty())
            m_port = record.port;
    }
    m_modelName = model;
    m_connection = device.connectType;
    // The update's own copy: a later check changes nothing of what it writes.
    m_image = image;
    m_image.detach();
    m_retries = 0;
    m_searches = 0;
    m_percent = 0;
    m_seenBootloader.clear();
    m_bootloaderLost = false;

    if (kind == FirmwareImageCheck::ImageKind::ChipVendor) {
        if (!m_chip.isLoaded() || m_image.isEmpty())
            return Start::NoImage;
        // The vendor's library writes whichever keyboard waits in its update mode: with
        // another there, this one's image could go into it.
        m_bootloaderPath.clear();
        const QStringList waiting = chipModePaths();
        const bool present = isKeyboardPresent(path);
        if (waiting.size() > 1 || (present && !waiting.isEmpty())) {
            if (reason)
                *reason = waiting.size() > 1 ? severalChipKeyboardsText() : inTheWayText(waiting);
            // The reason speaks of the keyboards that wait; the row pressed says why
            // its own keyboard was not sent, and what to do.
            m_refusedRowText = chipKeyboardsMixableText(model);
            return Start::Refused;
        }
        if (!present && !waiting.isEmpty()) {
            // Only the keyboard known to be this record's (by its port, or by the
            // user's word) is finished.
            QString own = knownBootloaderOf(path);
            if (own.isEmpty() && tieBootloadersByAsking(path))
                own = knownBootloaderOf(path);
            if (own.isEmpty()) {
                if (reason)
                    *reason = unknownBootloadersNotice();
                return Start::Refused;
            }
            m_bootloaderPath = own;
            // Named by the user at another port, the keyboard is back there: that is
            // where its return is looked for, and what its record keeps.
            if (!DevicePort::of(own).isEmpty())
                m_port = DevicePort::of(own);
        }
        // As for a bootloader: a keyboard sent into its update mode without its record
        // could not be finished after a cut. One already there has its record on disk.
        QString failure;
        if (!keepRecord(&failure) && present) {
            if (reason)
                *reason = recordNotWrittenText(failure);
            return Start::NotRecorded;
        }
        // The keyboard needs a moment to show up in its update mode; the event
        // loop keeps running meanwhile.
        m_stage = Stage::WaitingForChipDrive;
        m_chipScanClock.invalidate();
        holdQuits();
        waitTimer()->start(m_bounds.chipScanDelayMs);
        return Start::Started;
    }

    // Nothing checked to flash: refuse before the bootloader is touched.
    if (m_image.isEmpty())
        return Start::NoImage;
    if (m_requestedKeyboardPath != path)
        aboutToRequestUpdateMode(path);
    // A bootloader unplugged since it said which model it serves may be another now.
    const QStringList present = bootloaderPaths();
    for (auto it = m_servedModels.begin(); it != m_servedModels.end();)
        it = present.contains(it.key()) ? std::next(it) : m_servedModels.erase(it);
    m_requestedKeyboardPath.clear();
    m_bootloaderPath.clear();
    if (!isKeyboardPresent(path)) {
        // Not there as a keyboard: only the bootloader it went into after its own
        // request (an update that failed, or one left unfinished before a restart) is
        // certainly this keyboard's.
        QString own = knownBootloaderOf(path);
        if (own.isEmpty() && tieBootloadersByAsking(path))
            own = knownBootloaderOf(path);
        if (own.isEmpty() || !m_bootloadersBeforeRequest.contains(own)) {
            // This keyboard's cut update with a bootloader there that is not known to be
            // its own (the user said No, say) keeps its record, to be finished later:
            // that is what the user is told, not that another keyboard's update is in
            // the way.
            const bool recordWaits = !recordedImage(path).isEmpty() && !unknownBootloaders().isEmpty();
            if (reason)
                *reason = m_bootloadersBeforeRequest.isEmpty() ? QObject::tr("Reconnect the keyboard")
                    : recordWaits                              ? unknownBootloadersNotice()
                                                               : inTheWayText(bootloaderPaths());
            return Start::Refused;
        }
        m_bootloaderPath = own;
        // Named by the user at another port, the keyboard comes back there: that is
        // where its return is looked for, and what its record keeps.
        if (!DevicePort::of(own).isEmpty())
            m_port = DevicePort::of(own);
        keepRecord();
        m_attemptRunning.storeRelease(1);
        startBootloaderAttempt();
        return Start::Started;
    }
    // From here on the keyboard may be on its way into its update mode: what it
    // takes to finish the update is kept until it was flashed. Without it a cut
    // update could never be finished: the keyboard is not sent.
    QString failure;
    if (!keepRecord(&failure)) {
        if (reason)
            *reason = recordNotWrittenText(failure);
        return Start::NotRecorded;
    }
    m_attemptRunning.storeRelease(1);
    // The keyboard leaves for its bootloader; if none arrives in time the attempt
    // has failed and the retries look for it again.
    m_stage = Stage::WaitingForBootloader;
    holdQuits();
    waitTimer()->start(m_bounds.bootloaderArrivalMs);
    return Start::Started;
}

QTimer *FirmwareUpdate::waitTimer()
{
    if (!m_waitTimer) {
        m_waitTimer = new QTimer(this);
        m_waitTimer->setObjectName(QStringLiteral("firmwareUpgradeWait"));
        m_waitTimer->setSingleShot(true);
        connect(m_waitTimer, &QTimer::timeout, this, &FirmwareUpdate::onWaitOver);
    }
    return m_waitTimer;
}

void FirmwareUpdate::onWaitOver()
{
    switch (m_stage) {
    case Stage::WaitingForBootloader:
        qCDebug(lcFirmware) << "Firmware update: no bootloader arrived";
        attemptAgain(&m_searches);
        break;
    case Stage::OpeningBootloader: openBootloader(); break;
    case Stage::WaitingForChipDrive: scanChipDrive(); break;
    case Stage::Idle:
    case Stage::Flashing: break;
    }
}

void FirmwareUpdate::noteBootloaderArrival()
{
    // Seen now, it may be gone by the hand-off (a keyboard pulled right after it went
    // into its update mode): it is this keyboard's all the same when it came alone.
    if (m_stage != Stage::WaitingForBootloader || !m_bootloaderPath.isEmpty())
        return;
    QString path;
    if (findRequestedBootloader(&path) != BootloaderMatch::One)
        return;
    m_seenBootloader = path;
    // It came: the wait for its hand-off runs from here, not from the update-mode
    // report, so a busy machine's late arrival is not taken for none.
    waitTimer()->start(m_bounds.bootloaderArrivalMs);
}

void FirmwareUpdate::onBootloaderHandOff()
{
    // A bootloader that arrives outside an update, or while an attempt is opening
    // or flashing, is left alone.
    if (m_stage != Stage::WaitingForBootloader)
        return;
    // Another keyboard's bootloader is no reason to stop waiting for this one's.
    if (!takeRequestedBootloader())
        return;
    waitTimer()->stop();
    if (m_stage == Stage::WaitingForBootloader)
        startBootloaderAttempt();
}

FirmwareUpdate::BootloaderMatch FirmwareUpdate::findRequestedBootloader(QString *path) const
{
    // The keyboard's own bootloader comes after its request, once the keyboard
    // has gone; a bootloader that came while the keyboard was still there is
    // another one's, and so is one of two that came.
    QStringList arrived;
    for (const QString &present : bootloaderPaths()) {
        if (!m_bootloadersBeforeRequest.contains(present))
            arrived << present;
    }
    if (arrived.isEmpty() || isKeyboardPresent(m_keyboardPath))
        return BootloaderMatch::None;
    if (arrived.size() > 1) {
        // Of several that came at once, the one at the keyboard's own port is its.
        QStringList atPort;
        for (const QString &each : qAsConst(arrived)) {
            if (!m_port.isEmpty() && DevicePort::of(each) == m_port)
                atPort << each;
        }
        if (atPort.size() != 1)
            return BootloaderMatch::Several;
        arrived = atPort;
    }
    *path = arrived.first();
    return BootloaderMatch::One;
}

bool FirmwareUpdate::takeRequestedBootloader()
{
    // True when the bootloader to flash is known; an update that cannot tell its
    // keyboard's bootloader from another ends here, with nothing written.
    if (!m_bootloaderPath.isEmpty())
        return true;
    QString path;
    switch (findRequestedBootloader(&path)) {
    case BootloaderMatch::None:
        if (m_seenBootloader.isEmpty() || isKeyboardPresent(m_keyboardPath))
            return false;
        // The one seen arriving went again: where it comes back is known.
        path = m_seenBootloader;
        break;
    case BootloaderMatch::Several:
        qCDebug(lcFirmware) << "Firmware update: more than one bootloader came; none is flashed";
        finish(false, otherKeyboardInUpdateModeText());
        return false;
    case BootloaderMatch::One: break;
    }
    m_bootloaderPath = path;
    // Back at another port, the keyboard comes back where its bootloader is now.
    if (m_bootloaderLost && !DevicePort::of(path).isEmpty())
        m_port = DevicePort::of(path);
    m_bootloaderLost = false;
    keepRecord();
    return true;
}

bool FirmwareUpdate::bootloaderLeft()
{
    if (m_bootloaderPath.isEmpty() || bootloaderPaths().contains(m_bootloaderPath))
        return false;
    qCDebug(lcFirmware) << "Firmware update: the bootloader left; its return is waited for";
    m_bootloaderPath.clear();
    m_seenBootloader.clear();
    m_bootloaderLost = true;
    return true;
}

void FirmwareUpdate::lookForBootloaderAgain()
{
    // A bootloader unplugged and plugged in again (into the same port or another)
    // comes back under a new path: the attempt that met it gone does not fail at that
    // path; the one that comes after it, alone, is this update's, as after the
    // update-mode report. A bootloader that keeps leaving uses up the searches.
    if (m_searches >= kMaxRetries) {
        finish(false);
        return;
    }
    ++m_searches;
    if (takeRequestedBootloader()) {
        startBootloaderAttempt();
        return;
    }
    if (m_stage == Stage::Idle)
        return;  // refused: the update is over
    m_stage = Stage::WaitingForBootloader;
    waitTimer()->start(m_bounds.bootloaderArrivalMs);
}

void FirmwareUpdate::startBootloaderAttempt()
{
    m_stage = Stage::OpeningBootloader;
    holdQuits();
    m_openTry = 0;
    openBootloader();
}

void FirmwareUpdate::openBootloader()
{
    // Only this keyboard's bootloader is ever opened; until it is known it is
    // looked for again.
    if (bootloaderLeft()) {
        lookForBootloaderAgain();
        return;
    }
    int handle = 0;
    if (takeRequestedBootloader())
        handle = CTavrixHid_OpenPath(m_bootloaderPath.toStdString().c_str());
    else if (m_stage == Stage::Idle)
        return;  // refused: the update is over
    if (handle <= 0) {
        // A node that just appeared may not be accessible yet (udev still
        // applying its rule): try again after a pause before the attempt fails.
        if (++m_openTry < m_bounds.openTries) {
            waitTimer()->start(m_bounds.openPauseMs);
            return;
        }
        qCDebug(lcFirmware) << "Firmware update: no bootloader could be opened";
        attemptAgain(&m_searches);
        return;
    }
    m_stage = Stage::Flashing;
    const QString name
        = m_modelName + (m_connection == 0 ? QString() : QStringLiteral("_Dongle")) + QStringLiteral(".bin");
    const int isDongle = m_connection == 0 ? 0 : 1;
    // The worker gets its own copies: nothing on this thread touches what it reads.
    const QByteArray image = m_image;
    const QString expectedModel = m_modelName;
    const bool modelConfirmed = m_modelConfirmedFor == m_bootloaderPath;
    const int modelAnswerMs = m_bounds.modelAnswerMs;
    startWorker(QThread::create([this, handle, name, isDongle, image, expectedModel, modelConfirmed, modelAnswerMs] {
        CrashDump::prepareThisThread();
        int result = TavrixFirmwareNoImage;
        // Before anything is written the bootloader says whose firmware it takes: an
        // image for another model would leave that keyboard unusable.
        std::string served;
        // One the user allowed is not asked again: an older bootloader costs its wait once.
        // A bootloader still busy just after it came answers seconds late: it is given
        // its time before it counts as one that cannot say.
        const int asked
            = modelConfirmed ? TavrixFirmwareNoAnswer : CTavrixHid_BootloaderModel(handle, &served, modelAnswerMs);
        const QString servedModel = QString::fromUtf8(served.c_str());
        if (asked == TavrixFirmwareOk && servedModel.compare(expectedModel, Qt::CaseInsensitive) != 0)
            result = kAttemptOtherModel;
        else if (asked == TavrixFirmwareNoAnswer && !modelConfirmed)
            result = kAttemptModelUnknown;
        else if (asked != TavrixFirmwareOk && asked != TavrixFirmwareNoAnswer)
            result = asked;
        else {
            // The library reads a file: it gets exactly the bytes the check validated.
            QTemporaryDir dir(RunTempDir::templatePath());
            QFile copy(dir.path() + QLatin1Char('/') + name);
            if (dir.isValid() && !image.isEmpty() && copy.open(QIODevice::WriteOnly)
                && copy.write(image) == image.size()) {
                copy.close();
                result = CTavrixHid_FirmwareUpgrade(handle, QFile::encodeName(copy.fileName()).constData(),
                                                    kBootloaderImageBytes, 0, isDongle, bootloaderProgress);
            }
        }
        CTavrixHid_Close(handle);
        // The result and any next attempt are handled on the GUI thread.
        QMetaObject::invokeMethod(
            this, [this, result, servedModel] { onBootloaderAttemptEnded(result, servedModel); }, Qt::QueuedConnection);
    }));
}

void FirmwareUpdate::startWorker(QThread *worker)
{
    waitForWorker();
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_worker = worker;
    s_flashing.storeRelease(this);
    worker->start();
}

void FirmwareUpdate::onBootloaderAttemptEnded(int result, const QString &servedModel)
{
    if (m_stage != Stage::Flashing)
        return;
    if (result == TavrixFirmwareOk) {
        finish(true);
        return;
    }
    // Gone during the attempt (while it was asked for its model, say): a replug, not
    // a failure of the flashing.
    if (result != kAttemptOtherModel && bootloaderLeft()) {
        lookForBootloaderAgain();
        return;
    }
    if (result == kAttemptOtherModel) {
        // Another keyboard's bootloader: no retry writes it, and the record waits
        // for its own keyboard.
        qCDebug(lcFirmware) << "Firmware update: the bootloader serves" << servedModel << "not" << m_modelName;
        // Kept on disk: the record is no longer tied to it, and a restart does not
        // take it for the record's keyboard again (at the record's port neither).
        m_servedModels.insert(m_bootloaderPath, servedModel);
        for (FirmwareUpdateRecord &record : m_records) {
            if (record.bootloaderPath == m_bootloaderPath)
                record.bootloaderPath.clear();
        }
        saveRecords();
        finish(false, wrongModelText(m_modelName, servedModel));
        return;
    }
    if (result == kAttemptModelUnknown) {
        const QString question
            = QObject::tr("The keyboard in update mode does not say which model it is. Is it the "
                          "%1 %2? Only then may the %1 firmware be written into it.")
                  .arg(m_modelName, m_connection == 0 ? QStringLiteral("(USB)") : QStringLiteral("(2.4G)"));
        const QString bootloader = m_bootloaderPath;
        const bool yes = m_asker && m_asker(question);
        if (m_stage != Stage::Flashing || m_bootloaderPath != bootloader)
            return;
        if (!yes) {
            finish(false, QObject::tr("Nothing was written to the keyboard in update mode."));
            return;
        }
        m_modelConfirmedFor = bootloader;
        startBootloaderAttempt();
        return;
    }
    attemptAgain(&m_retries);
}

void FirmwareUpdate::attemptAgain(int *tries)
{
    // The retries run with or without the dialog: each one may still bring the
    // keyboard out of its bootloader. They count attempts that reached the
    // bootloader; waits for it to arrive or to open have a budget of their own, so
    // a slow arrival does not use up the tries of the flashing.
    if (*tries < kMaxRetries) {
        ++*tries;
        startBootloaderAttempt();
        return;
    }
    finish(false);
}

void FirmwareUpdate::scanChipDrive()
{
    // The library does not say which keyboard it found: the one there must be this
    // update's (at its port, or the one the user named), and alone.
    const QStringList waiting = chipModePaths();
    if (waiting.size() > 1) {
        qCDebug(lcFirmware) << "Firmware update: more than one keyboard waits in the chip's update mode";
        finish(false, severalChipKeyboardsText());
        return;
    }
    if (waiting.size() == 1) {
        const QString there = waiting.first();
        const bool ours = m_bootloaderPath.isEmpty() ? m_port.isEmpty() || DevicePort::of(there) == m_port
                                                     : there == m_bootloaderPath;
        if (!ours) {
            qCDebug(lcFirmware) << "Firmware update: the keyboard in the chip's update mode is not this update's";
            finish(false, otherKeyboardInUpdateModeText());
            return;
        }
        m_bootloaderPath = there;
    }
    // The library flashes the image it loaded last, which a check may have left as
    // another keyboard's: this update's own image is loaded again (once: scans again
    // for a keyboard slow to switch find it loaded), and no check loads one until the
    // update ended.
    if (!m_chipScanClock.isValid()
        && m_chip.loadUfwData(reinterpret_cast<const unsigned char *>(m_image.constData()), m_image.size()) != 0) {
        qCDebug(lcFirmware) << "The chip firmware image is empty or cannot be read";
        finish(false);
        return;
    }
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        m_chipDrive = QString(QLatin1Char(drive)) + QLatin1Char(':');
        char pidVid[16] = {};
        char version[8] = {};
        const int result = m_chip.queryDevicePidVid(drive, pidVid, sizeof pidVid, version, sizeof version);
        if (result == 0) {
            m_stage = Stage::Flashing;
            const JlUpgradeDeviceFn upgrade = m_chip.upgradeDevice;
            startWorker(QThread::create([this, upgrade, drive] {
                CrashDump::prepareThisThread();
                const int ended = upgrade(drive, 1, 1, chipProgress);
                QMetaObject::invokeMethod(
                    this, [this, ended] { onChipUpgradeEnded(ended); }, Qt::QueuedConnection);
            }));
            return;
        }
        if (result == ChipUpgradeLibrary::kResultNoDevice && drive < 'Z')
            continue;
        // No keyboard on any drive yet: one slow to switch is still on its way, and
        // looked for again until its time is up. Only then has the update failed.
        if (result == ChipUpgradeLibrary::kResultNoDevice && keepLookingForChipDrive())
            return;
        // An error on one drive ends the scan; so does no keyboard on any.
        qCDebug(lcFirmware).noquote() << QStringLiteral("JL m_queryDevicePidVid()  csErrorText:")
                + ChipUpgradeLibrary::errorText(result, false);
        finish(false);
        return;
    }
}

bool FirmwareUpdate::keepLookingForChipDrive()
{
    if (!m_chipScanClock.isValid())
        m_chipScanClock.start();
    if (m_chipScanClock.elapsed() >= m_bounds.chipModeLateMs)
        return false;
    waitTimer()->start(qMax(0, m_bounds.chipRescanMs));
    return true;
}

void FirmwareUpdate::onChipUpgradeEnded(int result)
{
    if (m_stage != Stage::Flashing)
        return;
    // No retry on this path: the vendor's library decides what can be tried again.
    if (result != 0)
        qCDebug(lcFirmware).noquote() << QStringLiteral("JL m_upgradeDevice()  csErrorText:")
                + ChipUpgradeLibrary::errorText(result, true);
    finish(result == 0);
}

void FirmwareUpdate::finish(bool succeeded, const QString &reason)
{
    m_modelConfirmedFor.clear();
    waitTimer()->stop();
    m_stage = Stage::Idle;
    m_attemptRunning.storeRelease(0);
    // A record is over only when its own keyboard is back (dropRecordsOf): a
    // bootloader may take the image and never let the keyboard go, and the chip
    // vendor's library does not say which keyboard it wrote.
    if (isChipUpdate())
        m_bootloaderPath.clear();
    Q_EMIT sigFinished(succeeded, reason);
    // Last: a quit that waited for the update goes on from here.
    DeviceOperations::instance()->end(this);
}

void FirmwareUpdate::holdQuits()
{
    // From the update-mode report on, the keyboard may be on its way into its
    // bootloader: a quit waits for the update's end (its waits are all bounded).
    DeviceOperations::instance()->begin(this, QStringLiteral("firmware update"));
}

void FirmwareUpdate::reportProgress(int total, int done)
{
    // Called for every packet. One call at a time waits in the GUI thread's queue and
    // takes the latest figures when it runs: a GUI thread held up by a busy machine
    // is not handed a thousand of them, and the last figures always arrive.
    m_progressTotal.storeRelease(total);
    m_progressDone.storeRelease(done);
    if (!m_progressQueued.testAndSetOrdered(0, 1))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_progressQueued.storeRelease(0);
            const int total = m_progressTotal.loadAcquire();
            const int done = m_progressDone.loadAcquire();
            if (total > 0)
                m_percent = qMax(m_percent, int(float(done) / float(total) * 100.0f));
            Q_EMIT sigProgress(total, done);
        },
        Qt::QueuedConnection);
}

void FirmwareUpdate::waitForWorker()
{
    if (m_worker && m_worker.data() != QThread::currentThread())
        m_worker->wait();
}

QHash<QString, int> FirmwareUpdate::certainBootloaders() const
{
    QStringList chip;
    const QStringList present = updateModePaths(&chip);
    return certainBootloaders(present, chip);
}

QString FirmwareUpdate::knownBootloaderOf(const QString &keyboardPath) const
{
    const QHash<QString, int> certain = certainBootloaders();
    for (auto it = certain.cbegin(); it != certain.cend(); ++it) {
        if (m_records.at(it.value()).keyboardPath() == keyboardPath)
            return it.key();
    }
    return QString();
}

bool FirmwareUpdate::isRunningRecord(const FirmwareUpdateRecord &record) const
{
    return isRunning() && record.keyboardPath() == m_keyboardPath;
}

bool FirmwareUpdate::mayServe(const QString &bootloaderPath, const FirmwareUpdateRecord &record, bool chipMode) const
{
    // A chip keyboard never comes back in a USB bootloader, nor another in the chip's
    // update mode.
    const FirmwareImageCheck::ImageKind kind = FirmwareImageCheck::imageKindOf(record.modelName());
    if (chipMode)
        return kind == FirmwareImageCheck::ImageKind::ChipVendor;
    if (kind != FirmwareImageCheck::ImageKind::Bootloader)
        return false;
    const QString served = m_servedModels.value(bootloaderPath);
    return served.isEmpty() || served.compare(record.modelName(), Qt::CaseInsensitive) == 0;
}

bool FirmwareUpdate::chipKeyboardWaits() const
{
    if (!m_chip.queryDevicePidVid)
        return false;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        char pidVid[16] = {};
        char version[8] = {};
        const int result = m_chip.queryDevicePidVid(drive, pidVid, sizeof pidVid, version, sizeof version);
        if (result == 0)
            return true;
        if (result != ChipUpgradeLibrary::kResultNoDevice)
            return false;
    }
    return false;
}

QHash<QString, int> FirmwareUpdate::certainBootloaders(const QStringList &present, const QStringList &chip) const
{
    QHash<QString, int> claims;
    const auto usable = [&](const QString &path, const FirmwareUpdateRecord &record) {
        return present.contains(path) && mayServe(path, record, chip.contains(path))
            && !(isRunning() && path == m_bootloaderPath);
    };
    // The path a bootloader was seen under is its until it is unplugged.
    for (int i = 0; i < m_records.size(); ++i) {
        const FirmwareUpdateRecord &record = m_records.at(i);
        if (!isRunningRecord(record) && !record.bootloaderPath.isEmpty() && usable(record.bootloaderPath, record))
            claims.insert(record.bootloaderPath, i);
    }
    // Back under a new path, it is the only one at the record's port that no
    // other record claims; two records at one port decide nothing.
    QHash<QString, int> byPort;
    QSet<QString> contested;
    for (int i = 0; i < m_records.size(); ++i) {
        const FirmwareUpdateRecord &record = m_records.at(i);
        if (isRunningRecord(record) || record.port.isEmpty() || claims.values().contains(i))
            continue;
        QStringList atPort;
        for (const QString &path : present) {
            if (usable(path, record) && !claims.contains(path) && DevicePort::of(path) == record.port)
                atPort << path;
        }
        if (atPort.size() != 1)
            continue;
        if (byPort.contains(atPort.first()))
            contested.insert(atPort.first());
        byPort.insert(atPort.first(), i);
    }
    for (auto it = byPort.cbegin(); it != byPort.cend(); ++it) {
        if (!contested.contains(it.key()))
            claims.insert(it.key(), it.value());
    }
    return claims;
}

bool FirmwareUpdate::tieBootloadersByAsking(const QString &keyboardPath)
{
    // One question at a time: a bootloader arriving while one is open asks nothing more.
    if (m_asking)
        return false;
    m_asking = true;
    const auto asked = qScopeGuard([this] { m_asking = false; });
    QStringList chip;
    const QStringList present = updateModePaths(&chip);
    const QHash<QString, int> certain = certainBootloaders(present, chip);
    bool tied = false;
    QSet<QString> taken;
    for (int i = 0; i < m_records.size(); ++i) {
        const FirmwareUpdateRecord record = m_records.at(i);
        if (isRunningRecord(record) || (!keyboardPath.isEmpty() && record.keyboardPath() != keyboardPath)
            || certain.values().contains(i))
            continue;
        for (const QString &path : present) {
            const QString pair = record.keyboardPath() + QLatin1Char('\n') + path;
            if (certain.contains(path) || taken.contains(path) || m_declined.contains(pair)
                || !mayServe(path, record, chip.contains(path)) || (isRunning() && path == m_bootloaderPath))
                continue;
            const QString question
                = QObject::tr("A keyboard waits in its update mode, but not where the %1 %2 was when its update "
                              "was cut. Is it that %1? Answer Yes only if no other keyboard is in update mode: "
                              "its update then goes on there.")
                      .arg(record.modelName(),
                           record.connection() == 0 ? QStringLiteral("(USB)") : QStringLiteral("(2.4G)"));
            if (!m_asker || !m_asker(question)) {
                m_declined.insert(pair);
                continue;
            }
            // The record may have changed while the question was open.
            if (i >= m_records.size() || m_records.at(i).keyboardPath() != record.keyboardPath())
                return tied;
            m_records[i].bootloaderPath = path;
            saveRecords();
            taken.insert(path);
            tied = true;
            break;
        }
    }
    return tied;
}

QByteArray FirmwareUpdate::recordedImage(const QString &keyboardPath) const
{
    for (const FirmwareUpdateRecord &record : m_records) {
        if (record.keyboardPath() == keyboardPath)
            return record.image;
    }
    return QByteArray();
}

bool FirmwareUpdate::keepRecord(QString *failure)
{
    // Every update keeps its record, a chip keyboard's too: the vendor's library
    // finds a keyboard in its update mode, but only the record knows which keyboard
    // it is and which image it was being written.
    const QList<FirmwareUpdateRecord> before = m_records;
    FirmwareUpdateRecord record;
    record.device = m_device;
    record.image = m_image;
    record.bootloaderPath = m_bootloaderPath;
    record.port = m_port;
    // A bootloader belongs to one keyboard: an older record that named it is over.
    for (int i = m_records.size() - 1; i >= 0; --i) {
        const FirmwareUpdateRecord &other = m_records.at(i);
        if (other.keyboardPath() == m_keyboardPath
            || (!record.bootloaderPath.isEmpty() && other.bootloaderPath == record.bootloaderPath))
            m_records.removeAt(i);
    }
    m_records.append(record);
    if (saveRecords(failure))
        return true;
    // Not on disk, not kept: what the program holds is what a restart would find.
    m_records = before;
    return false;
}

void FirmwareUpdate::dropRecord(const QString &keyboardPath)
{
    dropRecordsOf(QStringList {keyboardPath});
}

void FirmwareUpdate::dropRecordsOf(const QList<hidStructInfoAll> &presentKeyboards)
{
    QStringList paths;
    for (const hidStructInfoAll &keyboard : presentKeyboards) {
        const QString path = recordText(keyboard.hidPath, sizeof keyboard.hidPath);
        paths << path;
        const QString port = DevicePort::of(path);
        for (const FirmwareUpdateRecord &record : qAsConst(m_records)) {
            if (!port.isEmpty() && record.port == port
                && record.modelName() == recordText(keyboard.hidName, sizeof keyboard.hidName)
                && (record.connection() == 0) == (keyboard.connectType == 0))
                paths << record.keyboardPath();
        }
    }
    dropRecordsOf(paths);
}

void FirmwareUpdate::dropRecordsOf(const QStringList &keyboardPaths)
{
    const int before = m_records.size();
    for (int i = m_records.size() - 1; i >= 0; --i) {
        const QString path = m_records.at(i).keyboardPath();
        // The running update's keyboard is there until it leaves for its bootloader.
        if (keyboardPaths.contains(path) && !(isRunning() && path == m_keyboardPath))
            m_records.removeAt(i);
    }
    if (m_records.size() != before)
        saveRecords();
}

bool FirmwareUpdate::saveRecords(QString *failure)
{
    if (m_recordFile.isEmpty())
        return true;
    // What an unplugged bootloader said is over: its path does not come back.
    if (!m_servedModels.isEmpty()) {
        const QStringList present = bootloaderPaths();
        for (auto it = m_servedModels.begin(); it != m_servedModels.end();)
            it = present.contains(it.key()) ? std::next(it) : m_servedModels.erase(it);
    }
    QString why;
    if (FirmwareUpdateRecords::save(m_recordFile, m_records, &why, m_servedModels))
        return true;
    qCWarning(lcFirmware).noquote() << "The record of the unfinished firmware update could not be written:" << why;
    if (failure)
        *failure = why;
    return false;
}

QList<FirmwareUpdateRecord> FirmwareUpdate::waitingRecords() const
{
    const QHash<QString, int> certain = certainBootloaders();
    QList<FirmwareUpdateRecord> waiting;
    QList<FirmwareUpdateRecord> chip;
    for (int i = 0; i < m_records.size(); ++i) {
        const FirmwareUpdateRecord &record = m_records.at(i);
        if (certain.values().contains(i))
            waiting.append(record);
        else if (FirmwareImageCheck::imageKindOf(record.modelName()) == FirmwareImageCheck::ImageKind::ChipVendor
                 && !isRunningRecord(record) && !isKeyboardPresent(record.keyboardPath()))
            chip.append(record);
    }
    // The vendor's library does not say whose keyboard waits in its update mode: where
    // the keyboards in that mode cannot be listed, only the one chip record can be its.
    if (chip.size() == 1 && chipModePaths().isEmpty()
        && !(isRunning() && FirmwareImageCheck::imageKindOf(m_modelName) == FirmwareImageCheck::ImageKind::ChipVendor)
        && chipKeyboardWaits())
        waiting.append(chip.first());
    return waiting;
}

QString FirmwareUpdate::unknownBootloadersNotice() const
{
    // A record whose bootloader is not certainly there waits for it; the bootloaders
    // there are not known to be its (the user said no, or one said it serves another
    // model), and saying that no update left them there would be false.
    // Several in the chip's update mode are told apart by unplugging all but one.
    if (chipModePaths().size() > 1)
        return severalChipKeyboardsText();
    const QHash<QString, int> certain = certainBootloaders();
    const bool chipWaits = !chipModePaths().isEmpty();
    QStringList keyboards;
    for (int i = 0; i < m_records.size(); ++i) {
        const FirmwareUpdateRecord &record = m_records.at(i);
        const FirmwareImageCheck::ImageKind kind = FirmwareImageCheck::imageKindOf(record.modelName());
        if (certain.values().contains(i) || isRunningRecord(record)
            || !(kind == FirmwareImageCheck::ImageKind::Bootloader
                 || (chipWaits && kind == FirmwareImageCheck::ImageKind::ChipVendor)))
            continue;
        const QString name
            = record.modelName() + (record.connection() == 0 ? QStringLiteral(" (USB)") : QStringLiteral(" (2.4G)"));
        if (!keyboards.contains(name))
            keyboards << name;
    }
    return keyboards.isEmpty() ? unknownBootloaderText() : recordKeptText(keyboards.join(QStringLiteral(", ")));
}

QString FirmwareUpdate::inTheWayText(const QStringList &waiting) const
{
    // "Finish it" is advice only for a keyboard that an update of this program left in
    // its update mode: one that no record accounts for cannot be finished here, and
    // what can be done about it is said instead.
    const QStringList unknown = unknownBootloaders();
    const bool noneKnown = std::all_of(waiting.cbegin(), waiting.cend(),
                                       [&unknown](const QString &path) { return unknown.contains(path); });
    return !waiting.isEmpty() && noneKnown ? unknownBootloadersNotice() : otherKeyboardInUpdateModeText();
}

QStringList FirmwareUpdate::unknownBootloaders() const
{
    QStringList chip;
    const QStringList present = updateModePaths(&chip);
    const QHash<QString, int> certain = certainBootloaders(present, chip);
    QStringList unknown;
    // Several in the chip's update mode belong to no record until all but one are gone.
    if (chip.isEmpty())
        unknown << chipModePaths();
    for (const QString &path : present) {
        if (isRunning() && (path == m_bootloaderPath || !m_bootloadersBeforeRequest.contains(path)))
            continue;
        if (!certain.contains(path))
            unknown << path;
    }
    return unknown;
}
