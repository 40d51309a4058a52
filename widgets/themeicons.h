#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QWidget;
struct ThemeColorInfo;

// Single-colour icons drawn by style sheets (border-image and image urls of
// ":/images/..." pictures) carry one fixed colour that reads on some themes only.
// Once installed, the pictures of every icon (an icon-only button, a small plain
// frame) and every picture a sheet draws as part of a control ("image:" of a check
// box's mark, a drop-down's arrow) are drawn from copies whose colour is moved just
// far enough to stand out against each of the theme's backgrounds; pictures of more
// than one colour (logos, photos) and backgrounds are left as they are. Widgets are
// tinted when they are shown and whenever their style sheet changes, so pages that
// set their own sheets later stay tinted.
namespace ThemeIcons {

// Set on an icon widget whose pictures include a single-colour icon this looks after.
constexpr char kTintedProperty[] = "themeIconsTinted";
// Set (true) on an icon button that lies over a picture rather than the theme's
// surfaces: its icon keeps its own colour.
constexpr char kKeepProperty[] = "themeIconsKeep";

// Watches the application's buttons; harmless to call more than once.
void install();

// What lies behind the icons of a theme: the title bar, the pages, the lists and the
// dialogs.
QVector<QColor> backgroundsOf(const ThemeColorInfo &theme);

// The backgrounds the theme puts behind its icons. Re-tints every widget.
void setBackgrounds(const QVector<QColor> &backgrounds);

// The file drawing the picture at resource on the current backgrounds: a tinted
// copy, or resource itself when it needs none or is not single-coloured.
QString tinted(const QString &resource);

// sheet with each ":/images/..." url replaced by its tinted copy.
QString tintedSheet(const QString &sheet);

// Tints the pictures of one widget's own sheet.
void tint(QWidget *widget);

}  // namespace ThemeIcons
