#include "widgets/focusring.h"

#include "widgets/accessiblecontrols.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Rings every control that takes the focus by Tab, when it first gets it.
class RingGiver : public QObject
{
public:
    explicit RingGiver(QObject *parent) : QObject(parent) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            auto *control = static_cast<QWidget *>(watched);
            if (FocusRing::wanted(control) && !FocusRing::of(control))
                FocusRing::attach(control, 2);
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<RingGiver> &giverRef()
{
    static QPointer<RingGiver> giver;
    return giver;
}

}  // namespace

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

void FocusRing::installEverywhere()
{
    if (giverRef() || !qApp)
        return;
    giverRef() = new RingGiver(qApp);
    qApp->installEventFilter(giverRef());
}

bool FocusRing::wanted(const QWidget *control)
{
    return control && !control->isWindow() && (control->focusPolicy() & Qt::TabFocus)
        && !control->property(kOwnMarkProperty).toBool()
        && !qobject_cast<const FocusRing *>(control)
        // An open drop-down's list marks its current item.
        && !control->window()->inherits("QComboBoxPrivateContainer");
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
    setVisible(control->hasFocus() && !m_byMouse);
    if (isVisible())
        raise();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_byMouse = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            follow();
            break;
        case QEvent::KeyPress:
            // Keys pressed on a control focused by a click: from now on the keyboard is used.
            if (m_byMouse) {
                m_byMouse = false;
                follow();
            }
            break;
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
