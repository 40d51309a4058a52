#include "platform/pointerbuttons.h"

#include <QGuiApplication>
#include <QString>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

namespace PointerButtons {

bool leftMayBeHeld()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // One connection of our own for the question, kept for the process.
    static Display *display = XOpenDisplay(nullptr);
    if (!display)
        return true;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // On another screen than ours the pointer's buttons are told all the same.
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return (mask & Button1Mask) != 0;
}

}  // namespace PointerButtons
