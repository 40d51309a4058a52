/*
 * Builds a style sheet from the current theme's colour texts and sets it on a dialog or message
 * box. Its background, labels and push buttons then take the theme's colours and font, in the
 * normal, hover, pressed and focused states.
 */
#include "widgets/themeddialog.h"

#include "appcore/ddatamanager.h"
#include "appcore/themecolorinfo.h"
#include "widgets/readablecolour.h"

#include <QWidget>

namespace ThemedDialog {

// The button border goes through outlineText against the settings background. The checked text
// colour (%7) marks the borders of hovered, pressed and focused buttons.
QString styleSheet(const ThemeColorInfo &theme)
{
    // Theme colours are "r, g, b" texts.
    return QStringLiteral("QDialog, QMessageBox { background-color: rgb(%1); }"
                          "QDialog QLabel, QMessageBox QLabel { color: rgb(%2); background: transparent;"
                          " font-family: \"%3\"; font-size: 10pt; }"
                          "QDialog QPushButton, QMessageBox QPushButton { color: rgb(%2); background-color: rgb(%4);"
                          " border: 1px solid rgb(%5); border-radius: 4px; padding: 4px 14px; min-width: 64px;"
                          " font-family: \"%3\"; font-size: 10pt; }"
                          "QDialog QPushButton:hover, QMessageBox QPushButton:hover { background-color: rgb(%6);"
                          " border-color: rgb(%7); }"
                          "QDialog QPushButton:pressed, QMessageBox QPushButton:pressed,"
                          " QDialog QPushButton:focus, QMessageBox QPushButton:focus { border-color: rgb(%7); }")
        .arg(theme.SettingsBgColor, theme.TextDefaultColor, theme.TextFont, theme.SettingsControlDefaultColor,
             ReadableColour::outlineText(theme.SettingsBgColor, theme.SettingsControlBorderColor),
             theme.SettingsControlHoverBgColor, theme.TextCheckedColor);
}

void apply(QWidget *dialog)
{
    if (!dialog)
        return;
    // Asks the widget to paint its background from its style sheet.
    dialog->setAttribute(Qt::WA_StyledBackground);
    // The theme is read at each call. A dialog styled before a theme change keeps the old colours
    // until apply runs again.
    dialog->setStyleSheet(styleSheet(DDataManager::getInstance()->getThemeColorInfo()));
}

}  // namespace ThemedDialog
