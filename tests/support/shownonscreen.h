#pragma once

#include <QRect>

class QWidget;

// Where the X server shows a top-level window, as xwininfo reads it. Qt's own idea can
// lag: a window manager that reparents a frameless window may leave Qt with the place
// inside its frame (0,0). Empty when xwininfo gave no answer.
QRect shownOnScreen(QWidget *window);
