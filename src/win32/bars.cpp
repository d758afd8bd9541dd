// The main dialog's bars and tooltips. The arithmetic is the portable code's;
// this file moves the windows.
#include "win32/bars.h"

#include <commctrl.h>

#include "resources/resource.h"
#include "shell/bars.h"
#include "shell/dpi_rules.h"
#include "win32/dpi.h"

namespace rw {
namespace {

Rect ToRect(const RECT& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

// The window's outer rectangle in screen coordinates.
Rect OuterRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return ToRect(r);
}

// For a child, r is in the parent's client coordinates; for the dialog itself, in screen
// coordinates.
void MoveTo(HWND window, const Rect& r)
{
    MoveWindow(window, r.left, r.top, r.Width(), r.Height(), TRUE);
}

void CheckItem(HMENU menu, int item, bool checked)
{
    // With no menu loaded, the check marks are skipped.
    if (menu != nullptr) {
        CheckMenuItem(menu, item, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

void EnableToolbarRouteButtons(Win32Shell& shell)
{
    // Details and Print are enabled together, and only once RouteBuilt says a route exists.
    const BOOL built = shell.state.route.RouteBuilt ? TRUE : FALSE;
    for (const int command : {IDC_DETAILS, IDM_PRINT}) {
        SendMessageA(shell.toolbarWindow, TB_ENABLEBUTTON, command, MAKELPARAM(built, 0));
    }
}

// The tooltip sees the mouse over the controls, also where a control would
// keep the messages to itself.
LRESULT CALLBACK RelayMouseToTooltip(int code, WPARAM wParam, LPARAM lParam)
{
    // This is a WH_GETMESSAGE hook on the current thread, so it sees each message the thread takes
    // from its queue.
    Win32Shell& shell = TheShell();
    if (code == HC_ACTION) {
        const MSG* message = reinterpret_cast<const MSG*>(lParam);
        switch (message->message) {
            case WM_MOUSEMOVE:
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
                if (shell.tooltipWindow != nullptr && shell.mainDialog != nullptr &&
                    IsChild(shell.mainDialog, message->hwnd)) {
                    // TTM_RELAYEVENT takes a pointer to a modifiable MSG, so a copy is passed
                    // rather than the hook's own message.
                    MSG copy = *message;
                    SendMessageA(shell.tooltipWindow, TTM_RELAYEVENT, 0,
                                 reinterpret_cast<LPARAM>(&copy));
                }
                break;
            default: break;
        }
    }
    // Every message, relayed or not, goes on to the next hook.
    return CallNextHookEx(shell.messageHook, code, wParam, lParam);
}

// What AddTool needs for each enumerated control: the dialog that owns the tools, and the tooltip
// they are added to.
struct ToolWalk {
    HWND dialog;
    HWND tooltip;
};

BOOL CALLBACK AddTool(HWND child, LPARAM walkParam)
{
    const auto* walk = reinterpret_cast<const ToolWalk*>(walkParam);
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    // GetsTooltip decides by window class alone which controls get a tool.
    if (GetsTooltip(className)) {
        TOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        // With TTF_IDISHWND, uId is the control's handle and the tool covers the whole control.
        // TTF_SUBCLASS lets the tooltip watch the control's own mouse messages.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = walk->dialog;
        tool.uId = reinterpret_cast<UINT_PTR>(child);
        // The callback text makes the tooltip send TTN_GETDISPINFO each time it shows, and
        // AnswerTooltipRequest answers it.
        tool.lpszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(walk->tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // TRUE continues the walk over every child window.
    return TRUE;
}

// The tooltip loads the text itself from the entry named by number.
template <typename Request>
void FillTooltipRequest(Win32Shell& shell, Request& request)
{
    // With TTF_IDISHWND, idFrom is a control's handle and its dialog ID is looked up. Otherwise
    // idFrom is passed on as it is, with controlId 0.
    const bool byWindow = (request.uFlags & TTF_IDISHWND) != 0;
    const int controlId = byWindow ? GetDlgCtrlID(reinterpret_cast<HWND>(request.hdr.idFrom)) : 0;
    const int textId = TooltipTextId(byWindow, request.hdr.idFrom, controlId);
    request.hinst = shell.appInstance;
    // A number in lpszText, together with hinst, names a string resource of that module. A
    // template, so the same code fills both the ANSI and the wide request.
    request.lpszText = reinterpret_cast<decltype(request.lpszText)>(static_cast<ULONG_PTR>(textId));
}

}  // namespace

bool BarShown(HWND bar)
{
    // The bar's own flag: during the dialog's initialisation the dialog is
    // not visible yet, and with it no child.
    return bar != nullptr && (GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
}

void CreateBars(Win32Shell& shell, HWND dialog)
{
    const AppSettings& settings = shell.state.settings;
    // Tooltips come first, so their walk of the dialog's children runs before the status bar and
    // the toolbar exist.
    if (settings.Startup.Tooltips) {
        (void)CreateTooltips(shell, dialog);
    }
    if (settings.Startup.Statusbar) {
        (void)CreateStatusBar(shell, dialog, IDC_STATUS_BAR, shell.appInstance);
    }
    if (settings.Startup.Toolbar) {
        (void)CreateToolbar(shell, dialog);
    }
}

bool CreateTooltips(Win32Shell& shell, HWND dialog)
{
    // Owned by the dialog; TTS_ALWAYSTIP shows tips even while the dialog is inactive.
    shell.tooltipWindow =
        CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, shell.appInstance, nullptr);
    if (shell.tooltipWindow == nullptr) {
        return false;
    }
    ToolWalk walk{dialog, shell.tooltipWindow};
    EnumChildWindows(dialog, AddTool, reinterpret_cast<LPARAM>(&walk));
    shell.messageHook =
        SetWindowsHookExA(WH_GETMESSAGE, RelayMouseToTooltip, nullptr, GetCurrentThreadId());
    // The tooltip stays when the hook fails; false then reports only the missing hook.
    return shell.messageHook != nullptr;
}

bool CreateStatusBar(Win32Shell& shell, HWND dialog, int id, HINSTANCE instance)
{
    // Created without WS_VISIBLE and shown below, once its parts are set.
    shell.statusBar =
        CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD, 0, 0, 0, 0, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (shell.statusBar == nullptr) {
        return false;
    }
    RECT client = {};
    GetClientRect(dialog, &client);
    int rightEdges[1] = {client.right};  // one part, the client's width
    SendMessageA(shell.statusBar, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(rightEdges));
    ShowWindow(shell.statusBar, SW_SHOW);
    CheckItem(shell.mainMenu, IDM_STATUS_BAR, true);
    // The dialog's height follows the Statusbar setting, not this creation. So the setting must
    // already be 1: CreateBars calls this only when it is, and ToggleStatusBar sets it first.
    RelayoutForBar(shell, dialog, true, IDC_STATUS_BAR);
    return true;
}

bool CreateToolbar(Win32Shell& shell, HWND dialog)
{
    TBBUTTON buttons[kToolbarEntryCount] = {};
    for (int i = 0; i < kToolbarEntryCount; ++i) {
        const ToolbarEntry& entry = kToolbarEntries[i];
        buttons[i].iBitmap = entry.image;
        buttons[i].idCommand = entry.command;
        buttons[i].fsState = TBSTATE_ENABLED;
        // An entry with command 0 becomes a separator.
        buttons[i].fsStyle = entry.command == 0 ? TBSTYLE_SEP : TBSTYLE_BUTTON;
    }
    // The pictures drawn for the dialog's DPI; the buttons grow around them.
    const int step = ImageStepForDpi(shell.dpi);
    // For example, a 16-pixel design at 144 DPI gets step 1 and 16 * 3 / 2 = 24 pixels; at 96 DPI
    // it gets step 0 and stays 16. resources[step] picks the strip drawn for that step.
    const int size = ImageSizeAtStep(kToolbarStrip.designSize, step);
    shell.toolbarWindow = CreateToolbarEx(
        dialog, WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS | CCS_ADJUSTABLE, IDC_TOOLBAR,
        kToolbarImageCount, shell.appInstance, kToolbarStrip.resources[step], buttons,
        kToolbarEntryCount, size, size, size, size, sizeof(TBBUTTON));
    // On failure only the menu check is cleared; the Toolbar setting stays as the caller set it.
    if (shell.toolbarWindow == nullptr) {
        CheckItem(shell.mainMenu, IDM_TOOLBAR, false);
        return false;
    }
    ShowWindow(shell.toolbarWindow, SW_SHOW);
    CheckItem(shell.mainMenu, IDM_TOOLBAR, true);
    // Buttons start enabled; Details and Print then follow whether a route is built.
    EnableToolbarRouteButtons(shell);
    RelayoutForBar(shell, dialog, true, IDC_TOOLBAR);
    return true;
}

void RemakeToolbar(Win32Shell& shell, HWND dialog)
{
    if (shell.toolbarWindow == nullptr) {
        return;  // made at the new DPI when it is first shown
    }
    // A reference into the settings, so RelayoutForBar and CreateToolbar read the temporary values
    // set here.
    int& flag = shell.state.settings.Startup.Toolbar;
    const bool shown = BarShown(shell.toolbarWindow);
    // Taken away as if hidden (the controls move up by its old height), then
    // made again and shown (they move down by its new height).
    if (shown) {
        flag = 0;
        ShowWindow(shell.toolbarWindow, SW_HIDE);
        RelayoutForBar(shell, dialog, true, IDC_TOOLBAR);
    }
    // The old toolbar is destroyed even when hidden. A hidden one is not made again here, so the
    // next ToggleToolbar creates it at the current DPI.
    DestroyWindow(shell.toolbarWindow);
    shell.toolbarWindow = nullptr;
    if (shown) {
        flag = 1;
        (void)CreateToolbar(shell, dialog);
    }
}

void ApplyMenuOption(Win32Shell& shell, HWND dialog)
{
    const bool show = shell.state.settings.Startup.Menuoption != 0;
    CheckItem(shell.mainMenu, IDM_MENU_BAR, show);
    // Only a change of the menu bar changes the height, so a second call
    // with the same setting leaves the dialog as it is.
    if ((GetMenu(dialog) != nullptr) == show) {
        return;
    }
    SetMenu(dialog, show ? shell.mainMenu : nullptr);
    // The outer rectangle grows or shrinks by one menu-bar height at the dialog's DPI, so the
    // client area, and the controls in it, keep their size.
    MoveTo(dialog, OuterAfterBar(OuterRect(dialog), MetricForDpi(SM_CYMENU, shell.dpi), show));
    if (BarShown(shell.statusBar)) {
        // WM_SIZE makes the status bar fit itself to the dialog's client area again.
        SendMessageA(shell.statusBar, WM_SIZE, 0, 0);
    }
}

void RelayoutForBar(Win32Shell& shell, HWND dialog, bool sizeBars, int barId)
{
    const auto& startup = shell.state.settings.Startup;
    // Each bar's own outer height sets how much the dialog changes, and the setting sets the
    // direction. So the setting must already hold the new state when this is called.
    if (barId == IDC_STATUS_BAR && shell.statusBar != nullptr) {
        const int height = OuterRect(shell.statusBar).Height();
        MoveTo(dialog, OuterAfterBar(OuterRect(dialog), height, startup.Statusbar != 0));
        if (sizeBars) {
            // A status bar or toolbar receiving WM_SIZE resizes and places itself along its
            // parent's edge; the arguments are not used.
            SendMessageA(shell.statusBar, WM_SIZE, 0, 0);
        }
    } else if (barId == IDC_TOOLBAR && shell.toolbarWindow != nullptr) {
        const bool shown = startup.Toolbar != 0;
        const int height = OuterRect(shell.toolbarWindow).Height();
        MoveTo(dialog, OuterAfterBar(OuterRect(dialog), height, shown));
        if (sizeBars) {
            SendMessageA(shell.toolbarWindow, WM_SIZE, 0, 0);
            if (shell.statusBar != nullptr) {
                SendMessageA(shell.statusBar, WM_SIZE, 0, 0);
            }
        }
        // Only the dialog's own children: theirs move with them.
        const int offset = ToolbarShift(height, shown);
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            ShiftChildWindow(dialog, child, offset);
        }
        // Once the children have moved, the status bar is sized again if the setting shows it.
        if (startup.Statusbar && shell.statusBar != nullptr) {
            SendMessageA(shell.statusBar, WM_SIZE, 0, 0);
        }
        // The whole dialog is repainted, so the areas the controls left are erased.
        InvalidateRect(dialog, nullptr, TRUE);
    }
}

void ShiftChildWindow(HWND dialog, HWND child, int offset)
{
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    // The choice is made by window class alone.
    if (!ShiftsWithToolbar(className)) {
        return;
    }
    RECT r = {};
    GetWindowRect(child, &r);
    // GetWindowRect gives screen coordinates. Mapping the RECT as its two corner points turns it
    // into the dialog's client coordinates, which MoveWindow expects for a child.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    MoveTo(child, ShiftedChild(ToRect(r), offset));
}

void ToggleStatusBar(Win32Shell& shell, HWND dialog)
{
    int& flag = shell.state.settings.Startup.Statusbar;
    // A status bar never created is created now. The setting is turned on first, because the
    // relayout reads it.
    if (shell.statusBar == nullptr) {
        flag = 1;
        (void)CreateStatusBar(shell, dialog, IDC_STATUS_BAR, shell.appInstance);
        return;
    }
    // Visibility is read from the bar itself; the setting, the menu check and the dialog height
    // then all follow its opposite.
    const bool wasVisible = BarShown(shell.statusBar);
    flag = wasVisible ? 0 : 1;
    ShowWindow(shell.statusBar, wasVisible ? SW_HIDE : SW_SHOW);
    CheckItem(shell.mainMenu, IDM_STATUS_BAR, !wasVisible);
    RelayoutForBar(shell, dialog, true, IDC_STATUS_BAR);
}

void ToggleToolbar(Win32Shell& shell, HWND dialog)
{
    int& flag = shell.state.settings.Startup.Toolbar;
    if (shell.toolbarWindow == nullptr) {
        flag = 1;
        (void)CreateToolbar(shell, dialog);
        return;
    }
    const bool wasVisible = BarShown(shell.toolbarWindow);
    flag = wasVisible ? 0 : 1;
    ShowWindow(shell.toolbarWindow, wasVisible ? SW_HIDE : SW_SHOW);
    CheckItem(shell.mainMenu, IDM_TOOLBAR, !wasVisible);
    // While hidden the buttons missed the Builds; they follow the route now.
    EnableToolbarRouteButtons(shell);
    RelayoutForBar(shell, dialog, true, IDC_TOOLBAR);
}

void ToggleMenuBar(Win32Shell& shell, HWND dialog)
{
    // Without a valid menu there is nothing to attach, and the setting stays unchanged.
    if (!IsMenu(shell.mainMenu)) {
        return;
    }
    int& flag = shell.state.settings.Startup.Menuoption;
    flag = flag ? 0 : 1;
    ApplyMenuOption(shell, dialog);
}

void ShowMenuHelpLine(Win32Shell& shell, WPARAM wParam)
{
    if (!BarShown(shell.statusBar)) {
        return;
    }
    // A submenu's title and the menus closing (flags 0xFFFF) carry MF_POPUP.
    const bool opensSubmenu = (HIWORD(wParam) & MF_POPUP) != 0;
    // For WM_MENUSELECT, the low word is the item's command ID, or its position when it opens a
    // submenu; MenuHelpLine is told which of the two it gets.
    shell.window.SetStatusText(MenuHelpLine(LOWORD(wParam), opensSubmenu));
}

bool AnswerTooltipRequest(Win32Shell& shell, NMHDR& header)
{
    // The tooltip may ask in ANSI or in wide form; both are answered from the same string
    // resource.
    if (header.code == TTN_GETDISPINFOA) {
        FillTooltipRequest(shell, reinterpret_cast<NMTTDISPINFOA&>(header));
        return true;
    }
    if (header.code == TTN_GETDISPINFOW) {
        FillTooltipRequest(shell, reinterpret_cast<NMTTDISPINFOW&>(header));
        return true;
    }
    return false;
}

}  // namespace rw
