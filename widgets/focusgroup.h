#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Controls that are one stop of the Tab order together (the keys of the keyboard
// picture, the device cards): Tab and Shift+Tab enter at one member (the one the
// entry callback names, else the one last focused, else the first) and leave past
// all of them; the arrow keys move among them by where they are on the screen;
// Escape leaves backwards, to where the user came from. Members keep their own
// focus policy, so a click still focuses them.
class FocusGroup : public QObject
{
    Q_OBJECT

public:
    explicit FocusGroup(QObject *parent = nullptr);

    // The members in reading order; they follow `anchor` in the Tab order when one is given.
    void setMembers(const QList<QWidget *> &members, QWidget *anchor = nullptr);
    // Puts the members, in their order, right after `anchor` in the Tab order (again: a
    // widget moved to another parent goes to the end of its window's order).
    void placeMembersAfter(QWidget *anchor);
    QList<QWidget *> members() const;
    // The member Tab should enter at (the chosen one); null or a hidden one falls back.
    void setEntry(std::function<QWidget *()> entry) { m_entry = std::move(entry); }
    QWidget *entryMember() const;

    // A list (the device cards): every arrow key steps to the previous or next visible
    // member in reading order instead of by screen position.
    void setLinear(bool linear) { m_linear = linear; }
    // Inside a pop-up, Escape belongs to the pop-up (it closes it): the group lets it pass.
    void setEscapeLeaves(bool leaves) { m_escapeLeaves = leaves; }

    // The member an arrow key reaches from `from` by screen position, or null at the edge.
    QWidget *neighbour(QWidget *from, int key) const;
    // Puts `w` and every widget inside it, in the order they had among themselves, right
    // after `anchor` in the Tab order (QWidget::setTabOrder moves `w` alone and leaves its
    // controls behind). Unlike QWidget::setTabOrder it also takes widgets that take no
    // focus themselves (a frame that holds the controls), so late-built controls can
    // follow their place on the screen. An anchor inside `w` changes nothing.
    static void placeAfter(QWidget *anchor, QWidget *w);
    // Puts the controls inside `root` in the Tab order its layouts give them: each layout's
    // items in turn (a grid's row by row), each widget before what its own layout holds.
    // Layouts run in reading order, mirrored with the layout direction, so controls built
    // after the form (a slider put into an empty frame) take their place on the screen.
    // The controls keep their span of the window's order, starting where the first was.
    static void followLayouts(QWidget *root);

    // Gives the focus to the first control of the window's Tab order after (or before)
    // the group; false when there is none.
    bool leave(QWidget *from, bool forward);

Q_SIGNALS:
    // Escape on a member, before the focus leaves.
    void sigEscaped(QWidget *member);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void placeOneAfter(QWidget *anchor, QWidget *w);
    bool isMember(const QObject *o) const;
    static bool takesTab(const QWidget *w, const QWidget *window);

    QList<QPointer<QWidget>> m_members;
    QPointer<QWidget> m_last;
    std::function<QWidget *()> m_entry;
    bool m_redirecting = false;
    bool m_linear = false;
    bool m_escapeLeaves = true;
};
