#pragma once

#include <QWidget>

// The keyboard focus mark of a control: a dashed ring over the control, or round it
// where the control is too low for a ring inside to miss its text (a check box, a
// radio button, a small icon), white over black so it shows on any picture and in any theme, shown while the control
// has the focus it got by Tab or a shortcut, or any other way while the keyboard is in use (a click shows where the
// pointer is already). Takes no mouse events and is not seen by assistive tools.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Set (true) on a control that draws its own focus mark: it gets no ring.
    static constexpr char kOwnMarkProperty[] = "focusRingOwnMark";

    // Puts a ring on `control`; the control owns it.
    static FocusRing *attach(QWidget *control, int inset = 1);
    // Puts a ring on `control` that goes round it, just outside its edges, when it is
    // lower than a ring inside it needs to stay clear of its text; inside it otherwise.
    // A ring round a control lies on its parent and goes with the control.
    static FocusRing *attachClearOfText(QWidget *control);
    // The ring on `control`, if it has one.
    static FocusRing *of(const QWidget *control);
    // Gives every control of the application that takes the focus by Tab a ring the
    // first time it gets the focus, so controls made focusable later have one too.
    // Harmless to call more than once.
    static void installEverywhere();
    // Whether `control` gets a ring from installEverywhere.
    static bool wanted(const QWidget *control);
    // Shows or hides the ring as the control's focus and the keyboard's use say.
    void follow();
    // The control took the focus for this reason.
    void noteFocus(Qt::FocusReason reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusRing(QWidget *control, int inset, bool around);
    static bool shownFor(Qt::FocusReason reason);
    QWidget *control() const;
    QWidget *m_control;
    int m_inset;
    bool m_around;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
};
