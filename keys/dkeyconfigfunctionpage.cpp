/*
 * Offers the keyboard's configuration functions as radio buttons, which DRadioFunctionPage builds
 * from the kFunctions table. The constructor hands over the table and sets the texts, then hides
 * the entries that stay only so stored items naming them can still be read. Each load first shows
 * or hides the wireless-only entries by the connected device's type, then runs the base page's own
 * load.
 */
#include "keys/dkeyconfigfunctionpage.h"

#include "appcore/ddatamanager.h"
#include "devicelink/keyboardabilities.h"
#include "ui_dkeyconfigfunctionpage.h"

namespace {

// Only marks the texts for translation in the "QObject" context; the table keeps the source text.
// In a connection value the channel counts from zero: "Bluetooth 3" stores "0,2", that is
// Bluetooth and channel 2.
#define TEXT(t) QT_TRANSLATE_NOOP("QObject", t)
// param2 is the function, the value its sub-code; a connection value is the
// connection (2 USB, 1 the 2.4 GHz receiver, 0 Bluetooth) and the channel.
const RadioFunctionEntry kFunctions[] = {
    {"radioButton_SwitchLoopWin", TEXT("Lock/Unlock Win"), 19, 2, "0", true, 1},
    {"radioButton_LockWin", TEXT("Lock win"), 19, 2, "1", true, 1},
    {"radioButton_UnlockWin", TEXT("Unlock win"), 19, 2, "2", true, 1},
    {"radioButton_LockKeyboard", TEXT("Lock keyboard"), 19, 0, "0", true, 0},
    {"radioButton_PowerQuery", TEXT("Power query"), 19, 10, "0", true, 0},
    {"radioButton_DefaultLayer", TEXT("Default layer"), 19, 8, "0", true, 1},
    {"radioButton_FNLayer", TEXT("FN layer"), 19, 8, "1", true, 1},
    {"radioButton_FN1Layer", TEXT("FN1 layer"), 19, 8, "2", true, 1},
    {"radioButton_USB", TEXT("USB switching"), 19, 11, "2,0", true, 1},
    {"radioButton_24G", TEXT("2.4G switching"), 19, 11, "1,0", true, 1},
    {"radioButton_Pattern1", TEXT("Bluetooth 1"), 19, 11, "0,0", true, 2},
    {"radioButton_Pattern2", TEXT("Bluetooth 2"), 19, 11, "0,1", true, 2},
    {"radioButton_Pattern3", TEXT("Bluetooth 3"), 19, 11, "0,2", true, 2},
};
#undef TEXT

}  // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DRadioFunctionPage(parent), ui(new Ui::DKeyConfigFunctionPage)
{
    ui->setupUi(this);
    // The row count comes from sizeof, so adding or removing a row of the table needs no other
    // change here.
    setFunctions(kFunctions, int(sizeof kFunctions / sizeof *kFunctions));
    retranslateTexts();
    // Kept for stored items that name them, but not offered.
    for (QWidget *button : {ui->radioButton_DefaultLayer, ui->radioButton_FNLayer, ui->radioButton_FN1Layer,
                            ui->radioButton_LockWin, ui->radioButton_UnlockWin})
        button->hide();
}

DKeyConfigFunctionPage::~DKeyConfigFunctionPage()
{
    delete ui;
}

void DKeyConfigFunctionPage::retranslateTexts()
{
    ui->label->setText(QObject::tr("Key Config"));
    retranslateButtons();
}

void DKeyConfigFunctionPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    setStyleSheet(radioSheet());
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    ui->label->setFont(themeFont(12));
}

void DKeyConfigFunctionPage::loadKeyInfo()
{
    // The same rule an import and a Download apply to a profile made for another model.
    const bool wireless = !KeyboardAbilities::cableOnlyType(DDataManager::getInstance()->getHidDeviceType());
    for (QWidget *button : {ui->radioButton_PowerQuery, ui->radioButton_USB, ui->radioButton_24G,
                            ui->radioButton_Pattern1, ui->radioButton_Pattern2, ui->radioButton_Pattern3})
        button->setVisible(wireless);
    // Runs after the visibility is set, so the base load works on the buttons as they will be
    // shown.
    DRadioFunctionPage::loadKeyInfo();
}
