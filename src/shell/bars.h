// The rules of the main dialog's bars and tooltips that need no window: the
// re-layout when a bar is shown or hidden, the toolbar's buttons, the menu
// help lines of the status bar and the tooltip text of a tool.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/placement.h"

namespace rw {

// The dialog's outer rectangle after a bar of barHeight pixels was shown or
// hidden: only the bottom edge moves, by the bar's height.
Rect OuterAfterBar(const Rect& outer, int barHeight, bool shown);

// How far every other control moves when the toolbar is shown or hidden.
int ToolbarShift(int toolbarHeight, bool shown);

// Whether a child of the dialog, by its class name, moves with the toolbar:
// every child but the toolbar itself.
bool ShiftsWithToolbar(std::string_view className);

// A child's rectangle in the dialog's client coordinates moved down by
// offset pixels (up for a negative one) at the same left edge and size.
Rect ShiftedChild(const Rect& child, int offset);

// Whether a child of the dialog, by its class name, gets a tooltip: every
// child but the labels.
bool GetsTooltip(std::string_view className);

// The string-table entry that holds a tool's tooltip: the control
// identifier of a tool that is a window, else the tool's own identifier (a
// toolbar command); only the low 16 bits count.
int TooltipTextId(bool toolIsWindow, std::uintptr_t toolId, int windowControlId);

// The status bar's help line for the selected menu item; empty for a
// submenu, a separator, an item without a line and when the menus close.
std::string_view MenuHelpLine(int item, bool opensSubmenu);

// One entry of the toolbar: a separator (command 0) or a button that runs a
// command with an image of the toolbar strip.
struct ToolbarEntry {
    int command;
    int image;
};
inline constexpr int kToolbarEntryCount = 12;
extern const ToolbarEntry kToolbarEntries[kToolbarEntryCount];
// Pictures in the toolbar strip, 16 by 16 pixels each.
inline constexpr int kToolbarImageCount = 12;

}  // namespace rw
