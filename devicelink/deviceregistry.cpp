#include "devicelink/deviceregistry.h"

#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/devicefoldername.h"
#include "devicelink/linkreadywait.h"
#include "devicelink/mainhidinterface.h"
#include "devicelink/partiallayoutmark.h"
#include "sdk/deviceport.h"
#include "sdk/emulateddevicedir.h"
#include "sdk/tavrixhid.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// Copies a text field of one record into another, reading no further than either
// array, so a source text without its NUL cannot be overread.
template <std::size_t N, std::size_t M> void copyField(char (&destination)[N], const char (&source)[M])
{
    std::memset(destination, 0, N);
    const std::size_t length = strnlen(source, std::min(N - 1, M));
    std::memcpy(destination, source, length);
}

}  // namespace

DeviceRegistry::DeviceRegistry(QObject *parent) : QObject(parent)
{ }

DeviceRegistry::~DeviceRegistry()
{
    // Waits for keyboards end unrun: their work would meet a registry half gone.
    qDeleteAll(findChildren<LinkReadyWait *>(QString(), Qt::FindDirectChildrenOnly));
    // The links' I/O threads read the library's handle table; stop them before the
    // links (our children) and, at process exit, the table go away.
    closeAllLinks();
}

hidStructInfoAll DeviceRegistry::deviceRecord(const HidDeviceInfoStu &device, const FirmwareInfoStu &firmware,
                                              const HidInfoStu &model)
{
    // The model's fields as for a keyboard not plugged in, then what this device tells.
    hidStructInfoAll info = offlineRecord(model);
    copyField(info.hidPath, device.hidPath);
    copyField(info.hidName, device.modelName);
    copyField(info.firmwareVersion, firmware.text[FirmwareInfoStu::CurrentVersion]);
    copyField(info.firmwareIdPart0, firmware.text[FirmwareInfoStu::IdentityPart0]);
    copyField(info.firmwareIdPart1, firmware.text[FirmwareInfoStu::IdentityPart1]);
    copyField(info.firmwareIdPart3, firmware.text[FirmwareInfoStu::IdentityPart3]);
    info.connectType = device.connectType == 0 ? 0 : 1;
    info.onlineStatus = info.connectType == 0 ? 1 : 0;
    return info;
}

hidStructInfoAll DeviceRegistry::offlineRecord(const HidInfoStu &model)
{
    hidStructInfoAll info {};
    copyField(info.deviceKind, model.deviceKind);
    copyField(info.hidName, model.modelName);
    copyField(info.productName, model.productName);
    copyField(info.likeName, model.secondName);
    info.modelValue1 = model.modelValue1;
    info.modelValue2 = model.modelValue2;
    info.modelValue3 = model.modelValue3;
    info.modelValue4 = model.modelValue4;
    info.keyCount = model.keyCount;
    return info;
}

// A device path holds the file system's bytes (UTF-8); every entry is keyed by this
// one reading of it, as is every lookup by path elsewhere.
QString DeviceRegistry::pathOf(const hidStructInfoAll &info)
{
    return QString::fromUtf8(info.hidPath, int(strnlen(info.hidPath, sizeof info.hidPath)));
}

QMap<QString, hidStructInfoAll> DeviceRegistry::enumerate(QList<hidStructInfoAll> *ordered,
                                                          QList<hidStructInfoAll> *offline)
{
    std::vector<std::string> paths;
    CTavrixHid_GetHidInfoList(paths);
    std::map<std::string, HidInfoStu> models;
    CTavrixHid_GetHidInfoStuMapList(models);

    QMap<QString, hidStructInfoAll> found;
    std::map<std::string, HidInfoStu> remaining = models;
    for (const std::string &libraryPath : paths) {
        HidDeviceInfoStu device {};
        FirmwareInfoStu firmware {};
        if (!CTavrixHid_GetHidAndFirmwareInfoStu(libraryPath.c_str(), &device, &firmware))
            continue;
        const std::string modelName(device.modelName, strnlen(device.modelName, sizeof device.modelName));
        const auto model = models.find(modelName);
        if (model == models.end())
            continue;
        const hidStructInfoAll info = deviceRecord(device, firmware, model->second);
        const QString key = pathOf(info);
        if (key.isEmpty() || found.contains(key))
            continue;
        found.insert(key, info);
        if (ordered)
            ordered->append(info);
        remaining.erase(modelName);
    }
    if (offline) {
        for (const auto &model : remaining)
            offline->append(offlineRecord(model.second));
    }
    return found;
}

QList<hidStructInfoAll> DeviceRegistry::infos() const
{
    QList<hidStructInfoAll> records;
    records.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        records.append(entry.info);
    return records;
}

QMap<QString, hidStructInfoAll> DeviceRegistry::infoMap() const
{
    QMap<QString, hidStructInfoAll> records;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        records.insert(it.key(), it.value().info);
    return records;
}

QMap<QString, DDeviceKeyboardLink *> DeviceRegistry::links() const
{
    QMap<QString, DDeviceKeyboardLink *> made;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.value().link)
            made.insert(it.key(), it.value().link);
    }
    return made;
}

QMap<QString, int> DeviceRegistry::dongleStates() const
{
    QMap<QString, int> states;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.value().dongleState >= 0)
            states.insert(it.key(), it.value().dongleState);
    }
    return states;
}

int DeviceRegistry::dongleState(const QString &path, int none) const
{
    const auto it = m_entries.constFind(path);
    return it == m_entries.cend() || it.value().dongleState < 0 ? none : it.value().dongleState;
}

bool DeviceRegistry::isNewPlugAtSamePath(const QString &path) const
{
    const auto known = m_entries.constFind(path);
    return known != m_entries.cend() && !known.value().instance.isEmpty()
        && EmulatedDeviceDir::instanceOf(path) != known.value().instance;
}

void DeviceRegistry::addDevice(const hidStructInfoAll &info)
{
    const QString path = pathOf(info);
    if (path.isEmpty())
        return;
    Entry &entry = m_entries[path];
    entry.info = info;
    entry.instance = EmulatedDeviceDir::instanceOf(path);
    Q_EMIT devicesChanged();
}

void DeviceRegistry::setInfo(const QString &path, const hidStructInfoAll &info)
{
    setField(path, &Entry::info, info);
}

void DeviceRegistry::setDongleState(const QString &path, int state)
{
    setField(path, &Entry::dongleState, state);
}

void DeviceRegistry::setAsleep(const QString &path, bool asleep)
{
    setField(path, &Entry::asleep, asleep);
}

void DeviceRegistry::setPartialLayoutTold(const QString &path, bool told)
{
    setField(path, &Entry::partialLayoutTold, told);
}

void DeviceRegistry::clearDevices()
{
    Q_ASSERT(links().isEmpty());
    m_sleptPlace = SleptPlace();
    m_startUpPath.clear();
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    Q_EMIT devicesChanged();
}

void DeviceRegistry::removeDevice(const QString &path, bool closeThread)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    DDeviceKeyboardLink *link = it.value().link;
    m_entries.erase(it);
    if (m_sleptPlace.path == path)
        m_sleptPlace = SleptPlace();
    if (link) {
        if (closeThread) {
            closeLinkThread(link);
            // A receiver whose keyboard went absent keeps its I/O thread as the current one.
            if (m_currentHid == link->getHidInterface())
                m_currentHid = nullptr;
        }
        if (m_currentLink == link) {
            m_currentLink = nullptr;
            Q_EMIT currentDeviceChanged(nullptr);
        }
        // Its I/O thread was told to end; the link (and with it the thread object,
        // which waits for the thread) goes once the current event is done.
        link->deleteLater();
    }
    Q_EMIT devicesChanged();
}

DDeviceKeyboardLink *DeviceRegistry::openLink(const hidStructInfoAll &info,
                                              std::function<void(DDeviceKeyboardLink *)> settled)
{
    const QString path = pathOf(info);
    auto *link = new DDeviceKeyboardLink(this);
    if (!m_entries.contains(path))
        addDevice(info);
    Entry &entry = m_entries[path];
    entry.link = link;
    ++m_linkCount;
    entry.threadIndex = m_linkCount;
    Q_EMIT linkMade(link);
    link->openHid(m_linkCount, info);

    // Receiver reports count only once the keyboard told what it is, or its wait is over.
    m_settling.insert(link);
    const QPointer<DDeviceKeyboardLink> guard(link);
    const DDeviceKeyboardLink *key = link;
    LinkReadyWait::start(link, m_linkReadyWaitMs, this, [this, guard, key, path, settled] {
        m_settling.remove(key);
        if (guard) {
            guard->setWirelessFlag(true);
            Q_EMIT linkReady(guard);
            // Its serial number is known now, and with it what a cut Download left in it.
            if (guard && m_entries.value(path).link == guard)
                tellPartialLayout(path);
        }
        if (settled)
            settled(guard.data());
        // Each one asked before; one that a continuation asks for anew waits for the next.
        if (m_settling.isEmpty() && !m_afterLinksSettled.isEmpty()) {
            const QList<std::function<void()>> waiting = std::move(m_afterLinksSettled);
            m_afterLinksSettled.clear();
            for (const std::function<void()> &next : waiting)
                next();
        }
    });
    return link;
}

void DeviceRegistry::whenLinksSettled(std::function<void()> next)
{
    if (m_settling.isEmpty()) {
        next();
        return;
    }
    m_afterLinksSettled.append(std::move(next));
}

void DeviceRegistry::closeLinkThread(DDeviceKeyboardLink *link)
{
    MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
    if (!hid)
        return;
    hid->closeHid();
    hid->quit();
}

void DeviceRegistry::closeAllLinks()
{
    // Every link made here, also one its device's newer link replaced and one that waits
    // to be deleted: the program may end right after, and a thread still reading then
    // reads from what the ending process takes down.
    const QList<DDeviceKeyboardLink *> made
        = findChildren<DDeviceKeyboardLink *>(QString(), Qt::FindDirectChildrenOnly);
    for (DDeviceKeyboardLink *link : made) {
        closeLinkThread(link);
        if (MainHidInterFace *hid = link->getHidInterface())
            hid->wait();
    }
}

QString DeviceRegistry::currentPath() const
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (m_currentLink && it.value().link == m_currentLink)
            return it.key();
    }
    return QString();
}

QString DeviceRegistry::fallbackPath(const QMap<QString, hidStructInfoAll> *present) const
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        // A device that went in the same change is no fallback, though it is not handled yet.
        if (present && !present->contains(it.key()))
            continue;
        if (it.value().info.connectType == 0 || dongleState(it.key(), 1) == 0)
            return it.key();
    }
    return QString();
}

void DeviceRegistry::setCurrentDevice(DDeviceKeyboardLink *link)
{
    const bool changed = link != m_currentLink;
    m_currentLink = link;
    m_currentHid = link ? link->getHidInterface() : nullptr;
    if (changed)
        Q_EMIT currentDeviceChanged(link);
}

void DeviceRegistry::clearCurrentLink()
{
    if (!m_currentLink)
        return;
    m_currentLink = nullptr;
    Q_EMIT currentDeviceChanged(nullptr);
}

void DeviceRegistry::clearCurrentDevice()
{
    m_currentHid = nullptr;
    clearCurrentLink();
}

void DeviceRegistry::holdPlaceFor(const QString &path, const QString &profileFolder)
{
    m_heldPlace = HeldPlace {path, profileFolder};
}

bool DeviceRegistry::holdsPlace(const QString &path) const
{
    if (!isPlaceHeld() || path.isEmpty())
        return false;
    // Plugged in again it has a new path; its serial number names the same folder.
    return path == m_heldPlace.path
        || (!m_heldPlace.profileFolder.isEmpty() && profileFolderOf(path) == m_heldPlace.profileFolder);
}

void DeviceRegistry::switchTo(Choice why, const QString &path, int place, std::function<void()> done)
{
    // Only the keyboard the place is held for is let through (mayTakePlace): it is back.
    releasePlace();
    if (m_switcher) {
        m_switcher(why, path, place, std::move(done));
        return;
    }
    setCurrentDevice(link(path));
    if (done)
        done();
}

void DeviceRegistry::takeListing(const QList<hidStructInfoAll> &ordered)
{
    clearDevices();
    for (const hidStructInfoAll &info : ordered) {
        const QString path = pathOf(info);
        addDevice(info);
        if (info.connectType != 0)
            setDongleState(path, 1);
        else if (m_startUpPath.isEmpty())
            m_startUpPath = path;
    }
}

void DeviceRegistry::openAtStartUp(std::function<void()> done)
{
    if (m_entries.isEmpty()) {
        done();
        return;
    }
    // Every link is opened at once, in path order; the choice waits for all of them.
    const QList<hidStructInfoAll> records = infos();
    for (const hidStructInfoAll &info : records)
        openLink(info);
    whenLinksSettled([this, done] {
        if (m_startUpPath.isEmpty() || !link(m_startUpPath)) {
            done();
            return;
        }
        switchTo(Choice::StartUp, m_startUpPath, -1, done);
    });
}

hidStructInfoAll DeviceRegistry::arrivalRecord(const QString &path) const
{
    hidStructInfoAll record = m_hotPlug.fresh.value(path);
    // A receiver's keyboard counts as absent until the receiver reports it.
    record.onlineStatus = record.connectType == 0 ? 1 : 0;
    return record;
}

bool DeviceRegistry::opensOnArrival(const QString &path) const
{
    const auto it = m_entries.constFind(path);
    return it != m_entries.cend() && it.value().info.connectType == 0
        && (m_hotPlug.fresh.size() == 1 || !m_currentLink);
}

void DeviceRegistry::takeArrival(const QString &path, std::function<void()> done)
{
    const hidStructInfoAll record = arrivalRecord(path);
    addDevice(record);
    // A keyboard that is not made current needs no wait here.
    if (!opensOnArrival(path)) {
        openLink(record);
        done();
        return;
    }
    openLink(record, [this, path, done](DDeviceKeyboardLink *ready) {
        // The device may have gone, or come again with a link of its own, meanwhile; and
        // another one may have become current.
        if (ready && link(path) == ready && opensOnArrival(path) && mayTakePlace(path))
            switchTo(Choice::Arrival, path, -1, done);
        else
            done();
    });
}

bool DeviceRegistry::chooseFallback(const QMap<QString, hidStructInfoAll> *present, std::function<void()> done)
{
    const QString path = fallbackPath(present);
    if (path.isEmpty())
        return false;
    switchTo(Choice::Fallback, path, -1, std::move(done));
    return true;
}

void DeviceRegistry::keyboardAsleep(const QString &path, int place)
{
    if (!m_entries.contains(path))
        return;
    setAsleep(path, true);
    // What its memory holds is told again when it wakes.
    setPartialLayoutTold(path, false);
    if (m_currentLink && link(path) == m_currentLink)
        m_sleptPlace = {path, place};
}

void DeviceRegistry::keyboardAwake(const QString &path, std::function<void()> done)
{
    if (!m_entries.contains(path)) {
        done();
        return;
    }
    const bool woke = isAsleep(path);
    setAsleep(path, false);
    // The keyboard that slept while current is returned to though another one took its
    // place meanwhile; the user's own choice since then stands.
    const bool returnTo = woke && path == m_sleptPlace.path;
    if ((!m_currentLink || returnTo) && dongleState(path, 0) == 0 && link(path) && mayTakePlace(path)) {
        const int place = returnTo ? m_sleptPlace.place : -1;
        m_sleptPlace = SleptPlace();
        switchTo(Choice::Wake, path, place, [this, path, done] {
            tellPartialLayout(path);
            done();
        });
        return;
    }
    tellPartialLayout(path);
    done();
}

QString DeviceRegistry::profileFolderOf(const QString &path) const
{
    const auto entry = m_entries.constFind(path);
    const DDeviceKeyboardLink *known = entry == m_entries.cend() ? nullptr : entry.value().link;
    if (!known || m_profileRoot.isEmpty())
        return QString();
    const QString serial = known->getCurrentSN();
    if (!DeviceFolderName::isValidSerial(serial))
        return QString();
    if (entry.value().profileSerial == serial && !entry.value().profileFolder.isEmpty())
        return entry.value().profileFolder;
    const hidStructInfoAll &record = entry.value().info;
    const QString model = DeviceFolderName::safeModelName(
        QString::fromLatin1(record.hidName, int(strnlen(record.hidName, sizeof record.hidName))));
    if (model.isEmpty())
        return QString();
    const QString modelFolder = m_profileRoot + QLatin1Char('/') + model;
    QString folder = modelFolder + QLatin1Char('/') + serial;

    // Without a port (a bare device node) the path stands in: apart while both are there.
    const auto portOf = [](const QString &devicePath) {
        const QString port = DevicePort::of(devicePath);
        return port.isEmpty() ? devicePath : port;
    };
    const QString port = portOf(path);
    // The base folder goes to a twin that holds it already, else to the twin in the first
    // port; while a keyboard of the model does not know its serial yet, nothing is fixed.
    bool held = false;
    bool settled = true;
    const auto heldByAnother = [this, &path](const QString &candidate) {
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            if (it.key() != path && it.value().profileFolder == candidate)
                return true;
        }
        return false;
    };
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.key() == path || !it.value().link
            || qstrncmp(it.value().info.hidName, record.hidName, sizeof record.hidName) != 0)
            continue;
        const QString otherSerial = it.value().link->getCurrentSN();
        if (!DeviceFolderName::isValidSerial(otherSerial)) {
            settled = false;
            continue;
        }
        if (otherSerial != serial)
            continue;
        if (it.value().profileFolder == folder || (it.value().profileFolder.isEmpty() && portOf(it.key()) < port))
            held = true;
    }
    // A port that held a twin before keeps its folder, with or without the other one.
    const QByteArray portHash = QCryptographicHash::hash(port.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    const QString portFolder = folder + QStringLiteral("-port") + QString::fromLatin1(portHash);
    if (held || QFileInfo(portFolder).isDir())
        folder = portFolder;
    const QString portKey = model + QLatin1Char('\n') + port;
    if (!QFileInfo::exists(folder)) {
        const QString earlier = m_newFolderOfPort.value(portKey);
        if (!earlier.isEmpty() && earlier != folder && !heldByAnother(earlier))
            folder = earlier;
        else if (settled)
            m_newFolderOfPort.insert(portKey, folder);
    }
    if (settled) {
        entry.value().profileFolder = folder;
        entry.value().profileSerial = serial;
    }
    return folder;
}

bool DeviceRegistry::hasPartialLayout(const QString &path) const
{
    return PartialLayoutMark::isSet(profileFolderOf(path));
}

void DeviceRegistry::recordDownloadEnd(const QString &profileFolder, bool completed, bool wroteKeyboard)
{
    if (profileFolder.isEmpty())
        return;
    if (completed)
        PartialLayoutMark::set(profileFolder, false);
    else if (wroteKeyboard && !PartialLayoutMark::isSet(profileFolder))
        PartialLayoutMark::set(profileFolder, true);  // put down before the first packet; gone since
}

void DeviceRegistry::tellPartialLayout(const QString &path)
{
    if (!m_entries.contains(path) || wasPartialLayoutTold(path) || !hasPartialLayout(path))
        return;
    setPartialLayoutTold(path, true);
    Q_EMIT partialLayoutFound(path);
}

void DeviceRegistry::setBusy(BusyReason reason, bool on)
{
    const bool was = isBusy();
    if (on)
        m_busy |= reason;
    else
        m_busy &= ~reason;
    if (was != isBusy())
        Q_EMIT busyChanged(isBusy());
}

void DeviceRegistry::runHotPlug(int changeType)
{
    Q_ASSERT(!isBusy());
    setBusy(HotPlug, true);
    m_hotPlug = HotPlugRun();
    m_hotPlug.fresh = enumerate();
    m_hotPlug.changeType = changeType;
    m_hotPlug.preferred = changeType;
    continueHotPlug();
}

void DeviceRegistry::continueHotPlug()
{
    QString path;
    const HotPlugStep step = nextHotPlugStep(&path);
    if (step == HotPlugStep::None || m_hotPlug.round >= kMaxChangesPerNotice) {
        // The notice is over once every link it made knows its keyboard.
        whenLinksSettled([this] { endHotPlug(); });
        return;
    }
    ++m_hotPlug.round;
    m_hotPlug.changed = true;
    m_hotPlug.preferred = 0;
    // Each further change is an event of its own, so a burst of keyboards never holds
    // the GUI thread for all of them at once; the last one ends the notice at once.
    auto done = [this] {
        if (hotPlugHasMore())
            QTimer::singleShot(0, this, &DeviceRegistry::continueHotPlug);
        else
            continueHotPlug();
    };
    // Without a handler the entries follow the listing and nothing else happens.
    if (step == HotPlugStep::Removal) {
        m_hotPlug.removed = true;
        if (m_hotPlugHandlers.removal) {
            m_hotPlugHandlers.removal(path, done);
            return;
        }
        removeDevice(path);
    } else {
        if (m_hotPlugHandlers.arrival) {
            m_hotPlugHandlers.arrival(path, done);
            return;
        }
        addDevice(m_hotPlug.fresh.value(path));
    }
    done();
}

void DeviceRegistry::endHotPlug()
{
    const HotPlugRun run = m_hotPlug;
    if (m_hotPlugHandlers.settled)
        m_hotPlugHandlers.settled(run);
    m_hotPlug = HotPlugRun();
    setBusy(HotPlug, false);
    scheduleDeferredWork();
    Q_EMIT hotPlugFinished(run.changed);
}

DeviceRegistry::HotPlugStep DeviceRegistry::nextHotPlugStep(QString *path) const
{
    return stepBetween(m_entries, m_hotPlug.fresh, m_hotPlug.preferred, path);
}

DeviceRegistry::HotPlugStep DeviceRegistry::stepBetween(const QMap<QString, Entry> &entries,
                                                        const QMap<QString, hidStructInfoAll> &listed, int preferred,
                                                        QString *path)
{
    QString newPath;
    for (auto it = listed.cbegin(); it != listed.cend() && newPath.isEmpty(); ++it) {
        if (!entries.contains(it.key()))
            newPath = it.key();
    }
    QString oldPath;
    for (auto it = entries.cbegin(); it != entries.cend() && oldPath.isEmpty(); ++it) {
        const QByteArray &instance = it.value().instance;
        const bool replugged = !instance.isEmpty() && EmulatedDeviceDir::instanceOf(it.key()) != instance;
        if (!listed.contains(it.key()) || replugged)
            oldPath = it.key();
    }
    // A device plugged again into the port of one that went: the old one goes first.
    const QString newPort = DevicePort::of(newPath);
    const bool intoSamePort = !newPort.isEmpty() && DevicePort::of(oldPath) == newPort;
    if (!oldPath.isEmpty() && (preferred == kChangeRemoval || newPath.isEmpty() || intoSamePort)) {
        *path = oldPath;
        return HotPlugStep::Removal;
    }
    *path = newPath;
    return newPath.isEmpty() ? HotPlugStep::None : HotPlugStep::Arrival;
}

bool DeviceRegistry::hotPlugHasMore() const
{
    QString next;
    return nextHotPlugStep(&next) != HotPlugStep::None && m_hotPlug.round < kMaxChangesPerNotice;
}

void DeviceRegistry::deferDongleReport(int is24GValid, const QString &path, const QString &name)
{
    m_deferredDongleReports.append({is24GValid, path, name});
}

void DeviceRegistry::scheduleDeferredWork()
{
    if (m_deferredScheduled || (!m_hotPlugPending && m_deferredDongleReports.isEmpty()))
        return;
    m_deferredScheduled = true;
    QTimer::singleShot(0, this, &DeviceRegistry::runDeferredWork);
}

void DeviceRegistry::runDeferredWork()
{
    m_deferredScheduled = false;
    if (isBusy())
        return;  // the busy section schedules this again when it ends
    while (!m_deferredDongleReports.isEmpty() && !isBusy()) {
        const DongleReport report = m_deferredDongleReports.takeFirst();
        Q_EMIT deferredDongleReport(report.is24GValid, report.path, report.name);
    }
    if (m_hotPlugPending && !isBusy()) {
        m_hotPlugPending = false;
        // The change that came in meanwhile: enumerate until nothing differs.
        Q_EMIT deferredHotPlug();
    }
    scheduleDeferredWork();
}
