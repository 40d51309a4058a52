// The firmware engine on the main window: the image check and the update dialog;
// the update itself is a FirmwareUpdate, which these slots hand over to. Everything
// here runs on the GUI thread.
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicepage/ddevicepage.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/firmwareimagecheck.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "model/logcategories.h"
#include "sdk/chipupgradelibrary.h"
#include "sdk/deviceport.h"
#include "widgets/cbnotice.h"
#include "widgets/dialogoverwindow.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kAutomaticCheckDelayMs = 2000;
constexpr int kKeyboardReturnPollMs = 200;
constexpr int kOfferRetryMs = 500;

QString devicePathOf(const hidStructInfoAll &device)
{
    return QString::fromUtf8(device.hidPath, int(strnlen(device.hidPath, sizeof device.hidPath)));
}

bool containsDevice(const QList<hidStructInfoAll> &devices, const QString &path)
{
    return std::any_of(devices.begin(), devices.end(),
                       [&path](const hidStructInfoAll &device) { return devicePathOf(device) == path; });
}

// Into the list sorted by path.
void insertByPath(QList<hidStructInfoAll> &devices, const hidStructInfoAll &device)
{
    const QString path = devicePathOf(device);
    const auto before = std::find_if(devices.begin(), devices.end(),
                                     [&path](const hidStructInfoAll &each) { return devicePathOf(each) > path; });
    devices.insert(before, device);
}

}  // namespace

DUpdateFirmwareDia *DMainWidget::updateFirmwareDialog() const
{
    return m_pUpdateFirmwareDia.data();
}

void DMainWidget::setFirmwareUpgradeBounds(const FirmwareUpgradeBounds &bounds)
{
    m_firmwareUpdate->setBounds(bounds);
}

DMainWidget::FirmwareUpgradeBounds DMainWidget::firmwareUpgradeBounds() const
{
    return m_firmwareUpdate->bounds();
}

bool DMainWidget::isBootloaderAttemptRunning() const
{
    return m_firmwareUpdate->isAttemptRunning();
}

bool DMainWidget::isUpgradeRunning() const
{
    return m_firmwareUpdate->isRunning();
}

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    // Newer images come with a new application version, so the automatic check
    // runs only on the first start after an update; a keyboard that waits in its
    // update mode for an unfinished update is offered on every start.
    // So is one in update mode that a record may belong to, or that none does: the
    // user hears of it without looking for it.
    if (DDataManager::getInstance()->isVersionChanged() || !m_firmwareUpdate->waitingRecords().isEmpty()
        || !m_firmwareUpdate->unknownBootloaders().isEmpty())
        QTimer::singleShot(kAutomaticCheckDelayMs, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    if (checkUpgradeableDevices(false))
        return;
    noticeUnknownBootloaders();
}

void DMainWidget::noticeUnknownBootloaders()
{
    if (isUpgradeRunning() || m_firmwareUpdate->unknownBootloaders().isEmpty())
        return;
    // No dialog to show it in: the main window tells it, until it was read or is no
    // longer true.
    if (m_devicePage && m_devicePage->pageNotice()) {
        m_shownUpdateModeNotice = m_firmwareUpdate->unknownBootloadersNotice();
        m_devicePage->pageNotice()->showLastingMessageAt(m_shownUpdateModeNotice, m_devicePage->tipPosition(),
                                                         qMax(300, m_devicePage->width() * 2 / 3));
    }
}

QString DMainWidget::updateModeReason() const
{
    return m_firmwareUpdate->unknownBootloaders().isEmpty() || isUpgradeRunning()
        ? QString()
        : m_firmwareUpdate->unknownBootloadersNotice();
}

void DMainWidget::dropStaleUpdateModeNotice()
{
    const QString now = updateModeReason();
    // Settings, left open, says what holds now: a reason that changed is told anew,
    // one that ended goes.
    if (m_settingsNotice && !m_settingsUpdateModeNotice.isEmpty() && now != m_settingsUpdateModeNotice) {
        CbNotice *notice = m_settingsNotice;
        // Not hidden: shown on its page, even while the user looks at another page.
        if (!notice->isHidden() && notice->text() == m_settingsUpdateModeNotice) {
            if (now.isEmpty())
                notice->hide();
            else
                notice->showFailureAt(now, QPoint());
        }
        m_settingsUpdateModeNotice = now;
    }
    if (m_shownUpdateModeNotice.isEmpty() || !m_devicePage || !m_devicePage->pageNotice())
        return;
    if (now == m_shownUpdateModeNotice)
        return;
    CbNotice *notice = m_devicePage->pageNotice();
    if (notice->isVisible() && notice->text() == m_shownUpdateModeNotice)
        notice->hide();
    m_shownUpdateModeNotice.clear();
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    // Asked for now: an unasked offer still waiting has nothing more to say.
    cancelUnaskedOffer();
    const bool opened = checkUpgradeableDevices(true);
    // After the check: a keyboard the user has just named is no longer unknown.
    const bool unknownWaiting = !m_firmwareUpdate->unknownBootloaders().isEmpty();
    dropStaleUpdateModeNotice();
    if (opened) {
        // A keyboard whose image was refused is not in the list; say why. So is one
        // that waits in its update mode without a record of its update.
        if (m_pUpdateFirmwareDia) {
            if (unknownWaiting)
                m_pUpdateFirmwareDia->showUpdateModeReason(m_firmwareUpdate->unknownBootloadersNotice());
            else if (m_imageRefused)
                m_pUpdateFirmwareDia->showImageRefused();
        }
        return;
    }
    auto *dialog = qobject_cast<DSettingsDia *>(sender());
    if (!dialog)
        return;
    if (unknownWaiting) {
        // Told while it holds: each arrival or departure in update mode looks again.
        m_settingsNotice = dialog->notice();
        m_settingsUpdateModeNotice = m_firmwareUpdate->unknownBootloadersNotice();
        dialog->notice()->showFailureAt(m_settingsUpdateModeNotice, QPoint());
    } else if (m_imageRefused)
        dialog->notice()->showFailureAt(FirmwareImageCheck::imageRefusedText(), dialog->rect().center());
    else
        dialog->showNoUpgradeableDevices();
}

bool DMainWidget::isFirmwareUpgradeable(hidStructInfoAll device)
{
    const QString path = devicePathOf(device);
    const QString model = QString::fromUtf8(device.hidName, int(strnlen(device.hidName, sizeof device.hidName)));
    const bool chip = FirmwareImageCheck::imageKindOf(model) == FirmwareImageCheck::ImageKind::ChipVendor;
    if (chip && isUpgradeRunning()) {
        // The vendor's library flashes the image it loaded last: no check loads
        // another while an update runs; what the last one found stands.
        if (!m_chipOffers.contains(path))
            return false;
        m_strUpgradeVersion = m_chipOffers.value(path);
        return true;
    }
    const QString folder
        = m_firmwareImageFolder.isEmpty() ? FirmwareImageCheck::imageFolderFor(path) : m_firmwareImageFolder;
    FirmwareImageCheck::ChipCalls chipCalls;
    chipCalls.loadUfwData = reinterpret_cast<JlLoadUfwDataFn>(JL_loadUfwData);
    chipCalls.getUfwCrc = reinterpret_cast<JlGetUfwCrcFn>(JL_getUfwCrc);
    chipCalls.getUfwPidVid = reinterpret_cast<JlGetUfwPidVidFn>(JL_getUfwPidVid);
    const FirmwareImageCheck::Examination result = FirmwareImageCheck::examine(device, folder, chipCalls);
    if (result.refused)
        m_imageRefused = true;
    if (!result.upgradeable) {
        if (chip)
            m_chipOffers.remove(path);
        return false;
    }
    m_strUpgradeVersion = QString::fromLatin1(result.version);
    m_upgradeImages.insert(path, result.image);
    if (chip)
        m_chipOffers.insert(path, m_strUpgradeVersion);
    return true;
}

void DMainWidget::followUpgradeRows()
{
    if (!m_pUpdateFirmwareDia || !m_devicePage)
        return;
    // While an update runs the rows keep what they offered.
    const bool examine = !isUpgradeRunning();
    QList<hidStructInfoAll> present = m_devicePage->getHidDeviceList();
    for (hidStructInfoAll &device : present) {
        const bool newer = examine && isFirmwareUpgradeable(device);
        tavrixCopyText(device.newFirmwareVersion, newer ? m_strUpgradeVersion.toLatin1().constData() : "");
        // A keyboard plugged in meanwhile is offered as those of the check were.
        if (newer && !containsDevice(m_upgradeHidList, devicePathOf(device)))
            insertByPath(m_upgradeHidList, device);
    }
    m_pUpdateFirmwareDia->followKeyboards(present, m_devicePage->getKeyboardLinkMap(), examine,
                                          m_devicePage->deviceNumbers());
}

bool DMainWidget::checkUpgradeableDevices(bool manual)
{
    // The dialog the user has open follows the keyboards itself, and its rows update
    // with what this list holds: an unasked check neither changes it nor offers more.
    if (!manual && m_pUpdateFirmwareDia)
        return true;
    if (!findUpgradeableDevices(manual))
        return false;
    if (manual) {
        cancelUnaskedOffer();
        m_bManualUpgradeCheck = true;
        onUpdateFirmwareWindowOpen();
    } else {
        // What is offered is worked out again when the dialog opens: keyboards may
        // come, go or start an update meanwhile.
        m_unaskedOfferPending = true;
        m_unaskedOfferWaiting = false;
        unaskedOfferTimer()->start(m_unaskedOfferDelayMs);
    }
    return true;
}

bool DMainWidget::findUpgradeableDevices(bool manual)
{
    m_upgradeHidList.clear();
    m_waitingPaths.clear();
    m_imageRefused = false;
    // What is offered is what this check finds; an update under way owns its image.
    m_upgradeImages.clear();
    if (!m_devicePage)
        return false;
    QList<hidStructInfoAll> devices = m_devicePage->getHidDeviceList();
    std::stable_sort(devices.begin(), devices.end(), [](const hidStructInfoAll &a, const hidStructInfoAll &b) {
        return devicePathOf(a) < devicePathOf(b);
    });
    for (const hidStructInfoAll &device : qAsConst(devices)) {
        if (!isFirmwareUpgradeable(device))
            continue;
        hidStructInfoAll copy = device;
        tavrixCopyText(copy.newFirmwareVersion, m_strUpgradeVersion.toLatin1().constData());
        m_upgradeHidList.append(copy);
    }
    // A keyboard back as a keyboard no longer waits to be finished.
    m_firmwareUpdate->dropRecordsOf(devices);
    // A recorded keyboard's bootloader that its port cannot tell is the user's to name;
    // a check the user asked for asks again what an earlier "No" left open.
    if (!isUpgradeRunning()) {
        if (manual)
            m_firmwareUpdate->forgetDeclinedAnswers();
        m_firmwareUpdate->tieBootloadersByAsking();
    }
    // A keyboard that waits in its update mode for an unfinished update is offered
    // with the image that update was writing.
    for (const FirmwareUpdateRecord &record : m_firmwareUpdate->waitingRecords()) {
        const QString path = record.keyboardPath();
        if (containsDevice(m_upgradeHidList, path))
            continue;
        m_upgradeImages.insert(path, record.image);
        m_waitingPaths << path;
        insertByPath(m_upgradeHidList, record.device);
    }
    // The keyboard of an update under way is in its bootloader, not in the list; its
    // row is shown all the same, so a new check shows where the update stands (written
    // and on its way back, too).
    const bool written = m_keyboardReturnTimer && m_keyboardReturnTimer->isActive();
    if ((isUpgradeRunning() || written) && !containsDevice(m_upgradeHidList, m_firmwareUpdate->keyboardPath()))
        insertByPath(m_upgradeHidList, m_firmwareUpdate->device());
    return !m_upgradeHidList.isEmpty();
}

QTimer *DMainWidget::unaskedOfferTimer()
{
    if (!m_unaskedOfferTimer) {
        m_unaskedOfferTimer = new QTimer(this);
        m_unaskedOfferTimer->setSingleShot(true);
        connect(m_unaskedOfferTimer, &QTimer::timeout, this, &DMainWidget::openUnaskedOffer);
    }
    return m_unaskedOfferTimer;
}

void DMainWidget::setFirmwareOfferDelay(int ms)
{
    m_unaskedOfferDelayMs = qMax(0, ms);
    if (m_unaskedOfferPending && !m_unaskedOfferWaiting)
        unaskedOfferTimer()->start(m_unaskedOfferDelayMs);
}

void DMainWidget::cancelUnaskedOffer()
{
    m_unaskedOfferPending = false;
    m_unaskedOfferWaiting = false;
    if (m_unaskedOfferTimer)
        m_unaskedOfferTimer->stop();
}

bool DMainWidget::somethingOpenOverWindow() const
{
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return true;
    if (!DialogsOverWindow::of(const_cast<DMainWidget *>(this))->dialogs().isEmpty())
        return true;
    // Editors, dialogs and pop-ups that take input (the virtual keyboard among them) are
    // windows of their own, made by this window's pages; tips and notices, which take
    // none, do not count, nor do windows that are not this one's (the tray icon's own
    // window is always shown where a tray embeds it).
    const auto isOurs = [this](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            if (p == this)
                return true;
        }
        return false;
    };
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&isOurs](const QWidget *w) {
        return isOurs(w) && w->isVisible() && w->windowType() != Qt::ToolTip && !qobject_cast<const CbNotice *>(w)
            && !w->testAttribute(Qt::WA_TransparentForMouseEvents);
    });
}

void DMainWidget::openUnaskedOffer()
{
    if (!m_unaskedOfferPending)
        return;
    if (m_pUpdateFirmwareDia) {
        cancelUnaskedOffer();
        return;
    }
    // Opening now would take the activation from what the user works in (a pop-up that
    // closes on losing it would go): the offer waits until nothing is open.
    m_unaskedOfferWaiting = somethingOpenOverWindow();
    if (m_unaskedOfferWaiting) {
        unaskedOfferTimer()->start(kOfferRetryMs);
        return;
    }
    cancelUnaskedOffer();
    // The keyboards present now, not those of the check that started the wait.
    if (!findUpgradeableDevices(false)) {
        noticeUnknownBootloaders();
        return;
    }
    m_bManualUpgradeCheck = false;
    onUpdateFirmwareWindowOpen();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (m_pUpdateFirmwareDia)
        return;
    // This dialog is the offer: one still waiting would come after it with an older list.
    cancelUnaskedOffer();

    auto *dialog = new DUpdateFirmwareDia(this);
    m_pUpdateFirmwareDia = dialog;
    dialog->setDeviceList(m_upgradeHidList,
                          m_devicePage ? m_devicePage->getKeyboardLinkMap() : QMap<QString, DDeviceKeyboardLink *>(),
                          m_devicePage ? m_devicePage->deviceNumbers() : QMap<QString, int>());
    for (const QString &path : qAsConst(m_waitingPaths))
        dialog->showWaitingInUpdateMode(path);
    // A keyboard in update mode that no record accounts for is named, not offered.
    if (!m_bManualUpgradeCheck && !isUpgradeRunning() && !m_firmwareUpdate->unknownBootloaders().isEmpty())
        QTimer::singleShot(0, dialog, [this, dialog] { dialog->showUpdateModeReason(updateModeReason()); });
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    connect(dialog, &DUpdateFirmwareDia::sigAboutToRequestUpdateMode, this, &DMainWidget::onAboutToRequestUpdateMode);
    if (m_devicePage)
        connect(m_devicePage, &DDevicePage::sigKeyboardsChanged, dialog, [this] { followUpgradeRows(); });
    if (isUpgradeRunning())
        dialog->showRunningUpgrade(m_firmwareUpdate->keyboardPath(), m_firmwareUpdate->percent());
    else if (m_keyboardReturnTimer && m_keyboardReturnTimer->isActive())
        dialog->showWrittenUpgrade(m_firmwareUpdate->keyboardPath());
    showDialogOverWindow(dialog, this);
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    m_pUpdateFirmwareDia = nullptr;
    // An update under way runs to its end without the dialog: a keyboard left in its
    // bootloader could not be finished from anywhere else. The main window tells its
    // outcome. A written keyboard's return is still watched: its record ends then, and
    // a dialog opened meanwhile shows its row waiting for it.
}

void DMainWidget::onAboutToRequestUpdateMode(QString strHidPath)
{
    // Taken before the report leaves: a bootloader missing here came after it.
    m_firmwareUpdate->aboutToRequestUpdateMode(strHidPath);
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    Q_UNUSED(strSN)
    if (m_keyboardReturnTimer && !isUpgradeRunning())
        m_keyboardReturnTimer->stop();
    // The offered record of the row's keyboard: what the update keeps to be finished.
    hidStructInfoAll device {};
    for (const hidStructInfoAll &offered : qAsConst(m_upgradeHidList)) {
        if (devicePathOf(offered) == strHidPath)
            device = offered;
    }
    tavrixCopyText(device.hidPath, strHidPath.toUtf8().constData());
    tavrixCopyText(device.hidName, strHidName.toUtf8().constData());
    device.connectType = hidUsbOrDongle;

    FirmwareUpdate::ChipCalls chip;
    chip.loadUfwData = reinterpret_cast<JlLoadUfwDataFn>(JL_loadUfwData);
    chip.queryDevicePidVid = reinterpret_cast<JlQueryDevicePidVidFn>(JL_queryDevicePidVid);
    chip.upgradeDevice = reinterpret_cast<JlUpgradeDeviceFn>(JL_upgradeDevice);
    m_firmwareUpdate->setChipCalls(chip);
    QString reason;
    // A check while an earlier update of this keyboard ran found it in its bootloader,
    // with no image: the image that update was writing is the one to finish it with.
    QByteArray image = m_upgradeImages.value(strHidPath);
    if (image.isEmpty())
        image = m_firmwareUpdate->recordedImage(strHidPath);
    switch (m_firmwareUpdate->start(device, image, &reason)) {
    case FirmwareUpdate::Start::Started:
    case FirmwareUpdate::Start::Ignored: break;
    case FirmwareUpdate::Start::Busy:
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->upgradeFailed();
        break;
    case FirmwareUpdate::Start::NoImage:
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->showImageRefused();
        break;
    case FirmwareUpdate::Start::Gone:
        // Unplugged just before the press, before its row showed it: nothing was sent
        // and nothing is kept; the row stays as it was and the notice says why.
        // A keyboard waiting in its update mode meanwhile is told of too, as it holds.
        if (m_pUpdateFirmwareDia) {
            m_pUpdateFirmwareDia->startRefused(FirmwareUpdate::keyboardGoneText(), true);
            if (!updateModeReason().isEmpty())
                m_pUpdateFirmwareDia->showUpdateModeReason(updateModeReason());
        }
        break;
    case FirmwareUpdate::Start::Refused:
        // Refused for keyboards in update mode: told while they are there, not after.
        if (m_pUpdateFirmwareDia
            && (!FirmwareUpdate::bootloaderPaths().isEmpty() || !FirmwareUpdate::chipModePaths().isEmpty()))
            m_pUpdateFirmwareDia->refusedForUpdateMode(reason, m_firmwareUpdate->refusedRowText());
        else if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->startRefused(reason);
        // With others in the chip's update mode the row waits, held, until they go.
        if (FirmwareUpdate::chipModePaths().size() > 1)
            followWaitingRows();
        break;
    case FirmwareUpdate::Start::NotRecorded:
        // The reason names the file and its path, which the notice above the rows has
        // room for; the row's narrow column only says that it failed.
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->upgradeRefused(reason, QObject::tr("Update failed"));
        break;
    }
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    // The dialog may be gone: the update is not.
    if (isUpgradeRunning()) {
        m_firmwareUpdate->onBootloaderHandOff();
        return;
    }
    // A keyboard back in its update mode with an update to finish is offered it; one
    // the user says is not the recorded keyboard is named, with the record kept; one
    // that no update left there is named as at a start. The open dialog follows by
    // itself.
    if (m_pUpdateFirmwareDia)
        return;
    if (!m_firmwareUpdate->waitingRecords().isEmpty()
        || (!m_firmwareUpdate->records().isEmpty() && !m_firmwareUpdate->unknownBootloaders().isEmpty()))
        ontheHidIntoFirmwareUpgradeWait();
    else
        noticeUnknownBootloaders();
}

void DMainWidget::followWaitingRows()
{
    dropStaleUpdateModeNotice();
    if (!m_pUpdateFirmwareDia || !m_devicePage)
        return;
    // While an update runs its row shows where it stands and the others are held.
    if (isUpgradeRunning()) {
        m_pUpdateFirmwareDia->followUpdateMode();
        return;
    }
    // Keyboards back as keyboards first: their records are over, their rows ready.
    followUpgradeRows();
    const QList<hidStructInfoAll> present = m_devicePage->getHidDeviceList();
    // One that came at another port is the user's to name when Update or a check asks,
    // not at every plug: the notice says so.
    m_firmwareUpdate->dropRecordsOf(present);
    const auto offer = [this](const FirmwareUpdateRecord &record) {
        const QString path = record.keyboardPath();
        m_upgradeImages.insert(path, record.image);
        if (!containsDevice(m_upgradeHidList, path))
            insertByPath(m_upgradeHidList, record.device);
    };
    QList<hidStructInfoAll> ready;
    for (const FirmwareUpdateRecord &record : m_firmwareUpdate->waitingRecords()) {
        if (containsDevice(present, record.keyboardPath()))
            continue;
        offer(record);
        ready << record.device;
    }
    // Several in the chip's update mode: the vendor's library would write any one of
    // them, so the chip keyboards' rows wait until all but one are gone.
    QList<hidStructInfoAll> held;
    if (FirmwareUpdate::chipModePaths().size() > 1) {
        for (const FirmwareUpdateRecord &record : m_firmwareUpdate->records()) {
            if (FirmwareImageCheck::imageKindOf(record.modelName()) != FirmwareImageCheck::ImageKind::ChipVendor
                || containsDevice(present, record.keyboardPath()))
                continue;
            offer(record);
            held << record.device;
        }
    }
    m_pUpdateFirmwareDia->followWaitingKeyboards(ready, held, updateModeReason());
}

void DMainWidget::followRecordedKeyboards()
{
    // A flashed chip keyboard's record waits for that keyboard's return, which may
    // come with no dialog open.
    if (m_devicePage && !isUpgradeRunning() && !m_firmwareUpdate->records().isEmpty())
        m_firmwareUpdate->dropRecordsOf(m_devicePage->getHidDeviceList());
}

void DMainWidget::noteBootloaderArrival()
{
    m_firmwareUpdate->noteBootloaderArrival();
}

void DMainWidget::onJlUpgradeProgress(int percent)
{
    m_firmwareUpdate->reportProgress(100, percent);
}

void DMainWidget::onHidUpgradeProgress(int total, int done)
{
    m_firmwareUpdate->reportProgress(total, done);
}

void DMainWidget::onUpgradeFinished(bool succeeded, const QString &reason)
{
    if (!m_pUpdateFirmwareDia) {
        tellUpgradeOutcome(succeeded ? QObject::tr("Update successful")
                                     : (reason.isEmpty() ? QObject::tr("Update failed") : reason),
                           !succeeded);
        // Its keyboard may be back already.
        if (succeeded)
            followRecordedKeyboards();
    } else if (succeeded) {
        // The update is complete once its keyboard is back: which keyboard the chip
        // vendor's library wrote is known only then, and a bootloader may take the
        // image and still not let its keyboard go.
        m_pUpdateFirmwareDia->upgradeWritten();
        watchKeyboardReturn();
    } else {
        if (!reason.isEmpty())
            m_pUpdateFirmwareDia->upgradeRefused(reason);
        else
            m_pUpdateFirmwareDia->upgradeFailed();
    }
}

void DMainWidget::tellUpgradeOutcome(const QString &text, bool failed)
{
    // The dialog that started the update is gone; the main window says how it ended,
    // a failure until it was read.
    if (!m_devicePage || !m_devicePage->pageNotice())
        return;
    if (failed)
        m_devicePage->pageNotice()->showFailureAt(text, m_devicePage->tipPosition());
    else
        m_devicePage->pageNotice()->showMessageAt(text, m_devicePage->tipPosition());
}

void DMainWidget::watchKeyboardReturn()
{
    if (!m_keyboardReturnTimer) {
        m_keyboardReturnTimer = new QTimer(this);
        m_keyboardReturnTimer->setInterval(kKeyboardReturnPollMs);
        connect(m_keyboardReturnTimer, &QTimer::timeout, this, &DMainWidget::onKeyboardReturnTick);
    }
    m_upgradeOldVersion.clear();
    m_upgradeSerial.clear();
    if (m_pUpdateFirmwareDia && m_pUpdateFirmwareDia->activeRow()) {
        m_upgradeOldVersion = m_pUpdateFirmwareDia->activeRow()->currentVersion();
        m_upgradeSerial = m_pUpdateFirmwareDia->activeRow()->getHidSn();
    }
    m_keyboardSeenGone = false;
    m_keyboardReturnClock.start();
    m_keyboardReturnTimer->start();
    onKeyboardReturnTick();
}

void DMainWidget::onKeyboardReturnTick()
{
    if (!m_devicePage) {
        m_keyboardReturnTimer->stop();
        return;
    }
    // The keyboard comes back under its old path (or, for a real keyboard that
    // enumerates anew, as the same model on the same connection at its port, with its
    // serial number where both are known). Another alike keyboard is not it.
    const QString updatedPath = m_firmwareUpdate->keyboardPath();
    const QString updatedModel = m_firmwareUpdate->modelName();
    const int updatedConnection = m_firmwareUpdate->connection();
    const QString updatedPort = m_firmwareUpdate->port();
    const QString updatedSerial = m_upgradeSerial;
    const QMap<QString, DDeviceKeyboardLink *> links = m_devicePage->getKeyboardLinkMap();
    const QList<hidStructInfoAll> devices = m_devicePage->getHidDeviceList();
    const hidStructInfoAll *found = nullptr;
    for (const hidStructInfoAll &device : devices) {
        const QString path = devicePathOf(device);
        if (path == updatedPath) {
            found = &device;
            break;
        }
        const DDeviceKeyboardLink *link = links.value(path);
        const QString serial = link ? link->getCurrentSN() : QString();
        if (!found && QString::fromUtf8(device.hidName) == updatedModel
            && (device.connectType == 0) == (updatedConnection == 0)
            && (updatedPort.isEmpty() || DevicePort::of(path) == updatedPort
                || DevicePort::of(path) == DevicePort::of(updatedPath))
            && (updatedSerial.isEmpty() || serial.isEmpty() || serial == updatedSerial))
            found = &device;
    }
    const QString version = found ? QString::fromLatin1(found->firmwareVersion) : QString();
    if (!found)
        m_keyboardSeenGone = true;
    else if (m_keyboardSeenGone || version != m_upgradeOldVersion) {
        m_keyboardReturnTimer->stop();
        // Its own keyboard is back: the update's record is over, wherever it came back.
        if (!isUpgradeRunning()) {
            m_firmwareUpdate->dropRecordsOf(QStringList {updatedPath});
            m_firmwareUpdate->dropRecordsOf(QList<hidStructInfoAll> {*found});
        }
        if (m_pUpdateFirmwareDia) {
            m_pUpdateFirmwareDia->showKeyboardReturned(version, true, devicePathOf(*found));
            // The row follows its keyboard from here (its new link among the rest).
            followUpgradeRows();
        }
        return;
    }
    if (m_keyboardReturnClock.elapsed() >= m_firmwareUpdate->bounds().keyboardReturnMs) {
        m_keyboardReturnTimer->stop();
        qCDebug(lcFirmware) << "Firmware update: the keyboard did not come back";
        const QString keyboard
            = updatedModel + (updatedConnection == 0 ? QStringLiteral(" (USB)") : QStringLiteral(" (2.4G)"));
        if (!m_pUpdateFirmwareDia) {
            tellUpgradeOutcome(FirmwareUpdate::chipKeyboardNotBackText(keyboard), true);
            return;
        }
        m_pUpdateFirmwareDia->showKeyboardNotReturned(FirmwareUpdate::chipKeyboardNotBackText(keyboard));
        // The row then says where that keyboard is now: waiting in its update mode,
        // with its update offered again, or gone. Left to the next plug's follow-up,
        // what it said would depend on which of the two came last.
        followWaitingRows();
    }
}

void DMainWidget::waitForBootloaderWorker()
{
    m_firmwareUpdate->waitForWorker();
}
