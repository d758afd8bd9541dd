// The main dialog's bars and tooltips: the menu bar attached or detached, the
// toolbar and status bar created, shown and hidden with the controls moved to
// keep their places, the tooltips of the controls and the menu help lines.
#pragma once

#include <windows.h>

#include "win32/shell.h"

namespace rw {

// Whether a bar exists and is shown, whether or not the dialog is yet.
bool BarShown(HWND bar);

// The bars and tooltips the settings ask for at start: tooltips, status bar
// and toolbar, in this order.
void CreateBars(Win32Shell& shell, HWND dialog);

// A tooltip for every control but the labels, texts asked for by callback,
// and a hook that relays the mouse to it. False when either is missing.
bool CreateTooltips(Win32Shell& shell, HWND dialog);
// The status bar with its one part, shown, the dialog taller by its height.
bool CreateStatusBar(Win32Shell& shell, HWND dialog, int id, HINSTANCE instance);
// The toolbar, shown, the dialog taller and the controls lower by its height.
bool CreateToolbar(Win32Shell& shell, HWND dialog);

// Attaches or detaches the menu bar by the Menuoption setting; the outer
// height changes by one menu bar so the controls keep their places.
// The toolbar made again with the pictures for shell.dpi, where it is.
void RemakeToolbar(Win32Shell& shell, HWND dialog);

void ApplyMenuOption(Win32Shell& shell, HWND dialog);

// Re-lays the dialog out after the flag of the status bar (106) or the
// toolbar (118) changed; sizeBars lets the bars dock again.
void RelayoutForBar(Win32Shell& shell, HWND dialog, bool sizeBars, int barId);
// Moves one child of the dialog by offset pixels down (up when negative),
// unless it is the toolbar.
void ShiftChildWindow(HWND dialog, HWND child, int offset);

// The View commands: status bar, toolbar and menu bar on or off.
void ToggleStatusBar(Win32Shell& shell, HWND dialog);
void ToggleToolbar(Win32Shell& shell, HWND dialog);
void ToggleMenuBar(Win32Shell& shell, HWND dialog);

// The help line of the selected menu item in the status bar.
void ShowMenuHelpLine(Win32Shell& shell, WPARAM wParam);

// Answers a tooltip's request for its text; false for other notifications.
bool AnswerTooltipRequest(Win32Shell& shell, NMHDR& header);

}  // namespace rw
