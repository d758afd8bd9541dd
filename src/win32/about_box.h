// The About box: the program's version record, the operating system, the
// processor and the mail link.
#pragma once

#include <windows.h>

namespace rw {

// Runs the modal About box from the template "AboutBox", owned by owner;
// answers 0 when it is closed.
INT_PTR ShowAboutBox(HWND owner);

}  // namespace rw
