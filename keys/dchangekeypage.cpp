/*
 * A function page that remaps the chosen key to another key. A target picked on the soft keyboard
 * is shown by its readable name in the line edit and written at once as a remap item whose value
 * is the target's key code. m_targetKey holds a pick not yet written, -1 for none, and saving
 * clears it, so each pick is written only once.
 */
#include "keys/dchangekeypage.h"

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"
#include "ui_dchangekeypage.h"

DChangeKeyPage::DChangeKeyPage(QWidget *parent) : DKeyPickerPage(parent), ui(new Ui::DChangeKeyPage)
{
    ui->setupUi(this);
    setupPicker({0, ui->label_44, ui->lineEdit_changeForKey, ui->frame_Top2, ui->radioButton_LightPress,
                 ui->radioButton_HeavyPress});
    retranslateTexts();
}

DChangeKeyPage::~DChangeKeyPage()
{
    delete ui;
}

void DChangeKeyPage::retranslateTexts()
{
    ui->retranslateUi(this);
    retranslatePicker(QT_TRANSLATE_NOOP("QObject", "Remap Key"), QT_TRANSLATE_NOOP("QObject", "Remap with key?"));
}

void DChangeKeyPage::loadKeyInfo()
{
    loadPicker();
}

void DChangeKeyPage::resetPick()
{
    m_targetKey = -1;
}

void DChangeKeyPage::showStoredItem(const KeyOperateInfo &item)
{
    // Showing a stored target does not make it pending.
    if (keyOperateNumber(item.keyDec) == -1 || keyOperateNumber(item.operateType) != KeyOperateType_RemapKey)
        return;
    ui->lineEdit_changeForKey->setText(KeyNameText::readableKey(keyOperateNumber(item.value), m_captions));
}

void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    ui->lineEdit_changeForKey->setText(KeyNameText::readableKey(keyDec, DDataManager::getInstance()->getKeyCharMap()));
    // The name is first shown from the data manager's key map; setTargetKey replaces it from
    // m_captions only when it accepts the key.
    setTargetKey(keyDec);
}

void DChangeKeyPage::setTargetKey(int keyDec)
{
    // A repeated pick, or a code with no caption in m_captions, changes nothing and is not saved.
    if (keyDec == m_targetKey || !m_captions.contains(keyDec))
        return;
    ui->lineEdit_changeForKey->setText(KeyNameText::readableKey(keyDec, m_captions));
    m_targetKey = keyDec;
    saveKeyInfo();
}

void DChangeKeyPage::saveKeyInfo()
{
    if (m_targetKey == -1)
        return;
    // The item's value is the target's code as text: a pick of 65 is written as "65".
    saveKeyItem(KeyOperateType_RemapKey, "1", "1", QByteArray::number(m_targetKey));
    m_targetKey = -1;
}
