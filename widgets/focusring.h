#pragma once

#include <QWidget>

// The keyboard focus mark of a control: a dashed ring over the control, white over
// black so it shows on any picture and in any theme, shown while the control has the
// focus it got from the keyboard or the program (a click shows where the pointer is
// already). Takes no mouse events and is not seen by assistive tools.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Set (true) on a control that draws its own focus mark: it gets no ring.
    static constexpr char kOwnMarkProperty[] = "focusRingOwnMark";

    // Puts a ring on `control`; the control owns it.
    static FocusRing *attach(QWidget *control, int inset = 1);
    // The ring on `control`, if it has one.
    static FocusRing *of(const QWidget *control);
    // Gives every control of the application that takes the focus by Tab a ring the
    // first time it gets the focus, so controls made focusable later have one too.
    // Harmless to call more than once.
    static void installEverywhere();
    // Whether `control` gets a ring from installEverywhere.
    static bool wanted(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusRing(QWidget *control, int inset);
    void follow();
    int m_inset;
    bool m_byMouse = false;
};
