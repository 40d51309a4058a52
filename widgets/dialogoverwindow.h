#pragma once

class QWidget;

// Shows a dialog of a window over the middle of that window, which it blocks until it
// closes. A window that places itself (X11) puts the dialog there as a window of its
// own. On a Wayland desktop no window can place itself (through Xwayland neither) and
// a compositor may put a dialog anywhere, so the dialog is shown inside the window
// instead, over its dimmed content, and the keyboard stays in the dialog while it shows.
void showDialogOverWindow(QWidget *dialog, QWidget *window);
