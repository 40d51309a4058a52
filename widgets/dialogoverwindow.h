#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Everything that lies over a window while it is out of use: the dialogs shown over it,
// in the order they came (a dialog from a dialog, a question from either), and one
// dimming layer over the whole window, which follows the window's size and blocks every
// click on it while any of them shows. One per window, made on first use and owned by
// the window.
//
// A window that places itself (X11) gets its dialogs as window-modal windows of their
// own, centred over it. On a Wayland desktop no window can place itself (through
// Xwayland neither) and a compositor may put a dialog anywhere, so there a dialog is
// drawn inside the window instead: over the dimming, centred, movable by its title area
// (its child "frame_Title", where it has one) within the window's bounds. The topmost
// dialog drawn inside keeps the keyboard: the focus that Tab or a click would move
// anywhere else in the window goes back into it.
class DialogsOverWindow : public QObject
{
    Q_OBJECT

public:
    static DialogsOverWindow *of(QWidget *window);

    // Shows the dialog over the window, each way as the desktop allows.
    void show(QWidget *dialog);
    // Shows the dialog as a window-modal window of its own, centred over the window,
    // on every desktop (editors that are windows wherever they run).
    void showAsWindow(QWidget *dialog);

    // Whether dialogs are drawn inside the window; the desktop decides unless set.
    bool drawsInside() const;
    void setDrawnInside(bool inside);

    // The dialogs shown now, bottom first; the dimming layer (null before the first).
    QList<QWidget *> dialogs() const;
    QWidget *topmost() const;
    QWidget *dimmingLayer() const { return m_layer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogsOverWindow(QWidget *window);

    void take(QWidget *dialog, bool inside);
    void drop(QWidget *dialog);
    void restack();
    // The dialogs shown now, in the debug log (the desktop tests read it).
    void tell() const;
    void fitInside(QWidget *dialog);
    QWidget *topmostInside() const;
    void keepFocusIn(QWidget *target, QEvent *event);
    bool dragByTitle(QWidget *title, QEvent *event);

    struct Entry
    {
        QPointer<QWidget> dialog;
        bool inside = false;
        bool moved = false;  // moved by its title: kept where it was put, not centred
    };
    QWidget *m_window;
    QList<Entry> m_entries;
    QPointer<QWidget> m_layer;
    // What had the focus before the first dialog came: it gets it back.
    QPointer<QWidget> m_focusBefore;
    int m_forcedInside = -1;  // -1: as the desktop decides
    class FocusWatch;
    QPointer<FocusWatch> m_focusWatch;
    // A drag by a dialog's title: the dialog and the pointer's offset from its corner.
    QPointer<QWidget> m_dragged;
    QPoint m_dragOffset;
};

// Shows a dialog of a window over that window, which it blocks until it closes.
void showDialogOverWindow(QWidget *dialog, QWidget *window);
