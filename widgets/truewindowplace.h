#pragma once

// A window manager that places a frameless window itself (centred on the screen or on
// its owner) can leave Qt with the place the window had before it was placed, (0,0):
// everything Qt then maps to the screen from that window is off, and assistive tools
// read every control of it at a wrong place. Once installed, each time a frameless
// top-level window is exposed its place is asked of the window system, and Qt is told
// where the window is when the two disagree. Nothing moves on the screen.
namespace TrueWindowPlace {

// Installs the application-wide watch; safe to call more than once. Must run after the
// QApplication exists.
void install();

}  // namespace TrueWindowPlace
