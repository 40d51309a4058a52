#include "widgets/escapefromanywindow.h"

#include "widgets/windowactivation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

#include <utility>

namespace {

// Whether a pop-up was open when the Escape being handled came. A drop-down's list
// closes itself while Qt asks whether the key is a shortcut, before the shortcut is
// looked up: by the time our Escape runs, no pop-up is left to tell that the key
// was the list's, and the dialog round the list would close with it.
class EscapeWatcher : public QObject
{
public:
    static EscapeWatcher *instance()
    {
        static QPointer<EscapeWatcher> watcher;
        if (!watcher) {
            watcher = new EscapeWatcher(qApp);
            qApp->installEventFilter(watcher);
        }
        return watcher;
    }

    bool popupWasOpen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Application filters see the key before the pop-up's own filter closes it. The
        // key comes to the window first, then to the widgets in turn from the pop-up's
        // focus widget up, the pop-up gone by then.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            const bool popupOpen = QApplication::activePopupWidget() != nullptr;
            popupWasOpen = watched->isWindowType() ? popupOpen : popupWasOpen || popupOpen;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
};

// The dialogs shown now, in the order they were shown.
QList<QPointer<QDialog>> &shownDialogs()
{
    static QList<QPointer<QDialog>> dialogs;
    return dialogs;
}

// Every dialog has its own application-wide Escape: with two shown, Qt finds the key
// ambiguous and fires neither's activated, so both signals lead here and one is chosen.
void rejectTopDialog()
{
    // An open pop-up (a combo box's list) is what Escape closes first.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (std::exchange(EscapeWatcher::instance()->popupWasOpen, false))
        return;  // the pop-up closed itself on this Escape
    QList<QPointer<QDialog>> &dialogs = shownDialogs();
    dialogs.removeAll(QPointer<QDialog>());
    QDialog *target = nullptr;
    for (const QPointer<QDialog> &dialog : qAsConst(dialogs)) {
        if (dialog->isVisible() && dialog == QApplication::activeWindow())
            target = dialog;
    }
    for (int i = dialogs.size() - 1; !target && i >= 0; --i) {
        if (dialogs.at(i)->isVisible())
            target = dialogs.at(i);
    }
    if (target)
        target->reject();
}

class ShowFollower : public QObject
{
public:
    explicit ShowFollower(QDialog *dialog) : QObject(dialog), m_dialog(dialog) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            shownDialogs().removeAll(m_dialog);
            shownDialogs().append(m_dialog);
            WindowActivation::activate(m_dialog);
        } else if (watched == m_dialog && event->type() == QEvent::Hide) {
            shownDialogs().removeAll(m_dialog);
        }
        return false;
    }

private:
    QDialog *m_dialog;
};

}  // namespace

void rejectOnEscapeFromAnyWindow(QDialog *dialog)
{
    EscapeWatcher::instance();
    dialog->installEventFilter(new ShowFollower(dialog));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog);
    escape->setContext(Qt::ApplicationShortcut);
    QObject::connect(escape, &QShortcut::activated, dialog, rejectTopDialog);
    QObject::connect(escape, &QShortcut::activatedAmbiguously, dialog, rejectTopDialog);
}
