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

}  // namespace XServerKeys
