#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>

// Frameless, translucent, always-on-top pop-up with a rounded body and a small
// arrow pointing at the control that opened it. It hosts one content widget.
// Owners create it once, then move, show and hide it as often as they need.
// A tip (move + show) never takes the focus nor a click (clicks go through it to
// what lies under it); a pop-up that takes input is
// opened with popUpAt() as a frameless tool window that takes the focus, stays
// open beside a window manager (which it bypasses, as a pop-up does) and closes
// when it loses the focus to a click outside, or on Escape. It is not a Qt::Popup there: assistive tools never see
// the controls of those, and a user must reach these. On Wayland, where a window
// cannot place itself, it is a Qt::Popup, which the compositor puts beside its
// control and closes on a click outside. Either kind is kept inside the
// available area of its screen.
class ArrowWidget : public QDialog
{
    Q_OBJECT

public:
    enum ArrowMode
    {
        ArrowTop = 0,
        ArrowBottom = 1
    };  // any other value: no arrow

    ArrowWidget(int arrowMode, QWidget *parent = nullptr);
    ~ArrowWidget() override;

    void setArrowPosX(int x) { m_arrowX = x; }
    int arrowPosX() const { return m_arrowX; }
    int arrowMode() const { return m_arrowMode; }
    void setCenterWidget(QWidget *content);
    void setBackgroundColor(int r, int g, int b);
    QColor backgroundColor() const { return m_backgroundColor; }
    bool isPopupShown() const { return m_popupShown; }
    void setPopupShown(bool shown) { m_popupShown = shown; }

    // Opens the pop-up as a window that takes input until it closes, with its
    // top-left at the global point, moved onto the screen.
    // sigArrowWidgetHide follows each closing by the user (a click outside, Escape).
    void popUpAt(const QPoint &globalTopLeft);
    // Moves the pop-up's top-left to the global point, kept inside the screen: a
    // showing keeps it there, and so does this while it shows. An owner that moves a
    // tip already shown (on to the next key) calls this rather than move().
    void moveOnScreen(const QPoint &globalTopLeft);
    bool isPopupWindow() const { return m_takesInput; }
    // Whether a pop-up window opened with popUpAt() shows now.
    static bool anyPopupOpen();
    // Closes every pop-up window that shows, as a click outside it does (each owner
    // hears sigArrowWidgetHide); false when none showed. A window that takes a press
    // before its widgets see it (the main window's edges) closes them with this: the
    // clicks outside the pop-up that it sees are those that reach a widget.
    static bool closeOpenPopups();
    // Whether popUpAt() opens a Qt::Popup that the compositor places (Wayland) rather
    // than a tool window that places itself.
    static bool compositorPlacesPopups();
    // Tab and Shift+Tab inside the pop-up window belong to its owner
    // (sigArrowWidgetTab), which moves on from the control that opened it.
    void setTabLeaves(bool leaves) { m_tabLeaves = leaves; }
    // Top-left that puts a rectangle of `size` at `wanted` inside `area` (as far
    // as it fits; a rectangle larger than the area keeps its top-left corner in it).
    static QPoint fittedTopLeft(const QPoint &wanted, const QSize &size, const QRect &area);
    // Horizontal shift of the arrow after the pop-up was moved to stay on screen,
    // so that it still points at its control.
    int arrowShift() const { return m_arrowShift; }

    // Body and arrow outline of a pop-up of the given size.
    static QPainterPath outline(int arrowMode, const QSize &size, int arrowX);
    // x of the arrow as painted: shifted with the pop-up and kept on the body.
    int drawnArrowX() const;
    // Opaque colour from a theme text "r,g,b" or "r,g,b,a"; a fourth field is ignored.
    static QColor colorFromThemeText(const QString &text);
    // The "r,g,b" text colour wanted for a tip's text inside the pop-up around content:
    // as it is where it reads on the pop-up's body, else moved just far enough to.
    static QString tipTextOnBubble(const QWidget *content, const QString &wanted);

Q_SIGNALS:
    void sigArrowWidgetHide();
    // Escape pressed in a pop-up window, just before it closes: the user cancels.
    void sigArrowWidgetEscape();
    // Tab (forward) or Shift+Tab in a pop-up window whose Tab leaves it.
    void sigArrowWidgetTab(bool forward);
    void sigArrowWidgetMouseEnter();
    void sigArrowWidgetMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

public Q_SLOTS:
    void reject() override;
    void setVisible(bool visible) override;

private:
    void keepOnScreen();
    void keepTextsReadable();
    void closeAsDeactivated();
    bool staysOnDeactivation();
    bool isOutside(const QWidget *window) const;

    int m_arrowX = 50;
    int m_arrowMode = ArrowTop;
    QColor m_backgroundColor;
    bool m_popupShown = false;
    QWidget *m_content = nullptr;
    int m_arrowShift = 0;
    bool m_closingReported = true;  // the current showing's hide signal is out
    bool m_takesInput = false;      // opened by popUpAt()
    bool m_tabLeaves = false;
    bool m_pressedOutside = false;  // a click went to another of our windows since it showed
    bool m_keptOpen = false;        // a deactivation without a click left it open
    int m_handBacks = 0;            // activations taken back this showing
    bool m_nativePopup = false;     // a Qt::Popup, placed and closed by the compositor
    bool m_hadActivation = false;   // the current showing has been the active window
};
