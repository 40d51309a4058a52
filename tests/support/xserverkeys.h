#pragma once

#include <Qt>

// Keys typed into the X server the application runs on, through XTEST: what a keyboard
// grab or a global hook sees as a real key, which QTest's events (handed to Qt's window
// directly) never are.
namespace XServerKeys {

// Whether the application runs on X11 with the X11 hook, so that keys must come this way.
bool hookListensToServer();
// Press and release of key (a letter, Space, Return, Escape or Tab). False when it could
// not be typed.
bool click(Qt::Key key);
// Whether another client could take the keyboard now (no one holds a grab on it).
bool keyboardIsFree();
// Another client holds the keyboard (as a hot-key tool or a screen grabber does for a
// moment) until releaseKeyboard. False when someone holds it already.
bool holdKeyboard();
void releaseKeyboard();
// A window of another client takes the keyboard focus, as another program does when the
// user clicks it: a pixel at the screen's corner, outside the window manager's hands.
// Returns the window for dropWindow; 0 when it could not.
unsigned long focusAnotherClientsWindow();
void dropWindow(unsigned long window);
// The keyboard focus moves to the window without a click, as a window manager moves it
// when it hands the activation back to a window.
bool moveFocus(unsigned long window);

}  // namespace XServerKeys
