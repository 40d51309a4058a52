/*
 * Lets the user build a key combination on the pop-up soft keyboard and stores it as the key's
 * combination item. Soft-keyboard clicks, and keys passed in through addCapturedKey, all go
 * through onSoftKeyboardClicked_VirtualKB, which hands each key to m_picker and acts on the
 * outcome it returns: show the listed text, clear or add a highlight, or show and save at once
 * when the combination is complete. A load goes through the picker base, which resets the pick,
 * clears the field and then passes the stored item to showStoredItem.
 */
#include "keys/dkeycombinationpage.h"

#include "keyboardview/dvirtualkeyboardtool.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"
#include "ui_dkeycombinationpage.h"

namespace {

constexpr int kHighlightingKeyboard = 1;

}  // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent) : DKeyPickerPage(parent), ui(new Ui::DKeyCombinationPage)
{
    ui->setupUi(this);
    // The form's parts in the order the picker base reads them: keyboard mode, title, field,
    // press-mode frame, light and heavy press buttons.
    setupPicker({kHighlightingKeyboard, ui->label_5, ui->lineEdit_keyCombination, ui->frame_Top2,
                 ui->radioButton_LightPress, ui->radioButton_HeavyPress});
    // Comes after setupPicker, because retranslatePicker uses the virtual keyboard and pop-up that
    // setupPicker creates.
    retranslateTexts();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    delete ui;
}

void DKeyCombinationPage::retranslateTexts()
{
    ui->retranslateUi(this);
    retranslatePicker(QT_TRANSLATE_NOOP("QObject", "Key Combination"), QT_TRANSLATE_NOOP("QObject", "Enter key?"));
}

void DKeyCombinationPage::loadKeyInfo()
{
    loadPicker();
}

void DKeyCombinationPage::resetPick()
{
    m_picker.reset();
    // Called on each load and press-mode change, so no highlight from an earlier pick stays on the
    // keyboard.
    virtualKeyboard()->clearKeyHighlights();
}

void DKeyCombinationPage::showStoredItem(const KeyOperateInfo &item)
{
    // Only shown: a stored combination does not enter the pick sequence.
    if (keyOperateNumber(item.keyDec) == -1 || keyOperateNumber(item.operateType) != KeyOperateType_KeyCombination)
        return;
    // The captions used here are the ones loadPicker took from the data manager on this load.
    ui->lineEdit_keyCombination->setText(KeyCombinationPicker::describe(keyOperateField(item.value), m_captions));
}

void DKeyCombinationPage::popupOpened()
{
    virtualKeyboard()->setKeyHighlightEnabled(true);
}

void DKeyCombinationPage::popupClosed()
{
    // The pick sequence goes on when the pop-up opens again.
    virtualKeyboard()->setKeyHighlightEnabled(false);
}

void DKeyCombinationPage::addCapturedKey(int keyDec)
{
    onSoftKeyboardClicked_VirtualKB(keyDec);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    // Each clicked or typed key advances the same pick sequence; a key that is not taken changes
    // nothing.
    switch (m_picker.pick(keyDec, m_captions)) {
    case KeyCombinationPicker::Outcome_Listed: ui->lineEdit_keyCombination->setText(m_picker.text()); break;
    case KeyCombinationPicker::Outcome_ClearHighlights: virtualKeyboard()->clearKeyHighlights(); break;
    case KeyCombinationPicker::Outcome_Highlight: virtualKeyboard()->highlightKey(keyDec); break;
    // A complete combination is stored at once: the page has no OK button, and the highlights are
    // cleared before the save.
    case KeyCombinationPicker::Outcome_Complete:
        ui->lineEdit_keyCombination->setText(m_picker.text());
        virtualKeyboard()->clearKeyHighlights();
        saveKeyInfo();
        break;
    case KeyCombinationPicker::Outcome_NotTaken: break;
    }
}

void DKeyCombinationPage::saveKeyInfo()
{
    // A combination without a modifier or without a main key is not stored, and no signal is sent.
    if (m_picker.modifierMask() == 0 || m_picker.mainKey() == 0)
        return;
    saveKeyItem(KeyOperateType_KeyCombination, "1", "1",
                KeyCombinationPicker::value(m_picker.modifierMask(), m_picker.mainKey()));
    m_picker.clearStored();
}
