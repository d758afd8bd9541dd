// The bars' re-layout, the menu help lines and the tooltip texts.
#include "shell/bars.h"

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"
#include "resources/resource.h"

namespace rw {
namespace {

// OuterAfterBar changes only the bottom edge: it adds the bar's height when the bar is shown and
// subtracts it when hidden. For example, 562 + 20 = 582 for the status bar shown, 562 - 19 = 543
// for the menu bar hidden, and a height of 0 leaves the rectangle as it was.
TEST(Bars, ShowingOrHidingABarMovesOnlyTheBottomEdge)
{
    // The fields are left, top, right and bottom edges, not a width and height, so only the fourth
    // field should move.
    const Rect outer{120, 80, 696, 562};
    struct Case {
        const char* what;
        int height;
        bool shown;
        Rect expected;
    };
    const Case cases[] = {
        {"status bar shown", 20, true, {120, 80, 696, 582}},
        {"status bar hidden", 20, false, {120, 80, 696, 542}},
        {"toolbar shown", 28, true, {120, 80, 696, 590}},
        {"menu bar hidden", 19, false, {120, 80, 696, 543}},
        {"a bar without height", 0, false, outer},
    };
    for (const Case& c : cases) {
        // Each case's label goes into the failure output, so a failing row can be told apart
        // inside the loop.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OuterAfterBar(outer, c.height, c.shown), c.expected);
    }
    // Hiding and showing again gives the dialog its size back.
    EXPECT_EQ(OuterAfterBar(OuterAfterBar(outer, 28, false), 28, true), outer);
}

// ToolbarShift is signed: plus the toolbar's height when it appears and minus it when it goes.
// ShiftedChild then adds that amount to a child's top and bottom.
TEST(Bars, TheToolbarMovesEveryOtherChildByItsHeight)
{
    EXPECT_EQ(ToolbarShift(28, true), 28);
    EXPECT_EQ(ToolbarShift(28, false), -28);

    struct Case {
        const char* className;
        bool shifts;
    };
    // Only the toolbar class itself stays put, matched in any letter case and as a whole name. A
    // shorter name such as "ToolbarWindow" and the empty name both move.
    const Case cases[] = {
        {"ToolbarWindow32", false}, {"TOOLBARWINDOW32", false},
        {"toolbarwindow32", false}, {"msctls_statusbar32", true},
        {"Button", true},           {"SysTreeView32", true},
        {"ToolbarWindow", true},    {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(ShiftsWithToolbar(c.className), c.shifts);
    }

    // The Build button at 152,352 (client pixels), 60 by 23.
    const Rect build{152, 352, 212, 375};
    // 352 + 28 = 380 and 375 + 28 = 403; the left and right edges stay, so the button keeps its 60
    // by 23 size.
    EXPECT_EQ(ShiftedChild(build, 28), (Rect{152, 380, 212, 403}));
    EXPECT_EQ(ShiftedChild(build, -28), (Rect{152, 324, 212, 347}));
    // A control moved above the client area keeps its size.
    EXPECT_EQ(ShiftedChild(Rect{10, 5, 60, 25}, -28), (Rect{10, -23, 60, -3}));
}

// Every class except "STATIC" gets a tooltip. The match ignores case but covers the whole name, so
// "STATICS" and "STATI" still count as tools.
TEST(Bars, EveryChildButTheLabelsIsATool)
{
    struct Case {
        const char* className;
        bool tool;
    };
    const Case cases[] = {
        {"STATIC", false},      {"Static", false}, {"static", false},
        {"Button", true},       {"Edit", true},    {"ComboBox", true},
        {"SysAnimate32", true}, {"STATICS", true}, {"STATI", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(GetsTooltip(c.className), c.tool);
    }
}

// When the tool is a window, its control identifier picks the text and the tool id is not used.
// Otherwise the tool id is itself the command number. Controls and identifiers without an entry
// load an empty text.
TEST(Bars, ATooltipShowsTheEntryNumberedByItsControlOrCommand)
{
    struct Case {
        const char* what;
        bool isWindow;
        std::uintptr_t toolId;
        int controlId;
        const char* text;
    };
    // The tool ids of the window cases are arbitrary and unused. Only the low 16 bits of either
    // number count, so 0x70000 + IDM_ABOUT loads the About entry, and 0x10000 + IDC_EXPAND loads
    // the Expand entry.
    const Case cases[] = {
        {"Build button", true, 0x5A2B0, IDC_BUILD, "Build Waypoint Table"},
        {"route text, its trailing blank kept", true, 0x5A2C4, IDC_ROUTE_TEXT,
         "Route Waypoints Display "},
        {"Save as button", true, 0x5A2D0, IDC_SAVE_AS, "Save a single Flightplan"},
        {"toolbar Save as, worded apart from the button", false, IDM_SAVE_AS, 0,
         "Save a single Flight plan"},
        {"toolbar Details", false, IDC_DETAILS, 0, "Display Route Details"},
        {"toolbar What is this?", false, IDM_WHATS_THIS, 0, "Help on Button or Field"},
        {"a radio button has no entry", true, 0x5A2E0, IDC_VFR, ""},
        {"a group box has no entry", true, 0x5A2F0, IDC_DEPARTURE_GROUP, ""},
        {"an unnumbered control", true, 0x5A300, -1, ""},
        {"only the low 16 bits count", false, 0x70000 + IDM_ABOUT, 0, "About Routewright"},
        {"a control identifier with high bits", true, 0, 0x10000 + IDC_EXPAND,
         "Expand all or the selected Route Item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(LoadText(TooltipTextId(c.isWindow, c.toolId, c.controlId)), c.text);
    }
}

// MenuHelpLine gives the help text of a command item, and an empty text for items without one. It
// also gives an empty text whenever the submenu flag is set, whatever the number.
TEST(Bars, MenuItemsShowTheirHelpLine)
{
    struct Case {
        int item;
        bool submenu;
        const char* line;
    };
    const Case cases[] = {
        {IDM_EXIT, false, "Terminate Routewright"},
        {IDM_HELP_TOPICS, false, "Display Help on Routewright"},
        {IDM_ABOUT, false, "Display Information about Routewright"},
        {IDM_SAVE, false,
         "Create a Bulk of Flightplans as specified in the Options, Settings, Exports Dialog"},
        {IDM_HELP_ON_HELP, false, "Display Help on WinHelp"},
        {IDM_BUILD, false, "Build the WP Table and Airport/Runway Table"},
        {IDM_OPEN, false, "Open a FliteStar/FliteMap Flightplan"},
        {IDM_SAVE_AS, false, "Create a single Flightplan"},
        {IDM_SETTINGS, false, "Display Settings Dialog"},
        {IDM_PRINT, false, "Print the Route Details"},
        {IDM_WHATS_THIS, false, "Display Context Help on Button or Field"},
        {IDM_STATUS_BAR, false, "Turn Statusbar on or off"},
        {IDM_TOOLBAR, false, "Turn Toolbar on or off"},
        {IDM_MENU_BAR, false, "Turn Menubar on or off"},
        // No line: Reset dialog, a separator, the platform's system-menu items.
        {IDM_RESET_DIALOG, false, ""},
        {0, false, ""},
        {0xF060, false, ""},
        {40012, false, ""},
        // A submenu's title is named by its position, which may look like an item.
        {IDM_OPEN, true, ""},
        // The menus closing.
        {0, true, ""},
    };
    for (const Case& c : cases) {
        // The trace label is the numeric item, because the cases carry no description.
        SCOPED_TRACE(c.item);
        EXPECT_EQ(std::string(MenuHelpLine(c.item, c.submenu)), c.line);
    }
}

}  // namespace
}  // namespace rw
