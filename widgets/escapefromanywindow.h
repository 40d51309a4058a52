#pragma once

class QDialog;

// A tool dialog over a window it blocks: the window manager may leave the keyboard
// on that window, where Qt drops every key, so Escape would do nothing. The dialog
// asks for the focus each time it is shown, and Escape pressed in any of the
// program's windows rejects it. With several such dialogs shown, Escape rejects the
// active one, else the one shown last.
void rejectOnEscapeFromAnyWindow(QDialog *dialog);
