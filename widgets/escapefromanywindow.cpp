#include "widgets/escapefromanywindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QShortcut>

namespace {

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
            m_dialog->activateWindow();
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
    dialog->installEventFilter(new ShowFollower(dialog));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog);
    escape->setContext(Qt::ApplicationShortcut);
    QObject::connect(escape, &QShortcut::activated, dialog, rejectTopDialog);
    QObject::connect(escape, &QShortcut::activatedAmbiguously, dialog, rejectTopDialog);
}
