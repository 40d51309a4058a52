#pragma once

#include <QSlider>

// A slider that can only be dragged by its handle: a press elsewhere on the
// groove and the mouse wheel leave the value alone. An accepted press is
// announced to the parent with an event of type QEvent::User + 1.
// Right to left its value grows leftwards and its filled part stretches from the
// minimum's side, the right, as a left-to-right slider's does from the left.
class MySlider : public QSlider
{
    Q_OBJECT

public:
    static constexpr int kHandlePressedEvent = 1001;  // QEvent::User + 1

    explicit MySlider(QWidget *parent = nullptr);

    void setHandleMargins(int left, int right);
    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }
    // x of the handle's middle as the press test sees it, counted from the minimum's side.
    int handlePosition() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_leftMargin = 10;
    int m_rightMargin = 5;
};
