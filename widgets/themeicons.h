#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QAbstractButton;

// Single-colour icons drawn by style sheets (border-image and image urls of
// ":/images/..." pictures) carry one fixed colour that reads on some themes only.
// Once installed, every icon-only button's pictures are drawn from copies whose
// colour is moved just far enough to stand 3:1 against each of the theme's
// backgrounds; pictures of more than one colour (logos, photos) are left as they are.
// Buttons are tinted when they are shown and whenever their style sheet changes,
// so pages that set their own sheets later stay tinted.
namespace ThemeIcons {

// Set on a button whose pictures include a single-colour icon this looks after.
constexpr char kTintedProperty[] = "themeIconsTinted";
// Set (true) on an icon button that lies over a picture rather than the theme's
// surfaces: its icon keeps its own colour.
constexpr char kKeepProperty[] = "themeIconsKeep";

// Watches the application's buttons; harmless to call more than once.
void install();

// The backgrounds the theme puts behind its icons. Re-tints every button.
void setBackgrounds(const QVector<QColor> &backgrounds);

// The file drawing the picture at resource on the current backgrounds: a tinted
// copy, or resource itself when it needs none or is not single-coloured.
QString tinted(const QString &resource);

// sheet with each ":/images/..." url replaced by its tinted copy.
QString tintedSheet(const QString &sheet);

// Tints one button's pictures when it is an icon-only button drawn from a sheet.
void tint(QAbstractButton *button);

}  // namespace ThemeIcons
