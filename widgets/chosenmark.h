#pragma once

#include <QColor>
#include <QWidget>

class QAbstractButton;
struct ThemeColorInfo;

// The mark of the chosen one of a row of buttons where one is chosen at a time (a
// page's tab, a function type, a key layer, a direction): a bar along the button's
// foot in the theme's accent, moved just far enough to stand out against every
// surface of the theme. The buttons' own checked looks (a colour of the text or of an
// icon) can come out too close to their unchecked ones to tell apart; the bar does not.
// Takes no mouse events and is not seen by assistive tools.
class ChosenMark : public QWidget
{
    Q_OBJECT

public:
    // Set (true) on a button whose chosen look already stands apart by itself.
    static constexpr char kOwnLookProperty[] = "chosenMarkOwnLook";
    static constexpr int kThickness = 3;
    // The least room between the bar and the foot of the button's text.
    static constexpr int kGapToText = 2;

    // Puts a mark on every checkable push or tool button of the application when it is
    // first shown; it shows while the button is checked in an exclusive row. Harmless
    // to call more than once.
    static void installEverywhere();
    // The theme's accent, standing out against its surfaces. Repaints every mark.
    static void setTheme(const ThemeColorInfo &theme);
    static QColor colour();
    // Puts a mark on `button` (it owns it), or gives the one it has.
    static ChosenMark *attach(QAbstractButton *button);
    // The mark on `button`, if it has one.
    static ChosenMark *of(const QWidget *button);
    // Whether `button` is the chosen one of an exclusive row.
    static bool chosen(const QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit ChosenMark(QAbstractButton *button);
    void follow();
};
