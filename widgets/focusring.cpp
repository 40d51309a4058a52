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
                    FocusRing::attachClearOfText(control)->noteFocus(static_cast<QFocusEvent *>(event)->reason());
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            if (const bool keyboard = event->type() == QEvent::KeyPress; keyboard != keyboardUsed) {
                keyboardUsed = keyboard;
                if (FocusRing *ring = FocusRing::of(QApplication::focusWidget()))
                    ring->follow();
            }
            // A control a click focused before it became a Tab stop (a tab chosen by a
            // click becomes its group's stop) got no ring then: the keyboard shows it now.
            if (QWidget *focus = QApplication::focusWidget();
                keyboardUsed && FocusRing::wanted(focus) && !FocusRing::of(focus))
                FocusRing::attachClearOfText(focus)->noteFocus(Qt::OtherFocusReason);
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

// A ring inside a control this low runs through a line of text (or an icon) that
// fills its height: such a control gets its ring just outside its edges.
constexpr int kLowestForInside = 24;
constexpr int kInsideInset = 2;
constexpr int kAroundGap = 2;

}  // namespace

FocusRing *FocusRing::attach(QWidget *control, int inset)
{
    if (FocusRing *existing = of(control))
        return existing;
    return new FocusRing(control, inset, false);
}

FocusRing *FocusRing::attachClearOfText(QWidget *control)
{
    if (FocusRing *existing = of(control))
        return existing;
    const bool around = control->height() < kLowestForInside && control->parentWidget();
    return new FocusRing(control, around ? 0 : kInsideInset, around);
}

FocusRing *FocusRing::of(const QWidget *control)
{
    if (!control)
        return nullptr;
    if (auto *inside = control->findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly))
        return inside;
    if (const QWidget *parent = control->parentWidget())
        for (auto *ring : parent->findChildren<FocusRing *>(QString(), Qt::FindDirectChildrenOnly))
            if (ring->m_around && ring->m_control == control)
                return ring;
    return nullptr;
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

FocusRing::FocusRing(QWidget *control, int inset, bool around)
    : QWidget(around ? control->parentWidget() : control), m_control(control), m_inset(inset), m_around(around)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    AccessibleControls::hideFromTree(this);
    control->installEventFilter(this);
    // A ring round the control lies on the parent: it goes when the control goes.
    if (around)
        connect(control, &QObject::destroyed, this, [this] {
            m_control = nullptr;
            deleteLater();
        });
    follow();
}

QWidget *FocusRing::control() const
{
    return m_control;
}

void FocusRing::follow()
{
    QWidget *control = this->control();
    if (!control || (m_around && control->parentWidget() != parentWidget())) {
        hide();
        return;
    }
    // Round the control, but whole within the parent, where a control at its edge would
    // lose a side of it.
    setGeometry(m_around
                    ? control->geometry().adjusted(-kAroundGap - 1, -kAroundGap - 1, kAroundGap + 1, kAroundGap + 1)
                        & parentWidget()->rect()
                    : control->rect());
    setVisible(control->hasFocus() && control->isVisible() && shownFor(m_reason));
    if (isVisible())
        raise();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control()) {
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
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange: follow(); break;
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
    // Dashes as long as the gaps between them: on a light panel the black half of the
    // ring stands out, on a dark one the white half (Qt's dashes, twice their gaps and
    // capped past their ends, left a light panel a ring almost all white).
    QPen dashes(Qt::white, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({3.0, 3.0});
    p.setPen(dashes);
    p.drawRect(ring);
}
