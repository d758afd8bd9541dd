// The settings sheet: the Options and Exports pages in a modal property
// sheet over the main window.
#pragma once

#include <windows.h>

#include "win32/shell.h"

namespace rw {

// Runs the sheet until the user closes it.
void ShowSettingsSheet(Win32Shell& shell, HWND owner, HINSTANCE instance);

}  // namespace rw
