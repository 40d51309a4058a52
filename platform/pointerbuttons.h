#pragma once

// The pointer's buttons as the window system holds them now. The events a program
// has read can lag behind: while the first move of a quick drag is being handled, the
// drag's release may have happened already.
namespace PointerButtons {

// False only where the X server says that the left button is up; true where it is
// held, and where no one can tell (other platforms).
bool leftMayBeHeld();

}  // namespace PointerButtons
