// Magnetic-switch commands built from what the trigger tab and the keyboard picture
// report, all sent through the current keyboard's I/O thread.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/magneticreport.h"
#include "devicepage/ddevicepage.h"
#include "keyboardview/dragshowarea.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyselectframe.h"
#include "magnetic/dtriggersettingpage.h"
#include "widgets/questiondialog.h"

namespace {

constexpr int kTriggerTab = 4;

}  // namespace

// Collects the row and column of each key selected in the keyboard picture and turns them into one
// bitmap. With no picture or no selection the list is empty, and the bitmap is then the same empty
// one that onCalibrationMode and a cleared selection send.
QByteArray DDevicePage::magneticBitmapOfSelection() const
{
    QList<MagneticReport::KeyCell> keys;
    if (keyboardView) {
        for (keyboardButCustom *key : keyboardView->selectedKeys())
            keys.append({key->keyRow(), key->keyColumn()});
    }
    return MagneticReport::keyBitmap(keys);
}

// Returns false without calling send when no keyboard is current, and otherwise returns what send
// reports. Callers use this result for the tip they show and to decide whether to store a value.
bool DDevicePage::sendMagnetic(const HidReport &report)
{
    // Nothing goes out, and nothing is logged, while no keyboard is current.
    return registry->currentHid() && MagneticReport::send(registry->currentHid(), report);
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int, int indexX, int indexY)
{
    // Selections made on the other tabs are not sent to the keyboard.
    if (currentMainTab != kTriggerTab)
        return;
    // Each change sends the whole current selection, not only the key that changed. The live
    // travel on show belonged to the old selection, so it is cleared.
    sendMagnetic(MagneticReport::selectKeys(magneticBitmapOfSelection()));
    triggerSettingPage->clearLiveTravel();
    if (operateType == 1)
        DDataManager::getInstance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    // This check comes before the selection check, so with no keyboard current the user gets no
    // tip at all.
    if (!registry->currentHid())
        return;
    if (!keyboardView || keyboardView->selectedKeys().isEmpty()) {
        onEveryPageBackTip(tr("Please select one Key first"));
        return;
    }
    MagnetKeyTriggerConfig config;
    config.selMode = selMode;
    config.strengthNum_L = strengthNum_L;
    config.strengthNum_R = strengthNum_R;
    config.strengthNum_QuickTrigger_L = strengthNum_QuickTrigger_L;
    config.strengthNum_QuickTrigger_R = strengthNum_QuickTrigger_R;
    // The tip says whether the report went out, not whether the keyboard accepted the five values
    // for the selected keys.
    const bool sent = sendMagnetic(MagneticReport::apply(config, magneticBitmapOfSelection()));
    onEveryPageBackTip(MagneticReport::resultNotice(sent));
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!registry->currentHid())
        return;
    // The question cannot be closed without a choice.
    if (!QuestionDialog::askBeforeLoss(this, tr("Tip"), tr("Whether to reset the current profile?"),
                                       QuestionDialog::Escape::IsIgnored))
        return;
    const bool sent = sendMagnetic(MagneticReport::resetTrigger());
    onEveryPageBackTip(MagneticReport::resultNotice(sent));
    // The trigger tab reloads its settings even when the reset did not go out.
    triggerSettingPage->reloadSettings();
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    // A query that did not go out gets no answer: the next answer is not its.
    if (!sendMagnetic(MagneticReport::queryKey(indexX, indexY)))
        DDataManager::getInstance()->forgetLastSensitivityQuery();
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    if (!registry->currentHid())
        return;
    const bool sent = sendMagnetic(MagneticReport::debounce(true, KeyAntiShakeNum));
    // The value is stored in the link and the data manager only once it went out, so the stored
    // value matches what the keyboard was last sent.
    if (sent) {
        registry->currentLink()->noteKeyAntiShakeNum(KeyAntiShakeNum);
        DDataManager::getInstance()->setKeyAntiShakeNum(KeyAntiShakeNum);
    }
    onEveryPageBackTip(MagneticReport::resultNotice(sent));
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    if (!registry->currentHid())
        return;
    const bool sent = sendMagnetic(MagneticReport::reportRate(true, rateOfReturnNumDel));
    // The stored value is kept only when sent, as with debounce above.
    if (sent) {
        registry->currentLink()->noteKeyRateOfReturnNum(rateOfReturnNumDel);
        DDataManager::getInstance()->setKeyRateOfReturnNum(rateOfReturnNumDel);
    }
    onEveryPageBackTip(MagneticReport::resultNotice(sent));
}

void DDevicePage::onCalibrationMode(int selMode)
{
    DDataManager *dm = DDataManager::getInstance();
    // Any nonzero selMode turns calibration on.
    const bool on = selMode != 0;
    dm->setCalibrationMode(on);
    keySelectFrame *keyLayer = dm->getKeySelectFrame();
    if (keyLayer)
        keyLayer->setKeysTriggerView(on);
    // The point is cleared in both directions, so onKeyCalibrationStartRunning refuses until a key
    // is picked again in the new mode.
    calibrationPointX = -1;
    calibrationPointY = -1;
    if (keyboardView && dragArea) {
        if (on) {
            // Clicks reach the single keys: the picture lies above the rubber band.
            dragArea->lower();
            keyboardView->raise();
            keyboardView->show();
        } else {
            keyboardView->lower();
            dragArea->raise();
            dragArea->show();
            dragArea->setDragEnabled(true);
        }
        keyboardView->clearSelection(true);
    }
    if (keyLayer) {
        keyLayer->setSideLightsVisible(false);
        keyLayer->setKeysShowSelected(true);
    }
    if (!on) {
        // Leaving calibration takes the per-key colours off: each key gets a fully transparent
        // colour and stops showing it.
        for (keyboardButCustom *key : dm->getKeyButtonList()) {
            key->setShowKeyColor(false);
            key->setKeyColor(QColor(0, 0, 0, 0));
        }
    }
    // The keyboard is sent an empty selection in either direction, matching the cleared selection
    // in the picture.
    sendMagnetic(MagneticReport::selectKeys(MagneticReport::keyBitmap({})));
    triggerSettingPage->clearLiveTravel();
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    calibrationPointX = keyPointX;
    calibrationPointY = keyPointY;
    // A point picked in calibration makes a one-key selection on the keyboard. For example,
    // picking (3, 5) sends a bitmap with only that cell set.
    sendMagnetic(MagneticReport::selectKeys(MagneticReport::keyBitmap({{keyPointX, keyPointY}})));
    triggerSettingPage->clearLiveTravel();
}

void DDevicePage::onKeyCalibrationStartRunning()
{
    // The order of the checks decides the tip. Mode comes first, then the point, then the
    // keyboard, so both tips appear even when no keyboard is current. For example, right after
    // turning the mode on the point is (-1, -1), which gives "Please select one Key first".
    if (!DDataManager::getInstance()->getCalibrationMode()) {
        onEveryPageBackTip(tr("Please switch to key calibration mode first"));
        return;
    }
    if (calibrationPointX < 0 || calibrationPointY < 0) {
        onEveryPageBackTip(tr("Please select one Key first"));
        return;
    }
    if (!registry->currentHid())
        return;
    const bool sent = sendMagnetic(MagneticReport::calibrate(calibrationPointX, calibrationPointY));
    onEveryPageBackTip(MagneticReport::resultNotice(sent));
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    // Only codes 0, 1 and 2 have their own text; any other code shows the generic tip.
    switch (keyCalibrationStatus) {
    case 0: onEveryPageBackTip(tr("The key calibration successful")); break;
    case 1: onEveryPageBackTip(tr("The key calibration runing")); break;
    case 2: onEveryPageBackTip(tr("The key calibration failed")); break;
    default: onEveryPageBackTip(tr("Unknow")); break;
    }
}

void DDevicePage::onLinkFactsChanged()
{
    // Reports that come from a link which is not current are dropped, both here and in the three
    // relays below.
    if (isFromCurrentLink())
        publishLinkFacts(registry->currentLink());
}

void DDevicePage::onLinkLiveTravel(int indexX, int indexY, int sensitivityNum)
{
    if (isFromCurrentLink())
        DDataManager::getInstance()->relayBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDevicePage::onLinkKeyTrigger(int type, int pressNum, int releaseNum, int quickTriggerPressNum,
                                   int quickTriggerReleaseNum)
{
    if (isFromCurrentLink())
        DDataManager::getInstance()->relaySensitivityBackInfo(type, pressNum, releaseNum, quickTriggerPressNum,
                                                              quickTriggerReleaseNum);
}

void DDevicePage::onLinkCalibrationStatus(int status)
{
    if (isFromCurrentLink())
        DDataManager::getInstance()->relayCalibrationStatus(status);
}
