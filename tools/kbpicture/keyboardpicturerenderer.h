#pragma once

#include "keyboardview/keylayoutfile.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// Draws a keyboard picture from a layout: the case, the plate, one cap per key
// with its legend, light strips in the rim of models with side lights, and the
// mode indicator of picture variants. Picture pixels are layout pixels, so every
// key button of the application lies exactly on its cap.
class KeyboardPictureRenderer
{
public:
    // variant < 0: the plain picture; 0..2: the mode indicator shows that mode.
    static QImage render(const KeyLayout &layout, const QSize &size, int variant);

    // Smallest pixel size of a legend: below it a word's letters are a few pixels tall.
    static constexpr qreal kSmallestLegend = 7.5;
    // Whether a key's cap carries a printed legend (knobs and arrow keys carry pictures).
    static bool printsLegend(int code);
    // The legend printed on a key with this caption (keypad keys without "Num").
    static QString printedLegend(const QString &caption);
    // Whether a legend is printed as two symbols, the shifted one above the plain one.
    static bool twoSymbols(const QString &legend);
    // How a one-line legend is printed on a cap face `width` wide: in a font as large as
    // fits, down to kSmallestLegend; a word longer than that is drawn narrowed (squeeze,
    // the horizontal scale, down to kNarrowest), not smaller.
    struct LegendLook
    {
        QFont font;
        qreal squeeze = 1.0;
    };
    static LegendLook legendFor(const QString &legend, qreal width);
    static constexpr qreal kNarrowest = 0.6;
    // Room a legend leaves clear on a face's sides.
    static constexpr qreal kLegendMargin = 3;

private:
    static void drawCase(QPainter &p, const QSize &size, bool sideLights);
    static void drawModeIndicator(QPainter &p, const QSize &size, int variant);
    static void drawKey(QPainter &p, const KeyLayoutKey &key);
    static void drawKnob(QPainter &p, const KeyLayoutKey &key);
    static void drawTurnArrow(QPainter &p, const QRectF &face, bool clockwise);
    static void drawArrowKey(QPainter &p, const QRectF &face, int angle);
    static void drawLegend(QPainter &p, const QRectF &face, const QString &caption);
};
