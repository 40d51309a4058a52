/*
 * A function page that makes a key switch to another profile. loadKeyInfo lists every profile node
 * in the profile file in the combo box, storing each profile's index as text in the item's data,
 * and then selects the profile already stored for the key, if there is one. Any later change of
 * selection is saved at once through saveKeyInfo, so loading must not emit index changes; a signal
 * blocker prevents that.
 */
#include "keys/dchangeprofilepage.h"

#include "appcore/ddatamanager.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"
#include "sdk/tavrixxml.h"
#include "ui_dchangeprofilepage.h"
#include "widgets/elidedcombo.h"
#include "widgets/themedcombobox.h"

#include <QSignalBlocker>

DChangeProfilePage::DChangeProfilePage(QWidget *parent) : DKeyFunctionPage(parent), ui(new Ui::DChangeProfilePage)
{
    ui->setupUi(this);
    ElidedCombo::follow(ui->comboBox_Profile);
    retranslateTexts();
}

DChangeProfilePage::~DChangeProfilePage()
{
    delete ui;
}

void DChangeProfilePage::retranslateTexts()
{
    ui->label_2->setText(QObject::tr("Assign Profile"));
    // Named after what it chooses, not after the profile chosen (or none).
    ui->comboBox_Profile->setAccessibleName(ui->label_2->text());
}

void DChangeProfilePage::applyTheme()
{
    // Themed like the other pages that pick from a list, so its list reads in every theme.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->label_2->setStyleSheet(
        QStringLiteral("QLabel{ color: rgb(%1); font: 75 11pt \"%2\"; }").arg(theme.TextDefaultColor, theme.TextFont));
    ThemedComboBox::apply(ui->comboBox_Profile, ThemedComboBox::functionPageSheet(theme));
}

void DChangeProfilePage::loadKeyInfo()
{
    DKeyFunctionPage::loadKeyInfo();
    // Without the blocker, clear, addItem and setCurrentIndex would each emit currentIndexChanged
    // and write a profile switch just by opening the page.
    const QSignalBlocker block(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    m_profileNames.clear();
    QList<ProfileNode> profiles;
    CTavrixXML_SelectProFileAllNodes(m_profilePath, profiles);
    for (const ProfileNode &profile : profiles) {
        const QString name = QString::fromUtf8(profile.name);
        ui->comboBox_Profile->addItem(name, QString::fromLatin1(profile.index));
        // Keyed by the profile's numeric index, so equal names stay apart.
        m_profileNames.insert(keyOperateNumber(profile.index), name);
    }
    // With the signals blocked, selecting the first profile here is not saved; an empty list
    // leaves nothing selected.
    ui->comboBox_Profile->setCurrentIndex(profiles.isEmpty() ? -1 : 0);

    KeyOperateInfo item = KeyOperateInfo::empty();
    // item stays empty, with a keyDec of -1, when the current profile holds nothing for this key.
    CTavrixXML_SelectProFileKeyOperateInfo(m_profilePath, QByteArray::number(m_profileIndex),
                                           QByteArray::number(m_keyCode), &item);
    if (keyOperateNumber(item.keyDec) == -1 || keyOperateNumber(item.operateType) != KeyOperateType_SwitchProfile)
        return;
    // By index, not by name: two profiles may share a name.
    const int entry = ui->comboBox_Profile->findData(QString::number(keyOperateNumber(item.value)));
    if (entry >= 0)
        ui->comboBox_Profile->setCurrentIndex(entry);
}

void DChangeProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    // Index -1 comes from an emptied list, and nothing is saved for it.
    if (index >= 0)
        saveKeyInfo();
}

void DChangeProfilePage::saveKeyInfo()
{
    // Item data "3" becomes 3 and is written as "3"; the guard on index keeps empty data from
    // reaching here.
    const int profile = ui->comboBox_Profile->currentData().toString().toInt();
    saveKeyItem(KeyOperateType_SwitchProfile, "1", "1", QString("%1").arg(profile).toLatin1());
}
