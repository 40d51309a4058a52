#pragma once

#include <QPoint>
#include <QtGlobal>

// Where the window system shows a top-level window, asked of the window system itself
// rather than taken from what the toolkit last heard.
namespace WindowPlace {

// The screen position, in the window system's pixels, of the top-left corner of the
// native window's inside. False where it cannot be asked (not X11, no display, a
// window the server does not know).
bool originOnScreen(quintptr nativeWindow, QPoint *origin);

// The native window that holds the keyboard focus now, as the server has it, whatever
// focus events the toolkit has still to hear of. 0 where the focus is on no window (or
// follows the pointer). False where it cannot be asked (not X11, no display).
bool inputFocus(quintptr *nativeWindow);
// Gives the keyboard focus to the native window now, whatever focus change the server
// has seen last (a window manager's, timed by its own clock). False where it cannot.
bool giveInputFocus(quintptr nativeWindow);

// Whether the program runs on a Wayland desktop, where the compositor decides where each
// top-level window goes, whatever place the program asks for: on Qt's Wayland platform,
// and on X11 through the desktop's Xwayland.
bool onWaylandDesktop();
// Whether it runs on Qt's Wayland platform itself.
bool onWaylandPlatform();

}  // namespace WindowPlace
