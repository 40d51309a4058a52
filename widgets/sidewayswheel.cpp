#include "widgets/sidewayswheel.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Watches the area's sideways bar: a turn over the picture reaches it from the area,
// one over the bar itself directly.
class SidewaysWheelTurn : public QObject
{
public:
    SidewaysWheelTurn(QAbstractScrollArea *area, QScrollBar *bar) : QObject(bar), m_area(area), m_bar(bar)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_bar || event->type() != QEvent::Wheel || m_turning || !m_area->isRightToLeft())
            return false;
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint angle = wheel->angleDelta();
        // The bar takes a turn as sideways where it goes more sideways than up or down.
        if (qAbs(angle.x()) <= qAbs(angle.y()))
            return false;
        const QPoint pixels = wheel->pixelDelta();
        QWheelEvent mirrored(wheel->position(), wheel->globalPosition(), QPoint(-pixels.x(), pixels.y()),
                             QPoint(-angle.x(), angle.y()), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                             wheel->inverted(), wheel->source());
        mirrored.setTimestamp(wheel->timestamp());
        m_turning = true;
        QCoreApplication::sendEvent(m_bar, &mirrored);
        m_turning = false;
        event->setAccepted(mirrored.isAccepted());
        return true;
    }

private:
    QAbstractScrollArea *m_area;
    QScrollBar *m_bar;
    bool m_turning = false;
};

}  // namespace

void followSidewaysWheel(QAbstractScrollArea *area)
{
    new SidewaysWheelTurn(area, area->horizontalScrollBar());
}
