/*
 * Builds the one table that pairs each theme-file key with the ThemeColorInfo member of the same
 * name, so at(index) and a theme file's keys share one position order: 40 colours, then TextFont.
 */
#include "appcore/themecolorinfo.h"

// Stringizing gives the key text and the member pointer from one name, so a renamed member also
// renames its theme-file key.
#define THEME_FIELD(name)                                                                                              \
    ThemeColorInfo::Field                                                                                              \
    {                                                                                                                  \
#name, &ThemeColorInfo::name                                                                                   \
    }

// Returns a function-local static that is built once on first call, with thread-safe
// initialisation, and lives until exit; at() indexes it unchecked, so callers must pass
// 0..kColorCount.
const std::array<ThemeColorInfo::Field, ThemeColorInfo::kColorCount + 1> &ThemeColorInfo::fields()
{
    // With fewer entries than kColorCount + 1, the rest would be null keys and null member
    // pointers, and more entries fail to compile; a new member needs an entry here and a larger
    // kColorCount.
    static const std::array<Field, kColorCount + 1> table = {{
        THEME_FIELD(TextDefaultColor),
        THEME_FIELD(TextHoverColor),
        THEME_FIELD(TextCheckedColor),
        THEME_FIELD(AllBgColor),
        THEME_FIELD(AllThemeColor),
        THEME_FIELD(AllScrollBgColor),
        THEME_FIELD(AllScrollBarColorDef),
        THEME_FIELD(AllScrollBarColorHover),
        THEME_FIELD(MainWidgetBgColor),
        THEME_FIELD(MainWidgetBorderColor),
        THEME_FIELD(MainWidgetTitleColorStart),
        THEME_FIELD(MainWidgetTitleColorStop),
        THEME_FIELD(DeviceBorderColor),
        THEME_FIELD(DeviceLeftBgColor),
        THEME_FIELD(DeviceRightBgColor),
        THEME_FIELD(DeviceListAreaDefaultBgColor),
        THEME_FIELD(DeviceSoftkeyboardButColor),
        THEME_FIELD(DeviceSoftkeyboardButDefaultTextColor),
        THEME_FIELD(DeviceSliderHorizontalVerticalColor),
        THEME_FIELD(DeviceSliderEllipseColor),
        THEME_FIELD(MacroBorderColor),
        THEME_FIELD(MacroLeftBgColor),
        THEME_FIELD(MacroCenterBgColor),
        THEME_FIELD(MacroRightBgColor),
        THEME_FIELD(MacroListItemTextColor),
        THEME_FIELD(MacroListItemSelectedColor),
        THEME_FIELD(MacroListItemHoverColor),
        THEME_FIELD(SettingsTitleColorStart),
        THEME_FIELD(SettingsTitleColorStop),
        THEME_FIELD(SettingsBgColor),
        THEME_FIELD(SettingsBorderColor),
        THEME_FIELD(SettingsControlBorderColor),
        THEME_FIELD(SettingsControlDefaultColor),
        THEME_FIELD(SettingsControlHoverBgColor),
        THEME_FIELD(SettingsControlSelectedBgColor),
        THEME_FIELD(UpgradeBgColor),
        THEME_FIELD(UpgradeBorderColor),
        THEME_FIELD(UpgradeItemBorderColor),
        THEME_FIELD(UpgradeProgressBarTopColor),
        THEME_FIELD(UpgradeProgressBarBottomColor),
        THEME_FIELD(TextFont),
    }};
    return table;
}
