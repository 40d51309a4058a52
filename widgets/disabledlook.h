#pragma once

// Controls styled by sheets draw in the sheet's colours whatever their state, so a
// control that is off (a choice the desktop cannot offer, a panel out of use while a
// macro records) would look as usable as any other. Once installed, every widget that
// is turned off while what holds it stays on is drawn faded as a whole, its children
// with it, and drawn as before once it is on again. Windows and widgets that carry an
// effect of their own (a fading toast, a shadow) keep theirs.
namespace DisabledLook {

// Set (true) on a widget that shows its own off look: it is not faded.
constexpr char kOwnLookProperty[] = "disabledLookOwn";

// How much of a faded widget still shows.
constexpr double kOpacity = 0.45;

// Watches the application's widgets; harmless to call more than once.
void install();

}  // namespace DisabledLook
