#include "platform/windowplace.h"

#include <QGuiApplication>
#include <QString>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

namespace WindowPlace {

namespace {

// One connection of our own for the questions, kept for the process.
Display *ownDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    static Display *display = XOpenDisplay(nullptr);
    return display;
}

}  // namespace

bool originOnScreen(quintptr nativeWindow, QPoint *origin)
{
    Display *display = origin && nativeWindow ? ownDisplay() : nullptr;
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

bool inputFocus(quintptr *nativeWindow)
{
    Display *display = nativeWindow ? ownDisplay() : nullptr;
    if (!display)
        return false;
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // PointerRoot (1) and None (0): the focus follows the pointer or lies nowhere.
    const bool onWindow = focus > 1 && focus != DefaultRootWindow(display);
    *nativeWindow = onWindow ? focus : 0;
    return true;
}

bool giveInputFocus(quintptr nativeWindow)
{
    Display *display = nativeWindow ? ownDisplay() : nullptr;
    if (!display)
        return false;
    // A window that is gone must not end the process: Xlib's default handler exits.
    int (*const previous)(Display *, XErrorEvent *) = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    XSetInputFocus(display, static_cast<Window>(nativeWindow), RevertToParent, CurrentTime);
    XSync(display, False);
    XSetErrorHandler(previous);
    return true;
}

bool onWaylandPlatform()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool onWaylandDesktop()
{
    // An X11 program on a Wayland desktop (Xwayland) finds the desktop's Wayland
    // display in its environment, as the session sets it for every program.
    return onWaylandPlatform() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

}  // namespace WindowPlace
