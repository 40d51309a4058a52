#include "widgets/focusgroup.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

// Scrolls `area` until `w` (inside it) shows whole, with some room around it where
// there is. QScrollArea::ensureWidgetVisible counts the sideways bar from the left
// also in a right-to-left area, where the bar counts from the right, and scrolled
// away from the widget there.
void scrollIntoView(QScrollArea *area, QWidget *w)
{
    const int margin = 50;  // as ensureWidgetVisible keeps
    const QRect port = area->viewport()->rect();
    const QRect at(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    if (port.contains(at))
        return;
    const QRect wanted = at.adjusted(-margin, -margin, margin, margin);
    // How far the contents go (towards the larger coordinate) to bring first..last in.
    const auto shift = [](int first, int last, int portFirst, int portLast) {
        if (last - first > portLast - portFirst)
            return (portFirst + portLast) / 2 - (first + last) / 2;
        if (first < portFirst)
            return portFirst - first;
        if (last > portLast)
            return portLast - last;
        return 0;
    };
    const int dx = shift(wanted.left(), wanted.right(), port.left(), port.right());
    const int dy = shift(wanted.top(), wanted.bottom(), port.top(), port.bottom());
    QScrollBar *sideways = area->horizontalScrollBar();
    sideways->setValue(sideways->value() + (area->isRightToLeft() ? dx : -dx));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - dy);
}

void collectInLayoutOrder(QLayout *layout, QList<QWidget *> *out);

void collectWidget(QWidget *w, QList<QWidget *> *out)
{
    if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
        out->append(w);
    if (w->layout())
        collectInLayoutOrder(w->layout(), out);
}

void collectInLayoutOrder(QLayout *layout, QList<QWidget *> *out)
{
    QList<int> items;
    for (int i = 0; i < layout->count(); ++i)
        items << i;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        const auto cell = [grid](int i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            return qMakePair(row, column);
        };
        std::stable_sort(items.begin(), items.end(), [&cell](int a, int b) { return cell(a) < cell(b); });
    }
    for (int i : qAsConst(items)) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget())
            collectWidget(w, out);
        else if (QLayout *inner = item->layout())
            collectInLayoutOrder(inner, out);
    }
}

}  // namespace

FocusGroup::FocusGroup(QObject *parent) : QObject(parent)
{ }

void FocusGroup::setMembers(const QList<QWidget *> &members, QWidget *anchor)
{
    for (const QPointer<QWidget> &old : qAsConst(m_members))
        if (old)
            old->removeEventFilter(this);
    m_members.clear();
    for (QWidget *w : members) {
        m_members.append(w);
        w->installEventFilter(this);
    }
    if (anchor)
        placeMembersAfter(anchor);
    if (!isMember(m_last))
        m_last = nullptr;
}

void FocusGroup::placeMembersAfter(QWidget *anchor)
{
    QWidget *previous = anchor;
    for (QWidget *w : members()) {
        placeAfter(previous, w);
        previous = w;
    }
}

void FocusGroup::placeAfter(QWidget *anchor, QWidget *w)
{
    if (!anchor || !w || anchor == w || w->isAncestorOf(anchor))
        return;
    // The widget, then the controls inside it in the order they already have: a page
    // built late keeps its own order and takes its place as a whole.
    QList<QWidget *> block {w};
    for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (w->isAncestorOf(next))
            block.append(next);
    }
    QWidget *previous = anchor;
    for (QWidget *moved : qAsConst(block)) {
        placeOneAfter(previous, moved);
        previous = moved;
    }
}

void FocusGroup::followLayouts(QWidget *root)
{
    if (!root || !root->layout())
        return;
    QList<QWidget *> order;
    collectInLayoutOrder(root->layout(), &order);
    if (order.size() < 2)
        return;
    // Anchored where the span of root's controls begins now.
    QWidget *first = nullptr;
    for (QWidget *w = root->nextInFocusChain(); w && w != root && !first; w = w->nextInFocusChain())
        if (order.contains(w))
            first = w;
    if (first && first != order.first())
        placeOneAfter(first->previousInFocusChain(), order.first());
    for (int i = 1; i < order.size(); ++i)
        placeOneAfter(order[i - 1], order[i]);
}

void FocusGroup::placeOneAfter(QWidget *anchor, QWidget *w)
{
    // setTabOrder leaves widgets without focus out; the policies are lent for the call.
    // A policy set passes on to the widget's focus proxy (a text box's viewport hands
    // its focus to the box): the proxies get their own back last, or the box would keep
    // its viewport's "no focus" and never be a Tab stop.
    QList<QPair<QWidget *, Qt::FocusPolicy>> lent;
    for (QWidget *x : {anchor, w, anchor->focusProxy(), w->focusProxy()})
        if (x)
            lent.append(qMakePair(x, x->focusPolicy()));
    if (anchor->focusPolicy() == Qt::NoFocus)
        anchor->setFocusPolicy(Qt::TabFocus);
    if (w->focusPolicy() == Qt::NoFocus)
        w->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(anchor, w);
    for (const auto &p : qAsConst(lent))
        p.first->setFocusPolicy(p.second);
}

QList<QWidget *> FocusGroup::members() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : m_members)
        if (w)
            out.append(w);
    return out;
}

bool FocusGroup::isMember(const QObject *o) const
{
    if (!o)
        return false;
    for (const QPointer<QWidget> &w : m_members)
        if (w == o)
            return true;
    return false;
}

QWidget *FocusGroup::entryMember() const
{
    auto usable = [](QWidget *w) { return w && w->isVisible() && w->isEnabled(); };
    // A chosen widget that is gone is no member: test membership before touching it.
    QWidget *chosen = m_entry ? m_entry() : nullptr;
    if (isMember(chosen) && usable(chosen))
        return chosen;
    if (usable(m_last))
        return m_last;
    for (const QPointer<QWidget> &w : m_members)
        if (usable(w))
            return w;
    return nullptr;
}

bool FocusGroup::takesTab(const QWidget *w, const QWidget *window)
{
    return w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window)
        && w->isEnabled() && !w->focusProxy();
}

bool FocusGroup::leave(QWidget *from, bool forward)
{
    QWidget *window = from->window();
    QWidget *w = from;
    // One full turn of the chain at most: a window of only members has nowhere to go.
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        if (!isMember(w) && takesTab(w, window)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

QWidget *FocusGroup::neighbour(QWidget *from, int key) const
{
    if (!from || !from->parentWidget())
        return nullptr;
    if (m_linear) {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        const QList<QWidget *> list = members();
        const int at = list.indexOf(from);
        for (int i = at + (forward ? 1 : -1); at >= 0 && i >= 0 && i < list.size(); i += forward ? 1 : -1)
            if (list[i]->isVisible() && list[i]->isEnabled())
                return list[i];
        return nullptr;
    }
    QWidget *common = from->window();
    auto rectOf = [common](QWidget *w) { return QRect(w->mapTo(common, QPoint()), w->size()); };
    const QRect here = rectOf(from);
    const QPoint c = here.center();
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    const int sign = (key == Qt::Key_Right || key == Qt::Key_Down) ? 1 : -1;
    // Rows drawn a pixel or two into each other are still apart.
    constexpr int kTouching = 4;
    QWidget *best = nullptr;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (const QPointer<QWidget> &p : m_members) {
        QWidget *w = p;
        if (!w || w == from || !w->isVisible() || !w->isEnabled())
            continue;
        const QRect r = rectOf(w);
        const QPoint o = r.center();
        const int along = horizontal ? (o.x() - c.x()) * sign : (o.y() - c.y()) * sign;
        if (along <= 0)
            continue;
        int across;
        if (horizontal) {
            // Left and right stay on the row: keys beside this one (a tall key stands
            // beside two rows), the nearest first, then the one most level with it.
            if (qMin(r.bottom(), here.bottom()) - qMax(r.top(), here.top()) < kTouching)
                continue;
            across = qAbs(o.y() - c.y());
        } else {
            // Up and down go to the nearest row below or above (a key that starts there,
            // not a tall key beside this one), then to the key nearest in it.
            const int gap = sign > 0 ? r.top() - here.bottom() : here.top() - r.bottom();
            if (gap < -kTouching)
                continue;
            across = qAbs(o.x() - c.x());
            const int rowStep = qMax(1, here.height() / 2);
            const qint64 score = qint64(qMax(0, gap) / rowStep) * 100000 + across;
            if (score < bestScore) {
                bestScore = score;
                best = w;
            }
            continue;
        }
        const qint64 score = qint64(along) * 100000 + across;
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}

bool FocusGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (!isMember(watched))
        return QObject::eventFilter(watched, event);
    auto *member = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!m_redirecting && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            QWidget *entry = entryMember();
            if (entry && entry != member) {
                m_redirecting = true;
                entry->setFocus(reason);
                m_redirecting = false;
                return false;
            }
        }
        m_last = member;
        for (QWidget *p = member->parentWidget(); p; p = p->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(p)) {
                scrollIntoView(area, member);
                break;
            }
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (mods & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            // A window of only members (a pop-up) has Tab go to the window, which
            // knows where it leads.
            return leave(member, key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (mods != Qt::NoModifier)
                return false;
            if (QWidget *next = neighbour(member, key->key()))
                next->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Escape:
            if (mods != Qt::NoModifier || !m_escapeLeaves)
                return false;
            Q_EMIT sigEscaped(member);
            leave(member, false);
            return true;
        default: break;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // Escape belongs to the group while a member has the focus, not to a dialog.
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_escapeLeaves && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
            event->accept();
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
