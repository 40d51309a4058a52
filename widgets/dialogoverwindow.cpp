#include "widgets/dialogoverwindow.h"

#include "platform/windowplace.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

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

// Keeps the keyboard inside a dialog shown inside its window: the focus that Tab or a
// click would move onto the window's own controls, under the dialog, goes back into it.
class FocusKeptIn : public QObject
{
public:
    explicit FocusKeptIn(QWidget *dialog) : QObject(dialog), m_dialog(dialog) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && m_dialog && m_dialog->isVisible() && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w != m_dialog && !m_dialog->isAncestorOf(w) && m_dialog->parentWidget()
                && m_dialog->parentWidget()->isAncestorOf(w)) {
                const bool backwards = static_cast<QFocusEvent *>(event)->reason() == Qt::BacktabFocusReason;
                endOfChain(m_dialog, backwards)->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_dialog;
};

}  // namespace

void showDialogOverWindow(QWidget *dialog, QWidget *window)
{
    if (!WindowPlace::onWaylandDesktop()) {
        dialog->move(window->x() + (window->width() - dialog->width()) / 2,
                     window->y() + (window->height() - dialog->height()) / 2);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        return;
    }
    dialog->setParent(window, Qt::Widget);
    dialog->move(qMax(0, (window->width() - dialog->width()) / 2), qMax(0, (window->height() - dialog->height()) / 2));
    new FocusKeptIn(dialog);
    dialog->show();
    dialog->raise();
    endOfChain(dialog, false)->setFocus(Qt::TabFocusReason);
}
