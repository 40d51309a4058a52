#include "platform/windowplace.h"

#include <QGuiApplication>
#include <QString>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

namespace WindowPlace {

bool originOnScreen(quintptr nativeWindow, QPoint *origin)
{
    if (!origin || !nativeWindow || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // One connection of our own for the question, kept for the process.
    static Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // A window that is gone must not end the process: Xlib's default handler exits.
    int (*const previous)(Display *, XErrorEvent *) = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    int x = 0, y = 0;
    Window child = 0;
    const Bool found = XTranslateCoordinates(display, static_cast<Window>(nativeWindow), DefaultRootWindow(display), 0,
                                             0, &x, &y, &child);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!found)
        return false;
    *origin = QPoint(x, y);
    return true;
}

}  // namespace WindowPlace
