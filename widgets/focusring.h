#pragma once

#include <QWidget>

// The keyboard focus mark of a control that draws none of its own (a picture button,
// a card made of frames): a dashed ring over the control, white over black so it shows
// on any picture and in any theme, shown while the control has the focus. Takes no
// mouse events and is not seen by assistive tools.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Puts a ring on `control`; the control owns it.
    static FocusRing *attach(QWidget *control, int inset = 1);
    // The ring on `control`, if it has one.
    static FocusRing *of(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusRing(QWidget *control, int inset);
    void follow();
    int m_inset;
};
