/*
 * Keeps one keyboard link. It opens the HID interface on its own thread, queues commands through a
 * DDeviceHidCmdSend, and turns the reports that come back into stored facts, profile writes and
 * signals. After startLink the serial number is asked for again with growing waits. The first
 * serial reply, with an unusable serial replaced by a written UUID, starts the light and magnetic
 * queries, and each light-mode list reply asks for the next item in the chain. Incoming reports
 * are dispatched by their code byte through a static handler table. Profile writes and some
 * signals go through an UnaskedReportPacer, so a burst of unasked reports ends in one action with
 * the latest values.
 */
#include "devicelink/ddevicekeyboardlink.h"
#include "model/logcategories.h"

#include "devicelink/ddevicehidcmdsend.h"
#include "devicelink/devicefoldername.h"
#include "devicelink/inputreportlength.h"
#include "devicelink/keyboardwideprofile.h"
#include "devicelink/lightmodes.h"
#include "devicelink/mainhidinterface.h"
#include "devicelink/unaskedreportpacer.h"
#include "platform/applauncher.h"
#include "platform/pastebackend.h"
#include "sdk/devicecatalogue.h"
#include "sdk/tavrixxml.h"

#include <QTimer>

namespace {

// The serial reply holds up to 32 Latin-1 bytes from byte 6, the same span that buildWriteSN
// fills.
constexpr int kSerialOffset = 6;
constexpr int kSerialBytes = 32;
constexpr int kTextReplyField = 4;  // the fifth comma-separated field of reply 0x0D
// This mode number is recorded for target 0 when the keyboard reports a custom light slot.
constexpr int kCustomLightMode = 10;

// One retry setting is shared by every link. startLink copies it, so setSerialRetry affects only
// links that start afterwards.
DDeviceKeyboardLink::SerialRetry &defaultSerialRetry()
{
    static DDeviceKeyboardLink::SerialRetry retry;
    return retry;
}

uint8_t replyByte(HidReply reply)
{
    return static_cast<uint8_t>(reply);
}

// Bytes from..to-1 up to the first 0 byte, as Latin-1.
QString latin1Text(const HidReport &r, int from, int to)
{
    // mid clips at the end of the report, and with no zero byte the whole span is kept. For
    // example, the bytes 'A','B',0,'C' give "AB".
    QByteArray bytes = r.mid(from, to - from);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes);
}

// Bytes 6..17 of a light configuration reply as the record of a target.
colorInfoData lightRecord(int target, const HidReport &r)
{
    colorInfoData c;
    c.lightTarget = target;
    c.lightMode = r[6];
    // Levels are stored one higher than reported, so a reported 0 becomes level 1.
    c.brightness = r[7] + 1;
    c.speed = r[8] + 1;
    c.topColorR = r[9];
    c.topColorG = r[10];
    c.topColorB = r[11];
    c.bottomColorR = r[12];
    c.bottomColorG = r[13];
    c.bottomColorB = r[14];
    c.direction = r[15];
    c.fullColor = r[16];
    c.extParam1 = r[17];
    c.extParam2 = 0;
    return c;
}

// Makes a light configuration the keyboard reported fit the ranges a record may
// hold, given the target's capabilities as far as they are known yet: levels from
// 1 to the level count (a count of 0 reads as one level), direction 0..7, the
// full-colour flag 0 or 1. False for a mode no such target has (a garbled reply),
// which is then not taken at all.
bool fitReportedLight(colorInfoData *c, const LightTypeListInfo &types)
{
    const bool known = c->lightTarget == 0 ? LightModes::keyboardMode(c->lightMode) != nullptr
                                           : LightModes::sideMode(c->lightMode) != nullptr;
    // Once the type list is known, the mode must also be in it. An empty list accepts any mode
    // that LightModes knows for the target.
    if (!known || (!types.lightTypeList.isEmpty() && !types.lightTypeList.contains(c->lightMode)))
        return false;
    const bool capsKnown = !types.lightTypeList.isEmpty() || types.brightnessMax > 0 || types.speedMax > 0;
    // Example: a brightness byte of 4 is stored as 5, and with brightnessMax 3 it is cut to 3.
    // Before any capability is known, levels are left as reported.
    if (capsKnown) {
        c->brightness = qBound(1, c->brightness, qMax(1, types.brightnessMax));
        c->speed = qBound(1, c->speed, qMax(1, types.speedMax));
    }
    c->direction = qBound(0, c->direction, int(LightModes::DirAnticlockwise));
    c->fullColor = c->fullColor ? 1 : 0;
    c->extParam2 = 0;
    return true;
}

}  // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(QObject *parent)
    : QObject(parent)
    , m_paste(PasteBackend::system())
    , m_launcher(AppLaunchBackend::system())
    , m_pacer(new UnaskedReportPacer(this))
{
    // The timer is single-shot, and askSerialAgain rearms it while tries remain.
    m_serialRetryTimer = new QTimer(this);
    m_serialRetryTimer->setSingleShot(true);
    connect(m_serialRetryTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::askSerialAgain);
}

void DDeviceKeyboardLink::setSerialRetry(const SerialRetry &retry)
{
    defaultSerialRetry() = retry;
}

DDeviceKeyboardLink::SerialRetry DDeviceKeyboardLink::serialRetry()
{
    return defaultSerialRetry();
}

void DDeviceKeyboardLink::setUnaskedApplyIntervalMs(int ms)
{
    m_pacer->setIntervalMs(ms);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // The sender is deleted first, so no more commands can be queued onto the interface that is
    // being closed.
    delete m_cmdSend;
    if (m_hid) {
        m_hid->closeHid();
        delete m_hid;  // waits for its thread: it sends nothing more
    }
}

bool DDeviceKeyboardLink::openHid(int threadIndex, hidStructInfoAll info)
{
    // A second call opens nothing and keeps the first info. It only reports whether the link
    // already started.
    if (m_hid)
        return m_cmdSend != nullptr;
    m_info = info;
    m_hidName = QString::fromUtf8(m_info.hidName, int(tavrixTextLength(m_info.hidName)));
    m_hid = new MainHidInterFace(threadIndex, m_hidName);
    connect(m_hid, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(m_hid, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hid, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    // Device loss is signalled once per link, and isDeviceLost reports it from then on.
    connect(m_hid, &MainHidInterFace::sigDeviceLost, this, [this] {
        if (m_deviceLost)
            return;
        m_deviceLost = true;
        Q_EMIT sigDeviceLost();
    });
    return startLink();
}

bool DDeviceKeyboardLink::isDeviceLost() const
{
    // The link also counts as lost when the interface exists but its open failed for a reason
    // other than denial.
    return m_deviceLost || (m_hid && !m_cmdSend && !m_hid->isOpenDenied());
}

bool DDeviceKeyboardLink::retryOpen()
{
    // Only an interface whose open failed is tried again. A started link just returns true, and no
    // interface returns false.
    if (!m_hid || m_cmdSend)
        return m_cmdSend != nullptr;
    return startLink();
}

bool DDeviceKeyboardLink::isOpenDenied() const
{
    return m_hid && !m_cmdSend && m_hid->isOpenDenied();
}

bool DDeviceKeyboardLink::startLink()
{
    // A non-zero result is failure. m_cmdSend then stays null, so retryOpen can try again and
    // isDeviceLost and isOpenDenied can tell the two failures apart.
    if (m_hid->openHid(devicePath()) != 0) {
        qCDebug(lcDevice) << "Open the device-failed";
        return false;
    }
    m_hid->start(QThread::InheritPriority);
    m_cmdSend = new DDeviceHidCmdSend();
    m_cmdSend->setHidInterface(m_hid);
    // The open sent the first query; a keyboard silent at start is asked again.
    m_serialRetry = defaultSerialRetry();
    m_serialAsked = 0;
    // A negative first wait is treated as 0, so the first retry fires at once.
    m_serialRetryTimer->start(qMax(0, m_serialRetry.firstMs));
    return true;
}

QString DDeviceKeyboardLink::devicePath() const
{
    return QString::fromUtf8(m_info.hidPath, int(tavrixTextLength(m_info.hidPath)));
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{ }

// ---- forwarders -------------------------------------------------------------------------

void DDeviceKeyboardLink::resetKeyboard()
{
    if (m_cmdSend)
        m_cmdSend->resetKeyboard();
}

void DDeviceKeyboardLink::checkSleepTime()
{
    if (m_cmdSend)
        m_cmdSend->checkSleepTime();
}

void DDeviceKeyboardLink::setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    if (m_cmdSend)
        m_cmdSend->setSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
}

void DDeviceKeyboardLink::lockWinKey(int feature1, int feature2, int feature3, int feature4)
{
    if (m_cmdSend)
        m_cmdSend->lockWin(feature1, feature2, feature3, feature4);
}

void DDeviceKeyboardLink::requeryLightConfig()
{
    if (m_cmdSend) {
        m_cmdSend->inquireKeyboardLightConfig();
        m_cmdSend->inquireSideLightConfig();
        m_cmdSend->checkLayoutSupportCustom();
    }
    // Set even when there is no sender. From then on, light configuration replies are saved to the
    // profile and announced.
    m_lightInfoKnown = true;
}

// ---- start-up query chain ---------------------------------------------------------------

void DDeviceKeyboardLink::onHidSNDataArrived(const QByteArray &data, QString strHidName)
{
    Q_UNUSED(strHidName)
    if (data.size() >= HidReport::Size)
        handleSerialNumber(HidReport::fromByteArray(data));
}

void DDeviceKeyboardLink::askSerialAgain()
{
    // Stops when there is no sender, when a reply has already been handled, or when the tries are
    // spent.
    if (!m_cmdSend || m_serialHandled || m_serialAsked >= m_serialRetry.times)
        return;
    ++m_serialAsked;
    qCDebug(lcDevice) << "No serial number from" << m_hidName << "yet: asking again, time" << m_serialAsked;
    m_cmdSend->querySerialNumber();
    // Each wait twice the one before, up to the longest.
    qint64 wait = qMax(1, m_serialRetry.firstMs);
    for (int i = 0; i < m_serialAsked && wait < m_serialRetry.maxMs; ++i)
        wait *= 2;
    // Example with firstMs 500, maxMs 4000 and times 3: the first ask waits 1000 ms and the second
    // 2000 ms. The third arms no timer, and with more tries the wait is capped at 4000.
    if (m_serialAsked < m_serialRetry.times)
        m_serialRetryTimer->start(int(qMin<qint64>(wait, m_serialRetry.maxMs)));
}

void DDeviceKeyboardLink::setSerialNumber(const QString &serial)
{
    // The serial is stored even when invalid, and the retries stop either way. Only a valid serial
    // emits sigSerialNumberKnown.
    m_serialNumber = serial;
    m_serialRetryTimer->stop();
    if (DeviceFolderName::isValidSerial(m_serialNumber))
        Q_EMIT sigSerialNumberKnown();
}

void DDeviceKeyboardLink::handleSerialNumber(const HidReport &report)
{
    const QString reported = latin1Text(report, kSerialOffset, kSerialOffset + kSerialBytes);
    if (!m_writtenSerial.isEmpty()) {
        // The answer to the query after a write: the new number counts only once the
        // keyboard holds it, or its profiles would move to a new folder at every start.
        if (reported == m_writtenSerial) {
            setSerialNumber(reported);
        } else {
            // A keyboard without writable serial memory: its folder is named from what it
            // reported first, which it reports the same at every start.
            qCDebug(lcDevice) << "The keyboard kept its old serial number after a new one was written";
            setSerialNumber(DeviceFolderName::serialFromReport(m_hidName, m_unusableSerial));
        }
        m_writtenSerial.clear();
        return;
    }
    // Outside a pending write, only the first reply counts. Later ones, such as answers to retries
    // already queued, are ignored.
    if (m_serialHandled)
        return;
    m_serialHandled = true;
    m_serialRetryTimer->stop();
    if (DeviceFolderName::isValidSerial(reported)) {
        setSerialNumber(reported);
    } else if (m_cmdSend) {
        // The serial number names the keyboard's profile folder: one that is missing, short
        // or cannot name a folder safely is replaced by a new one, asked back at once.
        bool queued = false;
        const QString fresh = m_cmdSend->writeSN(QString(), &queued);
        // If the write cannot be queued, the serial stays empty and no signal is sent, but the
        // start queries below still go out.
        if (queued) {
            m_writtenSerial = fresh;
            m_unusableSerial = reported;
            m_cmdSend->querySerialNumber();
        }
    }
    // This is reached once per link, on the first handled reply. The answer to a write returns
    // above, so the start queries are never queued twice.
    queueStartQueries();
}

bool DDeviceKeyboardLink::isMagneticModel() const
{
    // A name that the catalogue does not list counts as not magnetic, so its magnetic queries are
    // never sent.
    const CatalogueModel *model = DeviceCatalogue::instance().findModel(m_hidName);
    return model && model->magnetic;
}

void DDeviceKeyboardLink::queueStartQueries()
{
    if (!m_cmdSend)
        return;
    m_cmdSend->inquireKeyboardLightConfig();
    m_cmdSend->inquireSideLightConfig();
    // Only the keyboard light-mode list is asked for here. Its reply asks for the side list, and
    // that reply asks for the custom key bitmap.
    m_cmdSend->inquireLightMode();
    if (isMagneticModel()) {
        m_cmdSend->queryTravelLevel();
        m_cmdSend->queryAntiShake();
        m_cmdSend->queryRateOfReturn();
    }
}

// ---- dispatcher -------------------------------------------------------------------------

const QHash<uint8_t, DDeviceKeyboardLink::Handler> &DDeviceKeyboardLink::handlers()
{
    // Built once on first use and keyed by the report's code byte. Codes with no entry are dropped
    // without effect.
    static const QHash<uint8_t, Handler> table = {
        {replyByte(HidReply::DeviceStatus), &DDeviceKeyboardLink::parseDeviceStatus},
        {replyByte(HidReply::KeyboardSettingsAck), &DDeviceKeyboardLink::parseKeyboardSettings},
        {replyByte(HidReply::SixKeyReport), &DDeviceKeyboardLink::parseSixKeyReport},
        {replyByte(HidReply::FullKeyReport), &DDeviceKeyboardLink::parseFullKeyReport},
        {replyByte(HidReply::LightTypeList), &DDeviceKeyboardLink::parseLightTypeList},
        {replyByte(HidReply::SideLightTypeList), &DDeviceKeyboardLink::parseSideLightTypeList},
        {replyByte(HidReply::KeyboardLightConfig), &DDeviceKeyboardLink::parseKeyboardLightConfig},
        {replyByte(HidReply::SideLightConfig), &DDeviceKeyboardLink::parseSideLightConfig},
        {replyByte(HidReply::MouseLightIndex), &DDeviceKeyboardLink::parseMouseLightIndex},
        {replyByte(HidReply::CustomKeyBitmap), &DDeviceKeyboardLink::parseCustomKeyBitmap},
        {replyByte(HidReply::OnboardAck), &DDeviceKeyboardLink::parseOnboardAck},
        {replyByte(HidReply::OnboardMacroReply), &DDeviceKeyboardLink::parseOnboardMacroReply},
        {0x0D, &DDeviceKeyboardLink::parseTextReply},
        {0x0B, &DDeviceKeyboardLink::parseReceiverNumber},
        {replyByte(HidReply::HostKeyFunction), &DDeviceKeyboardLink::parseHostKeyFunction},
        {replyByte(HidReply::MagneticReply), &DDeviceKeyboardLink::parseMagneticReply},
    };
    return table;
}

void DDeviceKeyboardLink::onHidDataArrived(const QByteArray &data, int length, int threadIndex)
{
    Q_UNUSED(threadIndex)
    // Always a whole report; length says how much of it the device sent.
    if (data.size() < HidReport::Size)
        return;
    const HidReport report = HidReport::fromByteArray(data);
    // A report whose length does not cover the fields its code needs is dropped before any state
    // changes.
    if (!InputReportLength::holdsItsFields(report.data(), length))
        return;
    // The first word of a keyboard that was silent so far: it listens now, so its serial
    // number is asked for at once, and the waits start again from the shortest.
    if (!m_heardFromKeyboard) {
        m_heardFromKeyboard = true;
        if (isAwaitingSerial()) {
            m_serialRetryTimer->stop();
            m_serialAsked = 0;
            askSerialAgain();
        }
    }
    if (const Handler handler = handlers().value(report.code(), nullptr))
        (this->*handler)(report);
}

void DDeviceKeyboardLink::parseDeviceStatus(const HidReport &r)
{
    // A report with length 0 carries no status and changes nothing.
    if (r.length() == 0)
        return;
    m_winLockOn = r[6] == 1;
    Q_EMIT sigSendChargingStatusAndElectricity(r[9], r[10], r[11], r[12], m_serialNumber);
    // A keyboard behind a receiver that sleeps and wakes makes the page switch keyboards
    // and rebuild its list: a few times a second at most, the last state winning.
    if (m_wireless) {
        // Only a report with byte 11 equal to 1 and a changed byte 12 is offered. Byte 12 is
        // remembered from every report, so a steady value is offered once.
        if (r[11] == 1 && r[12] != m_lastLinkValid) {
            const int linkValid = r[12];
            m_pacer->offer(PacedLinkValid,
                           [this, linkValid] { Q_EMIT sigDongleStatus(linkValid, devicePath(), m_hidName); });
        }
        m_lastLinkValid = r[12];
    }
    if (r[13] != 0)
        Q_EMIT sigRunningOnboardDownloadStatus(r[13]);
    // Applies only to the model named KeyboardModeModel. The first report (m_lastKeyboardMode is
    // -1) and each later change of byte 14 are signalled.
    if (m_hidName == QLatin1String(KeyboardModeModel) && (m_lastKeyboardMode == -1 || m_lastKeyboardMode != r[14])) {
        m_lastKeyboardMode = r[14];
        Q_EMIT sigTheKeyboardModeChanged(r[14]);
    }
}

void DDeviceKeyboardLink::parseKeyboardSettings(const HidReport &r)
{
    // The sub byte picks the case, and other subs are ignored.
    switch (static_cast<KeyboardSettingsSub>(r.sub())) {
    case KeyboardSettingsSub::ResetOrWinLock: Q_EMIT sigSleepTimeSetSuccessful(); break;
    case KeyboardSettingsSub::AskSleep: {
        // Uses the same layout that buildSleepTime writes. The flag and sigFactsChanged take
        // effect at once, while the profile write waits for the pacer and only the latest pair is
        // kept.
        const int lightSeconds = r.u16(9);
        const int keyboardSeconds = r.u16(11);
        m_prohibitSleep = r[13];
        Q_EMIT sigFactsChanged();
        m_pacer->offer(PacedSleepTimes,
                       [this, lightSeconds, keyboardSeconds] { applySleepTimes(lightSeconds, keyboardSeconds); });
        break;
    }
    default: break;
    }
}

void DDeviceKeyboardLink::applySleepTimes(int lightSeconds, int keyboardSeconds)
{
    // The light time is stored as given, and the keyboard time in whole minutes: 150 s is stored
    // as 2.
    const KeyboardWideProfile::Ref profile = KeyboardWideProfile::defaultLayer(m_profilePath, m_profileIndex);
    if (profile.isValid())
        noteStoreWrite(
            CTavrixXML_SetProFileIntoSleepTimeInfo(profile.path, profile.index, lightSeconds, keyboardSeconds / 60));
}

void DDeviceKeyboardLink::noteStoreWrite(bool ok, const QString &fallback)
{
    // A success clears the told flag, so a run of failures raises only one signal until the next
    // success. The store's own text takes precedence over fallback, and an empty fallback gets a
    // default line.
    if (ok) {
        m_storeFailureTold = false;
        return;
    }
    if (m_storeFailureTold)
        return;
    m_storeFailureTold = true;
    // Read at once: the next store call starts a new record.
    const QString reason = CTavrixXML_FailureText(CTavrixXML_LastFailure());
    if (!reason.isEmpty())
        Q_EMIT sigStoreWriteFailed(reason);
    else
        Q_EMIT sigStoreWriteFailed(fallback.isEmpty() ? tr("The keyboard's settings could not be saved") : fallback);
}

void DDeviceKeyboardLink::parseFullKeyReport(const HidReport &r)
{
    // Every full-key report is echoed back with bytes 6 to 18 copied unchanged.
    if (m_cmdSend)
        m_cmdSend->writeFullKey(r.data());
}

void DDeviceKeyboardLink::parseLightTypeList(const HidReport &r)
{
    m_keyboardLightTypes = LightTypeListInfo::parse(r);
    qCDebug(lcDevice).nospace() << "Keyboard light settings of" << m_hidName
                                << " lightTypeList Num:" << m_keyboardLightTypes.lightTypeList.size()
                                << "  SpeedMax:" << m_keyboardLightTypes.speedMax
                                << "  BrightnessMax:" << m_keyboardLightTypes.brightnessMax;
    // Continues the start-up chain: the side light list is asked for only after the keyboard list
    // has arrived.
    if (m_cmdSend)
        m_cmdSend->inquireSideLightMode();
}

void DDeviceKeyboardLink::parseSideLightTypeList(const HidReport &r)
{
    m_sideLightTypes = LightTypeListInfo::parse(r);
    qCDebug(lcDevice).nospace() << "Side light settings of" << m_hidName
                                << " lightTypeList Num:" << m_sideLightTypes.lightTypeList.size()
                                << "  SpeedMax:" << m_sideLightTypes.speedMax
                                << "  BrightnessMax:" << m_sideLightTypes.brightnessMax;
    // sigLightListReady fires for the first side list only, and sigFactsChanged fires for every
    // one.
    const bool first = !m_lightListReady;
    m_lightListReady = true;
    Q_EMIT sigFactsChanged();
    if (m_cmdSend)
        m_cmdSend->checkLayoutSupportCustom();
    if (first)
        Q_EMIT sigLightListReady();
}

void DDeviceKeyboardLink::parseKeyboardLightConfig(const HidReport &r)
{
    colorInfoData reported = lightRecord(0, r);
    // A rejected report leaves the previous record and its received flag untouched.
    if (!fitReportedLight(&reported, m_keyboardLightTypes)) {
        qCDebug(lcDevice) << "Keyboard light configuration ignored: no mode" << reported.lightMode;
        return;
    }
    m_keyboardLight = reported;
    m_keyboardLightReceived = true;
    qCDebug(lcDevice).nospace() << "Side light mode report: brightness" << m_keyboardLight.brightness
                                << " ledSpeed:" << m_keyboardLight.speed << " ledType:" << m_keyboardLight.lightMode;
    // Until m_lightInfoKnown is set, by requeryLightConfig or a save, the record is only kept in
    // memory.
    if (m_lightInfoKnown)
        m_pacer->offer(PacedKeyboardLight, [this] { saveLightInfoToProfile(0); });
}

void DDeviceKeyboardLink::parseSideLightConfig(const HidReport &r)
{
    colorInfoData reported = lightRecord(1, r);
    if (!fitReportedLight(&reported, m_sideLightTypes)) {
        qCDebug(lcDevice) << "Side light configuration ignored: no mode" << reported.lightMode;
        return;
    }
    m_sideLight = reported;
    m_sideLightReceived = true;
    if (m_lightInfoKnown)
        m_pacer->offer(PacedSideLight, [this] { saveLightInfoToProfile(1); });
}

void DDeviceKeyboardLink::saveLightInfoToProfile(int target)
{
    const bool received = target == 0 ? m_keyboardLightReceived : m_sideLightReceived;
    if (!received)
        return;
    // The kept record is the latest: a save of it that waits is done by this one.
    m_pacer->drop(target == 0 ? PacedKeyboardLight : PacedSideLight);
    // The capabilities may have come after the configuration: fitted again to them.
    colorInfoData &reported = target == 0 ? m_keyboardLight : m_sideLight;
    if (!fitReportedLight(&reported, target == 0 ? m_keyboardLightTypes : m_sideLightTypes)) {
        qCDebug(lcDevice) << "Light configuration not saved: no mode" << reported.lightMode << "of target" << target;
        m_lightInfoKnown = true;
        return;
    }
    const colorInfoData record = reported;
    // If the profile already has an item for this target and mode, that item is modified;
    // otherwise a new one is added. The mode is then marked as in use, and any failed step or a
    // failed commit counts as one failed write.
    if (hasProfile()) {
        const QByteArray index = profileIndexText();
        // The record and the mode in use go to the file in one write.
        CTavrixXMLBatch batch(m_profilePath);
        const bool saved = CTavrixXML_IsProFileAlreadyHaveLightInfo(m_profilePath, index, target, record.lightMode)
            ? CTavrixXML_ModifyProFileLightInfoItem(m_profilePath, index, target, record.lightMode, record)
            : CTavrixXML_AddProFileLightInfoItem(m_profilePath, index, record);
        noteStoreWrite(saved
                       && CTavrixXML_ModifyProFileMouseLightUsingIndex(m_profilePath, index, target, record.lightMode)
                       && batch.commit());
    }
    // The signal is emitted only if m_lightInfoKnown was already set before this call. The flag
    // itself is set on every path past the received check.
    if (m_lightInfoKnown)
        Q_EMIT sigLightConfigHaveChanged_HidSend(target, record.lightMode);
    m_lightInfoKnown = true;
}

void DDeviceKeyboardLink::parseMouseLightIndex(const HidReport &r)
{
    const int slot = r.sub();
    // The slot arrives in the sub byte, and during a burst only the latest slot is applied.
    m_pacer->offer(PacedLightSlot, [this, slot] { applyCustomLightSlot(slot); });
}

void DDeviceKeyboardLink::applyCustomLightSlot(int slot)
{
    // Records mode 10 as the mode in use for target 0 when a profile exists. The signal is sent
    // even without a profile.
    if (hasProfile())
        noteStoreWrite(
            CTavrixXML_ModifyProFileMouseLightUsingIndex(m_profilePath, profileIndexText(), 0, kCustomLightMode));
    Q_EMIT sigCustomLight_ConfigHaveChanged_HidSend0x09(0, kCustomLightMode, slot);
}

void DDeviceKeyboardLink::parseCustomKeyBitmap(const HidReport &r)
{
    // Each reply is the whole bitmap, so it replaces what an earlier one said.
    m_customKeyList.clear();
    // Bytes 6 to 27 hold one byte per column, with bits 0 to 5 for the six rows. This matches the
    // 6 x 22 cells of the custom LED reports. Example: byte 6 = 0x05 adds (row 0, column 0) and
    // (row 2, column 0).
    for (int column = 0; column < 22; ++column) {
        const uint8_t bits = r[6 + column];
        for (int row = 0; row < 6; ++row) {
            if (bits & (1u << row))
                m_customKeyList.append({row, column});
        }
    }
}

void DDeviceKeyboardLink::parseOnboardAck(const HidReport &)
{
    Q_EMIT sigRunningOnboard0x19Cmd();
}

void DDeviceKeyboardLink::parseOnboardMacroReply(const HidReport &)
{
    Q_EMIT sigRunningOnboard0x18Cmd();
}

void DDeviceKeyboardLink::parseTextReply(const HidReport &r)
{
    // The text runs from byte 6 to the first zero or the end of the report. For example,
    // "a,b,c,d,e" yields "e", and fewer than five fields yield an empty string.
    const QStringList fields = latin1Text(r, 6, HidReport::Size).split(QLatin1Char(','));
    Q_EMIT sigWaitForDataReturn_0x0d(devicePath(), fields.value(kTextReplyField));
}

void DDeviceKeyboardLink::parseReceiverNumber(const HidReport &r)
{
    // The receiver number arrives in the sub byte.
    Q_EMIT sigQN9080Recv0x0bCmd(r.sub());
}

void DDeviceKeyboardLink::parseMagneticReply(const HidReport &r)
{
    // Byte 6 holds the sub-code, the same byte that buildQuery fills for the magnetic queries, and
    // the values start at byte 7. Unknown sub-codes are ignored.
    switch (static_cast<MagneticSub>(r[6])) {
    case static_cast<MagneticSub>(kMagneticLiveTravel): Q_EMIT sigMagneticLiveTravel(r[7], r[8], r[9]); break;
    case MagneticSub::KeyTrigger: Q_EMIT sigMagneticKeyTrigger(r[7], r[8], r[9], r[10], r[11]); break;
    case MagneticSub::Calibrate: Q_EMIT sigMagneticCalibrationStatus(r[7]); break;
    case MagneticSub::TravelLevel:
        m_magneticPrecision = r[7];
        Q_EMIT sigFactsChanged();
        break;
    case MagneticSub::ReportRate:
        m_keyRateOfReturnNum = r[7];
        Q_EMIT sigFactsChanged();
        break;
    case MagneticSub::Debounce:
        m_keyAntiShakeNum = r[7];
        Q_EMIT sigFactsChanged();
        break;
    default: break;
    }
}
