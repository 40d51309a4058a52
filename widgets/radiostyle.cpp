/*
 * Builds the radio-button indicator rules from the theme's text and selection colours, each
 * written as an "r,g,b" triple for the sheet's rgb().
 */
#include "widgets/radiostyle.h"

#include "appcore/themecolorinfo.h"
#include "widgets/arrowwidget.h"
#include "widgets/readablecolour.h"

namespace RadioStyle {

QString indicatorRules(const ThemeColorInfo &theme)
{
    // Theme texts go through a QColor and back, so the sheet always gets three plain channels.
    const QString ring = ReadableColour::sheetText(ArrowWidget::colorFromThemeText(theme.TextDefaultColor));
    // Used for both border and fill (%2 twice), making the checked dot solid.
    const QString chosen = ReadableColour::sheetText(ArrowWidget::colorFromThemeText(theme.TextCheckedColor));
    // A 14 px circle: 10 px inside a 2 px outline.
    return QStringLiteral("QRadioButton::indicator{width:10px;height:10px;border-radius:7px;"
                          "border:2px solid rgb(%1);background-color:transparent;image:none;}"
                          "QRadioButton::indicator:checked{border:2px solid rgb(%2);background-color:rgb(%2);}")
        .arg(ring, chosen);
}

}  // namespace RadioStyle
