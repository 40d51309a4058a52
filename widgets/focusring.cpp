#include "widgets/focusring.h"

#include "widgets/accessiblecontrols.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Rings every control that takes the focus by Tab, when it first gets it, and tells
// whether the keyboard or the pointer was used last.
class RingGiver : public QObject
{
public:
    explicit RingGiver(QObject *parent) : QObject(parent) { }
    bool keyboardUsed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                auto *control = static_cast<QWidget *>(watched);
                if (FocusRing::wanted(control) && !FocusRing::of(control))
                    FocusRing::attach(control, 2)->noteFocus(static_cast<QFocusEvent *>(event)->reason());
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            if (const bool keyboard = event->type() == QEvent::KeyPress; keyboard != keyboardUsed) {
                keyboardUsed = keyboard;
                if (FocusRing *ring = FocusRing::of(QApplication::focusWidget()))
                    ring->follow();
            }
            break;
        default: break;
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

void FocusRing::noteFocus(Qt::FocusReason reason)
{
    m_reason = reason;
    follow();
}

bool FocusRing::shownFor(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    case Qt::MouseFocusReason: return false;
    default:
        // Focus given by the program or coming back with a window follows what was
        // used last; without the watcher, every control with a ring shows it.
        return !giverRef() || giverRef()->keyboardUsed;
    }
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
    setVisible(control->hasFocus() && shownFor(m_reason));
    if (isVisible())
        raise();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::FocusIn: noteFocus(static_cast<QFocusEvent *>(event)->reason()); break;
        case QEvent::KeyPress:
            // Keys pressed on a control focused by a click: from now on the keyboard is used.
            if (m_reason == Qt::MouseFocusReason) {
                m_reason = Qt::OtherFocusReason;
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
