/*
 * Paints a keyboard picture into a transparent image, one layer after another: the case and its
 * plate, optionally three mode lamps, then each key of the layout. render drives the drawing.
 * drawKey paints each cap's skirt and face, then hands the face to one of the glyph painters: a
 * turn arrow, a direction arrow or a text legend. The knob code skips the cap and is drawn as a
 * metal disc instead. legendFor and the public helpers pick the legend text, its font size and its
 * horizontal squeeze. The palette and rim width are shared by every layer.
 */
#include "keyboardpicturerenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Fixed palette: the case, plate and cap use top and bottom gradient pairs. The accent pair
// recolours the cap faces of the keys that isAccentKey picks.
const QColor kCaseTop(52, 55, 70);
const QColor kCaseBottom(30, 31, 42);
const QColor kPlate(20, 21, 29);
const QColor kCapSkirt(44, 47, 60);
const QColor kCapTop(86, 90, 108);
const QColor kCapBottom(68, 72, 88);
const QColor kAccentTop(255, 159, 67);
const QColor kAccentBottom(226, 120, 24);
const QColor kLegend(236, 237, 242);
const QColor kAccentLegend(40, 26, 12);

// Width of the case rim. The plate is inset kRim - 2 = 10 px on each side, and the mode lamps sit
// on the rim's centre line at y = 6.
constexpr int kRim = 12;

// The pixel size is rounded and never below 1. For example, 8.5 becomes 9 and 0.3 becomes 1, so
// the fractional steps of legendFor only change the font at whole pixels.
QFont legendFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool isAccentKey(int code)
{
    return code == 41 || code == 40;  // Esc and Enter
}

}  // namespace

// True for every code outside the list. The listed codes get a knob (800), a turn arrow (801, 802)
// or a direction arrow (79 to 82) in drawKey instead of text.
bool KeyboardPictureRenderer::printsLegend(int code)
{
    static const int kPictured[] = {79, 80, 81, 82, 800, 801, 802};
    return std::find(std::begin(kPictured), std::end(kPictured), code) == std::end(kPictured);
}

// "NumEnter" becomes "Enter" and "Num7" becomes "7". "NumLk" and a bare "Num" (size 3) are kept.
// "Space" becomes empty, so drawLegend prints nothing on it.
QString KeyboardPictureRenderer::printedLegend(const QString &caption)
{
    if (caption == QLatin1String("NumEnter"))
        return QStringLiteral("Enter");
    if (caption.startsWith(QLatin1String("Num")) && caption != QLatin1String("NumLk") && caption.size() > 3)
        return caption.mid(3);
    if (caption == QLatin1String("Space"))
        return QString();
    return caption;
}

// Two cases count: a two-character legend whose second character is neither letter nor digit, such
// as "1!", and a three-character one with a space in the middle, such as "A B".
bool KeyboardPictureRenderer::twoSymbols(const QString &legend)
{
    return (legend.size() == 2 && !legend.at(1).isLetterOrNumber())
        || (legend.size() == 3 && legend.at(1) == QLatin1Char(' '));
}

// The text may use the face width minus kLegendMargin. The font shrinks in half-pixel steps down
// to kSmallestLegend. What is still too wide is then squeezed horizontally, no narrower than
// kNarrowest.
KeyboardPictureRenderer::LegendLook KeyboardPictureRenderer::legendFor(const QString &legend, qreal width)
{
    const qreal room = width - kLegendMargin;
    // Single characters start at 11 px and longer legends at 8.5 px, so a word takes at most 4
    // shrink steps to reach 7.5.
    qreal size = legend.size() == 1 ? 11 : 8.5;
    LegendLook look {legendFont(size, true), 1.0};
    auto advance = [&look, &legend] { return QFontMetricsF(look.font).horizontalAdvance(legend); };
    // For example, with width 40 the room is 37. If the legend is 50 px wide at 7.5 px, the loop
    // stops there, and the squeeze below becomes 37 / 50 = 0.74.
    while (advance() > room && size > kSmallestLegend) {
        size -= 0.5;
        look.font = legendFont(size, true);
    }
    // Narrowed by the painter, whatever faces are installed.
    look.squeeze = qBound(kNarrowest, room / advance(), 1.0);
    // A cap too narrow even for that: smaller, as a last resort.
    while (advance() * look.squeeze > room && size > 5) {
        // The squeeze keeps the value set above while only the font shrinks. It stops at 5 px, so
        // a very long word can still overrun the room.
        size -= 0.5;
        look.font = legendFont(size, true);
    }
    return look;
}

// variant < 0 leaves the lamps out. A variant of 3 or more draws all three lamps unlit.
QImage KeyboardPictureRenderer::render(const KeyLayout &layout, const QSize &size, int variant)
{
    // Filling with transparent first leaves the corners outside the rounded case clear in the
    // finished image.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Drawing order matters: the case and plate go down first, so the lamps and the caps paint
    // over them.
    drawCase(p, size, layout.sideLightHave);
    if (variant >= 0)
        drawModeIndicator(p, size, variant);
    for (const KeyLayoutKey &key : layout.keys) {
        // Keys with code 0 or with a zero or negative size are skipped, leaving no cap.
        if (key.code != 0 && key.width > 0 && key.height > 0)
            drawKey(p, key);
    }
    return image;
}

void KeyboardPictureRenderer::drawCase(QPainter &p, const QSize &size, bool sideLights)
{
    // The half-pixel offset centres the 1 px outline on whole pixels, which keeps it crisp under
    // antialiasing.
    const QRectF outer(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    body.setColorAt(0, kCaseTop);
    body.setColorAt(1, kCaseBottom);
    p.setPen(QPen(QColor(96, 100, 122), 1));
    p.setBrush(body);
    p.drawRoundedRect(outer, 10, 10);

    if (sideLights) {
        // Frosted diffusers in the rim, where the light strips shine through.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 156, 190, 60));
        // The left and right strips run from y = 14 to 14 px above the bottom. The bottom strip
        // stops 18 px short of each side.
        p.drawRoundedRect(QRectF(1.5, 14, 6, size.height() - 28), 3, 3);
        p.drawRoundedRect(QRectF(size.width() - 7.5, 14, 6, size.height() - 28), 3, 3);
        p.drawRoundedRect(QRectF(18, size.height() - 7.5, size.width() - 36, 6), 3, 3);
    }

    const QRectF plate(kRim - 2, kRim - 2, size.width() - 2 * (kRim - 2), size.height() - 2 * (kRim - 2));
    p.setPen(QPen(QColor(12, 12, 18), 1));
    p.setBrush(kPlate);
    p.drawRoundedRect(plate, 4, 4);
}

void KeyboardPictureRenderer::drawModeIndicator(QPainter &p, const QSize &size, int variant)
{
    // Three small lamps in the top rim; the lit one is the keyboard's mode.
    for (int i = 0; i < 3; ++i) {
        // The lamps are centred at width - 60, - 48 and - 36. Only the lamp whose index equals
        // variant is lit green.
        const QPointF centre(size.width() - 60 + i * 12, kRim / 2.0);
        const bool lit = i == variant;
        p.setPen(QPen(QColor(10, 10, 14), 1));
        p.setBrush(lit ? QColor(90, 230, 120) : QColor(60, 64, 76));
        p.drawEllipse(centre, 3, 3);
    }
}

void KeyboardPictureRenderer::drawKey(QPainter &p, const KeyLayoutKey &key)
{
    // The cap is inset by half a pixel on every side, so neighbouring caps get a visible gap and
    // crisp 1 px outlines.
    const QRectF cap(key.posX + 0.5, key.posY + 0.5, key.width - 1, key.height - 1);
    // The knob replaces the cap entirely, so no skirt or face is drawn for it.
    if (key.code == 800) {
        drawKnob(p, key);
        return;
    }
    const bool accent = isAccentKey(key.code);
    p.setPen(QPen(QColor(10, 10, 14), 1));
    p.setBrush(kCapSkirt);
    p.drawRoundedRect(cap, 4, 4);

    // The face sits inside the skirt, with 2.5 px on the sides, 1.5 px at the top and 4.5 px at
    // the bottom. The thicker bottom band reads as the cap's front edge.
    const QRectF face = cap.adjusted(2.5, 1.5, -2.5, -4.5);
    QLinearGradient top(face.topLeft(), face.bottomLeft());
    top.setColorAt(0, accent ? kAccentTop : kCapTop);
    top.setColorAt(1, accent ? kAccentBottom : kCapBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(top);
    p.drawRoundedRect(face, 3, 3);

    // Both the pen and the brush take the legend colour. The direction arrows fill with the brush
    // under NoPen, and the text and arcs use the pen.
    p.setPen(accent ? kAccentLegend : kLegend);
    p.setBrush(accent ? kAccentLegend : kLegend);
    switch (key.code) {
    case 801: drawTurnArrow(p, face, false); break;
    case 802: drawTurnArrow(p, face, true); break;
    case 82: drawArrowKey(p, face, 0); break;
    case 79: drawArrowKey(p, face, 90); break;
    case 81: drawArrowKey(p, face, 180); break;
    case 80: drawArrowKey(p, face, 270); break;
    default: drawLegend(p, face, printedLegend(key.caption)); break;
    }
}

void KeyboardPictureRenderer::drawKnob(QPainter &p, const KeyLayoutKey &key)
{
    const QPointF centre(key.posX + key.width / 2.0, key.posY + key.height / 2.0);
    // The radius is half the smaller key side plus 1, so the knob overhangs its key rectangle by 1
    // px.
    const qreal r = qMin(key.width, key.height) / 2.0 + 1;
    // The gradient's focus is shifted up and left by a third of the radius, which puts the
    // highlight on that side of the disc.
    QRadialGradient metal(centre - QPointF(r / 3, r / 3), r * 1.6);
    metal.setColorAt(0, QColor(214, 218, 230));
    metal.setColorAt(0.6, QColor(132, 137, 152));
    metal.setColorAt(1, QColor(70, 74, 88));
    p.setPen(QPen(QColor(10, 10, 14), 1));
    p.setBrush(metal);
    p.drawEllipse(centre, r, r);
    // Knurled edge.
    p.setPen(QPen(QColor(60, 63, 76), 1));
    // 24 ticks spaced π/12 (15°) apart, each running from 3 px inside the rim out to the rim.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * (r - 3),
                   centre + QPointF(std::cos(a), std::sin(a)) * r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 63, 76));
    // The pointer dot sits 6 px below the top of the knob.
    p.drawEllipse(centre + QPointF(0, -r + 6), 1.5, 1.5);
}

void KeyboardPictureRenderer::drawTurnArrow(QPainter &p, const QRectF &face, bool clockwise)
{
    const QPointF c = face.center();
    // The radius is a third of the smaller face side (divided by 3.2), leaving room for the arrow
    // head.
    const qreal r = qMin(face.width(), face.height()) / 3.2;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(p.pen().color(), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt gives arc angles in sixteenths of a degree. The arc starts at 120° and sweeps 300°,
    // leaving a 60° gap.
    p.drawArc(box, 120 * 16, (clockwise ? -1 : 1) * -300 * 16);
    // Arrow head at the arc's end.
    const qreal endDeg = clockwise ? 180.0 : 60.0;
    const qreal a = qDegreesToRadians(endDeg);
    // The sine is negated because screen y grows downward, while arc angles count
    // counter-clockwise from the positive x axis.
    const QPointF tip = c + QPointF(std::cos(a) * r, -std::sin(a) * r);
    const qreal dir = clockwise ? 1.0 : -1.0;
    QPainterPath head;
    head.moveTo(tip + QPointF(-3.2, dir * 0.5));
    head.lineTo(tip + QPointF(3.2, dir * 0.5));
    head.lineTo(tip + QPointF(0, dir * 4.0));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(p.pen().color().isValid() ? kLegend : kLegend));
    p.drawPath(head);
    p.restore();
}

void KeyboardPictureRenderer::drawArrowKey(QPainter &p, const QRectF &face, int angle)
{
    // The triangle is built pointing up, with its tip at y = -5. Rotating it clockwise by 90, 180
    // or 270 degrees about the face centre turns it right, down or left.
    p.save();
    p.translate(face.center());
    p.rotate(angle);
    QPainterPath arrow;
    arrow.moveTo(0, -5);
    arrow.lineTo(4.5, 2.5);
    arrow.lineTo(-4.5, 2.5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(arrow);
    p.restore();
}

void KeyboardPictureRenderer::drawLegend(QPainter &p, const QRectF &face, const QString &caption)
{
    // Empty legends draw nothing, which is the case for Space after printedLegend.
    if (caption.isEmpty())
        return;
    // Two-symbol keys: the shifted symbol above the plain one.
    if (twoSymbols(caption)) {
        // For "1!" the upper half gets "!" and the lower half gets "1". Both halves use a fixed
        // bold 9 px font and ignore legendFor.
        const QString lower = caption.left(1), upper = caption.right(1);
        p.setFont(legendFont(9, true));
        p.drawText(QRectF(face.left(), face.top() + 1, face.width(), face.height() / 2), Qt::AlignCenter, upper);
        p.drawText(QRectF(face.left(), face.center().y() - 1, face.width(), face.height() / 2), Qt::AlignCenter, lower);
        return;
    }
    // Single letters large; words as large as fit the cap.
    const LegendLook look = legendFor(caption, face.width());
    p.save();
    p.setFont(look.font);
    p.translate(face.center());
    p.scale(look.squeeze, 1.0);
    // The text rectangle is widened by 1 / squeeze so that it still spans the face once scaled.
    // For example, a 40 px face with squeeze 0.75 gets a 53.3 px rectangle.
    const qreal wide = face.width() / look.squeeze;
    p.drawText(QRectF(-wide / 2, -face.height() / 2, wide, face.height()), Qt::AlignCenter, caption);
    p.restore();
}
