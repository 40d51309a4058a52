/*
 * Builds the mouse-key function page. The table pairs each mouse key code with the object name of
 * the radio button that offers it and an untranslated caption. The constructor hands that table
 * and the title label to the shared choice-page base for the mouse operate type, then sets the
 * texts.
 */
#include "keys/dmousekeypage.h"

#include "model/keyoperatetype.h"
#include "ui_dmousekeypage.h"

#include <iterator>

namespace {

// MouseKeyCode.
const KeyCodeChoice kMouseKeys[] = {
    {0, "radioButton_mouseLeft", QT_TRANSLATE_NOOP("QObject", "Mouse Left")},
    {1, "radioButton_mouseCenter", QT_TRANSLATE_NOOP("QObject", "Mouse Center")},
    {2, "radioButton_mouseRight", QT_TRANSLATE_NOOP("QObject", "Mouse Right")},
    {3, "radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("QObject", "Scroll Up")},
    {4, "radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("QObject", "Scroll Down")},
    {5, "radioButton_Forward", QT_TRANSLATE_NOOP("QObject", "Forward")},
    {6, "radioButton_Backward", QT_TRANSLATE_NOOP("QObject", "Backward")},
    {7, "radioButton_SniperKey", QT_TRANSLATE_NOOP("QObject", "Sniper Key")},
};

}  // namespace

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DKeyCodeChoicePage(KeyOperateType_Mouse, parent), ui(new Ui::DMouseKeyPage)
{
    ui->setupUi(this);
    // std::size counts the table's eight rows, so a row added to kMouseKeys is offered with no
    // other change here. The title goes in as an untranslated string, like the captions.
    setChoices(ui->label_7, QT_TRANSLATE_NOOP("QObject", "Mouse Key"), kMouseKeys, int(std::size(kMouseKeys)));
    retranslateTexts();
    // The keyboards do not offer the sniper function; a stored one is still
    // recognised, on this hidden button.
    ui->radioButton_SniperKey->hide();
}

DMouseKeyPage::~DMouseKeyPage()
{
    delete ui;
}

void DMouseKeyPage::retranslateForm()
{
    ui->retranslateUi(this);
}
