// The route details dialog and the printed route of the current leg.
#pragma once

#include <windows.h>

#include "win32/shell.h"

namespace rw {

// The nine-column list of the current leg's points, modal over owner.
void ShowRouteDetails(Win32Shell& shell, HWND owner);

// Prints the current leg through the system's print dialog; "Error while
// printing" when it failed or was cancelled.
void PrintRouteDetails(Win32Shell& shell, HWND owner);

}  // namespace rw
