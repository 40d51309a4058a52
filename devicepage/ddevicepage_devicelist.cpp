// The device list: the start-up enumeration, one card per device and per model
// without one, opening a device and switching between devices. The keyboards and their
// links are the device registry's.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/linkreadywait.h"
#include "devicelink/magneticreport.h"
#include "devicelink/mainhidinterface.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dmessagebar.h"
#include "devicepage/pagerelayrules.h"
#include "keyboardview/dragshowarea.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyselectframe.h"
#include "keys/dcustomkeyspage.h"
#include "lighting/lightdealmain.h"
#include "model/logcategories.h"
#include "platform/udevrule.h"
#include "sdk/tavrixhid.h"
#include "ui_ddevicepage.h"
#include "widgets/cbnotice.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>

namespace {

// Layout device types that change the tool row.
constexpr int kMagneticDeviceType = 4;
constexpr int kNoBatteryDeviceType = 5;

QString latin1Field(const char *text, std::size_t size)
{
    return QString::fromLatin1(text, int(strnlen(text, size)));
}

QString utf8Field(const char *text, std::size_t size)
{
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

// A device path holds the file system's bytes (UTF-8); every map of links and cards
// is keyed by this one reading of it, as is every lookup by path elsewhere.
QString pathField(const char *text, std::size_t size)
{
    return utf8Field(text, size);
}

}  // namespace

DDeviceListItem *DDevicePage::newCard(const hidStructInfoAll &info)
{
    auto *card = new DDeviceListItem(ui->scrollAreaWidgetContents_2);
    connect(card, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    deviceListLayout->insertWidget(deviceListLayout->count() - 1, card);
    card->setDeviceInfo(info);
    updateCardFocus();
    return card;
}

void DDevicePage::onLoadDeviceList()
{
    registry->setBusy(DeviceRegistry::StartUp, true);
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    QList<hidStructInfoAll> ordered;
    QList<hidStructInfoAll> offline;
    DeviceRegistry::enumerate(&ordered, &offline);
    registry->takeListing(ordered);
    QList<hidStructInfoAll> cable;
    QList<hidStructInfoAll> receiver;
    for (const hidStructInfoAll &info : ordered)
        (info.connectType == 0 ? cable : receiver).append(info);
    const QList<hidStructInfoAll> cards = cable + receiver + offline;

    clearDeviceListLayout();
    deviceListLayout->setContentsMargins(12, 0, 12, 0);  // the same either way round
    deviceListLayout->setSpacing(10);
    deviceCards.clear();
    for (const hidStructInfoAll &info : cards) {
        DDeviceListItem *card = newCard(info);
        const QString path = pathField(info.hidPath, sizeof info.hidPath);
        deviceCards.insert(path.isEmpty() ? latin1Field(info.hidName, sizeof info.hidName) : path, card);
    }

    refreshCardMarks();
    // Every link is opened at once; the registry makes its choice current once all of
    // them told what they are (or their waits are over).
    registry->openAtStartUp([this] { finishStartUp(registry->currentLink() != nullptr); });
}

void DDevicePage::finishStartUp(bool opened)
{
    registry->setBusy(DeviceRegistry::StartUp, false);
    if (!opened)
        showNoDevice();
    Q_EMIT sigHaveCheckUpgradeFirmwareNUC();
    scheduleDeferredWork();
}

void DDevicePage::wireLink(DDeviceKeyboardLink *link)
{
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangeProfile, this, &DDevicePage::onCustomEventChangeProfile);
    connect(link, &DDeviceKeyboardLink::sigRunningOnboard0x19Cmd, this, &DDevicePage::onRunningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRunningOnboard0x18Cmd, this, &DDevicePage::onRunningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigRunningOnboardDownloadStatus, this,
            &DDevicePage::onRunningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, &DDevicePage::onTheKeyboardModeChanged);
    connect(link, &DDeviceKeyboardLink::sigStoreWriteFailed, this,
            [this](const QString &text) { notice->showMessageAt(text, tipPosition()); });
    connect(link, &DDeviceKeyboardLink::sigFactsChanged, this, &DDevicePage::onLinkFactsChanged);
    connect(link, &DDeviceKeyboardLink::sigMagneticLiveTravel, this, &DDevicePage::onLinkLiveTravel);
    connect(link, &DDeviceKeyboardLink::sigMagneticKeyTrigger, this, &DDevicePage::onLinkKeyTrigger);
    connect(link, &DDeviceKeyboardLink::sigMagneticCalibrationStatus, this, &DDevicePage::onLinkCalibrationStatus);
    // A host function's notice concerns a key the user just pressed, on any keyboard.
    connect(link, &DDeviceKeyboardLink::sigHostKeyFunctionNotice, this, &DDevicePage::onEveryPageBackTip);
    connect(link, &DDeviceKeyboardLink::sigSerialNumberKnown, this, [this, link] { giveLinkItsProfile(link); });
}

DDeviceKeyboardLink *DDevicePage::createDeviceLink(const hidStructInfoAll &info,
                                                   std::function<void(DDeviceKeyboardLink *)> settled)
{
    return registry->openLink(info, std::move(settled));
}

void DDevicePage::selectCard(DDeviceListItem *card)
{
    for (DDeviceListItem *each : deviceCards)
        each->setSelected(each == card);
    currentCard = card;
}

void DDevicePage::showNoDevice()
{
    // No keyboard is current: a receiver whose keyboard sleeps is named rather than
    // saying nothing is connected.
    for (const DeviceRegistry::Entry &entry : registry->entries()) {
        if (entry.asleep) {
            showAsleep(entry.info);
            return;
        }
    }
    asleepTipPath.clear();
    waitingForSerial = false;
    serialPollTimer->stop();
    deniedPath.clear();
    openRetryTimer->stop();
    // A keyboard whose Download was cut holds the place: the tip says where to go on.
    ui->label_Tip->setText(registry->isPlaceHeld() ? cutDownloadHoldText() : tr("Device not connected"));
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    headerPath.clear();
    Q_EMIT sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

void DDevicePage::showAsleep(const hidStructInfoAll &info)
{
    waitingForSerial = false;
    serialPollTimer->stop();
    deniedPath.clear();
    openRetryTimer->stop();
    asleepTipPath = latin1Field(info.hidPath, sizeof info.hidPath);
    ui->label_Tip->setText(asleepText(info));
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    headerPath.clear();
    Q_EMIT sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

QString DDevicePage::asleepText(const hidStructInfoAll &info) const
{
    const DDeviceListItem *card = deviceCards.value(latin1Field(info.hidPath, sizeof info.hidPath));
    return tr("%1 is asleep or out of range of its receiver.\nPress a key on it to wake it.")
        .arg(keyboardName(info, card ? card->number() : 0));
}

void DDevicePage::showMainTab(int tab)
{
    const QList<QAbstractButton *> buttons = {ui->toolButton_CustomKey, ui->toolButton_LightConfig,
                                              ui->toolButton_Performance, nullptr, ui->toolButton_TriggerSetting};
    if (tab < 0 || tab >= buttons.size() || !buttons[tab] || buttons[tab]->isHidden() || tab == currentMainTab)
        return;
    buttons[tab]->setChecked(true);
    onCurIndexChangedMainPage(tab);
}

QMap<QString, int> DDevicePage::cardNumbers() const
{
    QHash<QString, int> alike;
    auto groupOf = [](const hidStructInfoAll &info) {
        return latin1Field(info.hidName, sizeof info.hidName) + QLatin1Char('/') + QString::number(info.connectType);
    };
    const QMap<QString, DeviceRegistry::Entry> &entries = registry->entries();
    for (const DeviceRegistry::Entry &entry : entries)
        ++alike[groupOf(entry.info)];
    QMap<QString, int> numbers;
    QHash<QString, int> next;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString group = groupOf(it.value().info);
        numbers.insert(it.key(), alike.value(group) > 1 ? ++next[group] : 0);
    }
    return numbers;
}

void DDevicePage::refreshCardMarks()
{
    const QMap<QString, int> numbers = cardNumbers();
    const bool downloading = isDownloading();
    for (auto it = deviceCards.cbegin(); it != deviceCards.cend(); ++it) {
        DDeviceListItem *card = it.value();
        const bool present = registry->contains(it.key());
        card->setNumber(numbers.value(it.key(), 0));
        card->setAsleep(present && registry->isAsleep(it.key()));
        card->setPartialLayout(present && hasPartialLayout(it.key()));
        card->setClickable(!downloading);
    }
    followStickyNoticeName();
    // A keyboard alike to the one named came or went: the header's number follows the card's.
    if (!headerPath.isEmpty() && registry->contains(headerPath) && numbers.value(headerPath, 0) != headerNumber)
        announceHeader(registry->info(headerPath));
}

void DDevicePage::announceHeader(const hidStructInfoAll &info)
{
    headerPath = pathField(info.hidPath, sizeof info.hidPath);
    headerNumber = cardNumbers().value(headerPath, 0);
    Q_EMIT sigReturnHidLikeName(numberedProduct(info, headerNumber), headerName(info));
}

void DDevicePage::showOpenDenied(const QString &path)
{
    deniedPath = path;
    ui->label_Tip->setText(openDeniedText());
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    openRetryTimer->start();
}

QString DDevicePage::openDeniedText() const
{
    // Without the rule no reload or replug helps: say how to install it (the
    // README's commands, which reload the rules as well).
    if (!UdevRule::isInstalled())
        return tr("The keyboard was found but cannot be opened: the device rule is not installed.\nInstall the "
                  "package, or from the source folder the rule alone:")
            + QLatin1Char('\n') + UdevRule::installCommands();
    return tr("The keyboard was found but cannot be opened.\nUnplug it and plug it in again, or reload the "
              "device rules:")
        + QLatin1Char('\n') + UdevRule::reloadCommand();
}

// Once the rule reaches the node (after the rules are reloaded) the open succeeds
// and the keyboard is opened as usual; a replug comes through hot-plug instead.
void DDevicePage::onOpenRetryTick()
{
    DDeviceKeyboardLink *link = registry->link(deniedPath);
    if (!link || link != registry->currentLink()) {
        deniedPath.clear();
        openRetryTimer->stop();
        return;
    }
    if (isBusy() || !link->retryOpen())
        return;
    const QString path = deniedPath;
    deniedPath.clear();
    openRetryTimer->stop();
    openDevice(registry->info(path));
}

void DDevicePage::buildKeyboardView(const hidStructInfoAll &info)
{
    delete keyboardView;
    delete dragArea;
    delete keyboardViewHost;

    keyboardViewHost = new QWidget;
    pictureMargins = QSize();
    keyboardView = new hidDeviceJoinFrame(keyboardViewHost);
    connect(keyboardView, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(keyboardView, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this, &DDevicePage::onTheDragAreaHaveChanged);
    // Where the overlay takes the mouse's clicks to mark keys, Space and Return on the
    // focused key mark it too; while calibrating the keys take clicks themselves.
    keyboardView->setKeyboardMarking([this]() {
        return isRubberBandActive() && dragArea && dragArea->isDragEnabled()
            && !DDataManager::getInstance()->getCalibrationMode();
    });
    connect(keyboardView, &hidDeviceJoinFrame::sigKeyboardLoadFailed, this, &DDevicePage::onEveryPageBackFailure);
    dragArea = new dragShowArea(keyboardViewHost);
    connect(dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this, &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this, &DDevicePage::onDragAreaMousePressOrRelease);

    const QStringList rgb = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor.split(QLatin1Char(','));
    if (rgb.size() >= 3)
        dragArea->setColor(rgb[0].trimmed().toInt(), rgb[1].trimmed().toInt(), rgb[2].trimmed().toInt());

    // A child widget all the same: the hint only keeps the picture above its siblings.
    keyboardView->setWindowFlags(Qt::WindowStaysOnTopHint);
    keyboardView->loadDevice(info);

    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(keyboardView);
    stack->addWidget(dragArea);
    keyboardViewHost->setLayout(stack);
    pictureScroll->setWidget(keyboardViewHost);
    // The scroll area fills what it holds; the page's own background shows through here.
    keyboardViewHost->setAutoFillBackground(false);
    // Built after everything else of the page, and moved with its host: its keys go back
    // to their place in the Tab order.
    placePictureKeys();

    for (auto &row : keyButtons)
        std::fill(std::begin(row), std::end(row), nullptr);
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonList();
    for (int k = 0; k < keys.size() && k < kRows * kColumns; ++k)
        keyButtons[k / kColumns][k % kColumns] = keys[k];

    dragArea->lower();
    keyboardView->raise();
    keyboardView->show();
}

void DDevicePage::adaptToDeviceType()
{
    DDataManager *dm = DDataManager::getInstance();
    const int type = dm->getHidDeviceType();
    const bool magnetic = type == kMagneticDeviceType;
    designedTabRowWidth = magnetic ? 295 : 200;
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    const bool statusFrames = !magnetic && type != kNoBatteryDeviceType;
    ui->frame_6->setVisible(statusFrames);
    ui->frame_8->setVisible(statusFrames);
    ui->frame_Battery->setVisible(statusFrames);
    dm->setMagneticKeyboard(magnetic);
    dm->setDefaultLayer(true);
    customKeysPage->setPressModeSelectable(magnetic ? 0 : 999);
    customKeysPage->refreshForDevice();
    ui->frame_FillSpace->setMinimumWidth(magnetic ? 60 : 20);
    fitTabRow();
}

void DDevicePage::fitTabRow()
{
    // The tab buttons spread over their designed width where the header has room for
    // it; on a narrow window they move closer, so that the status and profile controls
    // beside them keep the room they need.
    const QLayout *header = ui->frame_Operate->layout();
    const QMargins margins = header->contentsMargins();
    const int spare = ui->frame_Operate->contentsRect().width() - margins.left() - margins.right() - header->spacing()
        - ui->frame_2->minimumSizeHint().width();
    const int least = ui->frame_7->layout()->minimumSize().width();
    ui->frame_7->setMinimumWidth(qMax(least, qMin(spare, designedTabRowWidth)));
}

void DDevicePage::openDevice(hidStructInfoAll info, std::function<void()> done)
{
    const QString path = pathField(info.hidPath, sizeof info.hidPath);
    DDeviceKeyboardLink *link = registry->link(path);
    if (!link) {
        if (done)
            done();
        return;
    }
    registry->setBusy(DeviceRegistry::Switching, true);
    if (firstOpen) {
        firstOpen = false;
        announceHeader(info);
        selectCard(deviceCards.value(path));
    }
    if (registry->currentLink() != link)
        customKeysPage->closeKeyboardEditors();
    registry->setCurrentDevice(link);
    asleepTipPath.clear();
    if (link->isOpenDenied()) {
        showOpenDenied(path);
        registry->setBusy(DeviceRegistry::Switching, false);
        if (done)
            done();
        return;
    }
    deniedPath.clear();
    openRetryTimer->stop();

    zoomFactor = 1.0f;
    ui->label_Multiple->setText(QString::number(double(zoomFactor), 'f', 1));
    buildKeyboardView(info);
    fitKeyboardPicture();
    adaptToDeviceType();
    DDataManager *dm = DDataManager::getInstance();
    publishLinkFacts(link);
    // The keyboard left would answer no query it was asked.
    dm->forgetSensitivityQueries();
    dm->setCurProductName(latin1Field(info.hidName, sizeof info.hidName));

    // The profile files need the keyboard's serial number and light lists.
    const QPointer<DDeviceKeyboardLink> guard(link);
    LinkReadyWait::start(link, profileReadyWaitMs, this, [this, guard, info, done] {
        // Nothing should have changed the current device meanwhile (the page was busy),
        // but the link may have gone with its device.
        if (guard && registry->currentLink() == guard) {
            initProfileFiles(info, 0);
            if (registry->currentLink() == guard) {
                if (waitingForSerial) {
                    ui->label_Tip->setText(notReadyText());
                    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
                } else {
                    ui->label_Tip->setText(tr("Device not connected"));
                    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
                    startLightEngine();
                }
            }
        }
        registry->setBusy(DeviceRegistry::Switching, false);
        scheduleDeferredWork();
        if (done)
            done();
    });
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll info)
{
    if (info.onlineStatus != 1) {
        const QString path = latin1Field(info.hidPath, sizeof info.hidPath);
        notice->showMessageAt(registry->isAsleep(path) ? asleepText(registry->info(path)) : tr("The device is offline"),
                              tipPosition());
        return;
    }
    // A download keeps its keyboard current until it ends; the start-up, a switch or a
    // hot-plug change under way drop the click.
    if (isBusy())
        return;
    const QString path = pathField(info.hidPath, sizeof info.hidPath);
    // A device whose link is not made yet cannot be opened.
    if (!registry->link(path)) {
        notice->showMessageAt(tr("The device is not ready"), tipPosition());
        return;
    }
    auto *fromCard = qobject_cast<DDeviceListItem *>(sender());
    if (!fromCard || !deviceCards.values().contains(fromCard)) {
        fromCard = nullptr;
    } else if (fromCard == currentCard) {
        // Choosing the keyboard in use while another sleeps keeps it: the sleeper's
        // wake does not take its place back.
        registry->userChoseDevice();
        notice->showMessageAt(tr("The device has been turned on"), tipPosition());
        return;
    }
    // The user chose: a keyboard that slept while current is not returned to on its wake.
    registry->userChoseDevice();
    switchToDevice(info, fromCard, {});
}

void DDevicePage::switchToDevice(const hidStructInfoAll &info, DDeviceListItem *card, std::function<void()> done)
{
    const QString path = pathField(info.hidPath, sizeof info.hidPath);
    if (registry->isBusy(DeviceRegistry::Switching) || registry->isBusy(DeviceRegistry::StartUp) || isDownloading()
        || !registry->link(path)) {
        if (done)
            done();
        return;
    }
    registry->setBusy(DeviceRegistry::Switching, true);
    if (!card)
        card = deviceCards.value(path);
    if (keyboardView)
        keyboardView->clearSelection(false);
    if (lightEngine->isKeyTickRunning() || lightEngine->isSideTickRunning())
        stopLightEngine();
    // Leaving the trigger tab drops the keys marked on the keyboard: the keyboard switched
    // from hears it now, while it is still current (the page leaves the tab later, with
    // the other keyboard current).
    if (currentMainTab == PageRelayRules::kTriggerTab && registry->currentHid())
        MagneticReport::send(registry->currentHid(), MagneticReport::leaveTriggerTab());
    currentCard = nullptr;
    registry->clearCurrentDevice();
    waitingForSerial = false;
    serialPollTimer->stop();
    announceHeader(info);
    selectCard(card);
    openDevice(info, std::move(done));
}

void DDevicePage::startLightEngine()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            lightEngine->keyButtons[r][c] = keyButtons[r][c];
    keySelectFrame *keyLayer = DDataManager::getInstance()->getKeySelectFrame();
    lightEngine->sideLightButtons = keyLayer ? keyLayer->sideLightButtons() : QList<sideLightButtonCustom *>();
    lightEngine->initMusicalRhythm(currentDeviceInfo.keyCount, 11, 30.0, 930.0);
    lightEngine->loadProfileColorInfo();
    lightEngine->setPreviewEnabled(true);
    lightEngine->setLightTickRunning(true);
    lightEngine->setLightSynchronize(true);
}

void DDevicePage::stopLightEngine()
{
    lightEngine->setLightSynchronize(false);
    lightEngine->setPreviewEnabled(false);
    lightEngine->setLightTickRunning(false);
}

void DDevicePage::stopLightEngineOnClose()
{
    if (lightEngine->isKeyTickRunning() || lightEngine->isSideTickRunning())
        stopLightEngine();
}

void DDevicePage::setHidListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
    // Laid out at once, so that the picture's area knows where it now stands.
    if (layout())
        layout()->activate();
    keepPictureClear();
}

void DDevicePage::shutDownDevices()
{
    if (lightEngine)
        lightEngine->endThreads();
    closeAllLinks();
}

void DDevicePage::closeAllLinks()
{
    registry->closeAllLinks();
}

bool DDevicePage::isFromCurrentLink() const
{
    // Every link is connected to the same slots: only the current one may act on the page.
    return registry->currentLink() && sender() == registry->currentLink();
}

void DDevicePage::publishLinkFacts(const DDeviceKeyboardLink *link)
{
    DDataManager *dm = DDataManager::getInstance();
    dm->setHaveSideLight(link->hasSideLight());
    dm->setMagneticPrecision(link->getMagneticPrecision());
    dm->setKeyAntiShakeNum(link->getKeyAntiShakeNum());
    dm->setKeyRateOfReturnNum(link->getKeyRateOfReturnNum());
    if (link->getProhibitSleep() >= 0)
        dm->setProhibitSleep(link->getProhibitSleep());
}

void DDevicePage::scheduleDeferredWork()
{
    registry->scheduleDeferredWork();
}
