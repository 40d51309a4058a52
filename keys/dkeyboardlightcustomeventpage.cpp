/*
 * Offers the keyboard's light-control functions as radio choices on a radio function page. Each
 * table entry gives a button name, a caption and the stored code and values that pick out the
 * function, so entries with the same code and value differ only in their last field. The
 * constructor hands the table to the base and sets the texts once. applyTheme styles the page from
 * the current theme, and onScrollSheetSet applies the scroll-bar sheet after a short delay.
 */
#include "keys/dkeyboardlightcustomeventpage.h"

#include "appcore/ddatamanager.h"
#include "ui_dkeyboardlightcustomeventpage.h"

#include <QTimer>

namespace {

// TEXT only marks captions for translation in the QObject context without translating them; it is
// undefined right after the table so the name goes no further.
#define TEXT(t) QT_TRANSLATE_NOOP("QObject", t)
// "Close all" and "Stop back light" store the same code and value and differ
// only in param2; any 26 item with param2 1 is "Stop back light", any 27 item
// "Light recording".
const RadioFunctionEntry kFunctions[] = {
    {"radioButton_OverallLightList", TEXT("Overall light"), 20, 1, "0", false, 1},
    {"radioButton_InteractionLightList", TEXT("Interaction light"), 20, 1, "1", false, 1},
    {"radioButton_AllLightList", TEXT("All light"), 20, 1, "2", false, 1},
    {"radioButton_StaticMode", TEXT("Static"), 20, 1, "3", false, 1},
    {"radioButton_BrightnessUp", TEXT("Brightness +"), 21, 1, "0", false, 1},
    {"radioButton_BrightnessDown", TEXT("Brightness -"), 21, 1, "1", false, 1},
    {"radioButton_SpeedAdd", TEXT("Speed +"), 22, 1, "0", false, 1},
    {"radioButton_SpeedLessen", TEXT("Speed -"), 22, 1, "1", false, 1},
    {"radioButton_DirectionAddOne", TEXT("Direction +1"), 23, 1, "0", false, 1},
    {"radioButton_DirectionLessenOne", TEXT("Direction -1"), 23, 1, "1", false, 1},
    {"radioButton_DirectionLoop", TEXT("Direction Loop"), 23, 1, "2", false, 1},
    {"radioButton_FullColor", TEXT("Into full color"), 24, 1, "0", false, 1},
    {"radioButton_TopColor", TEXT("Top color changed"), 24, 1, "1", false, 1},
    {"radioButton_BottomColor", TEXT("Bottom color changed"), 24, 1, "2", false, 1},
    {"radioButton_CloseAll", TEXT("Close all"), 26, 0, "0", true, 1},
    {"radioButton_CloseBackLight", TEXT("Close back light"), 26, 0, "1", true, 1},
    {"radioButton_StopBackLight", TEXT("Stop back light"), 26, 1, "0", true, 0},
    {"radioButton_LightRecording", TEXT("Light recording"), 27, 1, "0", false, 0},
    {"radioButton_IntoCustomLight01", TEXT("Custom 1"), 25, 1, "0", false, 1},
    {"radioButton_IntoCustomLight02", TEXT("Custom 2"), 25, 1, "1", false, 1},
};
#undef TEXT

}  // namespace

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DRadioFunctionPage(parent), ui(new Ui::DKeyboardLightCustomEventPage)
{
    ui->setupUi(this);
    // The sizeof division yields the table's entry count (20 here), which stays correct when
    // entries are added or removed.
    setFunctions(kFunctions, int(sizeof kFunctions / sizeof *kFunctions));
    // Runs only after setFunctions, so the button captions can be set on buttons the table has
    // already named.
    retranslateTexts();
}

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage()
{
    delete ui;
}

// The heading is set here and the button captions through the base's retranslateButtons, so both
// follow a language change whenever this is called again.
void DKeyboardLightCustomEventPage::retranslateTexts()
{
    ui->label_4->setText(QObject::tr("Keyboard Light"));
    retranslateButtons();
}

void DKeyboardLightCustomEventPage::applyTheme()
{
    // The colours are read at call time, so calling applyTheme again after a theme change restyles
    // the page.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    setStyleSheet(radioSheet());
    // The theme values are placed inside rgb(), so each one must hold the comma-separated colour
    // components.
    ui->label_4->setStyleSheet(QStringLiteral("QLabel#label_4{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    ui->label_4->setFont(themeFont(12));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }").arg(theme.DeviceRightBgColor));
    // arg with three strings fills %1, %2 and %3 in order: %1 is the track colour (add-page and
    // sub-page), %2 the handle and %3 the hovered handle, whatever order they appear in the sheet.
    m_scrollSheet
        = QStringLiteral("QScrollBar:vertical{ width: 4px; background: transparent; margin: 3px 0px 3px 0px; }"
                         "QScrollBar:horizontal{ height: 4px; background: transparent; }"
                         "QScrollBar::handle{ background: rgb(%2); min-height: 20px; min-width: 20px; "
                         "border-radius: 2px; }"
                         "QScrollBar::handle:hover{ background: rgb(%3); }"
                         "QScrollBar::add-line, QScrollBar::sub-line{ width: 0px; height: 0px; }"
                         "QScrollBar::add-page, QScrollBar::sub-page{ background: rgb(%1); "
                         "border-radius: 3px; }")
              .arg(theme.AllScrollBgColor, theme.AllScrollBarColorDef, theme.AllScrollBarColorHover);
    // The scroll area takes the bar colours only once the page's own sheet has settled.
    QTimer::singleShot(200, this, &DKeyboardLightCustomEventPage::onScrollSheetSet);
}

// Applies whatever sheet applyTheme stored last; if applyTheme runs twice within the delay, both
// timers apply that same latest sheet.
void DKeyboardLightCustomEventPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollSheet);
}
