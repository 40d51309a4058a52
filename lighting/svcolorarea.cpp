/*
 * Draws a round colour picker on a fixed 120 by 120 widget: a cached hue wheel of radius 40
 * centred on (60, 60), a ring of radius 50 around it and a knob riding that ring. A press inside
 * the wheel, or the arrow keys through pickOnWheel, sets the HSV state and emits it with RGB and
 * hex. A press or drag outside turns the knob, whose 0..100 position paintEvent converts into a
 * rotation and reports. The plain setters only store and repaint; setColor and hueChangedSlot also
 * emit svChangedSignal.
 */
#include "lighting/svcolorarea.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/focusring.h"

#include <QConicalGradient>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QtMath>

#include <cmath>

SVColorArea::SVColorArea(QWidget *parent) : QWidget(parent)
{
    setFixedSize(120, 120);
    AccessibleControls::ValueSource source;
    // The accessible value is the hue, 0..359, and its text the colour's #rrggbb name.
    source.current = [this] { return m_hue; };
    source.maximum = 359;
    source.text = [this] { return QColor::fromHsv(m_hue, m_saturation, m_value).name(); };
    AccessibleControls::publishValue(this, source);
    setAccessibleName(tr("Colour picker"));
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this, 0);
    drawWheel();
}

void SVColorArea::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Colour picker"));
    QWidget::changeEvent(event);
}

void SVColorArea::drawWheel()
{
    // With the 80 diameter the pixmap is 100 square and the circle sits at (20, 20), centred on
    // (60, 60) as the press and key handling expect.
    const int side = m_diameter + 20;
    m_wheel = QPixmap(side, side);
    m_wheel.fill(Qt::transparent);
    QPainter p(&m_wheel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const QPointF centre(m_diameter / 2 + 20, m_diameter / 2 + 20);
    QConicalGradient hues(centre, -140);
    hues.setColorAt(0.00, QColor(0, 255, 0));
    hues.setColorAt(0.16, QColor(0, 255, 255));
    hues.setColorAt(0.32, QColor(0, 0, 255));
    hues.setColorAt(0.48, QColor(255, 0, 255));
    hues.setColorAt(0.64, QColor(255, 0, 0));
    hues.setColorAt(0.80, QColor(255, 255, 0));
    hues.setColorAt(1.00, QColor(0, 255, 0));
    p.setBrush(hues);
    p.drawEllipse(20, 20, m_diameter, m_diameter);

    // White fades out over radius 43, past the wheel's radius 40, so the centre is white and the
    // rim nearly full hue.
    QRadialGradient white(centre, 43, centre);
    white.setColorAt(0, QColor(255, 255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(white);
    p.drawEllipse(m_diameter / 2 - 17, m_diameter / 2 - 18, m_diameter - 3, m_diameter - 3);
}

void SVColorArea::clearValueRotate()
{
    m_valueRotate = 0;
    m_pickPos = QPoint(-1, -1);
    update();
}

void SVColorArea::clearPickMark()
{
    m_pickPos = QPoint(-1, -1);
    update();
}

void SVColorArea::setHue(int h)
{
    m_hue = h;
    update();
}

void SVColorArea::setSaturation(int s)
{
    m_saturation = s;
    update();
}

void SVColorArea::setHsvValue(int v)
{
    m_value = v;
    update();
}

void SVColorArea::setHsv(int h, int s, int v)
{
    m_hue = h;
    m_saturation = s;
    m_value = v;
    update();
}

void SVColorArea::setColor(const QColor &color)
{
    m_hue = color.hue();
    m_saturation = color.saturation();
    m_value = color.value();
    Q_EMIT svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::setKnobColor(const QColor &color)
{
    m_knobStart = color;
    update();
}

void SVColorArea::hueChangedSlot(int h)
{
    m_hue = h;
    Q_EMIT svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

QColor SVColorArea::screenPixel(const QPoint &globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QColor(255, 255, 255);
    const QPoint local = globalPos - screen->geometry().topLeft();
    // Window id 0 grabs from the whole screen, so the position is first made local to that screen.
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    // Platforms that forbid reading the screen give an empty picture: the colour
    // then is the white that an unreadable pixel gives everywhere.
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return QColor(255, 255, 255);
    return QColor(pixel.pixel(0, 0));
}

void SVColorArea::print2()
{
    const QColor c = screenPixel(QCursor::pos());
    // Two zero-padded hex digits per channel, upper case: (255, 8, 0) gives #FF0800.
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(c.red(), 2, 16, QLatin1Char('0'))
                            .arg(c.green(), 2, 16, QLatin1Char('0'))
                            .arg(c.blue(), 2, 16, QLatin1Char('0'))
                            .toUpper();
    Q_EMIT sigGetRGB(c.red(), c.green(), c.blue());
    Q_EMIT sigGetHexRGB(hex);
}

void SVColorArea::setKnobFromPosition(const QPoint &p)
{
    const QPoint c = rect().center();
    // atan2(dx, dy) measures from straight down: below gives 0, right 90, left -90, above 180; v
    // maps that onto the range, so left 25, below 50, right 75, above 100.
    const double t = std::atan2(double(p.x() - c.x()), double(p.y() - c.y())) * 180.0 / M_PI;
    double v = (360.0 / 2 + t) * ((m_knobMax - m_knobMin) / 360.0) + m_knobMin;
    if (v <= m_knobMin)
        v = m_knobMin;
    else if (v >= m_knobMax)
        v = m_knobMax;
    m_valueRotate = v;
    update();
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const float dx = float(pos.x() - 60);
    const float dy = float(pos.y() - 60);
    // Truncated distance from (60, 60): a press at (70, 50) gives 14, inside the wheel.
    const int d = int(std::sqrt(dx * dx + dy * dy));
    Q_EMIT sigMouseIsPress(true);
    if (d < 40) {
        m_pressedInside = true;
        // Saturation and value come from the press coordinates, not the wheel's pixel: (70, 50)
        // gives s 70, v 205.
        m_saturation = qBound(0, pos.x(), 255);
        m_value = qBound(0, 255 - pos.y(), 255);
        Q_EMIT svChangedSignal(m_hue, m_saturation, m_value);
        // The RGB and hex signals carry the screen pixel under the pointer, which can differ from
        // the HSV just emitted.
        print2();
        m_pickPos = pos;
        m_valueRotate = 0;
        update();
    } else {
        m_pressedInside = false;
        // A press outside starts a knob drag that mouseMoveEvent continues while m_pressedInside
        // stays false.
        setKnobFromPosition(pos);
    }
}

void SVColorArea::keyPressEvent(QKeyEvent *event)
{
    constexpr int kStep = 4;
    constexpr double kKnobStep = 5.0;
    const QPoint centre(60, 60);
    // Arrows move 4 px from the last pick, or from the centre when there is no mark.
    QPoint at = m_pickPos.x() >= 0 ? m_pickPos : centre;
    switch (event->key()) {
    case Qt::Key_Left: at.rx() -= kStep; break;
    case Qt::Key_Right: at.rx() += kStep; break;
    case Qt::Key_Up: at.ry() -= kStep; break;
    case Qt::Key_Down: at.ry() += kStep; break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_valueRotate
            = qBound(m_knobMin, m_valueRotate + (event->key() == Qt::Key_PageUp ? kKnobStep : -kKnobStep), m_knobMax);
        update();
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    // The pick stays on the wheel, inside its rim.
    constexpr double kRadius = 37.0;
    const QPointF d = at - centre;
    const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    // Scaled back onto radius 37, inside the wheel's 40: (100, 60) is 40 away and becomes (97,
    // 60).
    if (length > kRadius)
        at = centre + (d * (kRadius / length)).toPoint();
    pickOnWheel(at);
}

void SVColorArea::pickOnWheel(const QPoint &p)
{
    Q_EMIT sigMouseIsPress(true);
    m_pressedInside = true;
    const QImage wheel = m_wheel.toImage();
    // Reads the cached wheel, not the screen; the point is scaled to device pixels.
    const QColor c = wheel.pixelColor(p * m_wheel.devicePixelRatio());
    // QColor gives hue -1 for the white centre, which is stored as 0.
    m_hue = qMax(0, c.hue());
    m_saturation = c.saturation();
    m_value = c.value();
    Q_EMIT svChangedSignal(m_hue, m_saturation, m_value);
    Q_EMIT sigGetRGB(c.red(), c.green(), c.blue());
    Q_EMIT sigGetHexRGB(c.name().toUpper());
    m_pickPos = p;
    m_valueRotate = 0;
    update();
    Q_EMIT sigMouseIsPress(false);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // Drags only the knob; after a press inside the wheel, moves are ignored.
    if (!m_pressedInside)
        setKnobFromPosition(event->pos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    Q_EMIT sigMouseIsPress(false);
}

void SVColorArea::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_wheel);

    // Ring of radius 50 around (60, 60), the circle the knob rides.
    QConicalGradient ring(50, 50, 83);
    ring.setColorAt(0, QColor(255, 255, 255, 255));
    ring.setColorAt(1, QColor(0, 0, 0, 255));
    p.setPen(QPen(QBrush(ring), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(10, 10, 100, 100);

    p.setPen(Qt::NoPen);
    p.translate(60, 60);
    // With no offsets and range 0..100, a is -3.6 per step: 25 gives -90, turning the knob from
    // top to left, where setKnobFromPosition puts 25; 0 and 100 both sit on top.
    const double a
        = -((360.0 - m_startAngleOffset - m_endAngleOffset) / (m_knobMax - m_knobMin)) * (m_valueRotate - m_knobMin);
    p.rotate(a);
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0, m_knobStart);
    knob.setColorAt(1, m_knobEnd);
    p.setBrush(knob);
    // Knob centred at (-2, -50), on the ring above the centre before rotation.
    p.drawEllipse(-10, -58, 16, 16);
    p.resetTransform();
    // The spot of the last pick: a light ring with a dark rim, seen on any hue.
    if (m_pickPos.x() >= 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.drawEllipse(QPointF(m_pickPos), 4.5, 4.5);
        p.setPen(QPen(QColor(250, 250, 250), 1.5));
        p.drawEllipse(QPointF(m_pickPos), 4.5, 4.5);
    }
    p.end();

    // Reported on every repaint, not only when the knob moves.
    Q_EMIT sigMovingStatus(int(m_valueRotate), int(a));
}
