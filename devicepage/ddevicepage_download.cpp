// The onboard download ("Download"): the key-assignment tab asks for it, the page
// fixes the current keyboard as its target and forwards that keyboard's answers to it.
// Until it ends the page switches to no other keyboard: card clicks are refused, and
// hot-plug and receiver reports wait, except those that say the target itself is gone.
// A failed Download stays on show, naming the keyboard and the cause; one that wrote part
// of the layout before it was cut marks the keyboard until a Download to it completes.
#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/onboarddownload.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dmessagebar.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "model/logcategories.h"
#include "ui_ddevicepage.h"
#include "widgets/cbnotice.h"

namespace {

QString recordText(const char *text, std::size_t size)
{
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

}  // namespace

void DDevicePage::initOnboardDownload()
{
    onboardDownload = new OnboardDownload(this);
    connect(onboardDownload, &OnboardDownload::sigDownloadFinished, this, &DDevicePage::onOnboardDownloadFinished);
}

bool DDevicePage::isDownloading() const
{
    return onboardDownload && onboardDownload->isRunning();
}

void DDevicePage::onTheKeyboardIntoDownloading()
{
    if (isDownloading())
        return;
    DDataManager *dm = DDataManager::getInstance();
    OnboardDownloadTarget target;
    target.hid = registry->currentLink() ? registry->currentHid() : nullptr;
    target.devicePath = registry->currentLink() ? registry->currentLink()->devicePath() : QString();
    // While the keyboard's serial number is awaited its files are not made yet, and the
    // folder still names the keyboard that was current before.
    if (registry->currentLink() && !waitingForSerial)
        target.profileFolder = profileDir;
    target.seniorKeyPath = dm->getSeniorKeyXmlPath();
    target.macroPath = dm->getMacroXmlPath();
    target.magnetic = dm->isMagneticKeyboard();
    for (const keyboardButCustom *key : dm->getKeyButtonList()) {
        target.keyCodes.append(key ? key->keyDec() : 0);
        if (key)
            target.keyNames.insert(key->keyDec(), KeyNameText::readableKey(key->keyDec(), key->keyCharacter()));
    }
    target.abilities = keyboardAbilities();
    downloadTarget = DownloadTarget();
    downloadTarget.path = target.devicePath;
    downloadTarget.profileFolder = target.profileFolder;
    if (currentCard) {
        downloadTarget.name = keyboardName(currentCard->hidInfo(), currentCard->number());
        downloadTarget.info = currentCard->hidInfo();
    }
    downloadTargetLoss = TargetLoss::None;
    registry->releasePlace();
    // Until it ends no other keyboard becomes current and device changes wait.
    registry->setBusy(DeviceRegistry::Download, true);
    onboardDownload->start(target);
    registry->setBusy(DeviceRegistry::Download, isDownloading());
    // Until it ends, the other cards take no clicks and look so.
    refreshCardMarks();
}

void DDevicePage::onOnboardDownloadFinished(bool success, const QString &noticeText)
{
    registry->setBusy(DeviceRegistry::Download, false);
    customKeysPage->stopDownloadAnimation();
    const OnboardDownload::Failure failure = onboardDownload->failure();
    DeviceRegistry::recordDownloadEnd(downloadTarget.profileFolder, success, onboardDownload->wroteKeyboard());
    if (success || failure == OnboardDownload::Failure::Refused) {
        // A refusal says its reason and changed nothing on the keyboard.
        notice->showMessageAt(noticeText, tipPosition());
        // What the message bar says of this keyboard is over now; of another one, it is not.
        if (success && isStickyNoticeAbout(downloadTarget.path, downloadTarget.profileFolder))
            stickyNotice->hide();
    } else {
        showStickyNotice(downloadFailureText(), downloadTarget.path, downloadTarget.profileFolder, downloadTarget.name,
                         downloadTarget.info);
        // The keyboard's memory is told as it is now: no need to tell it again on its return.
        if (failure != OnboardDownload::Failure::MarkUnwritten)
            registry->setPartialLayoutTold(downloadTarget.path, true);
        if (downloadTargetLoss != TargetLoss::None || failure == OnboardDownload::Failure::Gone)
            registry->holdPlaceFor(downloadTarget.path, downloadTarget.profileFolder);
    }
    refreshCardMarks();
    scheduleDeferredWork();
}

QString DDevicePage::downloadFailureText() const
{
    const QString name = downloadTarget.name.isEmpty() ? tr("The keyboard") : downloadTarget.name;
    if (onboardDownload->failure() == OnboardDownload::Failure::MarkUnwritten) {
        // Without the mark a Download cut later could not be told: none is started.
        return tr("Download not started: nothing was sent to %1. The note that a Download is under way, which lets "
                  "a cut one be found later, cannot be written:")
                   .arg(name)
            + QLatin1Char('\n') + onboardDownload->markFailureText();
    }
    QString cause;
    if (downloadTargetLoss == TargetLoss::Unplugged) {
        cause = tr("%1 was unplugged during the download.").arg(name);
    } else if (downloadTargetLoss == TargetLoss::Asleep) {
        cause = tr("%1 went to sleep or out of range of its receiver during the download.").arg(name);
    } else {
        switch (onboardDownload->failure()) {
        case OnboardDownload::Failure::Gone:
            cause = tr("%1 was unplugged or lost its connection during the download.").arg(name);
            break;
        case OnboardDownload::Failure::Rejected: cause = tr("%1 reported that the download failed.").arg(name); break;
        case OnboardDownload::Failure::NotReady:
            cause = tr("%1 was not ready: its profile files are not made yet.").arg(name);
            break;
        case OnboardDownload::Failure::Unreadable:
            cause = tr("A layer file of %1's profile cannot be read.").arg(name);
            break;
        default: cause = tr("%1 did not confirm the download.").arg(name); break;
        }
    }
    QString text = OnboardDownload::failureNotice() + QLatin1Char('\n') + cause;
    if (onboardDownload->wroteKeyboard())
        text += QLatin1Char(' ') + tr("Its memory holds a partly written layout until a Download completes.");
    return text;
}

QString DDevicePage::numberedProduct(const hidStructInfoAll &info, int number)
{
    QString product = recordText(info.productName, sizeof info.productName);
    if (number > 0 && !product.isEmpty())
        product += QStringLiteral(" #") + QString::number(number);
    return product;
}

QString DDevicePage::keyboardName(const hidStructInfoAll &info, int number) const
{
    const QString product = numberedProduct(info, number);
    const QString second = headerName(info);
    if (product.isEmpty())
        return second;
    return product + QStringLiteral(" (") + second + QLatin1Char(')');
}

QString DDevicePage::connectionName(const hidStructInfoAll &info) const
{
    return info.connectType == 0 ? tr("cable") : tr("2.4 GHz receiver");
}

QString DDevicePage::headerName(const hidStructInfoAll &info) const
{
    const QString second = recordText(info.likeName, sizeof info.likeName);
    return second.isEmpty() ? connectionName(info) : second + QStringLiteral(", ") + connectionName(info);
}

QString DDevicePage::notReadyText() const
{
    return tr("%1 does not answer yet.\nWait a moment, or unplug it and plug it in again; a wireless keyboard wakes "
              "at a key press.")
        .arg(keyboardName(currentDeviceInfo, currentCard ? currentCard->number() : 0));
}

bool DDevicePage::holdsCutDownloadPlace(const QString &path) const
{
    return registry->holdsPlace(path);
}

QString DDevicePage::cutDownloadHoldText() const
{
    return tr("%1 left during the Download.\nPlug it in again, or choose a keyboard in the list.")
        .arg(downloadTarget.name.isEmpty() ? tr("The keyboard") : downloadTarget.name);
}

void DDevicePage::showStickyNotice(const QString &text, const QString &path, const QString &profileFolder,
                                   const QString &name, const hidStructInfoAll &info)
{
    stickyNoticeAbout = {path, profileFolder, name, info, text, name};
    stickyNotice->showMessage(text);
    followStickyNoticeName();
}

void DDevicePage::followStickyNoticeName()
{
    NoticeSubject &about = stickyNoticeAbout;
    if (stickyNotice->isHidden() || about.name.isEmpty())
        return;
    const QString model = recordText(about.info.hidName, sizeof about.info.hidName);
    const auto alike = [&](const hidStructInfoAll &info) {
        return recordText(info.hidName, sizeof info.hidName) == model
            && (info.connectType == 0) == (about.info.connectType == 0);
    };
    const QMap<QString, int> numbers = cardNumbers();
    QString shown = about.name;
    bool alikeThere = false;
    bool there = false;
    for (auto it = registry->entries().cbegin(); it != registry->entries().cend(); ++it) {
        // A keyboard plugged in again has a new path; its folder stays.
        const bool itself = it.key() == about.path
            || (!about.profileFolder.isEmpty() && registry->profileFolderOf(it.key()) == about.profileFolder);
        if (itself) {
            there = true;
            shown = keyboardName(it.value().info, numbers.value(it.key(), 0));
        } else if (alike(it.value().info)) {
            alikeThere = true;
        }
    }
    if (!there && alikeThere) {
        // As a card names it, with what tells it from the alike one that is there.
        const QString product = numberedProduct(about.info, 0);
        const QString second = headerName(about.info) + QStringLiteral(", ") + tr("not connected");
        shown = product.isEmpty() ? second : product + QStringLiteral(" (") + second + QLatin1Char(')');
    }
    if (shown == about.shownName)
        return;
    about.shownName = shown;
    QString text = about.text;
    stickyNotice->showMessage(text.replace(about.name, shown));
}

bool DDevicePage::isStickyNoticeAbout(const QString &path, const QString &profileFolder) const
{
    if (stickyNotice->isHidden())
        return false;
    // A keyboard plugged in again has a new path; its folder stays.
    if (!profileFolder.isEmpty() && !stickyNoticeAbout.profileFolder.isEmpty())
        return profileFolder == stickyNoticeAbout.profileFolder;
    return !path.isEmpty() && path == stickyNoticeAbout.path;
}

// The target's departure ends its download at once; any other change waits for the end.
void DDevicePage::endDownloadIfTargetGone(const QMap<QString, hidStructInfoAll> &present)
{
    if (isDownloading() && !present.contains(onboardDownload->targetPath())) {
        downloadTargetLoss = TargetLoss::Unplugged;
        onboardDownload->onDeviceRemoved(onboardDownload->targetPath());
    }
}

bool DDevicePage::hasPartialLayout(const QString &path) const
{
    // The Download under way marked its keyboard on disk before its first packet, in case
    // the program is killed; the card tells the mark once the Download has ended.
    if (isDownloading() && path == onboardDownload->targetPath())
        return false;
    return registry->hasPartialLayout(path);
}

void DDevicePage::tellPartialLayout(const QString &path)
{
    const DDeviceListItem *card = deviceCards.value(path);
    const QString name = card ? keyboardName(card->hidInfo(), card->number()) : tr("The keyboard");
    showStickyNotice(tr("%1 holds a partly written layout: a Download to it was cut off. Download the "
                        "profile again.")
                         .arg(name),
                     path, registry->profileFolderOf(path), card ? name : QString(),
                     card ? card->hidInfo() : hidStructInfoAll {});
}

// Acknowledgements and status count only from the keyboard being written.

void DDevicePage::onRunningOnboard0x19Cmd()
{
    if (auto *link = qobject_cast<DDeviceKeyboardLink *>(sender()))
        onboardDownload->onAcknowledgement(link->devicePath());
}

void DDevicePage::onRunningOnboard0x18Cmd()
{ }

void DDevicePage::onRunningOnboardDownloadStatus(int statusNum)
{
    if (auto *link = qobject_cast<DDeviceKeyboardLink *>(sender()))
        onboardDownload->onDownloadStatus(link->devicePath(), statusNum);
}

void DDevicePage::onQN9080Recv0x0bCmd(int)
{ }
