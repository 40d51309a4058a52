#include "widgets/myslider.h"
#include "model/logcategories.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

MySlider::MySlider(QWidget *parent) : QSlider(parent)
{ }

void MySlider::setHandleMargins(int left, int right)
{
    m_leftMargin = left;
    m_rightMargin = right;
}

int MySlider::handlePosition() const
{
    // A range of one value has no scale to place the handle on.
    if (maximum() <= minimum())
        return 0;
    // The middle of the handle where it is drawn (a style sheet's handle too): its travel
    // runs from the minimum at one end to the maximum at the other, less the handle's
    // own length. Right to left the slider is drawn mirrored, so counted the same way.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.direction = Qt::LeftToRight;
    option.upsideDown = invertedAppearance();
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    return handle.x() + handle.width() / 2;
}

void MySlider::paintEvent(QPaintEvent *event)
{
    if (orientation() != Qt::Horizontal || !isRightToLeft()) {
        QSlider::paintEvent(event);
        return;
    }
    // A style sheet's sub-page is always drawn left of the handle, which right to
    // left is the maximum's side: a slider at its minimum would look full. Drawing
    // the left-to-right slider mirrored puts the handle where the mirrored slider
    // takes presses and the fill on the minimum's side.
    QPainter painter(this);
    painter.translate(width(), 0);
    painter.scale(-1, 1);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.direction = Qt::LeftToRight;
    option.upsideDown = invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void MySlider::mousePressEvent(QMouseEvent *event)
{
    const int handleX = handlePosition();
    // Right to left the scale starts at the right edge.
    const int x = isRightToLeft() ? width() - event->pos().x() : event->pos().x();
    qCDebug(lcKeys) << "Slider press at handle x" << handleX << " currentX:" << x << " width():" << width()
                    << " maximum():" << maximum();
    if (x < handleX - m_leftMargin || x > handleX + m_rightMargin) {
        qCDebug(lcKeys) << "The press is outside the handle";
        return;
    }
    qCDebug(lcKeys) << "The press is on the handle";
    // Let the slider start a drag, but never let the press make the value jump.
    const int kept = value();
    QSlider::mousePressEvent(event);
    setValue(kept);
    if (QWidget *owner = parentWidget()) {
        QEvent pressed(static_cast<QEvent::Type>(kHandlePressedEvent));
        QCoreApplication::sendEvent(owner, &pressed);
    }
}

void MySlider::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
