// The rules of the main dialog's bars and tooltips that need no window.
#include "shell/bars.h"

#include "common/field_scanner.h"
#include "resources/resource.h"

namespace rw {
namespace {

// Each entry pairs a menu command with its status-bar text; MenuHelpLine scans the table from the
// top, so if an item were listed twice, its first line would win.
struct HelpLine {
    int item;
    std::string_view text;
};
constexpr HelpLine kHelpLines[] = {
    {IDM_EXIT, "Terminate Routewright"},
    {IDM_HELP_TOPICS, "Display Help on Routewright"},
    {IDM_ABOUT, "Display Information about Routewright"},
    {IDM_SAVE,
     "Create a Bulk of Flightplans as specified in the Options, Settings, Exports Dialog"},
    {IDM_HELP_ON_HELP, "Display Help on WinHelp"},
    {IDM_BUILD, "Build the WP Table and Airport/Runway Table"},
    {IDM_OPEN, "Open a FliteStar/FliteMap Flightplan"},
    {IDM_SAVE_AS, "Create a single Flightplan"},
    {IDM_SETTINGS, "Display Settings Dialog"},
    {IDM_PRINT, "Print the Route Details"},
    {IDM_WHATS_THIS, "Display Context Help on Button or Field"},
    {IDM_STATUS_BAR, "Turn Statusbar on or off"},
    {IDM_TOOLBAR, "Turn Toolbar on or off"},
    {IDM_MENU_BAR, "Turn Menubar on or off"},
};

}  // namespace

// Separators at positions 0, 4 and 8 split the twelve entries into three groups of three buttons;
// each image index stays below kToolbarImageCount.
const ToolbarEntry kToolbarEntries[kToolbarEntryCount] = {
    {0, 0}, {IDM_OPEN, 1},  {IDM_SAVE_AS, 2},     {IDM_SAVE, 3},
    {0, 0}, {IDM_BUILD, 0}, {IDC_DETAILS, 8},     {IDM_PRINT, 7},
    {0, 0}, {IDM_ABOUT, 9}, {IDM_WHATS_THIS, 10}, {IDM_HELP_TOPICS, 11},
};

Rect OuterAfterBar(const Rect& outer, int barHeight, bool shown)
{
    Rect moved = outer;
    // Only the bottom edge moves, so the top-left corner stays put: a bottom of 400 with a
    // 20-pixel bar becomes 420 when the bar is shown and 380 when it is hidden.
    moved.bottom += shown ? barHeight : -barHeight;
    return moved;
}

int ToolbarShift(int toolbarHeight, bool shown)
{
    // The sign matches ShiftedChild's offset: showing a 28-pixel toolbar moves the other controls
    // down 28, and hiding it moves them up 28.
    return shown ? toolbarHeight : -toolbarHeight;
}

bool ShiftsWithToolbar(std::string_view className)
{
    return !EqualsIgnoringCase(className, "ToolbarWindow32");
}

Rect ShiftedChild(const Rect& child, int offset)
{
    // Top and bottom move together, so the height stays the same: {10, 50, 110, 70} with offset
    // -28 becomes {10, 22, 110, 42}.
    return Rect{child.left, child.top + offset, child.right, child.bottom + offset};
}

bool GetsTooltip(std::string_view className)
{
    return !EqualsIgnoringCase(className, "STATIC");
}

int TooltipTextId(bool toolIsWindow, std::uintptr_t toolId, int windowControlId)
{
    // The control id goes through unsigned so a negative id does not sign-extend. Masking then
    // keeps the low 16 bits, so a toolbar tool id of 0x10040 gives entry 0x40.
    const std::uintptr_t id =
        toolIsWindow ? static_cast<std::uintptr_t>(static_cast<unsigned>(windowControlId)) : toolId;
    return static_cast<int>(id & 0xFFFF);
}

std::string_view MenuHelpLine(int item, bool opensSubmenu)
{
    // The submenu test comes first, so a popup item gives no line even when its value matches a
    // listed command.
    if (opensSubmenu) {
        return {};
    }
    for (const HelpLine& line : kHelpLines) {
        if (line.item == item) {
            return line.text;
        }
    }
    // An item that is not listed, including a separator's, gives an empty view.
    return {};
}

}  // namespace rw
