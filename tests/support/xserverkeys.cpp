/*
 * Acts on the X server directly, as another client would, through one Xlib connection opened on
 * first use and kept for the process. It sends XTEST key presses, takes and checks keyboard grabs,
 * and creates a foreign window to take focus. Each call syncs before it returns, so the server has
 * handled the request before the test looks at the application. Without a display every call gives
 * false or 0.
 */
#include "xserverkeys.h"

#include "appcore/windowshookinterface.h"
#include "platform/hookbackend.h"

#include <QGuiApplication>
#include <QtGlobal>

// X11 headers last: their macros (None, KeyPress, FocusOut, ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

KeySym keysymOf(Qt::Key key)
{
    // Letters map onto consecutive lowercase keysyms: Key_C, two past Key_A, gives XK_a + 2. Any
    // key outside the listed ones gives NoSymbol.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    default: return NoSymbol;
    }
}

Display *display()
{
    // Opened once, from the DISPLAY environment variable; null when no server can be reached,
    // which every caller checks.
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

}  // namespace

namespace XServerKeys {

bool hookListensToServer()
{
    const HookBackend *backend = WindowsHookInterface::backend();
    return QGuiApplication::platformName() == QLatin1String("xcb") && backend && qstrcmp(backend->name(), "x11") == 0;
}

bool click(Qt::Key key)
{
    Display *d = display();
    const KeySym sym = keysymOf(key);
    if (!d || sym == NoSymbol)
        return false;
    const KeyCode code = XKeysymToKeycode(d, sym);
    // Zero means the server's keyboard map has no key for this keysym.
    if (!code)
        return false;
    // Sends a press and then a release, both with CurrentTime.
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XSync(d, False);
    return true;
}

bool keyboardIsFree()
{
    Display *d = display();
    if (!d)
        return false;
    // A successful grab means no one else holds the keyboard. It is released at once, so the check
    // leaves nothing held.
    const int result = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess)
        XUngrabKeyboard(d, CurrentTime);
    XSync(d, False);
    return result == GrabSuccess;
}

bool holdKeyboard()
{
    Display *d = display();
    if (!d)
        return false;
    // The same grab as in keyboardIsFree, but kept until releaseKeyboard.
    const int result = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(d, False);
    return result == GrabSuccess;
}

void releaseKeyboard()
{
    if (Display *d = display()) {
        XUngrabKeyboard(d, CurrentTime);
        XSync(d, False);
    }
}

unsigned long focusAnotherClientsWindow()
{
    Display *d = display();
    if (!d)
        return 0;
    XSetWindowAttributes attributes {};
    attributes.override_redirect = True;
    // Override-redirect keeps the window manager from placing or framing this 1x1 window at the
    // root's corner.
    const Window window = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                        CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(d, window);
    XSync(d, False);  // viewable before it may take the focus
    // With RevertToParent, the focus falls back to the root window, this window's parent, when the
    // window is destroyed.
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
    return window;
}

void dropWindow(unsigned long window)
{
    if (Display *d = display(); d && window) {
        XDestroyWindow(d, window);
        XSync(d, False);
    }
}

bool moveFocus(unsigned long window)
{
    Display *d = display();
    if (!d || !window)
        return false;
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
    return true;
}

}  // namespace XServerKeys
