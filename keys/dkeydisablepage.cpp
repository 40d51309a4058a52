/*
 * Shows the selected key's name and lets the user disable that key. OK stores a disable item for
 * it through the shared saveKeyItem, while Cancel only emits sigClickedCancel for the host to act
 * on.
 */
#include "keys/dkeydisablepage.h"

#include "model/keyoperatetype.h"
#include "ui_dkeydisablepage.h"
#include "widgets/textfit.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent) : DKeyFunctionPage(parent), ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    // Key names come from the layout file: shown as they are, never as markup.
    TextFit::showPlainly(this);
    retranslateTexts();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::retranslateTexts()
{
    ui->retranslateUi(this);
    // Set again after retranslateUi, which would otherwise put back the form's own text in place
    // of the key's name.
    ui->label_KeyChar->setText(shownKeyName());
    ui->label_3->setText(QObject::tr("Disable"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    // Runs after the texts change, because a longer translation needs a wider button.
    keepTextsWhole({ui->pushButton_OK, ui->pushButton_Cancel});
}

void DKeyDisablePage::applyTheme()
{
    const QFont font = themeFont(12);
    ui->label_3->setStyleSheet(titleSheet());
    ui->label_3->setFont(font);
    ui->label_KeyChar->setStyleSheet(keyCaptionSheet());
    ui->label_KeyChar->setFont(font);
    for (QPushButton *button : {ui->pushButton_OK, ui->pushButton_Cancel}) {
        button->setStyleSheet(buttonSheet());
        button->setFont(font);
    }
    keepTextsWhole({ui->pushButton_OK, ui->pushButton_Cancel});
}

void DKeyDisablePage::loadKeyInfo()
{
    DKeyFunctionPage::loadKeyInfo();
    ui->label_KeyChar->setText(shownKeyName());
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    // The value is the number -1 written as the bytes "-1", with both parameters "1".
    saveKeyItem(KeyOperateType_Disable, "1", "1", QString("%1").arg(-1).toLatin1());
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
