// Relays between the page's tabs, the light engine, the drag area over the keyboard
// picture and the keyboard's own reports. Reports of a keyboard that is not the
// current one never act on the page.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/pagerelayrules.h"
#include "devicepage/profilecontroller.h"
#include "keyboardview/dragshowarea.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyselectframe.h"
#include "keys/dcustomkeyspage.h"
#include "keys/macrocopies.h"
#include "lighting/dlightsconfigpage.h"
#include "lighting/lightdealmain.h"
#include "ui_ddevicepage.h"
#include "widgets/cbnotice.h"

#include <QPointer>

namespace {

// Index of the custom-keys tab as held in currentMainTab; on that tab the key layer shows its
// selection again after the keyboard reports a light change.
constexpr int kCustomKeysTab = 0;

}  // namespace

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    notice->showMessageAt(strTip, tipPosition());
}

// Failures from the tabs take the failure style of the notice, at the same spot as plain tips.
void DDevicePage::onEveryPageBackFailure(const QString &text)
{
    notice->showFailureAt(text, tipPosition());
}

void DDevicePage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(scrollBarStyle);
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    // The tool button and the stacked page are set together, so the tab bar and the page shown
    // stay in step.
    ui->toolButton_CustomKey->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
}

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY)
{
    lightEngine->setInteractLightPoint(indexX, indexY);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (dragArea)
        dragArea->setSingleKeyMode(isSelectedOneKey);
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    // A call with no sender comes from the page itself and always acts; a signal from a link that
    // is not the current one is dropped.
    if (sender() && !isFromCurrentLink())
        return;
    if (keyboardView)
        keyboardView->setKeyboardModeImage(mode);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    if (sender() && !isFromCurrentLink())
        return;
    lightsConfigPage->followDeviceLightChange(hidType, ledType);
    keySelectFrame *keyLayer = DDataManager::getInstance()->getKeySelectFrame();
    // Only a change of type 0 clears the key selection, stops dragging and hides the key layer's
    // selection, and that only outside the trigger tab, where selection has its own use.
    if (hidType == 0) {
        if (currentMainTab != PageRelayRules::kTriggerTab) {
            if (keyboardView)
                keyboardView->selectKeysInRect(0, 0, 0, 0);
            if (dragArea)
                dragArea->setDragEnabled(false);
            if (keyLayer)
                keyLayer->setKeysShowSelected(false);
        }
        customKeysPage->setInteractiveLightCapture(PageRelayRules::isKeyReactiveMode(ledType), 0);
    }
    // Runs after the hiding above, so on the custom-keys tab the selection stays visible even when
    // type 0 hid it a moment before.
    if (currentMainTab == kCustomKeysTab && keyLayer)
        keyLayer->setKeysShowSelected(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    if (sender() && !isFromCurrentLink())
        return;
    // The opposite of the plain light change: a custom light from the keyboard turns dragging on
    // so keys can be picked for colouring.
    if (currentMainTab != PageRelayRules::kTriggerTab) {
        if (keyboardView)
            keyboardView->selectKeysInRect(0, 0, 0, 0);
        if (dragArea)
            dragArea->setDragEnabled(true);
        if (keySelectFrame *keyLayer = DDataManager::getInstance()->getKeySelectFrame())
            keyLayer->setKeysShowSelected(true);
    }
    lightsConfigPage->followDeviceCustomLight(hidType, ledType, usingCustomIndex);
}

bool DDevicePage::isRubberBandActive() const
{
    // Shared by the three drag handlers below, so selecting, hovering and toggling keys all follow
    // one rule of tab and light mode.
    return PageRelayRules::isRubberBandActive(currentMainTab, currentKeyboardLightMode);
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    if (!isRubberBandActive() || !keyboardView)
        return;
    PageRelayRules::KeyRect rect;
    // A drag that the rules reject as a rectangle selects nothing, leaving the current selection
    // as it was.
    if (PageRelayRules::dragRectangle(startX, startY, endX, endY, &rect))
        keyboardView->selectKeysInRect(rect.left, rect.top, rect.right, rect.bottom);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    if (isRubberBandActive() && keyboardView)
        keyboardView->hoverKeyAt(moveX, moveY, currentMainTab);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (isRubberBandActive() && keyboardView)
        keyboardView->toggleKeyAt(isMousePress);
}

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData data)
{
    // Leaving the custom mode ends the selection of keys to colour.
    if (currentKeyboardLightMode == PageRelayRules::kCustomLightMode && lightIndex != PageRelayRules::kCustomLightMode
        && keyboardView)
        keyboardView->selectKeysInRect(0, 0, 0, 0);
    // Key-reactive modes let the custom-keys page capture key presses as lighting input.
    customKeysPage->setInteractiveLightCapture(PageRelayRules::isKeyReactiveMode(data.lightMode), 0);
    const bool custom = lightIndex == PageRelayRules::kCustomLightMode;
    if (dragArea)
        dragArea->setDragEnabled(custom);
    if (keySelectFrame *keyLayer = DDataManager::getInstance()->getKeySelectFrame())
        keyLayer->setKeysShowSelected(custom);
    // Stored only after the check above, which compares the old mode with the new; storing it
    // first would stop the selection ever being cleared on leaving custom mode.
    currentKeyboardLightMode = lightIndex;
    lightEngine->setKeyboardColorInfoData(data);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int, colorInfoData data)
{
    lightEngine->setSideColorInfoData(data);
}

void DDevicePage::onLightConfigHaveChanged(int, colorInfoData data)
{
    // Target 0 goes to the keyboard's engine data and 1 to the side light's; any other target is
    // ignored.
    switch (data.lightTarget) {
    case 0: lightEngine->keyboardColorInfoDataChanged(data); break;
    case 1: lightEngine->sideColorInfoDataChanged(data); break;
    default: break;
    }
}

void DDevicePage::onLightConfigHaveChanged_Custom(int, colorInfoData data)
{
    // Each channel is clamped to 0–255, so a stored 300 shows as 255 and a negative value as 0.
    const QColor color(qBound(0, data.topColorR, 255), qBound(0, data.topColorG, 255), qBound(0, data.topColorB, 255));
    if (keyboardView) {
        for (keyboardButCustom *key : keyboardView->selectedKeys()) {
            key->setKeyColor(color);
            key->setCustomLightColor(color);
        }
    }
    // The colours just painted on the selected keys are then saved to the profile and sent to the
    // keyboard.
    lightEngine->setCustomLightColors(1, customLightSlot);
    saveCustomLightColors();
    lightsConfigPage->uploadCustomLightColors();
}

void DDevicePage::saveCustomLightColors()
{
    // Without a custom light in use the colours belong to no stored slot.
    profiles->saveCustomLightColors(lightsConfigPage->usingCustomLightIndex());
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString)
{
    // The stored colours of the chosen custom light are loaded before the engine is pointed at its
    // slot.
    profiles->loadCustomLightColors(strCustomLightIndex.toUtf8());
    // Kept for the next colour edit, which passes this slot to the engine.
    customLightSlot = flagIndex;
    lightEngine->setCustomLightColors(0, flagIndex);
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    if (!registry->currentLink())
        return;
    // Cleared before every submission of sleep times.
    sleepTimeAcknowledged = false;
    // The keyboard may go while its answer is awaited: the note goes to the link that was asked.
    const QPointer<DDeviceKeyboardLink> link = registry->currentLink();
    // The QPointer turns null if the link is destroyed before the answer, so the prohibit status
    // is noted only on a live link and only when the store succeeded.
    profiles->submitSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus,
                              [link, prohibitSleepStatus](bool stored) {
                                  if (stored && link)
                                      link->noteProhibitSleep(prohibitSleepStatus);
                              });
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    if (registry->currentLink())
        registry->currentLink()->lockWinKey(feature1, feature2, feature3, feature4);
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString)
{
    // Every profile of every layer and device that plays the macro keeps a copy
    // of it, and each of them is downloaded from that copy: all must follow the
    // edit, not only the profile shown.
    MacroCopies::renewEditedMacro(strMacroIndex.toLatin1());
}
