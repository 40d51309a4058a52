#pragma once

#include "widgets/cbnoticeinterface.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A toast: one line of text in a rounded box, fully visible for the hold time,
// then fading out over the fade time. A new message replaces the one on show.
// A click hides the box at once; the press still reaches the owner unless it
// falls on the box's leftmost pixels. A text wider than the owner is wrapped to it
// and stays until clicked: nobody reads several lines in a second. The text is
// always drawn as plain text, whatever markup a name in it holds.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT

public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showAgain() override;
    void showMessage(const QString &text) override;
    void showMessageAt(const QString &text, const QPoint &centre) override;
    // A message the user has to read (what to do about a keyboard, say): wrapped to
    // lines of at most maxWidth pixels, it stays until clicked or replaced.
    void showLastingMessageAt(const QString &text, const QPoint &centre, int maxWidth);
    // What went wrong and why: wrapped to the owner, it stays until clicked or
    // replaced, so the reason is read whole.
    void showFailureAt(const QString &text, const QPoint &centre);
    bool isLasting() const { return m_lasting; }
    // In an owner's layout the notice takes a place of its own (the layout gives it
    // room and moves what is under it) instead of lying over the owner's controls.
    void setPlacedByLayout(bool placed) { m_placedByLayout = placed; }
    // The notice lies in a room its owner keeps for it whether a notice shows or not
    // (a child of the owner, laid out like any other): centred across the room, its
    // top on the room's top, so nothing moves when a notice comes or goes. A box taller
    // than the room reaches down over what lies below it, inside the owner.
    void setRoom(QWidget *room);
    // While `other` (a child of the owner lying over the room, such as a message bar)
    // shows, the notice lies right under it instead, never over it.
    void setClearOf(QWidget *other);
    // The widest a box may be in its owner: the owner's width less a margin each side.
    int widestBox() const;
    // How high showFailureAt would make the box for this text in an owner this wide: an
    // owner can keep the room for the notices it will show before they come.
    int failureBoxHeight(const QString &text, int ownerWidth) const;

    void setTextPixelSize(int px);
    void setBackgroundColor(const QColor &color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);

    // Timing and box height; the defaults are what every owner uses.
    void setHoldTime(int ms) { m_holdTime = ms; }
    void setFadeTime(int ms) { m_fadeTime = ms; }
    void setBoxHeight(int px) { m_boxHeight = px; }
    int holdTime() const { return m_holdTime; }
    int fadeTime() const { return m_fadeTime; }
    int boxHeight() const { return m_boxHeight; }
    QPoint anchor() const { return m_anchor; }
    QString text() const { return m_text; }
    QColor textColor() const { return m_textColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    // Corner radius the box is painted with for a given box height.
    static int cornerRadius(int boxHeight);

Q_SIGNALS:
    void sigFinished();

public Q_SLOTS:
    void onActiveHideAnimation();
    void onHideAnimationFinish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class SizeRule
    {
        Fix,
        ResizeOnly
    };
    void showAt(const QPoint &centre, SizeRule rule);
    void showText(const QString &text, const QPoint &centre, bool lasting, int wrapWidth);
    void startShowAnimation();
    void placeInRoom();

    int m_boxHeight = 40;
    int m_wrapWidth = 0;  // 0: one line
    bool m_lasting = false;
    bool m_placedByLayout = false;
    int m_holdTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor {255, 143, 31, 255};
    QColor m_backgroundColor {52, 52, 85, 200};
    QPoint m_anchor;
    QString m_text;
    QPointer<QWidget> m_room;
    QPointer<QWidget> m_clearOf;
    QPropertyAnimation *m_opacityAnimation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
