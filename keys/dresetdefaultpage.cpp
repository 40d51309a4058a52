/*
 * Returns a key to its default by deleting the key's item from a profile file. A load shows the
 * key's name and selects light press, which aims the page at the current profile. Heavy press
 * would aim it at profile 1 of the magnetic profile file, but setPressModeSelectable keeps that
 * choice hidden. OK reads the key's item, drops the profile's macro copy when this key was its
 * last binder, deletes the item, and commits both in one batch before asking for the key to be
 * recoloured.
 */
#include "keys/dresetdefaultpage.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"
#include "sdk/tavrixxml.h"
#include "ui_dresetdefaultpage.h"
#include "widgets/radiostyle.h"
#include "widgets/textfit.h"

#include <QButtonGroup>

DResetDefaultPage::DResetDefaultPage(QWidget *parent) : DKeyFunctionPage(parent), ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    // Key names come from the layout file: shown as they are, never as markup.
    TextFit::showPlainly(this);
    retranslateTexts();
    ui->pushButton_Cancel->hide();
    m_pressModeGroup = new QButtonGroup(this);
    // The button ids 0 and 1 become the selIndex that onCurIndexChanged_ModeSel tests: 0 selects
    // the current profile, and any other id selects the magnetic one.
    m_pressModeGroup->addButton(ui->radioButton_LightPress, 0);
    m_pressModeGroup->addButton(ui->radioButton_HeavyPress, 1);
    ui->radioButton_LightPress->setChecked(true);
    // idClicked is not emitted by setChecked, so loadKeyInfo calls the slot itself after checking
    // the light button.
    connect(m_pressModeGroup, &QButtonGroup::idClicked, this, &DResetDefaultPage::onCurIndexChanged_ModeSel);
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::retranslateTexts()
{
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(shownKeyName());
    ui->label_3->setText(QObject::tr("Default"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    ui->radioButton_LightPress->setText(QObject::tr("Light Press"));
    ui->radioButton_HeavyPress->setText(QObject::tr("Heavy Press"));
}

void DResetDefaultPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QFont font = themeFont(12);
    ui->label_3->setStyleSheet(titleSheet());
    ui->label_3->setFont(font);
    ui->label_KeyChar->setStyleSheet(keyCaptionSheet());
    ui->label_KeyChar->setFont(font);
    ui->pushButton_OK->setStyleSheet(buttonSheet());
    ui->pushButton_OK->setFont(font);
    ui->frame_Top2->setStyleSheet(QStringLiteral("QRadioButton{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                                                 "QRadioButton:checked{ color: rgb(%2); }")
                                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)
                                  + RadioStyle::indicatorRules(theme));
}

void DResetDefaultPage::loadKeyInfo()
{
    DKeyFunctionPage::loadKeyInfo();
    // With no key selected the caption reads NULL, the same as after clearSelectedKey.
    if (m_keyCode == -1)
        m_keyName = QStringLiteral("NULL");
    ui->label_KeyChar->setText(shownKeyName());
    // The mode frame shows only on a magnetic keyboard while selection is allowed. Once
    // setPressModeSelectable has run, m_pressModeSelectable is false and the frame stays hidden on
    // every later load.
    ui->frame_Top2->setVisible(DDataManager::getInstance()->isMagneticKeyboard() && m_pressModeSelectable);
    ui->radioButton_LightPress->setChecked(true);
    // Each load goes back to light press and the current profile, so a mode chosen for an earlier
    // key is not carried over.
    onCurIndexChanged_ModeSel(0);
}

void DResetDefaultPage::setPressModeSelectable(bool)
{
    // The heavy-press items are never written from here, whatever the caller asks.
    ui->frame_Top2->hide();
    m_pressModeSelectable = false;
}

void DResetDefaultPage::clearSelectedKey()
{
    m_keyCode = -1;
    m_keyName = QStringLiteral("NULL");
    ui->label_KeyChar->setText(shownKeyName());
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    const DDataManager *dm = DDataManager::getInstance();
    if (selIndex == 0) {
        m_profileIndex = dm->getCurProfileIndex();
        m_profilePath = dm->getCurProfilePath();
    } else {
        // Heavy press always targets profile index 1 of the magnetic profile file, whatever the
        // current profile is.
        m_profileIndex = 1;
        m_profilePath = dm->getMagneticProfilePath();
    }
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    // With no key chosen nothing is read or written, and the failure is reported as refused.
    if (m_keyCode == -1) {
        emit sigCustomKeyInfoSaveFailed(KeyOperateType_Unknown, SaveFailure_Refused);
        return;
    }
    const QByteArray index = QByteArray::number(m_profileIndex);
    const QByteArray code = QByteArray::number(m_keyCode);
    KeyOperateInfo item = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(m_profilePath, index, code, &item);
    bool stored = true;
    // The macro copy and the key's item go in one write of the file.
    CTavrixXMLBatch batch(m_profilePath);
    // Deletion happens only when an item exists (keyDec not -1). With no item, only the commit
    // decides success.
    if (keyOperateNumber(item.keyDec) != -1) {
        if (keyOperateNumber(item.operateType) == KeyOperateType_Macro) {
            // The profile's copy of a macro goes with the last key that binds it.
            const QByteArray macroValue = keyOperateField(item.value);
            // A count of 1 means this key is the macro's last binder. The value is normalised
            // through keyOperateNumber, so a stored "3" removes the node "Macro3".
            if (CTavrixXML_GetProFileValueNum(m_profilePath, index, "1", macroValue) == 1) {
                const QByteArray macro = QByteArray::number(keyOperateNumber(macroValue));
                stored = CTavrixXML_DeleteProFileBindMacroNode(m_profilePath, index, macro, "Macro" + macro);
            }
        }
        // The key item is deleted even when the macro copy failed to go. Putting the delete before
        // && keeps that earlier failure in stored.
        stored
            = CTavrixXML_DeleteProFileMacroWithKeyInfoItem(m_profilePath, index, code, m_keyName.toLatin1()) && stored;
    }
    // commit runs only when every earlier step succeeded.
    stored = stored && batch.commit();
    if (!stored)
        noteStoreFailure();
    // The key is recoloured from what the store now holds, whichever way it went.
    emit sigShouldUpdateKeyboard(m_keyCode);
    if (!stored) {
        qCDebug(lcKeys) << "Key item not removed:" << m_profilePath << index << code;
        emit sigCustomKeyInfoSaveFailed(KeyOperateType_Unknown, SaveFailure_StoreWrite);
        return;
    }
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
