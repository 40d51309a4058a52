/*
 * Lets Tab reach a button group at one button only: the checked one when it is not hidden, else
 * the first one not hidden. The Follower is a child of the group, so it is deleted with it. It
 * picks this stop again when a button becomes checked and when a watched button is shown or
 * hidden; only the buttons in the group at follow() time are watched.
 */
#include "widgets/checkedtabstop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

#include <algorithm>

namespace CheckedTabStop {
namespace {

class Follower : public QObject
{
public:
    explicit Follower(QButtonGroup *group) : QObject(group), m_group(group)
    {
        for (QAbstractButton *button : group->buttons())
            button->installEventFilter(this);
        connect(group, qOverload<QAbstractButton *, bool>(&QButtonGroup::buttonToggled), this,
                [this](QAbstractButton *, bool checked) {
                    if (checked)
                        update();
                });
        update();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Sent by setVisible itself, also while the window is hidden.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            update();
        return false;
    }

private:
    void update()
    {
        const QList<QAbstractButton *> buttons = m_group->buttons();
        QAbstractButton *stop = m_group->checkedButton();
        // A hidden checked button cannot take the focus, so the stop falls to the first shown
        // button in the group's list order.
        if (!stop || stop->isHidden()) {
            const auto shown = std::find_if(buttons.cbegin(), buttons.cend(),
                                            [](const QAbstractButton *b) { return !b->isHidden(); });
            stop = shown == buttons.cend() ? nullptr : *shown;
        }
        // With every button hidden, the focus policies stay as they were.
        if (!stop)
            return;
        for (QAbstractButton *button : buttons) {
            const Qt::FocusPolicy policy = button->focusPolicy();
            // Only the Tab bit changes, so click focus keeps each button's own setting.
            button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    QButtonGroup *m_group;
};

}  // namespace

void follow(QButtonGroup *group)
{
    if (group)
        new Follower(group);
}

}  // namespace CheckedTabStop
