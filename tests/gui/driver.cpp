// Drives the real Routewright.exe from outside, as a user would: finds its
// windows, reads and checks controls, types keys. One command a run; exit
// code 0 when every check passed.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

constexpr const char* kFrameClass = "Routewright Frame Window Class";
int failures = 0;

void Fail(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fprintf(stderr, "FAIL: ");
    std::vfprintf(stderr, format, args);
    std::fprintf(stderr, "\n");
    va_end(args);
    ++failures;
}

// Polls a condition until it holds or the time is up.
template <typename Condition>
bool WaitFor(Condition condition, DWORD timeoutMs = 15000)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        // Short: a batch may show a file for only a few milliseconds.
        Sleep(5);
    }
    return true;
}

HWND FindMain()
{
    HWND main = nullptr;
    WaitFor([&] { return (main = FindWindowA(kFrameClass, nullptr)) != nullptr; });
    return main;
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    return text;
}

std::string CaptionOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct TemplateControl {
    int id;
    const char* className;
    const char* text;
    int x, y, w, h;
    LONG style;  // bits that must be set
};

// The main dialog's template, in template order, as the user gets it after
// start-up (the Extend button then reads "Extend -&>").
const TemplateControl kControls[] = {
    {IDC_SAVE, "Button", "&Save", 7, 235, 40, 14, BS_MULTILINE | WS_VISIBLE},
    {IDC_CANCEL, "Button", "&Cancel", 54, 235, 40, 14, WS_VISIBLE},
    {IDC_BUILD, "Button", "&Build", 101, 235, 40, 14, WS_VISIBLE},
    {IDC_DETAILS, "Button", "&Details", 162, 202, 56, 16, WS_DISABLED | WS_VISIBLE},
    {IDC_HELP_BUTTON, "Button", "&Help", 287, 235, 40, 14, WS_VISIBLE},
    {IDC_EXTEND, "Button", "Extend -&>", 334, 235, 40, 14, WS_VISIBLE},
    {IDC_SOURCE_PATH, "Edit", "Please select a valid path and filename", 11, 14, 343, 14, WS_BORDER | ES_AUTOHSCROLL},
    {IDC_OPEN, "Button", "&Open...", 355, 14, 16, 14, BS_ICON},
    {IDC_DEST_PATH, "Edit", "Please select a valid path and filename", 11, 45, 343, 14, WS_BORDER | ES_AUTOHSCROLL},
    {IDC_SAVE_AS, "Button", "S&ave as...", 355, 45, 16, 14, BS_ICON},
    {IDC_DEPARTURE_GROUP, "Button", "Departure", 7, 67, 180, 62, BS_GROUPBOX},
    {IDC_STATIC, "Static", "ICAO ID:", 13, 80, 32, 10, 0},
    {IDC_STATIC, "Static", "Runway:", 55, 80, 32, 10, SS_CENTERIMAGE},
    {IDC_DEPARTURE_ID, "Static", "N/A", 13, 91, 35, 12, SS_SUNKEN | SS_CENTERIMAGE},
    {IDC_DEPARTURE_RUNWAYS, "ComboBox", "", 52, 91, 129, 0, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
    {IDC_DEPARTURE_NAME, "Static", "N/A", 13, 110, 168, 15, SS_SUNKEN | SS_CENTERIMAGE},
    {IDC_DESTINATION_GROUP, "Button", "Destination", 195, 67, 180, 62, BS_GROUPBOX},
    {IDC_STATIC, "Static", "ICAO ID:", 199, 80, 32, 10, 0},
    {IDC_STATIC, "Static", "Runway:", 240, 80, 31, 10, SS_CENTERIMAGE},
    {IDC_DESTINATION_ID, "Static", "N/A", 199, 91, 35, 12, SS_SUNKEN | SS_CENTERIMAGE},
    {IDC_LANDING_RUNWAYS, "ComboBox", "", 237, 91, 129, 0, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
    {IDC_DESTINATION_NAME, "Static", "N/A", 199, 110, 168, 15, SS_SUNKEN | SS_CENTERIMAGE},
    {IDC_LEG_TABS, "SysTabControl32", "Tab1", 7, 132, 368, 14, TCS_BUTTONS},
    {IDC_ROUTE_TEXT, "Edit", "", 7, 147, 368, 24, WS_BORDER | ES_MULTILINE},
    {IDC_FLIGHT_TYPE_GROUP, "Button", "&Type of Flight", 7, 174, 148, 38, BS_GROUPBOX},
    {IDC_VFR, "Button", "VFR (Visual Flight Rules)", 11, 185, 138, 12, BS_AUTORADIOBUTTON},
    {IDC_IFR, "Button", "IFR (Instrument Flight Rules)", 11, 196, 138, 12, BS_AUTORADIOBUTTON},
    {IDC_CRUISE_LABEL, "Static", "Cruising Altitude", 157, 174, 66, 8, SS_CENTER},
    {IDC_CRUISE_ALTITUDE, "Static", "N/A", 162, 186, 56, 12, SS_CENTER},
    {IDC_ROUTE_TYPE_GROUP, "Button", "&Route Type", 227, 174, 148, 59, BS_GROUPBOX},
    {IDC_VOR_TO_VOR, "Button", "VOR to VOR (VOR/NDB/Airport)", 231, 183, 130, 14, BS_AUTORADIOBUTTON},
    {IDC_LOW_AIRWAYS, "Button", "Low Altitude Airways", 231, 193, 130, 14, BS_AUTORADIOBUTTON},
    {IDC_HIGH_AIRWAYS, "Button", "High Altitude Airways", 231, 205, 130, 14, BS_AUTORADIOBUTTON},
    {IDC_DIRECT_GPS, "Button", "Direct GPS (GPS/Direct)", 231, 217, 130, 14, BS_AUTORADIOBUTTON},
    {IDC_EXPAND, "Button", "E&xpand", 398, 235, 40, 14, 0},
    {IDC_COLLAPSE, "Button", "Co&llapse", 446, 235, 40, 14, 0},
    {IDC_TREE_LABEL, "Static", "Routetree:", 395, 3, 105, 11, SS_CENTERIMAGE},
    {IDC_ROUTE_TREE, "SysTreeView32", "Tree1", 391, 17, 109, 216,
     WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP |
         TVS_SHOWSELALWAYS | TVS_TRACKSELECT},
    {IDC_BUSY_ANIMATION, "SysAnimate32", "Animate1", 171, 222, 38, 24, ACS_CENTER | ACS_TRANSPARENT},
    {IDC_SOURCE_GROUP, "Button", "Flightplan Source", 7, 3, 368, 30, BS_GROUPBOX},
    {IDC_DEST_GROUP, "Button", "Flightplan Destination", 7, 34, 368, 30, BS_GROUPBOX},
    {IDC_SEPARATOR, "Static", "", 383, 5, 1, 243, SS_ETCHEDVERT},
};

RECT ClientRectOf(HWND control, HWND dialog)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Checks the children of a dialog against its template: order,
// identifiers, classes, texts, styles and rectangles (in dialog units,
// scaled by two far-apart controls on each axis, so a pixel of rounding is
// allowed). The reference controls are given by their places in the table.
void CheckControls(HWND dialog, const TemplateControl* table, std::size_t expected,
                   std::size_t xFrom, std::size_t xTo, std::size_t yFrom, std::size_t yTo)
{
    std::vector<HWND> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        // The bars are the program's own additions to the main dialog's template.
        if (GetDlgCtrlID(c) != IDC_STATUS_BAR && GetDlgCtrlID(c) != IDC_TOOLBAR) {
            children.push_back(c);
        }
    }
    if (children.size() != expected) {
        Fail("dialog has %u children, template has %u", unsigned(children.size()),
             unsigned(expected));
        return;
    }

    const RECT a = ClientRectOf(children[xFrom], dialog);
    const RECT b = ClientRectOf(children[xTo], dialog);
    const RECT c = ClientRectOf(children[yFrom], dialog);
    const RECT d = ClientRectOf(children[yTo], dialog);
    const double sx = double(b.left - a.left) / (table[xTo].x - table[xFrom].x);
    const double sy = double(d.top - c.top) / (table[yTo].y - table[yFrom].y);
    const double originX = a.left - table[xFrom].x * sx;
    const double originY = c.top - table[yFrom].y * sy;

    for (std::size_t i = 0; i < expected; ++i) {
        const TemplateControl& t = table[i];
        const HWND c = children[i];
        const int id = GetDlgCtrlID(c);
        if (id != (t.id & 0xFFFF) && !(t.id == IDC_STATIC && (id == -1 || id == 0xFFFF))) {
            Fail("child %u: identifier %d, expected %d", unsigned(i), id, t.id);
            continue;
        }
        if (_stricmp(ClassOf(c).c_str(), t.className) != 0) {
            Fail("control %d: class %s, expected %s", t.id, ClassOf(c).c_str(), t.className);
        }
        // A combo box's text is its selection and an animation's the clip it
        // was told to open; neither keeps the template text.
        const bool keepsText = std::strcmp(t.className, "ComboBox") != 0 &&
                               std::strcmp(t.className, "SysAnimate32") != 0;
        if (keepsText && t.text != nullptr && TextOf(c) != t.text) {
            Fail("control %d: text \"%s\", expected \"%s\"", t.id, TextOf(c).c_str(), t.text);
        }
        const LONG style = GetWindowLongA(c, GWL_STYLE);
        // Button and static kinds are numbers in the low bits, not flags.
        const bool button = std::strcmp(t.className, "Button") == 0;
        const bool isStatic = std::strcmp(t.className, "Static") == 0;
        const LONG typeMask = button ? 0x0F : isStatic ? SS_TYPEMASK : 0;
        const LONG wantedKind = t.style & typeMask;
        const LONG wantedBits = t.style & ~typeMask;
        LONG kind = style & typeMask;
        if (button && kind == BS_DEFPUSHBUTTON) {
            kind = BS_PUSHBUTTON;  // the dialog manager marks the default button
        }
        LONG missing = wantedBits & ~style;
        // Dialogs turn an edit field's border into the sunken client edge.
        if ((missing & WS_BORDER) && (GetWindowLongA(c, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) {
            missing &= ~WS_BORDER;
        }
        // A combo box hands its scroll bar to its drop-down list.
        if (std::strcmp(t.className, "ComboBox") == 0) {
            missing &= ~WS_VSCROLL;
        }
        if (kind != wantedKind || missing != 0) {
            Fail("control %d: style %08lx lacks %08lx", t.id, style, t.style);
        }
        const RECT r = ClientRectOf(c, dialog);
        // Each value is rounded on its own, and the scale is measured from
        // rounded values: allow two pixels and a percent of the distance.
        const auto roughly = [](double got, double want) {
            return std::fabs(got - want) <= 2.0 + 0.01 * std::fabs(want);
        };
        const double left = originX + t.x * sx;
        const double top = originY + t.y * sy;
        bool placed = roughly(r.left, left) && roughly(r.top, top) && roughly(r.right - r.left, t.w * sx);
        // A drop-down list's height is its edit part, not the template's list height.
        if (t.h != 0) {
            placed = placed && roughly(r.bottom - r.top, t.h * sy);
        }
        if (!placed) {
            Fail("control %d at %ld,%ld %ldx%ld pixels, expected about %.0f,%.0f %.0fx%.0f", t.id,
                 r.left, r.top, r.right - r.left, r.bottom - r.top, left, top, t.w * sx, t.h * sy);
        }
    }
}

bool InNormalView(HWND dialog)
{
    RECT outer, tree;
    GetWindowRect(dialog, &outer);
    GetWindowRect(GetDlgItem(dialog, IDC_ROUTE_TREE), &tree);
    return outer.right <= tree.left;
}

bool InExtendedView(HWND dialog)
{
    RECT outer, tree;
    GetWindowRect(dialog, &outer);
    GetWindowRect(GetDlgItem(dialog, IDC_ROUTE_TREE), &tree);
    return outer.right >= tree.right;
}

void PressKeys(HWND dialog, std::vector<WORD> keys)
{
    SetForegroundWindow(dialog);
    WaitFor([&] { return GetForegroundWindow() == dialog; }, 5000);
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = key;
        inputs.push_back(in);
    }
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = *it;
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

int CheckMain()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no window of class \"%s\"", kFrameClass);
        return 1;
    }
    // Without a configuration file the recent files read as placeholders.
    const std::string placeholder = "Please select a valid path and filename";
    const std::string caption = "Routewright - " + placeholder;
    if (!WaitFor([&] { return CaptionOf(dialog) == caption; }, 5000)) {
        Fail("caption \"%s\", expected \"%s\"", CaptionOf(dialog).c_str(), caption.c_str());
    }
    for (const int id : {IDC_SOURCE_PATH, IDC_DEST_PATH}) {
        if (TextOf(GetDlgItem(dialog, id)) != placeholder) {
            Fail("field %d reads \"%s\"", id, TextOf(GetDlgItem(dialog, id)).c_str());
        }
    }
    const LONG style = GetWindowLongA(dialog, GWL_STYLE);
    const LONG wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
    if ((style & wanted) != wanted) {
        Fail("main dialog style %08lx lacks %08lx", style, wanted);
    }
    if (!(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_CONTEXTHELP)) {
        Fail("main dialog lacks the context-help style");
    }
    // Scaled by the source group (first), the route tree and the Save button.
    CheckControls(dialog, kControls, std::size(kControls), 39, 37, 39, 0);
    if (!InNormalView(dialog)) {
        Fail("the program does not start in the normal view: the route tree shows");
    }
    if (IsDlgButtonChecked(dialog, IDC_VFR) != BST_CHECKED ||
        IsDlgButtonChecked(dialog, IDC_VOR_TO_VOR) != BST_CHECKED) {
        Fail("default flight rules VFR and route type VOR to VOR are not checked");
    }
    return failures ? 1 : 0;
}

// Ctrl+X flips the view; the button then names the other view.
int CheckExtend(const std::string& expected)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    const bool extended = expected == "extended";
    const char* caption = extended ? "&<- Normal" : "Extend -&>";
    const HWND button = GetDlgItem(dialog, IDC_EXTEND);
    PressKeys(dialog, {VK_CONTROL, 'X'});
    if (!WaitFor([&] {
            return TextOf(button) == caption &&
                   (extended ? InExtendedView(dialog) : InNormalView(dialog));
        }, 5000)) {
        Fail("Ctrl+X: button reads \"%s\", expected \"%s\"; extended view %d, normal view %d",
             TextOf(button).c_str(), caption, int(InExtendedView(dialog)),
             int(InNormalView(dialog)));
    }
    return failures ? 1 : 0;
}

// Compares every text of the program's string-table resources with the
// table the portable code is built from.
int CheckStrings(const char* exePath)
{
    const HMODULE module = LoadLibraryExA(exePath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        Fail("cannot load %s as data file", exePath);
        return 1;
    }
    struct Entry {
        int id;
        const char* text;
    };
#define RW_STRING(id, text) {id, text},
    static const Entry entries[] = {
#include "resources/strings.inc"
    };
#undef RW_STRING
    for (const Entry& e : entries) {
        char text[1024] = {};
        LoadStringA(module, static_cast<UINT>(e.id), text, sizeof text);
        if (std::strcmp(text, e.text) != 0) {
            Fail("string %d is \"%s\", expected \"%s\"", e.id, text, e.text);
        }
    }
    std::printf("%u strings checked\n", unsigned(sizeof entries / sizeof entries[0]));

    // The version record names the product.
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16));
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* record = loaded ? LockResource(loaded) : nullptr;
    std::vector<char> copy;
    if (record != nullptr) {
        const char* bytes = static_cast<const char*>(record);
        copy.assign(bytes, bytes + SizeofResource(module, found));
    }
    char* product = nullptr;
    UINT length = 0;
    if (copy.empty() ||
        !VerQueryValueA(copy.data(), "\\StringFileInfo\\040904E4\\ProductName",
                        reinterpret_cast<void**>(&product), &length) ||
        std::strcmp(product, "Routewright") != 0) {
        Fail("the version record has no ProductName \"Routewright\" for 040904E4");
    }
    FreeLibrary(module);
    return failures ? 1 : 0;
}

int Minimize()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    ShowWindow(dialog, SW_MINIMIZE);
    if (!WaitFor([&] { return IsIconic(dialog) != FALSE; }, 5000)) {
        Fail("the main window did not minimise");
    }
    return failures ? 1 : 0;
}

int CheckRestored()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    if (!WaitFor([&] { return !IsIconic(dialog) && GetForegroundWindow() == dialog; }, 5000)) {
        Fail("the first window was not restored and activated (minimised %d, foreground %d)",
             int(IsIconic(dialog) != FALSE), int(GetForegroundWindow() == dialog));
    }
    int windows = 0;
    for (HWND w = FindWindowA(kFrameClass, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, kFrameClass, nullptr)) {
        ++windows;
    }
    if (windows != 1) {
        Fail("%d main windows, expected 1", windows);
    }
    return failures ? 1 : 0;
}

// Ctrl+R brings a window dragged partly off the screen back inside the work area.
int CheckReset()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(dialog, nullptr, work.left - 200, work.top - 100, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    const auto inside = [&] {
        RECT r;
        GetWindowRect(dialog, &r);
        return r.left >= work.left && r.top >= work.top && r.right <= work.right &&
               r.bottom <= work.bottom;
    };
    if (!WaitFor([&] { return !inside(); }, 5000)) {
        Fail("could not move the main window off the screen");
        return 1;
    }
    PressKeys(dialog, {VK_CONTROL, 'R'});
    if (!WaitFor(inside, 5000)) {
        RECT r;
        GetWindowRect(dialog, &r);
        Fail("Ctrl+R left the window at %ld,%ld-%ld,%ld", r.left, r.top, r.right, r.bottom);
    }
    return failures ? 1 : 0;
}

// The ways a user closes the program besides Ctrl+E.
int Close(const std::string& how)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    if (how == "cancel-button") {
        PostMessageA(GetDlgItem(dialog, IDC_CANCEL), BM_CLICK, 0, 0);
    } else if (how == "close-box") {
        PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
        Fail("unknown way to close: %s", how.c_str());
        return 1;
    }
    return 0;
}

// Generic checks of what the main window shows.
int CheckCaption(const std::string& expected)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr || !WaitFor([&] { return CaptionOf(dialog) == expected; }, 5000)) {
        Fail("caption \"%s\", expected \"%s\"", dialog ? CaptionOf(dialog).c_str() : "",
             expected.c_str());
    }
    return failures ? 1 : 0;
}

int CheckField(int id, const std::string& expected)
{
    const HWND dialog = FindMain();
    const std::string text = dialog ? TextOf(GetDlgItem(dialog, id)) : "";
    if (text != expected) {
        Fail("control %d reads \"%s\", expected \"%s\"", id, text.c_str(), expected.c_str());
    }
    return failures ? 1 : 0;
}

// The radio buttons given are checked, the others of the list are not.
int CheckChecked(const std::vector<int>& ids, const std::vector<int>& checked)
{
    const HWND dialog = FindMain();
    for (const int id : ids) {
        bool wanted = false;
        for (const int c : checked) {
            wanted = wanted || c == id;
        }
        const bool is = dialog && IsDlgButtonChecked(dialog, id) == BST_CHECKED;
        if (is != wanted) {
            Fail("button %d is %s", id, is ? "checked" : "not checked");
        }
    }
    return failures ? 1 : 0;
}

int Click(int id)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    return 0;
}

// Waits for a top-level window of a class; prints its caption.
int WaitClass(const char* className)
{
    HWND window = nullptr;
    if (!WaitFor([&] { return (window = FindWindowA(className, nullptr)) != nullptr; })) {
        Fail("no window of class %s", className);
        return 1;
    }
    std::printf("%s\n", CaptionOf(window).c_str());
    return 0;
}

std::vector<int> Numbers(const char* list)
{
    std::vector<int> out;
    for (const char* p = list; *p;) {
        out.push_back(std::atoi(p));
        while (*p && *p != ',') ++p;
        if (*p == ',') ++p;
    }
    return out;
}

int PressCommand(const char* key)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr || std::strlen(key) != 1) {
        Fail("no main window or no single key");
        return 1;
    }
    PressKeys(dialog, {VK_CONTROL, WORD(std::toupper(static_cast<unsigned char>(key[0])))});
    return 0;
}

int WaitGone()
{
    if (!WaitFor([] { return FindWindowA(kFrameClass, nullptr) == nullptr; })) {
        Fail("the main window is still there");
        return 1;
    }
    return 0;
}

// A top-level dialog window of the program with the caption given, such as
// a file dialog or (captioned with the program's name) a message box.
HWND FindDialog(const std::string& caption)
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
             w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
            if (IsWindowVisible(w) && CaptionOf(w) == caption) {
                found = w;
                return true;
            }
        }
        return false;
    });
    return found;
}

// Fills the file name of the common file dialog captioned title and
// confirms it; with a type (from 1) that type is chosen first.
int FileDialog(const std::string& title, const std::string& path, int type)
{
    const HWND dialog = FindDialog(title);
    if (dialog == nullptr) {
        Fail("no file dialog \"%s\"", title.c_str());
        return 1;
    }
    constexpr int kTypeList = 0x470;  // cmb1
    constexpr int kFileName = 0x47C;  // cmb13, the file name of this dialog style
    if (type > 0) {
        const HWND types = GetDlgItem(dialog, kTypeList);
        SendMessageA(types, CB_SETCURSEL, type - 1, 0);
        // As a user's choice ends: Wine's dialog takes the type on the
        // choice's end, Windows' on the change.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kTypeList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(types));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kTypeList, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(types));
    }
    SetDlgItemTextA(dialog, kFileName, path.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    if (!WaitFor([&] { return !IsWindow(dialog); })) {
        Fail("the file dialog \"%s\" stayed open", title.c_str());
        return 1;
    }
    return 0;
}

// A message box of the program: captioned with its name, with a text (the
// batch's progress window bears the name too).
HWND FindMessageBox()
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
             w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
            if (IsWindowVisible(w) && CaptionOf(w) == "Routewright" && GetDlgItem(w, 0xFFFF)) {
                found = w;
                return true;
            }
        }
        return false;
    });
    return found;
}

// Answers the program's message box with the button named; its text (which
// is printed) must hold expected.
int Answer(const std::string& button, const std::string& expected)
{
    const HWND box = FindMessageBox();
    if (box == nullptr) {
        Fail("no message box (waiting to answer %s for \"%s\")", button.c_str(),
             expected.c_str());
        return 1;
    }
    const std::string text = TextOf(GetDlgItem(box, 0xFFFF));
    std::printf("%s\n", text.c_str());
    if (text.find(expected) == std::string::npos) {
        Fail("message \"%s\" does not say \"%s\"", text.c_str(), expected.c_str());
    }
    const int id = button == "yes" ? IDYES : button == "no" ? IDNO : button == "cancel" ? IDCANCEL : IDOK;
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
    if (!WaitFor([&] { return !IsWindow(box); })) {
        Fail("the message box stayed after %s", button.c_str());
    }
    return failures ? 1 : 0;
}

// Waits until the leg tabs number count (a Build made them).
int WaitTabs(int count)
{
    const HWND dialog = FindMain();
    const HWND tabs = dialog ? GetDlgItem(dialog, IDC_LEG_TABS) : nullptr;
    if (!WaitFor([&] { return tabs && SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0) == count; })) {
        Fail("%d leg tabs, expected %d", tabs ? int(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : -1,
             count);
        return 1;
    }
    const int selected = int(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
    if (selected != 0) {
        Fail("tab %d selected after the Build, expected the first", selected);
    }
    return failures ? 1 : 0;
}

// The entries of a runway list joined with "|", and the selected one. An
// entry's text does not cross from process to process, the list's own text
// (its selection) does: each entry is shown in turn, without telling the
// dialog, and the selection put back.
int CheckList(int id, const std::string& entries, const std::string& selected)
{
    const HWND dialog = FindMain();
    const HWND list = dialog ? GetDlgItem(dialog, id) : nullptr;
    const std::string shown = list ? TextOf(list) : "";
    const LRESULT at = list ? SendMessageA(list, CB_GETCURSEL, 0, 0) : CB_ERR;
    std::string joined;
    const int count = list ? int(SendMessageA(list, CB_GETCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) {
        SendMessageA(list, CB_SETCURSEL, i, 0);
        joined += (i ? "|" : "") + TextOf(list);
    }
    if (list != nullptr) {
        SendMessageA(list, CB_SETCURSEL, at, 0);
    }
    if (joined != entries) {
        Fail("list %d holds \"%s\", expected \"%s\"", id, joined.c_str(), entries.c_str());
    }
    if (shown != selected) {
        Fail("list %d shows \"%s\" selected, expected \"%s\"", id, shown.c_str(),
             selected.c_str());
    }
    return failures ? 1 : 0;
}

// Picks entry index of a runway list as a user would: the list tells its
// dialog that the selection changed.
int SelectListEntry(int id, int index)
{
    const HWND dialog = FindMain();
    const HWND list = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (list == nullptr || SendMessageA(list, CB_SETCURSEL, index, 0) == CB_ERR) {
        Fail("list %d has no entry %d", id, index);
        return 1;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    return 0;
}

// Clicks the leg tab index. Where a tab lies is the control's own business:
// clicks go along its middle line until that tab is the selected one.
int ClickTab(int index)
{
    const HWND dialog = FindMain();
    const HWND tabs = dialog ? GetDlgItem(dialog, IDC_LEG_TABS) : nullptr;
    if (tabs == nullptr) {
        Fail("no leg tabs");
        return 1;
    }
    RECT area;
    GetClientRect(tabs, &area);
    const LPARAM middle = (area.bottom - area.top) / 2;
    for (int x = 2; x < area.right; x += 4) {
        if (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == index) {
            return 0;
        }
        SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, middle));
        SendMessageA(tabs, WM_LBUTTONUP, 0, MAKELPARAM(x, middle));
    }
    if (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != index) {
        Fail("tab %d selected, expected %d", int(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)), index);
    }
    return failures ? 1 : 0;
}

// The batch progress window: a dialog with the counter and the bar.
HWND FindProgressWindow()
{
    for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
        const HWND bar = GetDlgItem(w, IDC_PROGRESS_BAR);
        if (bar != nullptr && GetDlgItem(w, IDC_PROGRESS_COUNTER) != nullptr &&
            ClassOf(bar) == "msctls_progress32") {
            return w;
        }
    }
    return nullptr;
}

bool MessageBoxShows()
{
    for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
        if (IsWindowVisible(w) && CaptionOf(w) == "Routewright" && GetDlgItem(w, 0xFFFF)) {
            return true;
        }
    }
    return false;
}

// Follows the progress window of a batch until it is gone or a message box
// of the program waits for an answer; prints each counter it showed, in
// order, with the file name shown with it last (the two texts change one
// after the other). Window texts are read without the program's help, so
// the program need not wait for this.
int WatchBatch()
{
    HWND progress = nullptr;
    if (!WaitFor([&] { return (progress = FindProgressWindow()) != nullptr || MessageBoxShows(); },
                 30000)) {
        Fail("no progress window");
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> shown;  // counter, file
    // Read once also when a message box holds the batch already.
    for (bool first = true;
         progress != nullptr && IsWindow(progress) && (first || !MessageBoxShows()); first = false) {
        char counter[64] = {};
        char file[MAX_PATH] = {};
        char again[64] = {};
        const HWND counterText = GetDlgItem(progress, IDC_PROGRESS_COUNTER);
        const HWND fileText = GetDlgItem(progress, IDC_PROGRESS_FILE);
        GetWindowTextA(counterText, counter, sizeof counter);
        GetWindowTextA(fileText, file, sizeof file);
        GetWindowTextA(counterText, again, sizeof again);
        // Texts read while the window goes are not what it showed: the
        // window must be there after the reads, and the counter the same.
        int number = 0;
        int count = 0;
        if (std::sscanf(counter, "%d of %d", &number, &count) == 2 &&
            std::strcmp(counter, again) == 0 && IsWindow(fileText) && IsWindow(progress)) {
            if (shown.empty() || shown.back().first != counter) {
                shown.emplace_back(counter, file);
            } else {
                shown.back().second = file;
            }
        }
        Sleep(1);
    }
    for (const auto& [counter, file] : shown) {
        std::printf("%s %s\n", counter.c_str(), file.c_str());
    }
    return 0;
}

// The folder of this driver, where its helper DLLs and their files lie.
std::string DriverFolder()
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string folder(self);
    folder.resize(folder.find_last_of('\\') + 1);
    return folder;
}

// Loads a DLL beside this driver into the program's process, where its
// DllMain does its work; false when that could not be arranged. result is
// what LoadLibraryA answered there, cut to 32 bits (0 when it refused).
bool LoadIntoProgram(const std::string& dllName, DWORD& result)
{
    const std::string dll = DriverFolder() + dllName;
    const HWND dialog = FindMain();
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    if (process == nullptr) {
        Fail("cannot open the program's process");
        return false;
    }
    void* remote = VirtualAllocEx(process, nullptr, dll.size() + 1, MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    if (remote == nullptr ||
        !WriteProcessMemory(process, remote, dll.c_str(), dll.size() + 1, nullptr)) {
        Fail("cannot write into the program's process");
        CloseHandle(process);
        return false;
    }
    // The system's DLLs lie at the same place in every process of a width.
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    const HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr);
    if (thread == nullptr) {
        Fail("cannot start a thread in the program's process");
        CloseHandle(process);
        return false;
    }
    const bool ended = WaitForSingleObject(thread, 15000) == WAIT_OBJECT_0;
    result = 0;
    GetExitCodeThread(thread, &result);
    CloseHandle(thread);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!ended) {
        Fail("loading %s into the program did not end", dll.c_str());
    }
    return ended;
}

// Drops files on the main window from inside the program's process:
// rwdrop.dll reads the paths from rwdrop.txt beside it.
int DropFiles(const std::vector<std::string>& paths)
{
    {
        FILE* list = std::fopen((DriverFolder() + "rwdrop.txt").c_str(), "wb");
        if (list == nullptr) {
            Fail("cannot write the list of dropped files");
            return 1;
        }
        for (const std::string& p : paths) {
            std::fprintf(list, "%s\n", p.c_str());
        }
        std::fclose(list);
    }
    DWORD loaded = 0;
    if (!LoadIntoProgram("rwdrop.dll", loaded)) {
        return 1;
    }
    if (loaded == 0) {
        Fail("the program did not load rwdrop.dll");
        return 1;
    }
    return 0;
}

// Makes the program press Abbrechen in the printing's abort window as soon
// as the window is made: rwcancel.dll, loaded into the program, watches the
// window's creation on the program's own thread.
int CancelNextPrint()
{
    DWORD loaded = 0;
    if (!LoadIntoProgram("rwcancel.dll", loaded)) {
        return 1;
    }
    if (loaded == 0) {
        Fail("the program did not load rwcancel.dll");
        return 1;
    }
    return 0;
}

// Waits until the program has worked off what it was given and waits for
// input again, so that a screenshot shows the result.
int Settle()
{
    const HWND dialog = FindMain();
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        Fail("cannot open the program's process");
        return 1;
    }
    Sleep(100);
    WaitForInputIdle(process, 5000);
    CloseHandle(process);
    // Whatever a command invalidated is painted by now.
    SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
    return 0;
}

// Whether a window of the program is still open (exit code 0) or not.
int CheckOpen()
{
    Sleep(500);
    if (FindWindowA(kFrameClass, nullptr) == nullptr) {
        Fail("the main window closed");
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- the bars

// Memory in the program's process, for the messages whose answer is written
// through a pointer.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size) : size_(size)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        process_ = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
        if (process_ != nullptr) {
            at_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        }
    }
    ~RemoteBuffer()
    {
        if (at_ != nullptr) {
            VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
        }
        if (process_ != nullptr) {
            CloseHandle(process_);
        }
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool Ok() const { return at_ != nullptr; }
    LPARAM Address() const { return reinterpret_cast<LPARAM>(at_); }
    bool Write(const void* from) const
    {
        SIZE_T put = 0;
        return WriteProcessMemory(process_, at_, from, size_, &put) && put == size_;
    }
    bool Read(void* to) const
    {
        SIZE_T got = 0;
        return ReadProcessMemory(process_, at_, to, size_, &got) && got == size_;
    }
    // A part of the buffer: a pointer valid in the program, and its bytes.
    char* At(std::size_t offset) const { return static_cast<char*>(at_) + offset; }
    bool Write(std::size_t offset, const void* from, std::size_t size) const
    {
        return at_ != nullptr && offset + size <= size_ &&
               WriteProcessMemory(process_, At(offset), from, size, nullptr);
    }
    bool Read(std::size_t offset, void* to, std::size_t size) const
    {
        return at_ != nullptr && offset + size <= size_ &&
               ReadProcessMemory(process_, At(offset), to, size, nullptr);
    }

private:
    std::size_t size_;
    HANDLE process_ = nullptr;
    void* at_ = nullptr;
};

HWND Toolbar(HWND dialog) { return dialog ? GetDlgItem(dialog, IDC_TOOLBAR) : nullptr; }
HWND StatusBar(HWND dialog) { return dialog ? GetDlgItem(dialog, IDC_STATUS_BAR) : nullptr; }

// A toolbar button's rectangle in screen pixels.
bool ToolbarButtonRect(HWND toolbar, int command, RECT& rect)
{
    RemoteBuffer remote(toolbar, sizeof(RECT));
    if (!remote.Ok() || !SendMessageA(toolbar, TB_GETRECT, command, remote.Address()) ||
        !remote.Read(&rect)) {
        return false;
    }
    MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return true;
}

// The toolbar's entries in order: separators and commands with their images.
int CheckToolbar()
{
    const HWND toolbar = Toolbar(FindMain());
    if (toolbar == nullptr || ClassOf(toolbar) != "ToolbarWindow32") {
        Fail("no toolbar 118");
        return 1;
    }
    struct Entry {
        int command;  // 0: a separator
        int image;
    };
    // Open, Save as, Save | Build, Details, Print | About, What is this?, Help.
    const Entry expected[] = {{0, 0},         {IDM_OPEN, 1}, {IDM_SAVE_AS, 2},    {IDM_SAVE, 3},
                              {0, 0},         {IDM_BUILD, 0}, {IDC_DETAILS, 8},   {IDM_PRINT, 7},
                              {0, 0},         {IDM_ABOUT, 9}, {IDM_WHATS_THIS, 10}, {IDM_HELP_TOPICS, 11}};
    const int count = int(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
    if (count != 12) {
        Fail("the toolbar has %d entries, expected 12", count);
        return 1;
    }
    RemoteBuffer remote(toolbar, sizeof(TBBUTTON));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        if (!remote.Ok() || !SendMessageA(toolbar, TB_GETBUTTON, i, remote.Address()) ||
            !remote.Read(&button)) {
            Fail("cannot read toolbar entry %d", i);
            return 1;
        }
        const Entry& e = expected[i];
        const bool separator = (button.fsStyle & TBSTYLE_SEP) != 0;
        if (separator != (e.command == 0) ||
            (!separator && (button.idCommand != e.command || button.iBitmap != e.image))) {
            Fail("toolbar entry %d: %s command %d image %d, expected %s command %d image %d", i,
                 separator ? "separator" : "button", button.idCommand, button.iBitmap,
                 e.command == 0 ? "separator" : "button", e.command, e.image);
        }
    }
    return failures ? 1 : 0;
}

// Whether the toolbar's Details and Print buttons can be clicked.
int CheckToolbarRouteButtons(const std::string& wanted)
{
    const HWND toolbar = Toolbar(FindMain());
    if (toolbar == nullptr) {
        Fail("no toolbar");
        return 1;
    }
    const bool enabled = wanted == "enabled";
    for (const int command : {IDC_DETAILS, IDM_PRINT}) {
        const bool is = SendMessageA(toolbar, TB_ISBUTTONENABLED, command, 0) != 0;
        if (is != enabled) {
            Fail("toolbar button %d is %s, expected %s", command, is ? "enabled" : "disabled",
                 wanted.c_str());
        }
    }
    // The other buttons stay enabled.
    for (const int command : {IDM_OPEN, IDM_SAVE_AS, IDM_SAVE, IDM_BUILD, IDM_ABOUT,
                              IDM_WHATS_THIS, IDM_HELP_TOPICS}) {
        if (SendMessageA(toolbar, TB_ISBUTTONENABLED, command, 0) == 0) {
            Fail("toolbar button %d is disabled", command);
        }
    }
    return failures ? 1 : 0;
}

// The menu bar's items as the program holds them: command, checked.
bool ReadMenu(bool& present, std::vector<std::pair<int, bool>>& items)
{
    const std::string file = DriverFolder() + "rwmenu.txt";
    std::remove(file.c_str());
    DWORD ignored = 0;
    if (!LoadIntoProgram("rwmenu.dll", ignored)) {
        return false;
    }
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        Fail("rwmenu.dll wrote no %s", file.c_str());
        return false;
    }
    char line[64];
    present = true;
    while (std::fgets(line, sizeof line, in)) {
        int id = 0, checked = 0, grayed = 0;
        if (std::strncmp(line, "none", 4) == 0) {
            present = false;
        } else if (std::sscanf(line, "%d %d %d", &id, &checked, &grayed) == 3) {
            items.emplace_back(id, checked != 0);
        }
    }
    std::fclose(in);
    return true;
}

// The bar's own visibility, also before the dialog shows.
bool IsShown(HWND bar)
{
    return bar != nullptr && (GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Which bars show, the View menu's check marks with them, and the bars
// docked at the top and the bottom of the client area. Each word is
// "shown", "hidden" or (a bar never created) "none".
int CheckBars(const std::string& menu, const std::string& status, const std::string& toolbar)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr || !WaitFor([&] { return IsWindowVisible(dialog) != FALSE; }, 5000)) {
        Fail("no main window shows");
        return 1;
    }
    const auto check = [&](const char* what, HWND bar, const std::string& wanted) {
        const std::string is = bar == nullptr ? "none" : IsShown(bar) ? "shown" : "hidden";
        if (is != wanted) {
            Fail("%s is %s, expected %s", what, is.c_str(), wanted.c_str());
        }
    };
    check("the status bar", StatusBar(dialog), status);
    check("the toolbar", Toolbar(dialog), toolbar);
    bool present = false;
    std::vector<std::pair<int, bool>> items;
    if (!ReadMenu(present, items)) {
        return 1;
    }
    if (present != (menu == "shown")) {
        Fail("the menu bar is %s, expected %s", present ? "shown" : "hidden", menu.c_str());
    }
    if (present) {
        const std::pair<int, bool> marks[] = {{IDM_MENU_BAR, true},
                                              {IDM_STATUS_BAR, status == "shown"},
                                              {IDM_TOOLBAR, toolbar == "shown"}};
        for (const auto& [id, wanted] : marks) {
            bool found = false;
            for (const auto& [itemId, checked] : items) {
                if (itemId == id) {
                    found = true;
                    if (checked != wanted) {
                        Fail("View item %d is %s", id, checked ? "checked" : "not checked");
                    }
                }
            }
            if (!found) {
                Fail("the menu bar has no item %d", id);
            }
        }
    }
    RECT client;
    GetClientRect(dialog, &client);
    if (IsShown(StatusBar(dialog))) {
        const RECT r = ClientRectOf(StatusBar(dialog), dialog);
        if (r.bottom != client.bottom || r.left != 0 || r.right != client.right) {
            Fail("the status bar lies at %ld,%ld-%ld,%ld, not along the bottom of %ldx%ld", r.left,
                 r.top, r.right, r.bottom, client.right, client.bottom);
        }
    }
    // The toolbar lies at the top, above every control.
    if (IsShown(Toolbar(dialog))) {
        const RECT r = ClientRectOf(Toolbar(dialog), dialog);
        for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
            if (c != Toolbar(dialog) && ClientRectOf(c, dialog).top < r.bottom) {
                Fail("control %d begins at %ld, above the toolbar's bottom edge %ld",
                     GetDlgCtrlID(c), ClientRectOf(c, dialog).top, r.bottom);
            }
        }
        if (r.top > 0 || r.right < client.right) {
            Fail("the toolbar lies at %ld,%ld-%ld,%ld, not along the top of the client area",
                 r.left, r.top, r.right, r.bottom);
        }
    }
    return failures ? 1 : 0;
}

std::string FormatLayoutLine(const char* what, long a, long b, long c, long d)
{
    char line[96];
    std::snprintf(line, sizeof line, "%s %ld %ld %ld %ld\n", what, a, b, c, d);
    return line;
}

struct Layout {
    RECT outer;
    RECT client;
    std::vector<std::pair<HWND, RECT>> children;  // in client pixels
};

Layout LayoutOf(HWND dialog)
{
    Layout layout;
    GetWindowRect(dialog, &layout.outer);
    GetClientRect(dialog, &layout.client);
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        layout.children.emplace_back(c, ClientRectOf(c, dialog));
    }
    return layout;
}

// Shows or hides a bar with its accelerator (Ctrl+T toolbar, Ctrl+U status
// bar, Ctrl+M menu bar) and checks the new layout against the old: the
// dialog's outer height changes by the bar's height, the client area keeps
// its size for the menu bar, and the other controls move by the toolbar's
// height or stay.
int ToggleBar(const std::string& which)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    const Layout before = LayoutOf(dialog);
    const auto height = [](HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return int(r.bottom - r.top);
    };
    HWND bar = nullptr;
    char key = 0;
    int barHeight = 0;
    if (which == "toolbar") {
        bar = Toolbar(dialog);
        key = 'T';
    } else if (which == "status") {
        bar = StatusBar(dialog);
        key = 'U';
    } else if (which == "menu") {
        key = 'M';
        barHeight = GetSystemMetrics(SM_CYMENU);
    } else {
        Fail("no bar %s", which.c_str());
        return 1;
    }
    const bool menuBefore = GetMenu(dialog) != nullptr;
    const bool shownBefore = which == "menu" ? menuBefore : IsShown(bar);
    if (bar != nullptr) {
        barHeight = height(bar);
    }
    PressKeys(dialog, {VK_CONTROL, WORD(key)});
    const auto shownNow = [&] {
        if (which == "menu") {
            return GetMenu(dialog) != nullptr;
        }
        const HWND now = which == "toolbar" ? Toolbar(dialog) : StatusBar(dialog);
        return IsShown(now);
    };
    if (!WaitFor([&] { return shownNow() != shownBefore; }, 5000)) {
        Fail("Ctrl+%c left the %s %s", key, which.c_str(), shownBefore ? "shown" : "hidden");
        return 1;
    }
    // The command has run to its end once the program answers again.
    SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
    const bool created = bar == nullptr && which != "menu";
    if (created) {
        bar = which == "toolbar" ? Toolbar(dialog) : StatusBar(dialog);
        barHeight = height(bar);
    }
    const int grow = shownBefore ? -barHeight : barHeight;
    const Layout after = LayoutOf(dialog);
    const int outerBefore = before.outer.bottom - before.outer.top;
    const int outerAfter = after.outer.bottom - after.outer.top;
    if (outerAfter != outerBefore + grow || after.outer.top != before.outer.top ||
        after.outer.left != before.outer.left || after.outer.right != before.outer.right) {
        Fail("Ctrl+%c: outer rectangle %ld,%ld-%ld,%ld (height %d), expected height %d at the "
             "same place", key, after.outer.left, after.outer.top, after.outer.right,
             after.outer.bottom, outerAfter, outerBefore + grow);
    }
    const int clientGrow = which == "menu" ? 0 : grow;
    if (after.client.bottom != before.client.bottom + clientGrow ||
        after.client.right != before.client.right) {
        Fail("Ctrl+%c: client area %ldx%ld, expected %ldx%ld", key, after.client.right,
             after.client.bottom, before.client.right, before.client.bottom + clientGrow);
    }
    const int shift = which == "toolbar" ? grow : 0;
    for (const auto& [child, was] : before.children) {
        const int id = GetDlgCtrlID(child);
        if (child == bar) {
            continue;
        }
        RECT now = ClientRectOf(child, dialog);
        // The status bar docks at the bottom, which moves with the height.
        const int wanted = id == IDC_STATUS_BAR ? clientGrow : shift;
        if (now.top != was.top + wanted || now.bottom != was.bottom + wanted ||
            now.left != was.left || now.right != was.right) {
            Fail("Ctrl+%c: control %d moved from %ld,%ld-%ld,%ld to %ld,%ld-%ld,%ld, expected "
                 "%d pixels down", key, id, was.left, was.top, was.right, was.bottom, now.left,
                 now.top, now.right, now.bottom, wanted);
        }
    }
    std::printf("%s %s: %d pixels\n", which.c_str(), shownBefore ? "hidden" : "shown", barHeight);
    return failures ? 1 : 0;
}

// Keeps the dialog's layout in a file beside the driver, or compares the
// layout now with the one kept: outer size, client size and every child's
// place in the client area.
int KeepLayout(bool compare)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    const Layout now = LayoutOf(dialog);
    std::string text = FormatLayoutLine("outer", 0, 0, now.outer.right - now.outer.left,
                                        now.outer.bottom - now.outer.top);
    text += FormatLayoutLine("client", 0, 0, now.client.right, now.client.bottom);
    for (const auto& [child, r] : now.children) {
        text += FormatLayoutLine("control", GetDlgCtrlID(child), 0, 0, 0);
        text += FormatLayoutLine("  at", r.left, r.top, r.right, r.bottom);
    }
    const std::string file = DriverFolder() + "rwlayout.txt";
    if (!compare) {
        FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) {
            Fail("cannot write %s", file.c_str());
            return 1;
        }
        std::fputs(text.c_str(), out);
        std::fclose(out);
        return 0;
    }
    std::string kept;
    if (FILE* in = std::fopen(file.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
            kept.append(buffer, n);
        }
        std::fclose(in);
    }
    if (kept != text) {
        Fail("the layout changed; kept:\n%snow:\n%s", kept.c_str(), text.c_str());
    }
    return failures ? 1 : 0;
}

// Waits until the status bar reads the text given.
int CheckStatus(const std::string& expected)
{
    const HWND status = StatusBar(FindMain());
    if (status == nullptr) {
        Fail("no status bar");
        return 1;
    }
    if (!WaitFor([&] { return TextOf(status) == expected; }, 5000)) {
        Fail("the status bar reads \"%s\", expected \"%s\"", TextOf(status).c_str(),
             expected.c_str());
    }
    return failures ? 1 : 0;
}

// Presses keys together: names alt, ctrl, shift, space, up, down, left,
// right, escape, enter, or a letter.
int Keys(const std::vector<std::string>& names)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    std::vector<WORD> keys;
    for (const std::string& n : names) {
        WORD key = 0;
        if (n == "alt") key = VK_MENU;
        else if (n == "ctrl") key = VK_CONTROL;
        else if (n == "shift") key = VK_SHIFT;
        else if (n == "space") key = VK_SPACE;
        else if (n == "up") key = VK_UP;
        else if (n == "down") key = VK_DOWN;
        else if (n == "left") key = VK_LEFT;
        else if (n == "right") key = VK_RIGHT;
        else if (n == "escape") key = VK_ESCAPE;
        else if (n == "enter") key = VK_RETURN;
        else if (n.size() == 1) key = WORD(std::toupper(static_cast<unsigned char>(n[0])));
        if (key == 0) {
            Fail("no key %s", n.c_str());
            return 1;
        }
        keys.push_back(key);
    }
    PressKeys(dialog, keys);
    return 0;
}

// Moves the mouse to a point of the screen, as the user's hand does.
void MouseTo(int x, int y, DWORD buttons = 0)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = LONG((x * 65535LL + width / 2) / (width - 1));
    in.mi.dy = LONG((y * 65535LL + height / 2) / (height - 1));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &in, sizeof in);
}

// The middle of a control of the main dialog, or with "toolbar" of the
// toolbar's button for a command, in screen pixels.
bool TargetPoint(const std::string& where, int id, POINT& point)
{
    const HWND dialog = FindMain();
    RECT r = {};
    if (where == "toolbar") {
        if (!ToolbarButtonRect(Toolbar(dialog), id, r)) {
            Fail("no toolbar button %d", id);
            return false;
        }
    } else {
        const HWND control = dialog ? GetDlgItem(dialog, id) : nullptr;
        if (control == nullptr) {
            Fail("no control %d", id);
            return false;
        }
        GetWindowRect(control, &r);
    }
    point = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return true;
}

// The text of the tooltip that shows, "" when none does.
std::string ShownTooltip(DWORD processId)
{
    for (HWND w = FindWindowA(TOOLTIPS_CLASSA, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, TOOLTIPS_CLASSA, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w)) {
            return TextOf(w);
        }
    }
    return "";
}

// The window whose tip shows, if a tooltip shows one.
HWND ShownTooltipTool(DWORD processId)
{
    for (HWND w = FindWindowA(TOOLTIPS_CLASSA, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, TOOLTIPS_CLASSA, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != processId || !IsWindowVisible(w)) {
            continue;
        }
        RemoteBuffer remote(w, sizeof(TOOLINFOA));
        TOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        if (remote.Ok() && remote.Write(&tool) &&
            SendMessageA(w, TTM_GETCURRENTTOOLA, 0, remote.Address()) && remote.Read(&tool) &&
            (tool.uFlags & TTF_IDISHWND)) {
            return reinterpret_cast<HWND>(tool.uId);
        }
    }
    return nullptr;
}

// The longest wait of the program's tooltips before a tip shows.
DWORD TooltipDelay(DWORD processId)
{
    DWORD delay = 0;
    for (HWND w = FindWindowA(TOOLTIPS_CLASSA, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, TOOLTIPS_CLASSA, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId) {
            delay = std::max<DWORD>(delay, DWORD(SendMessageA(w, TTM_GETDELAYTIME, TTDT_INITIAL, 0)));
        }
    }
    return delay;
}

// Rests the mouse over a control (or a toolbar button), and with a text
// waits for the tooltip showing it. With "": no tooltip shows within three
// times the longest wait of the program's tooltips before one. Where no tip
// comes, the hand moves a pixel now and then, as a user's does.
int Hover(const std::string& where, int id, const std::string& expected)
{
    POINT p;
    if (!TargetPoint(where, id, p)) {
        return 1;
    }
    const HWND dialog = FindMain();
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    const DWORD delay = TooltipDelay(processId);
    if (delay == 0) {
        Fail("the program has no tooltip windows");
        return 1;
    }
    SetForegroundWindow(dialog);
    MouseTo(p.x - 1, p.y);
    MouseTo(p.x, p.y);
    const DWORD start = GetTickCount();
    if (expected.empty()) {
        // Wine now and then replays a mouse move at an earlier place, so a
        // tip of another control may show: only a tip of this one counts.
        const HWND control = where == "toolbar" ? nullptr : GetDlgItem(dialog, id);
        while (GetTickCount() - start < 3 * delay + 500) {
            const HWND shownFor = ShownTooltipTool(processId);
            if (control != nullptr && shownFor == control) {
                Fail("a tooltip shows \"%s\" for control %d, expected none",
                     ShownTooltip(processId).c_str(), id);
                return 1;
            }
            Sleep(50);
        }
        return 0;
    }
    DWORD moved = start;
    int nudge = 0;
    while (ShownTooltip(processId) != expected) {
        if (GetTickCount() - start > 10000) {
            Fail("the tooltip reads \"%s\", expected \"%s\"", ShownTooltip(processId).c_str(),
                 expected.c_str());
            return 1;
        }
        if (GetTickCount() - moved > 4 * delay) {
            nudge = 1 - nudge;
            MouseTo(p.x - nudge, p.y);
            moved = GetTickCount();
        }
        Sleep(50);
    }
    return 0;
}

// Clicks a toolbar button with the mouse.
int ClickToolbar(int command)
{
    POINT p;
    if (!TargetPoint("toolbar", command, p)) {
        return 1;
    }
    SetForegroundWindow(FindMain());
    MouseTo(p.x, p.y);
    MouseTo(p.x, p.y, MOUSEEVENTF_LEFTDOWN);
    MouseTo(p.x, p.y, MOUSEEVENTF_LEFTUP);
    return 0;
}

// Moves the mouse off the program's windows and waits until no tooltip of
// the program has shown for three times the longest wait before a tip, so
// that none is still on its way.
int MouseAway()
{
    const HWND dialog = FindMain();
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    MouseTo(1, 1);
    const DWORD quiet = 3 * TooltipDelay(processId) + 500;
    DWORD since = GetTickCount();
    if (!WaitFor([&] {
            if (!ShownTooltip(processId).empty()) {
                since = GetTickCount();
            }
            return GetTickCount() - since > quiet;
        }, 20000)) {
        Fail("the tooltip \"%s\" stays", ShownTooltip(processId).c_str());
        return 1;
    }
    return 0;
}

// Right-clicks the dialog's own surface a little above the Save button,
// below the Type of Flight group, where no control lies.
int RightClickSurface()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    RECT save;
    GetWindowRect(GetDlgItem(dialog, IDC_SAVE), &save);
    const int x = save.left + 10;
    const int y = save.top - 8;
    SetForegroundWindow(dialog);
    MouseTo(x, y);
    MouseTo(x, y, MOUSEEVENTF_RIGHTDOWN);
    MouseTo(x, y, MOUSEEVENTF_RIGHTUP);
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    const auto menuShows = [&] {
        for (HWND w = FindWindowA("#32768", nullptr); w != nullptr;
             w = FindWindowExA(nullptr, w, "#32768", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == processId && IsWindowVisible(w)) {
                return true;
            }
        }
        return false;
    };
    if (!WaitFor(menuShows, 5000)) {
        Fail("no shortcut menu opened at %d,%d", x, y);
        return 1;
    }
    return 0;
}

// The settings sheet's pages as their templates place them. Display fields
// are read-only; their texts are checked on their own.
constexpr LONG kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr LONG kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr LONG kField = WS_BORDER | ES_AUTOHSCROLL | ES_READONLY | WS_VISIBLE;
constexpr LONG kBrowse = BS_ICON | WS_VISIBLE;
constexpr LONG kGroup = BS_GROUPBOX | WS_VISIBLE;
const TemplateControl kOptionsPage[] = {
    {IDC_OPT_FLIGHT_GROUP, "Button", "Flight Type", 7, 7, 131, 37, kGroup},
    {IDC_OPT_VFR, "Button", "VFR", 16, 19, 113, 8, kRadio | WS_GROUP | WS_TABSTOP},
    {IDC_OPT_IFR, "Button", "IFR", 16, 30, 113, 8, kRadio},
    {IDC_OPT_DATA_SOURCE_GROUP, "Button", "Airport/Runway Source", 141, 7, 151, 37, kGroup},
    {IDC_OPT_FLITESTAR_DATA, "Button", "Use FliteStar/FliteMap data source", 147, 19, 135, 8, kRadio | WS_GROUP},
    {IDC_OPT_MSFS_DATA, "Button", "Use MS FS 2000/2002 data source", 147, 31, 135, 8, kRadio},
    {IDC_OPT_ROUTE_GROUP, "Button", "Route Type", 7, 46, 131, 60, kGroup},
    {IDC_OPT_VOR_TO_VOR, "Button", "VOR to VOR (VOR/NDB/Airport)", 16, 54, 117, 14, kRadio | WS_GROUP},
    {IDC_OPT_LOW_AIRWAYS, "Button", "Low Altitude Airways", 16, 65, 117, 14, kRadio},
    {IDC_OPT_HIGH_AIRWAYS, "Button", "High Altitude Airways", 16, 77, 117, 14, kRadio},
    {IDC_OPT_DIRECT_GPS, "Button", "Direct GPS (GPS/Direct)", 16, 90, 117, 14, kRadio},
    {IDC_OPT_AUTOGEN_GROUP, "Button", "Autogen Flight plan names", 141, 46, 151, 60, kGroup},
    {IDC_OPT_NAME_BY_SOURCE, "Button", "Use FliteStar Flight plan name", 147, 57, 135, 10, kRadio | WS_GROUP},
    {IDC_OPT_NAME_BY_ICAO, "Button", "Use ICAO Code (LSZH-LSGA)", 147, 69, 135, 10, kRadio},
    {IDC_OPT_NAME_BY_AIRPORT, "Button", "Use Airport name (Zurich to Geneva)", 147, 81, 135, 10, kRadio},
    {IDC_OPT_NAME_BY_USER, "Button", "None (Let user choose)", 147, 93, 135, 10, kRadio},
    {IDC_OPT_STARTUP_GROUP, "Button", "Menu / Startup Options", 7, 108, 285, 45, kGroup},
    {IDC_OPT_MENU_BAR, "Button", "Display Menubar on Startup", 17, 119, 116, 8, kCheck},
    {IDC_OPT_SHORTCUT_MENU, "Button", "Display Mouse Shortcut Menu", 17, 129, 116, 8, kCheck},
    {IDC_OPT_QUIET_MODE, "Button", "Enable Quiet Mode", 17, 139, 116, 8, kCheck},
    {IDC_OPT_STATUS_BAR, "Button", "Show Statusbar on Startup", 147, 119, 116, 8, kCheck},
    {IDC_OPT_TOOLBAR, "Button", "Show Toolbar on Startup", 147, 130, 116, 8, kCheck},
    {IDC_OPT_OVERWRITE, "Button", "Overwrite existing Flight plans", 147, 141, 116, 8, kCheck},
    {IDC_OPT_DATA_FILE, "Edit", nullptr, 10, 169, 262, 13, kField},
    {IDC_OPT_BROWSE_DATA, "Button", "...", 273, 169, 16, 13, kBrowse},
    {IDC_OPT_SOURCE_DIR, "Edit", nullptr, 10, 200, 262, 13, kField},
    {IDC_OPT_BROWSE_SOURCE, "Button", "...", 273, 200, 16, 13, kBrowse},
    {IDC_OPT_DEST_DIR, "Edit", nullptr, 10, 230, 262, 13, kField},
    {IDC_OPT_BROWSE_DEST, "Button", "...", 273, 230, 16, 13, kBrowse},
    {IDC_OPT_DATA_GROUP, "Button", "Airport/Runway Data file", 7, 158, 285, 29, kGroup},
    {IDC_OPT_SOURCE_DIR_GROUP, "Button", "Default Flightplan-Source-Directory", 7, 189, 285, 29, kGroup},
    {IDC_OPT_DEST_DIR_GROUP, "Button", "Default Flightplan-Destination-Directory", 7, 219, 285, 29, kGroup},
};
const TemplateControl kExportsPage[] = {
    {IDC_EXP_GROUP, "Button", "Create Flight plans for", 3, 4, 285, 135, kGroup},
    {IDC_STATIC, "Button", "", 7, 12, 278, 24, kGroup},
    {IDC_EXP_MSFS, "Button", "MS Flight Simulator 2K", 10, 21, 90, 10, kCheck},
    {IDC_EXP_MSFS_DIR, "Edit", nullptr, 102, 19, 160, 12, kField},
    {IDC_EXP_BROWSE_MSFS, "Button", "...", 263, 19, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 31, 278, 24, kGroup},
    {IDC_EXP_ACSGPS, "Button", "ACS-GPS", 10, 40, 90, 10, kCheck},
    {IDC_EXP_ACSGPS_DIR, "Edit", nullptr, 102, 39, 160, 12, kField},
    {IDC_EXP_BROWSE_ACSGPS, "Button", "...", 263, 39, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 50, 278, 24, kGroup},
    {IDC_EXP_SFP, "Button", "Super Flight Planner", 10, 58, 90, 10, kCheck},
    {IDC_EXP_SFP_DIR, "Edit", nullptr, 102, 57, 160, 12, kField},
    {IDC_EXP_BROWSE_SFP, "Button", "...", 263, 57, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 69, 278, 24, kGroup},
    {IDC_EXP_RC, "Button", "Radar Contact", 10, 77, 90, 10, kCheck},
    {IDC_EXP_RC_DIR, "Edit", nullptr, 102, 77, 160, 12, kField},
    {IDC_EXP_BROWSE_RC, "Button", "...", 263, 77, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 88, 278, 24, kGroup},
    {IDC_EXP_SQB, "Button", "Squawk Box", 10, 96, 90, 10, kCheck},
    {IDC_EXP_SQB_DIR, "Edit", nullptr, 102, 95, 160, 12, kField},
    {IDC_EXP_BROWSE_SQB, "Button", "...", 263, 95, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 107, 278, 24, kGroup},
    {IDC_EXP_NAV, "Button", "Nav 3.x", 10, 116, 90, 10, kCheck},
    {IDC_EXP_NAV_DIR, "Edit", nullptr, 102, 115, 160, 12, kField},
    {IDC_EXP_BROWSE_NAV, "Button", "...", 263, 115, 18, 12, kBrowse},
};

// The More Formats page: the Exports page's layout, a row per format of
// today's simulators and maps.
const TemplateControl kMoreFormatsPage[] = {
    {IDC_MORE_GROUP, "Button", "Create Flight plans for", 3, 4, 285, 135, kGroup},
    {IDC_STATIC, "Button", "", 7, 12, 278, 24, kGroup},
    {IDC_MORE_MSFS2020, "Button", "MSFS 2020/2024", 10, 21, 90, 10, kCheck},
    {IDC_MORE_MSFS2020_DIR, "Edit", nullptr, 102, 19, 160, 12, kField},
    {IDC_MORE_BROWSE_MSFS2020, "Button", "...", 263, 19, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 31, 278, 24, kGroup},
    {IDC_MORE_FSX, "Button", "FSX/Prepar3D", 10, 40, 90, 10, kCheck},
    {IDC_MORE_FSX_DIR, "Edit", nullptr, 102, 39, 160, 12, kField},
    {IDC_MORE_BROWSE_FSX, "Button", "...", 263, 39, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 50, 278, 24, kGroup},
    {IDC_MORE_XPLANE, "Button", "X-Plane 11/12", 10, 58, 90, 10, kCheck},
    {IDC_MORE_XPLANE_DIR, "Edit", nullptr, 102, 57, 160, 12, kField},
    {IDC_MORE_BROWSE_XPLANE, "Button", "...", 263, 57, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 69, 278, 24, kGroup},
    {IDC_MORE_GARMIN, "Button", "Garmin (.fpl)", 10, 77, 90, 10, kCheck},
    {IDC_MORE_GARMIN_DIR, "Edit", nullptr, 102, 77, 160, 12, kField},
    {IDC_MORE_BROWSE_GARMIN, "Button", "...", 263, 77, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 88, 278, 24, kGroup},
    {IDC_MORE_GPX, "Button", "GPX route", 10, 96, 90, 10, kCheck},
    {IDC_MORE_GPX_DIR, "Edit", nullptr, 102, 95, 160, 12, kField},
    {IDC_MORE_BROWSE_GPX, "Button", "...", 263, 95, 18, 12, kBrowse},
    {IDC_STATIC, "Button", "", 7, 107, 278, 24, kGroup},
    {IDC_MORE_KML, "Button", "Google Earth KML", 10, 116, 90, 10, kCheck},
    {IDC_MORE_KML_DIR, "Edit", nullptr, 102, 115, 160, 12, kField},
    {IDC_MORE_BROWSE_KML, "Button", "...", 263, 115, 18, 12, kBrowse},
};

constexpr const char* kSheetCaption = "Routewright - Settings";
constexpr int kSheetTabs = 0x3020;   // the sheet's tab control
constexpr int kApplyButton = 0x3021;
constexpr int kSheetHelpButton = 9;


HWND FindSheet() { return FindDialog(kSheetCaption); }

HWND CurrentPage(HWND sheet)
{
    return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// The title of the sheet's tab index, read in the program's own memory.
std::string TabTitle(HWND sheet, int index)
{
    const HWND tabs = GetDlgItem(sheet, kSheetTabs);
    RemoteBuffer memory(sheet, sizeof(TCITEMA) + 128);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = memory.At(sizeof item);
    item.cchTextMax = 127;
    char title[128] = {};
    if (!memory.Write(0, &item, sizeof item) ||
        !SendMessageA(tabs, TCM_GETITEMA, index, memory.Address()) ||
        !memory.Read(sizeof item, title, sizeof title - 1)) {
        return "";
    }
    return title;
}

// Shows the page of the open sheet (0 Options, 1 Exports, 2 More Formats) and checks it
// against its template, the tab titles and the browse buttons' pictures.
int CheckPage(const std::string& which, const std::string& pictures)
{
    const HWND sheet = FindSheet();
    if (sheet == nullptr) {
        Fail("no window \"%s\"", kSheetCaption);
        return 1;
    }
    if (TabTitle(sheet, 0) != "Options" || TabTitle(sheet, 1) != "Exports" ||
        TabTitle(sheet, 2) != "More Formats") {
        Fail("tabs \"%s\", \"%s\" and \"%s\", expected \"Options\", \"Exports\" and \"More Formats\"",
             TabTitle(sheet, 0).c_str(), TabTitle(sheet, 1).c_str(), TabTitle(sheet, 2).c_str());
    }
    if (!(GetWindowLongA(sheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP)) {
        Fail("the settings sheet lacks the title bar's help button");
    }
    for (const int id : {IDOK, IDCANCEL, kApplyButton, kSheetHelpButton}) {
        const HWND button = GetDlgItem(sheet, id);
        if (button == nullptr || !IsWindowVisible(button)) {
            Fail("the settings sheet lacks its button %d", id);
        }
    }
    const bool options = which == "options";
    const bool more = which == "more";
    SendMessageA(sheet, PSM_SETCURSEL, options ? 0 : more ? 2 : 1, 0);
    const HWND page = CurrentPage(sheet);
    if (page == nullptr) {
        Fail("no page shows");
        return 1;
    }
    if (options) {
        // Scaled by the first group box, the data file's browse button and
        // the destination folder's group box.
        CheckControls(page, kOptionsPage, std::size(kOptionsPage), 0, 24, 0, 31);
    } else if (more) {
        CheckControls(page, kMoreFormatsPage, std::size(kMoreFormatsPage), 0, 4, 0, 24);
    } else {
        CheckControls(page, kExportsPage, std::size(kExportsPage), 0, 4, 0, 24);
    }
    const bool wanted = pictures == "pictures";
    const TemplateControl* table = options ? kOptionsPage : more ? kMoreFormatsPage : kExportsPage;
    const std::size_t count = options ? std::size(kOptionsPage)
                              : more  ? std::size(kMoreFormatsPage)
                                      : std::size(kExportsPage);
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].style != kBrowse) {
            continue;
        }
        const bool has = SendDlgItemMessageA(page, table[i].id, BM_GETIMAGE, IMAGE_ICON, 0) != 0;
        if (has != wanted) {
            Fail("browse button %d %s a picture", table[i].id, has ? "has" : "lacks");
        }
    }
    return failures ? 1 : 0;
}

// Clicks a control of the page on show.
int PageClick(int id)
{
    const HWND sheet = FindSheet();
    const HWND page = sheet ? CurrentPage(sheet) : nullptr;
    const HWND control = page ? GetDlgItem(page, id) : nullptr;
    if (control == nullptr) {
        Fail("no control %d on the settings page on show", id);
        return 1;
    }
    PostMessageA(control, BM_CLICK, 0, 0);
    return 0;
}

// A control of the page on show reads text, or is ticked ("checked") or not.
int CheckPageControl(int id, const std::string& expected)
{
    const HWND sheet = FindSheet();
    const HWND page = sheet ? CurrentPage(sheet) : nullptr;
    const HWND control = page ? GetDlgItem(page, id) : nullptr;
    if (control == nullptr) {
        Fail("no control %d on the settings page on show", id);
        return 1;
    }
    if (expected == "checked" || expected == "unchecked") {
        const bool checked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (checked != (expected == "checked")) {
            Fail("control %d is %s", id, checked ? "checked" : "unchecked");
        }
    } else if (!WaitFor([&] { return TextOf(control) == expected; }, 5000)) {
        Fail("control %d reads \"%s\", expected \"%s\"", id, TextOf(control).c_str(), expected.c_str());
    }
    return failures ? 1 : 0;
}

// Presses a button of the sheet: ok, cancel, apply or help.
int SheetButton(const std::string& name)
{
    const HWND sheet = FindSheet();
    const int id = name == "ok" ? IDOK : name == "cancel" ? IDCANCEL : name == "apply" ? kApplyButton
                                                                                     : kSheetHelpButton;
    const HWND button = sheet ? GetDlgItem(sheet, id) : nullptr;
    if (button == nullptr) {
        Fail("no %s button on the settings sheet", name.c_str());
        return 1;
    }
    if (!IsWindowEnabled(button) && name != "apply") {
        Fail("the %s button is disabled", name.c_str());
    }
    PostMessageA(button, BM_CLICK, 0, 0);
    if (name == "ok" || name == "cancel") {
        if (!WaitFor([&] { return !IsWindow(sheet); })) {
            Fail("the settings sheet stayed after %s", name.c_str());
        }
    }
    return failures ? 1 : 0;
}

// The Apply button is enabled or not.
int CheckApply(const std::string& expected)
{
    const HWND sheet = FindSheet();
    const HWND button = sheet ? GetDlgItem(sheet, kApplyButton) : nullptr;
    bool enabled = false;
    WaitFor([&] { return (enabled = button != nullptr && IsWindowEnabled(button)) == (expected == "enabled"); },
            5000);
    if (enabled != (expected == "enabled")) {
        Fail("Apply is %s", enabled ? "enabled" : "disabled");
    }
    return failures ? 1 : 0;
}

// The shell's folder picker: a dialog with a folder tree.
HWND FindFolderPicker()
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
             w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
            if (IsWindowVisible(w) && FindWindowExA(w, nullptr, "SysTreeView32", nullptr) != nullptr) {
                found = w;
                return true;
            }
        }
        return false;
    });
    return found;
}

// The text of a tree item, read in the program's own memory.
std::string TreeItemText(HWND tree, LPARAM item)
{
    RemoteBuffer memory(tree, sizeof(TVITEMA) + MAX_PATH);
    TVITEMA request = {};
    request.mask = TVIF_TEXT;
    request.hItem = reinterpret_cast<HTREEITEM>(item);
    request.pszText = memory.At(sizeof request);
    request.cchTextMax = MAX_PATH - 1;
    char text[MAX_PATH] = {};
    if (!memory.Write(0, &request, sizeof request) ||
        !SendMessageA(tree, TVM_GETITEMA, 0, memory.Address()) ||
        !memory.Read(sizeof request, text, sizeof text - 1)) {
        return "";
    }
    return text;
}

// The child of item, opened as a user opens it, whose text fits.
template <typename Fits>
LPARAM FindChild(HWND tree, LPARAM item, Fits fits)
{
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, item);
    for (LPARAM child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, item); child != 0;
         child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, child)) {
        if (fits(TreeItemText(tree, child))) {
            return child;
        }
    }
    return 0;
}

// Chooses a folder in the folder picker as a user does, opening its tree
// down to the folder, and confirms it; prints the picker's prompt. The path
// is a drive and its folders ("Z:\plans\in").
int PickFolder(const std::string& path)
{
    const HWND picker = FindFolderPicker();
    if (picker == nullptr) {
        Fail("no folder picker");
        return 1;
    }
    std::string prompt;
    for (HWND c = GetWindow(picker, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (ClassOf(c) == "Static" && TextOf(c).find("Please select") == 0) {
            prompt = TextOf(c);
        }
    }
    std::printf("%s\n", prompt.c_str());

    const HWND tree = FindWindowExA(picker, nullptr, "SysTreeView32", nullptr);
    const auto same = [](const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; };
    // The drive sits one level below the desktop, under the computer.
    const std::string drive = "(" + path.substr(0, 2) + ")";
    const LPARAM desktop = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    LPARAM item = 0;
    FindChild(tree, desktop, [&](const std::string&) { return false; });
    for (LPARAM top = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, desktop); top != 0 && item == 0;
         top = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, top)) {
        item = FindChild(tree, top, [&](const std::string& text) { return text.find(drive) != std::string::npos; });
    }
    for (std::size_t at = 3; item != 0 && at < path.size();) {
        std::size_t end = path.find('\\', at);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string name = path.substr(at, end - at);
        item = FindChild(tree, item, [&](const std::string& text) { return same(text, name); });
        at = end + 1;
    }
    if (item == 0) {
        Fail("the folder picker does not offer %s", path.c_str());
        return 1;
    }
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, item);
    PostMessageA(picker, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(picker, IDOK)));
    if (!WaitFor([&] { return !IsWindow(picker); })) {
        Fail("the folder picker stayed open");
        return 1;
    }
    return 0;
}

// The main window has its menu bar or not.
int CheckMenuBar(const std::string& expected)
{
    const HWND dialog = FindMain();
    const bool wanted = expected == "shown";
    if (!WaitFor([&] { return (dialog && GetMenu(dialog) != nullptr) == wanted; }, 5000)) {
        Fail("the menu bar is %s", wanted ? "missing" : "still there");
    }
    return failures ? 1 : 0;
}

// No message box of the program shows once it has worked off its input.
int CheckNoMessage()
{
    Settle();
    if (MessageBoxShows()) {
        const HWND box = FindMessageBox();
        Fail("a message shows: \"%s\"", box ? TextOf(GetDlgItem(box, 0xFFFF)).c_str() : "");
        return 1;
    }
    return 0;
}

// Sends a command as the menu does.
int MenuCommand(int id)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return 0;
}

// The route details dialog over the main window, found by its caption.
HWND FindDetails(const std::string& caption)
{
    return FindDialog(caption);
}

// A cell of a report list, read in the program's own memory.
std::string ListCell(HWND list, int row, int column)
{
    RemoteBuffer memory(list, sizeof(LVITEMA) + 256);
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = memory.At(sizeof item);
    item.cchTextMax = 255;
    char text[256] = {};
    if (!memory.Write(0, &item, sizeof item)) {
        return "";
    }
    SendMessageA(list, LVM_GETITEMTEXTA, row, memory.Address());
    memory.Read(sizeof item, text, sizeof text - 1);
    return text;
}

std::string ListHeader(HWND list, int column)
{
    RemoteBuffer memory(list, sizeof(LVCOLUMNA) + 64);
    LVCOLUMNA request = {};
    request.mask = LVCF_TEXT;
    request.pszText = memory.At(sizeof request);
    request.cchTextMax = 63;
    char text[64] = {};
    if (!memory.Write(0, &request, sizeof request) ||
        !SendMessageA(list, LVM_GETCOLUMNA, column, memory.Address())) {
        return "";
    }
    memory.Read(sizeof request, text, sizeof text - 1);
    return text;
}

// Prints the details list: the headers joined by "|", then one line per row
// with its cells joined by "|", then for each row a point on the screen
// inside its first cell but off its text ("spot ROW X Y"), for reading its
// background from a screenshot.
int ReadDetails(const std::string& caption)
{
    const HWND dialog = FindDetails(caption);
    const HWND list = dialog ? GetDlgItem(dialog, IDC_DETAILS_LIST) : nullptr;
    if (list == nullptr) {
        Fail("no route details \"%s\"", caption.c_str());
        return 1;
    }
    const LONG style = GetWindowLongA(list, GWL_STYLE);
    if ((style & LVS_TYPEMASK) != LVS_REPORT) {
        Fail("the details list is not in report view");
    }
    const LRESULT extended = SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    if ((extended & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) != (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) {
        Fail("the details list lacks grid lines or full-row selection");
    }
    std::string headers;
    for (int c = 0; c < 9; ++c) {
        headers += (c ? "|" : "") + ListHeader(list, c);
    }
    std::printf("%s\n", headers.c_str());
    const int rows = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < 9; ++c) {
            line += (c ? "|" : "") + ListCell(list, r, c);
        }
        std::printf("%s\n", line.c_str());
    }
    const int firstWidth = int(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
    for (int r = 0; r < rows; ++r) {
        RemoteBuffer memory(list, sizeof(RECT));
        RECT bounds = {LVIR_BOUNDS, 0, 0, 0};
        if (!memory.Write(0, &bounds, sizeof bounds) ||
            !SendMessageA(list, LVM_GETITEMRECT, r, memory.Address()) ||
            !memory.Read(0, &bounds, sizeof bounds)) {
            Fail("no rectangle of row %d", r);
            continue;
        }
        POINT spot = {bounds.left + firstWidth - 4, (bounds.top + bounds.bottom) / 2};
        ClientToScreen(list, &spot);
        std::printf("spot %d %ld %ld\n", r, spot.x, spot.y);
    }
    return failures ? 1 : 0;
}

// Closes a dialog of the program, found by its caption, with a button.
int CloseDialog(const std::string& caption, int button)
{
    const HWND dialog = FindDialog(caption);
    if (dialog == nullptr) {
        Fail("no window \"%s\"", caption.c_str());
        return 1;
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    if (!WaitFor([&] { return !IsWindow(dialog); })) {
        Fail("\"%s\" stayed open", caption.c_str());
        return 1;
    }
    return 0;
}

// Fills the system's print dialog: the number of copies and Collate, then
// Print; prints the printer chosen.
int PrintDialog(int copies, const std::string& collate)
{
    const HWND dialog = FindDialog("Print");
    if (dialog == nullptr) {
        Fail("no print dialog");
        return 1;
    }
    constexpr int kPrinterName = 0x473;  // cmb4
    constexpr int kCopies = 0x482;       // edt3
    constexpr int kCollate = 0x411;      // chx2
    std::printf("%s\n", TextOf(GetDlgItem(dialog, kPrinterName)).c_str());
    SetDlgItemTextA(dialog, kCopies, std::to_string(copies).c_str());
    const HWND box = GetDlgItem(dialog, kCollate);
    if (box == nullptr || !IsWindowEnabled(box)) {
        Fail("the print dialog offers no Collate");
    } else if ((SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != (collate == "collate")) {
        // A click, so the dialog takes the change as from the user.
        SendMessageA(box, BM_CLICK, 0, 0);
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    if (!WaitFor([&] { return !IsWindow(dialog); })) {
        Fail("the print dialog stayed open");
    }
    return failures ? 1 : 0;
}

// The About box: a dialog of the program with the mail link and the
// processor text.
HWND FindAboutBox()
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
             w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
            if (IsWindowVisible(w) && GetDlgItem(w, IDC_ABOUT_LINK) != nullptr &&
                GetDlgItem(w, IDC_ABOUT_CPU) != nullptr) {
                found = w;
                return true;
            }
        }
        return false;
    });
    return found;
}

// The About box's template; the texts of the version keys (nullptr here)
// are the version record's, checked on their own.
const TemplateControl kAboutBox[] = {
    {IDC_STATIC, "Static", nullptr, 9, 19, 20, 20, SS_ICON | WS_VISIBLE},
    {IDC_ABOUT_DESCRIPTION, "Static", nullptr, 38, 56, 212, 11, SS_CENTERIMAGE | WS_VISIBLE},
    {IDC_ABOUT_COPYRIGHT, "Static", nullptr, 38, 68, 212, 11, SS_CENTERIMAGE | WS_VISIBLE},
    {IDOK, "Button", "&OK", 162, 149, 48, 15, BS_PUSHBUTTON | WS_VISIBLE},
    {IDC_STATIC, "Static", "Email:", 38, 80, 24, 11, SS_CENTERIMAGE | WS_VISIBLE},
    {IDC_STATIC, "Static", nullptr, 8, 109, 219, 20, WS_VISIBLE},
    {IDC_STATIC, "Static", "Version", 129, 19, 27, 11, WS_VISIBLE},
    {IDC_ABOUT_VERSION, "Static", nullptr, 169, 19, 51, 11, WS_VISIBLE},
    {IDC_STATIC, "Static", nullptr, 38, 19, 85, 11, WS_VISIBLE},
    {IDC_STATIC, "Static", nullptr, 38, 44, 212, 11, WS_VISIBLE},
    {IDC_STATIC, "Static", nullptr, 38, 32, 212, 11, WS_VISIBLE},
    {IDC_STATIC, "Static", "", 8, 98, 240, 1, SS_BLACKRECT | WS_VISIBLE},
    {IDC_ABOUT_MODULE_GROUP, "Button", "Module Information:", 3, 4, 251, 133, BS_GROUPBOX | WS_VISIBLE},
    {IDC_ABOUT_OS_GROUP, "Button", "OS Version Information:", 260, 4, 108, 53, BS_GROUPBOX | WS_VISIBLE},
    {IDC_ABOUT_OS, "Static", nullptr, 264, 17, 98, 36, WS_VISIBLE},
    {IDC_ABOUT_CPU_GROUP, "Button", "Processor Information:", 260, 60, 108, 53, BS_GROUPBOX | WS_VISIBLE},
    {IDC_ABOUT_CPU, "Static", nullptr, 263, 72, 98, 36, WS_VISIBLE},
    {IDC_ABOUT_LINK, "Static", "routewright@example.org", 64, 80, 181, 11,
     SS_CENTERIMAGE | SS_NOTIFY | WS_VISIBLE},
};

// The value of a key of the program's version record, "" when absent.
std::string VersionValue(const char* exePath, const char* key)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(exePath, &handle);
    std::vector<char> record(size);
    void* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + key;
    if (size == 0 || !GetFileVersionInfoA(exePath, 0, size, record.data()) ||
        !VerQueryValueA(record.data(), path.c_str(), &value, &length) || value == nullptr) {
        return "";
    }
    return static_cast<const char*>(value);
}

// What the About box must say of the system this driver runs on too: the
// real version and build, which the system's own call tells any program
// (the program, with its manifest, is told the same).
std::string ExpectedOsText()
{
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto realVersion = reinterpret_cast<RtlGetVersionFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
    if (realVersion == nullptr || realVersion(&info) != 0) {
        return "";
    }
    if (info.dwPlatformId != VER_PLATFORM_WIN32_NT) {
        return "";
    }
    char type[257] = {};
    DWORD size = 256;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0,
                      KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        RegQueryValueExA(key, "ProductType", nullptr, nullptr, reinterpret_cast<BYTE*>(type), &size);
        RegCloseKey(key);
    }
    const char* kind = _stricmp(type, "WinNT") == 0 ? " Workstation"
                       : _stricmp(type, "ServerNT") == 0 || _stricmp(type, "LanmanNT") == 0 ? " Server"
                                                                                          : "";
    char text[256];
    std::snprintf(text, sizeof text, "Microsoft Windows NT%s %lu.%lu (Build %lu)", kind,
                  info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber);
    return text;
}

std::string ExpectedProcessorText()
{
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    if (info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL && info.wProcessorLevel >= 6) {
        return info.dwProcessorType == PROCESSOR_INTEL_PENTIUM ? "Intel Pentium processor"
                                                               : "Unknown Intel processor";
    }
    if (info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64) {
        return "Unknown processor architecture";
    }
    return "";  // any text of the table
}

// The open About box against its template, the version record of the
// program at exePath, and the system; prints the system texts.
int CheckAbout(const char* exePath)
{
    const HWND box = FindAboutBox();
    if (box == nullptr) {
        Fail("no About box");
        return 1;
    }
    const std::string caption = "Routewright - Version Information";
    if (!WaitFor([&] { return CaptionOf(box) == caption; }, 5000)) {
        Fail("About box caption \"%s\", expected \"%s\"", CaptionOf(box).c_str(), caption.c_str());
    }
    if (GetWindow(box, GW_OWNER) != FindMain()) {
        Fail("the About box is not owned by the main window");
    }
    // Scaled by the two group boxes at the top and the OK button.
    CheckControls(box, kAboutBox, std::size(kAboutBox), 12, 13, 12, 3);

    std::vector<HWND> children;
    for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        children.push_back(c);
    }
    const struct {
        std::size_t index;
        const char* key;
    } keys[] = {{1, "FileDescription"}, {2, "LegalCopyright"}, {5, "LegalTrademarks"},
                {7, "ProductVersion"},  {8, "ProductName"},    {9, "CompanyName"},
                {10, "Comments"}};
    for (const auto& k : keys) {
        const std::string wanted = VersionValue(exePath, k.key);
        const std::string shown = k.index < children.size() ? TextOf(children[k.index]) : "";
        if (wanted.empty() || shown != wanted) {
            Fail("the %s text reads \"%s\", the version record \"%s\"", k.key, shown.c_str(),
                 wanted.c_str());
        }
    }
    const std::string os = TextOf(GetDlgItem(box, IDC_ABOUT_OS));
    const std::string processor = TextOf(GetDlgItem(box, IDC_ABOUT_CPU));
    std::printf("%s\n%s\n", os.c_str(), processor.c_str());
    if (os != ExpectedOsText()) {
        Fail("the system reads \"%s\", expected \"%s\"", os.c_str(), ExpectedOsText().c_str());
    }
    const std::string wantedProcessor = ExpectedProcessorText();
    if (processor == "N/A" || processor.empty() ||
        (!wantedProcessor.empty() && processor != wantedProcessor)) {
        Fail("the processor reads \"%s\", expected \"%s\"", processor.c_str(), wantedProcessor.c_str());
    }
    return failures ? 1 : 0;
}

// Counts the pixels of the link's text on the screen in the two link colours.
bool LinkPixels(HWND link, int& blue, int& purple)
{
    RECT r;
    GetWindowRect(link, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool read = false;
    blue = purple = 0;
    if (bitmap != nullptr) {
        const HGDIOBJ old = SelectObject(memory, bitmap);
        read = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != FALSE;
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; read && i < width * height; ++i) {
            const std::uint32_t rgb = pixels[i] & 0xFFFFFF;  // 0xRRGGBB
            blue += rgb == 0x0000FF;
            purple += rgb == 0x800080;
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return read;
}

// The mail link shows in the colour named, and in no other link colour.
int CheckLinkColour(const std::string& colour)
{
    const HWND box = FindAboutBox();
    const HWND link = box ? GetDlgItem(box, IDC_ABOUT_LINK) : nullptr;
    if (link == nullptr) {
        Fail("no About box");
        return 1;
    }
    const bool purpleWanted = colour == "purple";
    int blue = 0;
    int purple = 0;
    if (!WaitFor([&] {
            return LinkPixels(link, blue, purple) &&
                   (purpleWanted ? purple > 0 && blue == 0 : blue > 0 && purple == 0);
        }, 5000)) {
        Fail("the link shows %d blue and %d purple pixels, expected %s", blue, purple, colour.c_str());
    }
    return failures ? 1 : 0;
}

// Clicks the mail link.
int ClickAboutLink()
{
    const HWND box = FindAboutBox();
    const HWND link = box ? GetDlgItem(box, IDC_ABOUT_LINK) : nullptr;
    if (link == nullptr) {
        Fail("no About box");
        return 1;
    }
    PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    return 0;
}

// Closes the About box with OK, Escape or its close box.
int CloseAbout(const std::string& how)
{
    const HWND box = FindAboutBox();
    if (box == nullptr) {
        Fail("no About box");
        return 1;
    }
    if (how == "ok") {
        PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    } else if (how == "escape") {
        PressKeys(box, {VK_ESCAPE});
    } else {
        PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    if (!WaitFor([&] { return !IsWindow(box); })) {
        Fail("the About box stayed after %s", how.c_str());
        return 1;
    }
    return 0;
}

// Sends a command as the system menu does.
int SystemMenuCommand(int id)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    PostMessageA(dialog, WM_SYSCOMMAND, id, 0);
    return 0;
}

// The width of text in a report list's own font, measured by the list.
int ListStringWidth(HWND list, const std::string& text)
{
    RemoteBuffer memory(list, text.size() + 1);
    if (!memory.Write(0, text.c_str(), text.size() + 1)) {
        return -1;
    }
    return int(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, memory.Address()));
}

// Every column of the details list shows its whole header and its whole
// cells: each is at least as wide as the list itself asks for its cells
// (its own autosize, with images and margins) and as its header's text and
// the header's margins. Prints "header width cells headerText" per column.
// Leaves the columns resized; close the list after.
int CheckDetailsColumns(const std::string& caption)
{
    const HWND dialog = FindDetails(caption);
    const HWND list = dialog ? GetDlgItem(dialog, IDC_DETAILS_LIST) : nullptr;
    if (list == nullptr) {
        Fail("no route details \"%s\"", caption.c_str());
        return 1;
    }
    const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    const int columns = header ? int(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    if (columns != 9) {
        Fail("the details list has %d columns", columns);
        return 1;
    }
    // The header draws its text inside three edges on either side.
    const int headerMargin = 6 * GetSystemMetrics(SM_CXEDGE);
    std::vector<int> widths;
    for (int c = 0; c < columns; ++c) {
        widths.push_back(int(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0)));
    }
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        const std::string text = ListHeader(list, c);
        const int headerNeeds = ListStringWidth(list, text) + headerMargin;
        SendMessageA(list, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
        const int cellsNeed = int(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
        std::printf("%s %d %d %d\n", text.c_str(), widths[c], cellsNeed, headerNeeds);
        if (widths[c] < cellsNeed) {
            Fail("column \"%s\" is %d wide, its cells need %d", text.c_str(), widths[c], cellsNeed);
        }
        if (widths[c] < headerNeeds) {
            Fail("column \"%s\" is %d wide, its header needs %d", text.c_str(), widths[c], headerNeeds);
        }
        total += widths[c];
    }
    RECT inside;
    GetClientRect(list, &inside);
    std::printf("columns %d, list %ld\n", total, inside.right - inside.left);
    const HDC screen = GetDC(nullptr);
    std::printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return failures ? 1 : 0;
}

// The window that has the keyboard focus in the main window's thread.
HWND FocusOfMain(HWND dialog)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) ? info.hwndFocus
                                                                               : nullptr;
}

// Tab, round the main window once (at most 60 presses), after the focus was
// put on the Save button: every stop is a visible control of the window.
// "normal": no stop on the Expand, Collapse or route tree, which the normal
// view hides; "extended": the route tree is among the stops.
int TabCycle(const std::string& view)
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    const HWND start = GetDlgItem(dialog, IDC_SAVE);
    PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(start), TRUE);
    if (!WaitFor([&] { return FocusOfMain(dialog) == start; }, 5000)) {
        Fail("the focus did not go to the Save button");
        return 1;
    }
    std::vector<int> stops;
    HWND focus = start;
    for (int i = 0; i < 60; ++i) {
        const HWND before = focus;
        PressKeys(dialog, {VK_TAB});
        if (!WaitFor([&] { return (focus = FocusOfMain(dialog)) != before; }, 3000)) {
            Fail("Tab left the focus on control %d", GetDlgCtrlID(before));
            break;
        }
        if (focus == nullptr) {
            Fail("Tab %d: no control has the focus", i + 1);
            break;
        }
        if (focus == start) {
            break;
        }
        const int id = GetDlgCtrlID(focus);
        stops.push_back(id);
        if (!IsWindowVisible(focus) || GetAncestor(focus, GA_ROOT) != dialog) {
            Fail("Tab %d landed on control %d, which is not shown", i + 1, id);
        }
    }
    std::string list;
    for (const int id : stops) {
        list += std::to_string(id) + " ";
    }
    std::printf("%s\n", list.c_str());
    const auto visited = [&](int id) { return std::find(stops.begin(), stops.end(), id) != stops.end(); };
    if (view == "normal") {
        for (const int id : {IDC_EXPAND, IDC_COLLAPSE, IDC_ROUTE_TREE}) {
            if (visited(id)) {
                Fail("Tab stopped on the hidden control %d", id);
            }
        }
    } else if (!visited(IDC_ROUTE_TREE)) {
        Fail("Tab never reached the route tree in the extended view");
    }
    return failures ? 1 : 0;
}

std::string ClipboardText()
{
    std::string text;
    if (!WaitFor([] { return OpenClipboard(nullptr) != FALSE; }, 5000)) {
        return "<clipboard busy>";
    }
    if (const HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* chars = static_cast<const char*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Ctrl+A, X, V and Z in the path field id do their editing there, and the
// view stays as it is; once Tab has moved the focus on, Ctrl+X extends the
// view again. The field is clicked with the mouse, as a user would.
int EditKeys(int id)
{
    const HWND dialog = FindMain();
    const HWND field = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (field == nullptr) {
        Fail("no field %d", id);
        return 1;
    }
    const std::string path = "C:\\Plans\\cut-me.txt";
    SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    SetForegroundWindow(dialog);
    RECT r;
    GetWindowRect(field, &r);
    MouseTo((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    MouseTo((r.left + r.right) / 2, (r.top + r.bottom) / 2, MOUSEEVENTF_LEFTDOWN);
    MouseTo((r.left + r.right) / 2, (r.top + r.bottom) / 2, MOUSEEVENTF_LEFTUP);
    if (!WaitFor([&] { return FocusOfMain(dialog) == field; }, 5000)) {
        Fail("a click did not put the focus in field %d", id);
        return 1;
    }
    const HWND extend = GetDlgItem(dialog, IDC_EXTEND);
    const std::string normal = "Extend -&>";
    const auto step = [&](WORD key, const std::string& fieldText, const char* what) {
        PressKeys(dialog, {VK_CONTROL, key});
        if (!WaitFor([&] { return TextOf(field) == fieldText; }, 5000)) {
            Fail("after %s the field reads \"%s\", expected \"%s\"", what, TextOf(field).c_str(),
                 fieldText.c_str());
        }
        if (TextOf(extend) != normal) {
            Fail("%s in the field switched the view (Extend reads \"%s\")", what,
                 TextOf(extend).c_str());
        }
    };
    step('A', path, "Ctrl+A");
    step('X', "", "Ctrl+A, Ctrl+X");
    step('Z', path, "Ctrl+Z");
    step('A', path, "Ctrl+A again");
    step('X', "", "Ctrl+X again");
    if (!WaitFor([&] { return ClipboardText() == path; }, 5000)) {
        Fail("Ctrl+X put \"%s\" on the clipboard", ClipboardText().c_str());
    }
    step('V', path, "Ctrl+V");
    // Copy leaves the field as it is and puts its selection on the clipboard.
    SendMessageA(field, EM_SETSEL, 0, 8);
    step('C', path, "Ctrl+C");
    if (!WaitFor([] { return ClipboardText() == "C:\\Plans"; }, 5000)) {
        Fail("Ctrl+C put \"%s\" on the clipboard", ClipboardText().c_str());
    }
    // Elsewhere Ctrl+X is the program's own again.
    PressKeys(dialog, {VK_TAB});
    if (!WaitFor([&] { return FocusOfMain(dialog) != field; }, 5000)) {
        Fail("Tab left the focus in the field");
    }
    PressKeys(dialog, {VK_CONTROL, 'X'});
    if (!WaitFor([&] { return TextOf(extend) == "&<- Normal"; }, 5000)) {
        Fail("Ctrl+X outside the field did not extend the view (Extend reads \"%s\")",
             TextOf(extend).c_str());
    }
    return failures ? 1 : 0;
}

// The main window shows no route: no leg tab, no tree item, no route text,
// and Details disabled.
int CheckRouteEmpty()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    const LRESULT tabs = SendDlgItemMessageA(dialog, IDC_LEG_TABS, TCM_GETITEMCOUNT, 0, 0);
    const LRESULT items = SendDlgItemMessageA(dialog, IDC_ROUTE_TREE, TVM_GETCOUNT, 0, 0);
    if (tabs != 0 || items != 0) {
        Fail("the window shows %d leg tabs and %d tree items", int(tabs), int(items));
    }
    if (!TextOf(GetDlgItem(dialog, IDC_ROUTE_TEXT)).empty()) {
        Fail("the route text reads \"%s\"", TextOf(GetDlgItem(dialog, IDC_ROUTE_TEXT)).c_str());
    }
    if (IsWindowEnabled(GetDlgItem(dialog, IDC_DETAILS))) {
        Fail("Details is enabled");
    }
    return failures ? 1 : 0;
}

// The program's message box fits the screen and says each of the texts.
int CheckBoxFits(const std::vector<std::string>& expected)
{
    // Found by its text too: the batch's progress window bears the name.
    const HWND box = FindMessageBox();
    if (box == nullptr) {
        Fail("no message box");
        return 1;
    }
    const std::string text = TextOf(GetDlgItem(box, 0xFFFF));
    std::printf("%s\n", text.c_str());
    for (const std::string& e : expected) {
        if (text.find(e) == std::string::npos) {
            Fail("the message does not say \"%s\"", e.c_str());
        }
    }
    RECT r;
    GetWindowRect(box, &r);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    std::printf("box %ld,%ld-%ld,%ld on %dx%d\n", r.left, r.top, r.right, r.bottom, width, height);
    if (r.left < 0 || r.top < 0 || r.right > width || r.bottom > height) {
        Fail("the box (%ld,%ld)-(%ld,%ld) does not fit the %dx%d screen", r.left, r.top, r.right,
             r.bottom, width, height);
    }
    return failures ? 1 : 0;
}

// ------------------------------------------- a new user's first steps

// The settings sheet is open and modal: its main window takes no input,
// and keeps taking none for a while (a picker that closed may have given
// the main window back its input a moment later).
int CheckSheetModal()
{
    const HWND sheet = FindSheet();
    const HWND dialog = FindMain();
    if (sheet == nullptr || dialog == nullptr) {
        Fail("no settings sheet over the main window");
        return 1;
    }
    Settle();
    for (int i = 0; i < 30; ++i) {
        if (IsWindowEnabled(dialog)) {
            Fail("the main window takes input while the settings sheet is open");
            return 1;
        }
        if (!IsWindowEnabled(sheet)) {
            Fail("the settings sheet takes no input");
            return 1;
        }
        Sleep(10);
    }
    return 0;
}

// The picker that a page opened (a folder picker, or the file dialog
// captioned title) belongs to the settings sheet; it is cancelled.
int CancelPicker(const std::string& title)
{
    const HWND picker = title.empty() ? FindFolderPicker() : FindDialog(title);
    if (picker == nullptr) {
        Fail("no %s", title.empty() ? "folder picker" : title.c_str());
        return 1;
    }
    const HWND owner = GetWindow(picker, GW_OWNER);
    if (owner != FindSheet()) {
        Fail("the picker belongs to \"%s\", not to the settings sheet", CaptionOf(owner).c_str());
    }
    PostMessageA(picker, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(picker, IDCANCEL)));
    if (!WaitFor([&] { return !IsWindow(picker); })) {
        Fail("the picker stayed open");
        return 1;
    }
    return failures ? 1 : 0;
}

// Types path into the file dialog captioned title and presses Open, as a
// user does, without waiting for the dialog to go.
int TypePath(const std::string& title, const std::string& path)
{
    const HWND dialog = FindDialog(title);
    if (dialog == nullptr) {
        Fail("no file dialog \"%s\"", title.c_str());
        return 1;
    }
    constexpr int kFileName = 0x47C;
    SetDlgItemTextA(dialog, kFileName, path.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    return 0;
}

// Clicks the leg tab index when the switch asks a question: the click does
// not wait for the answer.
int ClickTabAsking(int index)
{
    const HWND dialog = FindMain();
    const HWND tabs = dialog ? GetDlgItem(dialog, IDC_LEG_TABS) : nullptr;
    if (tabs == nullptr) {
        Fail("no leg tabs");
        return 1;
    }
    RECT area;
    GetClientRect(tabs, &area);
    const LPARAM middle = (area.bottom - area.top) / 2;
    for (int x = 2; x < area.right; x += 4) {
        if (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == index) {
            return 0;
        }
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, middle), SMTO_NORMAL,
                            1000, &ignored);
        SendMessageTimeoutA(tabs, WM_LBUTTONUP, 0, MAKELPARAM(x, middle), SMTO_NORMAL, 1000,
                            &ignored);
    }
    if (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != index) {
        Fail("tab %d selected, expected %d", int(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)), index);
    }
    return failures ? 1 : 0;
}

// Cancels the file dialog captioned title.
int CancelFileDialog(const std::string& title)
{
    const HWND dialog = FindDialog(title);
    if (dialog == nullptr) {
        Fail("no file dialog \"%s\"", title.c_str());
        return 1;
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    if (!WaitFor([&] { return !IsWindow(dialog); })) {
        Fail("the file dialog \"%s\" stayed open", title.c_str());
        return 1;
    }
    return 0;
}

// The main window takes input, and no dialog of the program is left over it.
int CheckMainEnabled()
{
    const HWND dialog = FindMain();
    if (dialog == nullptr) {
        Fail("no main window");
        return 1;
    }
    Settle();
    if (!WaitFor([&] { return IsWindowEnabled(dialog) != FALSE; }, 5000)) {
        Fail("the main window is left disabled");
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    for (HWND w = FindWindowA("#32770", nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w)) {
            Fail("the dialog \"%s\" is still open", CaptionOf(w).c_str());
        }
    }
    return failures ? 1 : 0;
}

// While a batch runs, the program's main window answers a message within
// limitMs every time, until the progress window is gone; the progress
// window is captioned with the program's name. Prints the longest answer.
int CheckResponsive(int limitMs)
{
    HWND progress = nullptr;
    if (!WaitFor([&] { return (progress = FindProgressWindow()) != nullptr; }, 60000)) {
        Fail("no progress window");
        return 1;
    }
    // Found while it is being made, it may not have its caption yet.
    if (!WaitFor([&] { return CaptionOf(progress) == "Routewright" || !IsWindow(progress); }, 2000) ||
        CaptionOf(progress) != "Routewright") {
        Fail("the progress window is captioned \"%s\"", CaptionOf(progress).c_str());
    }
    const HWND dialog = FindWindowA(kFrameClass, nullptr);
    DWORD longest = 0;
    int asked = 0;
    while (IsWindow(progress) && !MessageBoxShows()) {
        const DWORD start = GetTickCount();
        DWORD_PTR answer = 0;
        const bool answered = SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL,
                                                  static_cast<UINT>(limitMs) * 4, &answer) != 0;
        const DWORD took = GetTickCount() - start;
        if (!IsWindow(progress)) {
            break;
        }
        ++asked;
        longest = std::max(longest, took);
        if (!answered || took > static_cast<DWORD>(limitMs)) {
            Fail("the main window took %lu ms to answer during the batch (limit %d ms)",
                 static_cast<unsigned long>(took), limitMs);
            return 1;
        }
        Sleep(20);
    }
    if (asked < 5) {
        Fail("the batch ended before the window was asked five times (%d)", asked);
    }
    std::printf("longest answer %lu ms of %d\n", static_cast<unsigned long>(longest), asked);
    return failures ? 1 : 0;
}

// Waits up to seconds for a message box of the program (a batch's closing
// message, say), without answering it.
int WaitMessage(int seconds)
{
    if (!WaitFor([] { return MessageBoxShows(); }, static_cast<DWORD>(seconds) * 1000)) {
        Fail("no message box in %d seconds", seconds);
        return 1;
    }
    return 0;
}

// One command with its arguments (argv[1] onwards).
int RunCommand(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check-main") return CheckMain();
    if (command == "check-extend" && argc > 2) return CheckExtend(argv[2]);
    if (command == "check-strings" && argc > 2) return CheckStrings(argv[2]);
    if (command == "minimize") return Minimize();
    if (command == "check-restored") return CheckRestored();
    if (command == "ctrl" && argc > 2) return PressCommand(argv[2]);
    if (command == "check-reset") return CheckReset();
    if (command == "check-caption" && argc > 2) return CheckCaption(argv[2]);
    if (command == "check-field" && argc > 3) return CheckField(std::atoi(argv[2]), argv[3]);
    if (command == "check-checked" && argc > 3) return CheckChecked(Numbers(argv[2]), Numbers(argv[3]));
    if (command == "click" && argc > 2) return Click(std::atoi(argv[2]));
    if (command == "wait-class" && argc > 2) return WaitClass(argv[2]);
    if (command == "close" && argc > 2) return Close(argv[2]);
    if (command == "wait-window") return FindMain() ? 0 : 1;
    if (command == "wait-gone") return WaitGone();
    if (command == "file-dialog" && argc > 3) return FileDialog(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 0);
    if (command == "answer" && argc > 2) return Answer(argv[2], argc > 3 ? argv[3] : "");
    if (command == "wait-tabs" && argc > 2) return WaitTabs(std::atoi(argv[2]));
    if (command == "check-list" && argc > 4) return CheckList(std::atoi(argv[2]), argv[3], argv[4]);
    if (command == "select-list" && argc > 3) return SelectListEntry(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "tab" && argc > 2) return ClickTab(std::atoi(argv[2]));
    if (command == "check-open") return CheckOpen();
    if (command == "settle") return Settle();
    if (command == "watch-batch") return WatchBatch();
    if (command == "cancel-next-print") return CancelNextPrint();
    if (command == "print-dialog" && argc > 3) return PrintDialog(std::atoi(argv[2]), argv[3]);
    if (command == "read-details" && argc > 2) return ReadDetails(argv[2]);
    if (command == "close-dialog" && argc > 3) return CloseDialog(argv[2], std::atoi(argv[3]));
    if (command == "menu" && argc > 2) return MenuCommand(std::atoi(argv[2]));
    if (command == "check-page" && argc > 3) return CheckPage(argv[2], argv[3]);
    if (command == "page-click" && argc > 2) return PageClick(std::atoi(argv[2]));
    if (command == "check-page-control" && argc > 3) return CheckPageControl(std::atoi(argv[2]), argv[3]);
    if (command == "sheet-button" && argc > 2) return SheetButton(argv[2]);
    if (command == "check-apply" && argc > 2) return CheckApply(argv[2]);
    if (command == "pick-folder" && argc > 2) return PickFolder(argv[2]);
    if (command == "check-menu-bar" && argc > 2) return CheckMenuBar(argv[2]);
    if (command == "check-no-message") return CheckNoMessage();
    if (command == "drop" && argc > 2) return DropFiles(std::vector<std::string>(argv + 2, argv + argc));
    if (command == "check-bars" && argc > 4) return CheckBars(argv[2], argv[3], argv[4]);
    if (command == "check-toolbar") return CheckToolbar();
    if (command == "check-toolbar-route" && argc > 2) return CheckToolbarRouteButtons(argv[2]);
    if (command == "toggle-bar" && argc > 2) return ToggleBar(argv[2]);
    if (command == "check-status" && argc > 2) return CheckStatus(argv[2]);
    if (command == "keys" && argc > 2) return Keys(std::vector<std::string>(argv + 2, argv + argc));
    if (command == "hover" && argc > 4) return Hover(argv[2], std::atoi(argv[3]), argv[4]);
    if (command == "click-toolbar" && argc > 2) return ClickToolbar(std::atoi(argv[2]));
    if (command == "right-click-surface") return RightClickSurface();
    if (command == "mouse-away") return MouseAway();
    if (command == "keep-layout") return KeepLayout(false);
    if (command == "check-layout") return KeepLayout(true);
    if (command == "sysmenu" && argc > 2) return SystemMenuCommand(std::atoi(argv[2]));
    if (command == "check-about" && argc > 2) return CheckAbout(argv[2]);
    if (command == "check-link" && argc > 2) return CheckLinkColour(argv[2]);
    if (command == "click-link") return ClickAboutLink();
    if (command == "close-about" && argc > 2) return CloseAbout(argv[2]);
    if (command == "check-sheet-modal") return CheckSheetModal();
    if (command == "cancel-picker") return CancelPicker(argc > 2 ? argv[2] : "");
    if (command == "type-path" && argc > 3) return TypePath(argv[2], argv[3]);
    if (command == "check-main-enabled") return CheckMainEnabled();
    if (command == "cancel-file-dialog" && argc > 2) return CancelFileDialog(argv[2]);
    if (command == "tab-asking" && argc > 2) return ClickTabAsking(std::atoi(argv[2]));
    if (command == "check-responsive" && argc > 2) return CheckResponsive(std::atoi(argv[2]));
    if (command == "wait-message" && argc > 2) return WaitMessage(std::atoi(argv[2]));
    if (command == "check-details-columns" && argc > 2) return CheckDetailsColumns(argv[2]);
    if (command == "tab-cycle" && argc > 2) return TabCycle(argv[2]);
    if (command == "check-route-empty") return CheckRouteEmpty();
    if (command == "edit-keys" && argc > 2) return EditKeys(std::atoi(argv[2]));
    if (command == "check-box-fits" && argc > 2) return CheckBoxFits(std::vector<std::string>(argv + 2, argv + argc));
    std::fprintf(stderr,
                 "usage: rwdriver check-main | check-extend extended|normal | check-strings EXE | minimize |\n"
                 "                check-restored | check-reset | ctrl KEY | close cancel-button|close-box |\n"
                 "                check-caption TEXT | check-field ID TEXT | check-checked IDS CHECKED |\n"
                 "                click ID | wait-class CLASS | wait-window | wait-gone |\n"
                 "                file-dialog TITLE PATH [TYPE] | answer ok|yes|no|cancel [TEXT] |\n"
                 "                wait-tabs N | check-list ID ENTRIES SELECTED | select-list ID INDEX |\n"
                 "                tab INDEX | check-open | settle | watch-batch | drop PATH... |\n"
                 "                menu ID | check-page options|exports|more pictures|plain | page-click ID |\n"
                 "                check-page-control ID TEXT|checked|unchecked |\n"
                 "                sheet-button ok|cancel|apply|help | check-apply enabled|disabled |\n"
                 "                pick-folder PATH | check-menu-bar shown|hidden | check-no-message |\n"
                 "                read-details CAPTION | close-dialog CAPTION BUTTON-ID |\n"
                 "                print-dialog COPIES collate|nocollate | cancel-next-print |\n"
                 "                check-bars MENU STATUS TOOLBAR (each shown|hidden|none) |\n"
                 "                check-toolbar | check-toolbar-route enabled|disabled |\n"
                 "                toggle-bar toolbar|status|menu | check-status TEXT | keys KEY... |\n"
                 "                hover control|toolbar ID TOOLTIP | click-toolbar COMMAND |\n"
                 "                right-click-surface | mouse-away | keep-layout | check-layout |\n"
                 "                sysmenu ID | check-about EXE | check-link blue|purple | click-link |\n"
                 "                close-about ok|escape|close-box | check-details-columns CAPTION |\n"
                 "                tab-cycle normal|extended | edit-keys FIELD-ID | check-box-fits TEXT... |\n"
                 "                check-route-empty | check-sheet-modal |\n"
                 "                cancel-picker [FILE-DIALOG-TITLE] | type-path TITLE PATH |\n"
                 "                check-main-enabled | check-responsive MS | wait-message SECONDS |\n"
                 "                cancel-file-dialog TITLE | tab-asking INDEX\n"
                 "Commands joined by a \"+\" argument run one after the other in one run, with\n"
                 "no time lost to starting the driver again in between.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int first = 1;
    for (int i = 1; i <= argc; ++i) {
        if (i == argc || std::strcmp(argv[i], "+") == 0) {
            // The command sees its own words as argv[1] onwards.
            char** words = argv + first - 1;
            const int code = RunCommand(i - first + 1, words);
            if (code != 0) {
                return code;
            }
            first = i + 1;
        }
    }
    return 0;
}
