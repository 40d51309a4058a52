#include "widgets/dialogoverwindow.h"

#include "model/logcategories.h"
#include "platform/windowplace.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

namespace {

const char *const kTitleArea = "frame_Title";

bool takesTab(const QWidget *w, const QWidget *dialog)
{
    return w != dialog && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dialog);
}

// The dialog's first or last control that Tab reaches; the dialog itself where none does.
QWidget *endOfChain(QWidget *dialog, bool last)
{
    QWidget *found = nullptr;
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (!dialog->isAncestorOf(w) || !takesTab(w, dialog))
            continue;
        found = w;
        if (!last)
            break;
    }
    return found ? found : dialog;
}

// Where a dialog of the given size may lie inside an area of the given size: wholly
// inside where it fits, else from the area's top-left corner.
QPoint keptInside(QPoint at, const QSize &dialog, const QSize &area)
{
    return QPoint(qBound(0, at.x(), qMax(0, area.width() - dialog.width())),
                  qBound(0, at.y(), qMax(0, area.height() - dialog.height())));
}

}  // namespace

// The application's focus changes, told to the stack while dialogs lie inside its window.
class DialogsOverWindow::FocusWatch : public QObject
{
public:
    explicit FocusWatch(DialogsOverWindow *stack) : QObject(stack), m_stack(stack) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            m_stack->keepFocusIn(static_cast<QWidget *>(watched), event);
        return false;
    }

private:
    DialogsOverWindow *m_stack;
};

DialogsOverWindow::DialogsOverWindow(QWidget *window) : QObject(window), m_window(window)
{
    m_window->installEventFilter(this);
}

DialogsOverWindow *DialogsOverWindow::of(QWidget *window)
{
    auto *stack = window->findChild<DialogsOverWindow *>(QString(), Qt::FindDirectChildrenOnly);
    return stack ? stack : new DialogsOverWindow(window);
}

bool DialogsOverWindow::drawsInside() const
{
    return m_forcedInside >= 0 ? m_forcedInside == 1 : WindowPlace::onWaylandDesktop();
}

void DialogsOverWindow::setDrawnInside(bool inside)
{
    m_forcedInside = inside ? 1 : 0;
}

void DialogsOverWindow::show(QWidget *dialog)
{
    take(dialog, drawsInside());
}

void DialogsOverWindow::showAsWindow(QWidget *dialog)
{
    take(dialog, false);
}

QList<QWidget *> DialogsOverWindow::dialogs() const
{
    QList<QWidget *> shown;
    for (const Entry &entry : m_entries) {
        if (entry.dialog)
            shown << entry.dialog;
    }
    return shown;
}

QWidget *DialogsOverWindow::topmost() const
{
    const QList<QWidget *> shown = dialogs();
    return shown.isEmpty() ? nullptr : shown.last();
}

QWidget *DialogsOverWindow::topmostInside() const
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).inside && m_entries.at(i).dialog)
            return m_entries.at(i).dialog;
    }
    return nullptr;
}

void DialogsOverWindow::take(QWidget *dialog, bool inside)
{
    if (dialogs().contains(dialog))
        return;
    if (m_entries.isEmpty()) {
        QWidget *focus = QApplication::focusWidget();
        m_focusBefore = focus && (focus == m_window || m_window->isAncestorOf(focus)) ? focus : nullptr;
    }
    if (!m_layer) {
        m_layer = new QWidget(m_window);
        m_layer->setObjectName(QStringLiteral("widget_Dimming"));
        m_layer->setAttribute(Qt::WA_StyledBackground);
        // A click on the dimmed window goes nowhere: not to what lies under it, nor up
        // to the window (whose own presses move it).
        m_layer->setAttribute(Qt::WA_NoMousePropagation);
        m_layer->setStyleSheet(QStringLiteral("#widget_Dimming {background-color:rgba(10, 10, 10, 100);}"));
    }
    m_entries.append(Entry {dialog, inside, false});
    dialog->installEventFilter(this);
    // A dialog deleted while shown leaves without hiding first.
    connect(dialog, &QObject::destroyed, this, [this] { drop(nullptr); });

    if (!inside) {
        dialog->move(m_window->x() + (m_window->width() - dialog->width()) / 2,
                     m_window->y() + (m_window->height() - dialog->height()) / 2);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        restack();
        tell();
        return;
    }
    dialog->setParent(m_window, Qt::Widget);
    fitInside(dialog);
    if (auto *title = dialog->findChild<QWidget *>(QLatin1String(kTitleArea)))
        title->installEventFilter(this);
    // One watch for the window, whatever the number of dialogs in it: it hands the
    // focus to the topmost one only, so no two guards can pass it between them.
    if (!m_focusWatch)
        m_focusWatch = new FocusWatch(this);
    dialog->show();
    restack();
    tell();
    endOfChain(dialog, false)->setFocus(Qt::TabFocusReason);
}

void DialogsOverWindow::drop(QWidget *dialog)
{
    const bool wasTopmost = dialog && dialog == topmost();
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).dialog == dialog || !m_entries.at(i).dialog)
            m_entries.removeAt(i);
    }
    if (dialog) {
        dialog->removeEventFilter(this);
        if (auto *title = dialog->findChild<QWidget *>(QLatin1String(kTitleArea)))
            title->removeEventFilter(this);
        disconnect(dialog, &QObject::destroyed, this, nullptr);
    }
    if (m_dragged == dialog)
        m_dragged = nullptr;
    restack();
    tell();
    if (m_entries.isEmpty()) {
        delete m_focusWatch;
        if (m_focusBefore && m_focusBefore->isVisible() && dialog && dialog->isAncestorOf(QApplication::focusWidget()))
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The dialog under the one that went takes the keyboard back where it left it.
    QWidget *top = topmostInside();
    if (top && (wasTopmost || !dialog) && top == topmost()) {
        QWidget *focus = top->focusWidget();
        (focus && top->isAncestorOf(focus) && focus->isVisible() ? focus : endOfChain(top, false))
            ->setFocus(Qt::OtherFocusReason);
    }
}

void DialogsOverWindow::tell() const
{
    QStringList names;
    for (const Entry &entry : m_entries) {
        if (entry.dialog)
            names << QString::fromLatin1(entry.dialog->metaObject()->className())
                    + (entry.inside ? QStringLiteral("(inside)") : QString());
    }
    qCDebug(lcApp).noquote() << "Dialogs over the window:"
                             << (names.isEmpty() ? QStringLiteral("none") : names.join(' '));
}

void DialogsOverWindow::restack()
{
    if (!m_layer)
        return;
    if (m_entries.isEmpty()) {
        m_layer->hide();
        return;
    }
    m_layer->setGeometry(m_window->rect());
    m_layer->raise();
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.inside && entry.dialog)
            entry.dialog->raise();
    }
    // Under the topmost dialog drawn inside, over those under it: they wait dimmed.
    if (QWidget *top = topmostInside())
        m_layer->stackUnder(top);
    m_layer->show();
}

void DialogsOverWindow::fitInside(QWidget *dialog)
{
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.dialog != dialog || !entry.inside)
            continue;
        const QSize area = m_window->size();
        const QPoint centred((area.width() - dialog->width()) / 2, (area.height() - dialog->height()) / 2);
        dialog->move(keptInside(entry.moved ? dialog->pos() : centred, dialog->size(), area));
    }
}

void DialogsOverWindow::keepFocusIn(QWidget *target, QEvent *event)
{
    QWidget *top = topmostInside();
    if (!top || !top->isVisible() || target == top || top->isAncestorOf(target))
        return;
    if (target != m_window && !m_window->isAncestorOf(target))
        return;  // another window's (a question's, a pop-up's)
    const bool backwards = static_cast<QFocusEvent *>(event)->reason() == Qt::BacktabFocusReason;
    // The focus lands inside the topmost dialog, which this watch leaves alone: the
    // hand-back ends there.
    endOfChain(top, backwards)->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool DialogsOverWindow::dragByTitle(QWidget *title, QEvent *event)
{
    int index = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).inside && m_entries.at(i).dialog && m_entries.at(i).dialog->isAncestorOf(title))
            index = i;
    }
    if (index < 0)
        return false;
    QWidget *dialog = m_entries.at(index).dialog;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint inWindow = m_window->mapFromGlobal(mouse->globalPos());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragged = dialog;
        m_dragOffset = inWindow - dialog->pos();
        return true;
    case QEvent::MouseMove:
        if (m_dragged != dialog || !(mouse->buttons() & Qt::LeftButton))
            return false;
        m_entries[index].moved = true;
        dialog->move(keptInside(inWindow - m_dragOffset, dialog->size(), m_window->size()));
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragged != dialog || mouse->button() != Qt::LeftButton)
            return false;
        m_dragged = nullptr;
        return true;
    default: return false;
    }
}

bool DialogsOverWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize && !m_entries.isEmpty()) {
            restack();
            for (const Entry &entry : qAsConst(m_entries))
                fitInside(entry.dialog);
        } else if (event->type() == QEvent::ChildAdded && !m_entries.isEmpty()) {
            // A control the window adds while dialogs show (a page rebuilt for a new
            // language) would lie over the dimming.
            restack();
        }
        return false;
    }
    if (watched->objectName() == QLatin1String(kTitleArea)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
            || event->type() == QEvent::MouseButtonRelease))
        return dragByTitle(static_cast<QWidget *>(watched), event);
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        // A dialog that grows with its content (a row more) stays centred, or inside.
        fitInside(static_cast<QWidget *>(watched));
        return false;
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        // Closed or hidden by its own; not a dialog hidden with its window (minimised
        // or in the tray), which comes back with it.
        auto *dialog = static_cast<QWidget *>(watched);
        if (dialog->isHidden() && dialogs().contains(dialog))
            drop(dialog);
    }
    return false;
}

void showDialogOverWindow(QWidget *dialog, QWidget *window)
{
    DialogsOverWindow::of(window)->show(dialog);
}
