#pragma once

#include <QString>

struct ThemeColorInfo;

// One look for every radio button: an unselected choice is a hollow ring in the
// theme's text colour, the selected one a filled dot in its selection colour, so
// the two never read alike (a filled white dot for "off" reads as "on").
namespace RadioStyle {

// Style-sheet rules for QRadioButton::indicator in the theme's colours, to append
// to a sheet that styles radio buttons.
QString indicatorRules(const ThemeColorInfo &theme);

}  // namespace RadioStyle
