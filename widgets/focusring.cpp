#include "widgets/focusring.h"

#include "widgets/accessiblecontrols.h"

#include <QEvent>
#include <QPainter>

FocusRing *FocusRing::attach(QWidget *control, int inset)
{
    if (FocusRing *existing = of(control))
        return existing;
    return new FocusRing(control, inset);
}

FocusRing *FocusRing::of(const QWidget *control)
{
    return control ? control->findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

FocusRing::FocusRing(QWidget *control, int inset) : QWidget(control), m_inset(inset)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    AccessibleControls::hideFromTree(this);
    control->installEventFilter(this);
    follow();
}

void FocusRing::follow()
{
    QWidget *control = parentWidget();
    setGeometry(control->rect());
    setVisible(control->hasFocus());
    if (isVisible())
        raise();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize: follow(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF ring = QRectF(rect()).adjusted(m_inset + 0.5, m_inset + 0.5, -m_inset - 1.5, -m_inset - 1.5);
    if (ring.width() <= 0 || ring.height() <= 0)
        return;
    p.setPen(QPen(Qt::black, 1.0));
    p.drawRect(ring);
    p.setPen(QPen(Qt::white, 1.0, Qt::DashLine));
    p.drawRect(ring);
}
