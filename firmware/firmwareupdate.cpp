#include "firmware/firmwareupdate.h"

#include "devicelink/deviceoperations.h"
#include "firmware/firmwareimagecheck.h"
#include "model/logcategories.h"
#include "platform/crashdump.h"
#include "platform/runtempdir.h"
#include "sdk/deviceport.h"
#include "sdk/tavrixfirmware.h"
#include "sdk/tavrixhid.h"

#include <QAtomicPointer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

QList<FirmwareUpdateRecord> FirmwareUpdateRecords::load(const QString &file)
{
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
    }
    return records;
}

bool FirmwareUpdateRecords::save(const QString &file, const QList<FirmwareUpdateRecord> &records)
{
    if (records.isEmpty())
        return !QFileInfo::exists(file) || QFile::remove(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << kRecordsMagic << kRecordsVersion << qint32(records.size());
    for (const FirmwareUpdateRecord &record : records) {
        stream << QByteArray(reinterpret_cast<const char *>(&record.device), int(sizeof record.device)) << record.image
               << record.bootloaderPath;
    }
    return stream.status() == QDataStream::Ok && out.commit();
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
    m_records = FirmwareUpdateRecords::load(file);
}

QStringList FirmwareUpdate::bootloaderPaths()
{
    std::vector<std::string> found;
    CTavrixHid_GetBootloaderPathList(found);
    QStringList paths;
    for (const std::string &path : found)
        paths << QString::fromStdString(path);
    return paths;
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
    // One update at a time (one may still flash for a dialog closed earlier).
    if (m_stage != Stage::Idle)
        return Start::Busy;
    const QString path = recordText(device.hidPath, sizeof device.hidPath);
    const QString model = recordText(device.hidName, sizeof device.hidName);
    const FirmwareImageCheck::ImageKind kind = FirmwareImageCheck::imageKindOf(model);
    if (kind == FirmwareImageCheck::ImageKind::None)
        return Start::Ignored;
    m_device = device;
    m_keyboardPath = path;
    m_modelName = model;
    m_connection = device.connectType;
    // The update's own copy: a later check changes nothing of what it writes.
    m_image = image;
    m_image.detach();
    m_retries = 0;
    m_percent = 0;
    m_seenBootloader.clear();

    if (kind == FirmwareImageCheck::ImageKind::ChipVendor) {
        if (!m_chip.isLoaded() || m_image.isEmpty())
            return Start::NoImage;
        // The keyboard needs a moment to show up in its update mode; the event
        // loop keeps running meanwhile.
        m_stage = Stage::WaitingForChipDrive;
        holdQuits();
        waitTimer()->start(m_bounds.chipScanDelayMs);
        return Start::Started;
    }

    // Nothing checked to flash: refuse before the bootloader is touched.
    if (m_image.isEmpty())
        return Start::NoImage;
    if (m_requestedKeyboardPath != path)
        aboutToRequestUpdateMode(path);
    m_requestedKeyboardPath.clear();
    m_bootloaderPath.clear();
    if (!isKeyboardPresent(path)) {
        // Not there as a keyboard: only the bootloader it went into after its own
        // request (an update that failed, or one left unfinished before a restart) is
        // certainly this keyboard's.
        QString own = knownBootloaderOf(path);
        if (!own.isEmpty() && !m_bootloadersBeforeRequest.contains(own)) {
            // Plugged again, the bootloader has a new path in the same port: the one
            // there now in that port, when only one is.
            const QString port = DevicePort::of(own);
            QStringList samePort;
            for (const QString &each : qAsConst(m_bootloadersBeforeRequest)) {
                if (!port.isEmpty() && DevicePort::of(each) == port)
                    samePort.append(each);
            }
            own = samePort.size() == 1 ? samePort.first() : QString();
        }
        if (own.isEmpty()) {
            if (reason)
                *reason = m_bootloadersBeforeRequest.isEmpty() ? QObject::tr("Reconnect the keyboard")
                                                               : otherKeyboardInUpdateModeText();
            return Start::Refused;
        }
        m_bootloaderPath = own;
        keepRecord();
        m_attemptRunning.storeRelease(1);
        startBootloaderAttempt();
        return Start::Started;
    }
    // From here on the keyboard may be on its way into its update mode: what it
    // takes to finish the update is kept until it was flashed.
    keepRecord();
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
        retry();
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
    if (findRequestedBootloader(&path) == BootloaderMatch::One)
        m_seenBootloader = path;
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
    if (arrived.size() > 1)
        return BootloaderMatch::Several;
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
    keepRecord();
    return true;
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
        retry();
        return;
    }
    m_stage = Stage::Flashing;
    const QString name
        = m_modelName + (m_connection == 0 ? QString() : QStringLiteral("_Dongle")) + QStringLiteral(".bin");
    const int isDongle = m_connection == 0 ? 0 : 1;
    // The worker gets its own copies: nothing on this thread touches what it reads.
    const QByteArray image = m_image;
    startWorker(QThread::create([this, handle, name, isDongle, image] {
        CrashDump::prepareThisThread();
        int result = TavrixFirmwareNoImage;
        {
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
            this, [this, result] { onBootloaderAttemptEnded(result); }, Qt::QueuedConnection);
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

void FirmwareUpdate::onBootloaderAttemptEnded(int result)
{
    if (m_stage != Stage::Flashing)
        return;
    if (result == TavrixFirmwareOk) {
        finish(true);
        return;
    }
    retry();
}

void FirmwareUpdate::retry()
{
    // The retries run with or without the dialog: each one may still bring the
    // keyboard out of its bootloader.
    if (m_retries < kMaxRetries) {
        ++m_retries;
        startBootloaderAttempt();
        return;
    }
    finish(false);
}

void FirmwareUpdate::scanChipDrive()
{
    // The library flashes the image it loaded last, which a check may have left as
    // another keyboard's: this update's own image is loaded again, and no check
    // loads one until the update ended.
    if (m_chip.loadUfwData(reinterpret_cast<const unsigned char *>(m_image.constData()), m_image.size()) != 0) {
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
        // An error on one drive ends the scan; so does no keyboard on any.
        qCDebug(lcFirmware).noquote() << QStringLiteral("JL m_queryDevicePidVid()  csErrorText:")
                + ChipUpgradeLibrary::errorText(result, false);
        finish(false);
        return;
    }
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
    waitTimer()->stop();
    m_stage = Stage::Idle;
    m_attemptRunning.storeRelease(0);
    // A flashed keyboard leaves its bootloader; its update is over for good.
    if (succeeded)
        dropRecord(m_keyboardPath);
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
    QMetaObject::invokeMethod(
        this,
        [this, total, done] {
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

QString FirmwareUpdate::knownBootloaderOf(const QString &keyboardPath) const
{
    for (const FirmwareUpdateRecord &record : m_records) {
        if (record.keyboardPath() == keyboardPath)
            return record.bootloaderPath;
    }
    return QString();
}

QByteArray FirmwareUpdate::recordedImage(const QString &keyboardPath) const
{
    for (const FirmwareUpdateRecord &record : m_records) {
        if (record.keyboardPath() == keyboardPath)
            return record.image;
    }
    return QByteArray();
}

void FirmwareUpdate::keepRecord()
{
    // Chip keyboards are found by the vendor's library on their own; only a
    // bootloader needs to be told from another keyboard's.
    if (FirmwareImageCheck::imageKindOf(m_modelName) != FirmwareImageCheck::ImageKind::Bootloader)
        return;
    FirmwareUpdateRecord record;
    record.device = m_device;
    record.image = m_image;
    record.bootloaderPath = m_bootloaderPath;
    // A bootloader belongs to one keyboard: an older record that named it is over.
    for (int i = m_records.size() - 1; i >= 0; --i) {
        const FirmwareUpdateRecord &other = m_records.at(i);
        if (other.keyboardPath() == m_keyboardPath
            || (!record.bootloaderPath.isEmpty() && other.bootloaderPath == record.bootloaderPath))
            m_records.removeAt(i);
    }
    m_records.append(record);
    saveRecords();
}

void FirmwareUpdate::dropRecord(const QString &keyboardPath)
{
    dropRecordsOf(QStringList {keyboardPath});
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

void FirmwareUpdate::saveRecords()
{
    if (m_recordFile.isEmpty())
        return;
    if (!FirmwareUpdateRecords::save(m_recordFile, m_records))
        qCWarning(lcFirmware) << "The record of the unfinished firmware update could not be written:" << m_recordFile;
}

QList<FirmwareUpdateRecord> FirmwareUpdate::waitingRecords() const
{
    const QStringList present = bootloaderPaths();
    QList<FirmwareUpdateRecord> waiting;
    for (const FirmwareUpdateRecord &record : m_records) {
        if (isRunning() && record.keyboardPath() == m_keyboardPath)
            continue;
        if (!record.bootloaderPath.isEmpty() && present.contains(record.bootloaderPath))
            waiting.append(record);
    }
    return waiting;
}

QStringList FirmwareUpdate::unknownBootloaders() const
{
    QStringList unknown;
    for (const QString &path : bootloaderPaths()) {
        if (isRunning() && (path == m_bootloaderPath || !m_bootloadersBeforeRequest.contains(path)))
            continue;
        const bool recorded = std::any_of(m_records.begin(), m_records.end(),
                                          [&path](const FirmwareUpdateRecord &r) { return r.bootloaderPath == path; });
        if (!recorded)
            unknown << path;
    }
    return unknown;
}
