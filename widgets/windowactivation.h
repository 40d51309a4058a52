#pragma once

class QWidget;

// Asking the window system to make a window the active one. Qt's Wayland platform takes
// no such request: there the compositor alone activates a window (Wayland's activation
// protocol is not in Qt 5.15), and Qt only prints a warning at each request. So nothing
// is asked there; the window the user clicks or the compositor chooses becomes active.
namespace WindowActivation {

// Whether the platform takes a request to activate a window.
bool isRequestable();

// Activates the widget's window (QWidget::activateWindow) where the platform takes it.
void activate(QWidget *widget);

}  // namespace WindowActivation
