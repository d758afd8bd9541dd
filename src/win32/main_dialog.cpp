// The main dialog's message handler: initialisation from the settings, the
// commands, and closing.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "airports/runways.h"
#include "resources/resource.h"
#include "settings/settings.h"
#include "shell/help.h"
#include "app/messages.h"
#include "shell/placement.h"
#include "shell/dpi_rules.h"
#include "export/naming.h"
#include "shell/commands.h"
#include "win32/about_box.h"
#include "win32/bars.h"
#include "win32/batch_window.h"
#include "win32/controls.h"
#include "win32/dialogs.h"
#include "win32/dpi.h"
#include "win32/fcf_file.h"
#include "win32/route_details_box.h"
#include "win32/settings_sheet.h"
#include "win32/shell.h"
#include "win32/startup.h"

namespace rw {
namespace {

// These are the group frames and labels drawn in the bold copy of the dialog font. OnDpiChanged
// hands the remade font to the same list, so a control added here follows in both places.
constexpr int kBoldControls[] = {IDC_SOURCE_GROUP,    IDC_DEST_GROUP,       IDC_DEPARTURE_GROUP,
                                 IDC_DESTINATION_GROUP, IDC_FLIGHT_TYPE_GROUP, IDC_ROUTE_TYPE_GROUP,
                                 IDC_TREE_LABEL,      IDC_CRUISE_LABEL};

struct MenuBitmap {
    int command;
    int bitmap;
};
// Position i in this table matches shell.menuBitmaps[i], where LoadEnhancedImages stores the
// picture and ReleaseEnhancedImages deletes it.
constexpr MenuBitmap kMenuBitmaps[10] = {
    {IDM_OPEN, IDB_MENU_OPEN},         {IDM_BUILD, IDB_MENU_BUILD},
    {IDM_SAVE_AS, IDB_MENU_SAVE_AS},   {IDM_SAVE, IDB_MENU_SAVE},
    {IDM_SETTINGS, IDB_MENU_SETTINGS}, {IDM_PRINT, IDB_MENU_PRINT},
    {IDM_ABOUT, IDB_MENU_ABOUT},       {IDM_WHATS_THIS, IDB_MENU_WHATS_THIS},
    {IDM_HELP_TOPICS, IDB_MENU_HELP_TOPICS}, {IDM_HELP_ON_HELP, IDB_MENU_HELP_ON_HELP},
};

// While a menu is open, the buttons' mnemonics still work.
struct MenuCharacter {
    char character;
    int command;
};
// These are compared with the low word of WM_MENUCHAR's wParam, so only these lower-case
// characters match.
constexpr MenuCharacter kMenuCharacters[] = {
    {'b', IDC_BUILD}, {'c', IDC_CANCEL}, {'d', IDC_DETAILS}, {'h', IDC_HELP_BUTTON}, {'s', IDC_SAVE},
};

HFONT DialogFont(HWND dialog)
{
    // The source group box's font is the one the dialog template gave the controls. The stock GUI
    // font, then the ANSI variable font, stand in when it has none. The bold font is copied from
    // this one, so the face and size carry over.
    if (const HFONT font = reinterpret_cast<HFONT>(
            SendDlgItemMessageA(dialog, IDC_SOURCE_GROUP, WM_GETFONT, 0, 0))) {
        return font;
    }
    if (const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT)) {
        return static_cast<HFONT>(font);
    }
    return static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

HANDLE LoadTransparentImage(HINSTANCE instance, int id, UINT type, int width, int height)
{
    return LoadImageA(instance, MAKEINTRESOURCEA(id), type, width, height, LR_LOADTRANSPARENT);
}

// The menu pictures and the Open and Save-as icons at the dialog's DPI.
void LoadEnhancedImages(Win32Shell& shell, HWND dialog)
{
    // The menu check-mark size at the shell's DPI, so that each picture fills the space a menu
    // leaves beside an item.
    const int checkWidth = MetricForDpi(SM_CXMENUCHECK, shell.dpi);
    const int checkHeight = MetricForDpi(SM_CYMENUCHECK, shell.dpi);
    for (std::size_t i = 0; i < std::size(kMenuBitmaps); ++i) {
        const HBITMAP bitmap = static_cast<HBITMAP>(LoadTransparentImage(
            shell.appInstance, kMenuBitmaps[i].bitmap, IMAGE_BITMAP, checkWidth, checkHeight));
        // Kept so that the bitmaps can be deleted later; the menu does not delete bitmaps given to
        // SetMenuItemBitmaps.
        shell.menuBitmaps[i] = bitmap;
        SetMenuItemBitmaps(shell.mainMenu, kMenuBitmaps[i].command, MF_BYCOMMAND, bitmap, bitmap);
    }
    const int iconWidth = MetricForDpi(SM_CXSMICON, shell.dpi);
    const int iconHeight = MetricForDpi(SM_CYSMICON, shell.dpi);
    shell.openIcon = static_cast<HICON>(
        LoadTransparentImage(shell.appInstance, IDI_OPEN, IMAGE_ICON, iconWidth, iconHeight));
    shell.saveAsIcon = static_cast<HICON>(
        LoadTransparentImage(shell.appInstance, IDI_SAVE_AS, IMAGE_ICON, iconWidth, iconHeight));
    // The buttons only show these icons; the shell keeps the handles and destroys them in
    // ReleaseEnhancedImages.
    SendDlgItemMessageA(dialog, IDC_OPEN, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(shell.openIcon));
    SendDlgItemMessageA(dialog, IDC_SAVE_AS, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(shell.saveAsIcon));
}

// The DPI the pictures of the tree and tabs are drawn for from now on.
void UseDpi(Win32Shell& shell, int dpi)
{
    shell.dpi = dpi;
    // The tree's picture step and the tabs' icon size are set together with shell.dpi, so the
    // three always agree.
    shell.routeTreeView.SetImageStep(ImageStepForDpi(dpi));
    shell.legTabs.SetIconSize(MetricForDpi(SM_CXSMICON, dpi));
}

void ReleaseEnhancedImages(Win32Shell& shell)
{
    // The loop takes references so that each slot is cleared. A second call, such as after a DPI
    // change and then at destroy, then skips what was already deleted.
    for (HBITMAP& bitmap : shell.menuBitmaps) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
            bitmap = nullptr;
        }
    }
    // The loop goes through pointers to the shell's own fields, so clearing them through *icon
    // sticks.
    for (HICON* icon : {&shell.openIcon, &shell.saveAsIcon}) {
        if (*icon != nullptr) {
            DestroyIcon(*icon);
            *icon = nullptr;
        }
    }
}

// Moved to another monitor or its scale changed: the window takes the
// rectangle the system suggests, and its fonts, pictures and pixel widths
// are made again for the new DPI.
void OnDpiChanged(Win32Shell& shell, HWND dialog, int dpi, const RECT& suggested)
{
    const int oldDpi = shell.dpi;
    // oldDpi always comes from WindowDpi or an earlier accepted message, and both are above zero,
    // so the MulDiv calls below never divide by zero.
    if (dpi <= 0 || dpi == oldDpi) {
        return;
    }
    UseDpi(shell, dpi);
    // Widths scale in proportion: a normal width of 320 at 96 DPI becomes MulDiv(320, 144, 96) =
    // 480 at 144.
    shell.extendedWidth = MulDiv(shell.extendedWidth, dpi, oldDpi);
    shell.normalWidth = MulDiv(shell.normalWidth, dpi, oldDpi);

    if (shell.boldFont != nullptr) {
        LOGFONTA description = {};
        GetObjectA(shell.boldFont, sizeof description, &description);
        // A negative lfHeight keeps its sign when scaled: -16 at 96 DPI gives -24 at 144.
        description.lfHeight = MulDiv(description.lfHeight, dpi, oldDpi);
        description.lfWidth = MulDiv(description.lfWidth, dpi, oldDpi);
        const HFONT remade = CreateFontIndirectA(&description);
        // If the remade font cannot be created, the old bold font stays both on the controls and
        // in the shell.
        if (remade != nullptr) {
            for (const int id : kBoldControls) {
                SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(remade), TRUE);
            }
            // The old font is deleted only after every bold control has taken the new one, so no
            // control is left pointing at a deleted font.
            DeleteObject(shell.boldFont);
            shell.boldFont = remade;
        }
    }
    // This happens only when the pictures were loaded at start; with EnhancedUI off there are no
    // menu bitmaps to remake.
    if (shell.state.settings.Startup.EnhancedUI) {
        ReleaseEnhancedImages(shell);
        LoadEnhancedImages(shell, dialog);
    }
    RemakeToolbar(shell, dialog);
    SetWindowPos(dialog, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The bars get WM_SIZE so that they lay themselves out again against the dialog's new size.
    if (shell.statusBar != nullptr) {
        SendMessageA(shell.statusBar, WM_SIZE, 0, 0);
    }
    if (BarShown(shell.toolbarWindow)) {
        SendMessageA(shell.toolbarWindow, WM_SIZE, 0, 0);
    }
    // The whole dialog is repainted with the new fonts and pictures.
    InvalidateRect(dialog, nullptr, TRUE);
}

void InitMainDialog(Win32Shell& shell, HWND dialog)
{
    const HFONT font = DialogFont(dialog);

    // The instance, handles and owner are stored first, because the image loading, the bars and
    // the command-line batch below read them from the shell.
    shell.appInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    shell.mainDialog = dialog;
    shell.user.SetOwner(dialog);
    shell.tabControl = GetDlgItem(dialog, IDC_LEG_TABS);
    shell.routeTree = GetDlgItem(dialog, IDC_ROUTE_TREE);
    shell.views.probeFcfFile = [&shell] { ProbeFcfFile(shell); };
    UseDpi(shell, WindowDpi(dialog));

    // This is the same colour that WM_CTLCOLOREDIT sets as the route text's background, so the
    // brush and the text background agree.
    shell.routeTextBrush = CreateSolidBrush(RGB(230, 230, 250));

    LOGFONTA description = {};
    GetObjectA(font, sizeof description, &description);
    // Only the weight changes; the face and size come from the dialog font.
    description.lfWeight = FW_BOLD;
    shell.boldFont = CreateFontIndirectA(&description);
    for (const int id : kBoldControls) {
        SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(shell.boldFont), TRUE);
    }

    // WS_EX_CONTEXTHELP adds the title bar's question-mark button, whose WM_HELP messages go to
    // AnswerHelpRequest.
    SetWindowLongPtrA(dialog, GWL_EXSTYLE,
                      GetWindowLongPtrA(dialog, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);

    AppSettings& settings = shell.state.settings;
    // The settings are loaded before the menu, the pictures and the drop handling, because
    // EnhancedUI, Menuoption and Autogen decide those steps below.
    LoadSettings(settings, shell.profile, shell.registry, shell.system);
    shell.state.helpFile = HelpFileFor(shell.system.ProgramPath(), settings.Startup.HtmlHelp != 0);

    // The menu is kept in the shell; the menu pictures and ShowShortcutMenu both read it from
    // there.
    shell.mainMenu = LoadMenuA(shell.appInstance, MAKEINTRESOURCEA(IDR_MAIN_MENU));
    if (settings.Startup.EnhancedUI) {
        LoadEnhancedImages(shell, dialog);
    }
    if (settings.Startup.Menuoption) {
        ApplyMenuOption(shell, dialog);
    }
    SetDlgItemTextA(dialog, IDC_SOURCE_PATH, shell.state.sourcePath.c_str());
    SetDlgItemTextA(dialog, IDC_DEST_PATH, shell.state.destPath.c_str());
    // Whether files may be dropped is decided once, here.
    if (settings.Startup.Autogen != kAutogenNone) {
        DragAcceptFiles(dialog, TRUE);
    }

    CheckDefaultRadios(shell.window, settings);

    shell.window.EnableRouteCommands(false, false);

    CreateBars(shell, dialog);

    RECT outer;
    RECT separator;
    GetWindowRect(dialog, &outer);
    GetWindowRect(GetDlgItem(dialog, IDC_SEPARATOR), &separator);
    // Example: a window spanning x 100 to 700 with the separator at x 420 gives an extended width
    // of 601 and a normal width of 320.
    shell.extendedWidth = outer.right - outer.left + 1;
    shell.normalWidth = separator.left - outer.left;

    // The command is sent, not posted, so it goes through this dialog's own WM_COMMAND path and
    // the width and hidden controls are settled before the command-line batch runs.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_EXTEND, 0), 0);

    if (settings.Startup.Autogen != kAutogenNone) {
        // This runs last, once the dialog is fully set up; it depends on the same Autogen setting
        // that allowed files to be dropped.
        ConvertCommandLineFiles(shell, dialog);
    }
}

void ToggleExtendedView(Win32Shell& shell, HWND dialog)
{
    int width;
    if (shell.extendedView) {
        SetDlgItemTextA(dialog, IDC_EXTEND, "Extend -&>");
        shell.extendedView = false;
        width = shell.normalWidth;
    } else {
        SetDlgItemTextA(dialog, IDC_EXTEND, "&<- Normal");
        shell.extendedView = true;
        width = shell.extendedWidth;
    }
    // What lies beyond the normal view's edge is hidden, so that Tab and the
    // mnemonics never reach a control the user cannot see.
    for (const int id : {IDC_EXPAND, IDC_COLLAPSE, IDC_TREE_LABEL, IDC_ROUTE_TREE}) {
        const HWND control = GetDlgItem(dialog, id);
        // The focus leaves a control before it is hidden, for the Extend button.
        if (!shell.extendedView && GetFocus() == control) {
            // With lParam TRUE, WM_NEXTDLGCTL takes wParam as the control to receive the focus.
            SendMessageA(dialog, WM_NEXTDLGCTL,
                         reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_EXTEND)), TRUE);
        }
        // SW_SHOWNA shows the control without activating it.
        ShowWindow(control, shell.extendedView ? SW_SHOWNA : SW_HIDE);
    }
    // The height stays as the bars have made it: a height captured at start
    // would undo a bar shown or hidden since, and the controls would drift.
    RECT outer;
    GetWindowRect(dialog, &outer);
    SetWindowPos(dialog, nullptr, 0, 0, width, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (BarShown(shell.statusBar)) {
        // The status bar is given the new width in lParam.
        SendMessageA(shell.statusBar, WM_SIZE, 0, MAKELPARAM(width, 0));
    }
    if (BarShown(shell.toolbarWindow)) {
        SendMessageA(shell.toolbarWindow, WM_SIZE, 0, 0);
    }
}

void SetDropDownWidth(HWND combo)
{
    const HDC dc = GetDC(combo);
    // Text is measured with the combo's own font; the DC's default font would give other widths.
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(combo, WM_GETFONT, 0, 0)));
    SIZE space = {};
    GetTextExtentPoint32A(dc, " ", 1, &space);
    const int scrollWidth = MetricForDpi(SM_CXVSCROLL, WindowDpi(combo));
    int widest = 0;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, i, 0);
        // An entry needing more than 127 characters would not fit the 128-byte buffer with its
        // terminator, so it is skipped and adds nothing to the width.
        if (length == CB_ERR || length > 127) {
            continue;
        }
        char entry[128] = {};
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
        SIZE extent = {};
        GetTextExtentPoint32A(dc, entry, static_cast<int>(std::strlen(entry)), &extent);
        // Example: an entry 150 pixels wide, plus a 4-pixel space and a 17-pixel scroll bar, asks
        // for 171 pixels.
        widest = std::max(widest, static_cast<int>(extent.cx + space.cx + scrollWidth));
    }
    SelectObject(dc, oldFont);
    ReleaseDC(combo, dc);
    // When no entry is counted, widest stays 0, and the list stays as wide as the box, which is
    // the smallest width a combo box allows.
    SendMessageA(combo, CB_SETDROPPEDWIDTH, widest, 0);
}

// The platform's reposition request, and the same done by hand where the
// platform leaves the request unanswered.
void ResetDialog(HWND dialog)
{
    // DM_REPOSITION asks the dialog manager to move the dialog back inside the desktop area.
    SendMessageA(dialog, DM_REPOSITION, 0, 0);
    RECT outer;
    RECT work;
    GetWindowRect(dialog, &outer);
    // If the work area cannot be read, the whole primary screen is used instead.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        SetRect(&work, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    const Rect now{outer.left, outer.top, outer.right, outer.bottom};
    const Rect fitted = KeepInside(now, Rect{work.left, work.top, work.right, work.bottom});
    // The dialog is moved only when fitting changed the rectangle; its size is left alone.
    if (!(fitted == now)) {
        SetWindowPos(dialog, nullptr, fitted.left, fitted.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}


void CloseMainDialog(Win32Shell& shell, HWND dialog)
{
    // Cancel at the question leaves the window, the recent files and the fonts exactly as they
    // were.
    if (shell.state.route.RouteUnsaved &&
        AskToSavePlan(shell.user, shell.window, shell.state.destTitle.view()) == Answer::Cancel) {
        return;
    }
    SaveRecentFiles(shell.state.settings, shell.profile);
    if (shell.boldFont != nullptr) {
        DeleteObject(shell.boldFont);
        shell.boldFont = nullptr;
    }
    shell.help.CloseHelp();
    // DestroyWindow sends WM_DESTROY, where ReleaseMainDialog frees the pictures, brush and menu.
    // The shell's handle and the message owner are cleared afterwards, so later messages have no
    // destroyed owner.
    DestroyWindow(dialog);
    shell.mainDialog = nullptr;
    shell.user.SetOwner(nullptr);
}

void ReleaseMainDialog(Win32Shell& shell, HWND dialog)
{
    ReleaseEnhancedImages(shell);
    if (shell.routeTextBrush != nullptr) {
        DeleteObject(shell.routeTextBrush);
        shell.routeTextBrush = nullptr;
    }
    if (shell.mainMenu != nullptr) {
        // The menu is detached first, so it is destroyed only once, here, and not also with the
        // window.
        SetMenu(dialog, nullptr);
        DestroyMenu(shell.mainMenu);
        shell.mainMenu = nullptr;
    }
    // Posting the quit message ends the program's message loop.
    PostQuitMessage(0);
}

// A shortcut menu on the dialog's surface that mirrors the menu bar; its
// submenus are the menu bar's own, so they are detached before it goes.
void ShowShortcutMenu(Win32Shell& shell, HWND dialog, POINT clientPoint)
{
    // The menu appears only when Mouseoption is on and a menu bar was loaded.
    if (!shell.state.settings.Startup.Mouseoption || shell.mainMenu == nullptr) {
        return;
    }
    const HMENU popup = CreatePopupMenu();
    if (popup == nullptr) {
        return;
    }
    for (int i = 0;; ++i) {
        // GetMenuState returns -1 past the last item, and that ends the loop.
        const UINT state = GetMenuState(shell.mainMenu, i, MF_BYPOSITION);
        if (state == static_cast<UINT>(-1)) {
            break;
        }
        char text[128] = {};
        GetMenuStringA(shell.mainMenu, i, text, sizeof text, MF_BYPOSITION);
        // The low byte holds the item's flags, such as grayed or checked; for a submenu the high
        // byte holds its item count, so it is masked off.
        const UINT flags = state & 0xFF;
        if (const HMENU submenu = GetSubMenu(shell.mainMenu, i)) {
            AppendMenuA(popup, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text);
        } else {
            AppendMenuA(popup, flags, GetMenuItemID(shell.mainMenu, i), text);
        }
    }
    POINT screen = clientPoint;
    ClientToScreen(dialog, &screen);
    // TrackPopupMenu returns after the menu closes; a chosen item arrives as WM_COMMAND to the
    // dialog.
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, dialog, nullptr);
    while (GetMenuItemCount(popup) > 0) {
        RemoveMenu(popup, 0, MF_BYPOSITION);
    }
    DestroyMenu(popup);
}

// Runs a command; false when it is left to the platform. result is the
// answer of a sent command.
bool RunCommand(Win32Shell& shell, HWND dialog, int id, int notification, HWND control,
                std::intptr_t& result)
{
    result = 0;
    // Notification 0 comes from a menu and 1 from an accelerator. Only these two reach the route
    // commands; notifications from controls go straight to the switch.
    if (notification == 0 || notification == 1) {
        if (RunRouteCommand(shell.context, shell.views, id, result)) {
            return true;
        }
    }
    switch (id) {
    case IDC_EXTEND:
        ToggleExtendedView(shell, dialog);
        return true;
    case IDM_RESET_DIALOG:
        ResetDialog(dialog);
        return true;
    case IDM_SETTINGS:
        ShowSettingsSheet(shell, dialog, shell.appInstance);
        return true;
    case IDC_DETAILS:
        ShowRouteDetails(shell, dialog);
        return true;
    case IDM_PRINT:
        PrintCommand(shell.context, [&shell, dialog] { PrintRouteDetails(shell, dialog); });
        return true;
    case IDM_ABOUT:
        ShowAboutBox(dialog);
        return true;
    case IDC_CANCEL:
    case IDM_EXIT:
        // Cancel and Exit close through WM_CLOSE, so the batch check and the unsaved-plan question
        // apply to them too.
        SendMessageA(dialog, WM_CLOSE, 0, 0);
        return true;
    case IDC_HELP_BUTTON:
    case IDM_HELP_TOPICS:
        shell.help.ShowHelpContents();
        return true;
    case IDM_HELP_ON_HELP:
        shell.help.ShowHelpOnHelp();
        return true;
    case IDM_WHATS_THIS:
        // SC_CONTEXTHELP puts the pointer into help mode, just as the title bar's question-mark
        // button does.
        SendMessageA(dialog, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        return true;
    case IDM_STATUS_BAR:
        ToggleStatusBar(shell, dialog);
        return true;
    case IDM_TOOLBAR:
        ToggleToolbar(shell, dialog);
        return true;
    case IDM_MENU_BAR:
        ToggleMenuBar(shell, dialog);
        return true;
    case IDC_DEST_PATH:
        if (notification == EN_CHANGE) {
            DestinationChanged(shell.context);
            return true;
        }
        break;
    case IDC_DEPARTURE_RUNWAYS:
    case IDC_LANDING_RUNWAYS:
        if (notification == CBN_SELCHANGE) {
            PickRunway(shell.context, id == IDC_DEPARTURE_RUNWAYS ? AirportEnd::Departure
                                                                  : AirportEnd::Destination);
            return true;
        }
        break;
    default:
        break;
    }
    // Any combo box not handled above widens its list before it drops down; returning false still
    // lets the default handling run.
    if (notification == CBN_DROPDOWN && control != nullptr) {
        SetDropDownWidth(control);
    }
    return false;
}

}  // namespace

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Win32Shell& shell = TheShell();
    switch (message) {
    case WM_INITDIALOG:
        InitMainDialog(shell, dialog);
        return TRUE;

    case WM_COMMAND: {
        // The scope covers the whole command, including the result report.
        const CommandScope command(shell.state);
        std::intptr_t result = 0;
        if (!RunCommand(shell, dialog, LOWORD(wParam), HIWORD(wParam),
                        reinterpret_cast<HWND>(lParam), result)) {
            // FALSE leaves the message to the dialog manager's default handling.
            return FALSE;
        }
        return Result(dialog, result);
    }

    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (AnswerTooltipRequest(shell, *header)) {
            return TRUE;
        }
        if (header->idFrom == IDC_LEG_TABS && header->code == TCN_SELCHANGE) {
            SelectLeg(shell.context, TabCtrl_GetCurSel(header->hwndFrom));
            return TRUE;
        }
        return FALSE;
    }

    case WM_DROPFILES:
        ConvertDroppedFiles(shell, reinterpret_cast<HDROP>(wParam));
        return FALSE;

    case WM_RBUTTONUP:
        // GET_X_LPARAM and GET_Y_LPARAM keep the sign of the client coordinates.
        ShowShortcutMenu(shell, dialog, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return TRUE;

    case WM_SYSCOMMAND:
        switch (wParam) {
        case IDM_RESET_DIALOG:
            ResetDialog(dialog);
            return TRUE;
        case IDM_SETTINGS:
            ShowSettingsSheet(shell, dialog, shell.appInstance);
            return TRUE;
        case IDM_HELP_TOPICS:
            shell.help.ShowHelpContents();
            return TRUE;
        case IDM_ABOUT:
            ShowAboutBox(dialog);
            return TRUE;
        default:
            // Other system commands, such as move or close, are left to the default handling.
            return FALSE;
        }

    case WM_HELP:
    case WM_CONTEXTMENU:
        return AnswerHelpRequest(shell.help, dialog, message, wParam, lParam, MainDialogHelpTable())
                   ? TRUE
                   : FALSE;

    case WM_MENUSELECT:
        ShowMenuHelpLine(shell, wParam);
        return TRUE;

    case WM_MENUCHAR:
        for (const MenuCharacter& m : kMenuCharacters) {
            // Example: Alt pressed with 'd' while a menu is open posts IDC_DETAILS.
            if (LOWORD(wParam) == static_cast<WORD>(m.character)) {
                // The command is posted, so it runs only after MNC_CLOSE has closed the menu.
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(m.command, 0), 0);
                return Result(dialog, MAKELRESULT(0, MNC_CLOSE));
            }
        }
        return FALSE;

    case WM_CTLCOLOREDIT:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_ROUTE_TEXT)) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, RGB(230, 230, 250));
            SetTextColor(dc, RGB(8, 8, 8));
            // The returned brush paints the edit's background, and it matches the background
            // colour set for the text.
            return reinterpret_cast<INT_PTR>(shell.routeTextBrush);
        }
        return FALSE;

    case WM_PAINT:
        SetDialogTitle(shell.window, shell.state.appName.view(), shell.state.sourceTitle.view());
        // Returning FALSE lets the dialog manager still do the painting itself.
        return FALSE;

    case WM_DRAWITEM:
        // Every owner-drawn control of the dialog goes through DrawIconButton, which draws only
        // buttons.
        DrawIconButton(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;

    case kDpiChangedMessage:
        // The DPI is taken from the high word of wParam; lParam points to the rectangle the system
        // suggests.
        OnDpiChanged(shell, dialog, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;

    case WM_QUERYENDSESSION:
        // Cancel at the question keeps the program, and so refuses the end.
        if (shell.state.route.RouteUnsaved &&
            AskToSavePlan(shell.user, shell.window, shell.state.destTitle.view()) ==
                Answer::Cancel) {
            // FALSE refuses to let the session end, so the program and its plan remain.
            return Result(dialog, FALSE);
        }
        SaveRecentFiles(shell.state.settings, shell.profile);
        shell.help.CloseWinHelp();
        return Result(dialog, TRUE);

    case WM_CLOSE:
        // Not in the middle of a batch: its files and settings would be left
        // half done. The command-line batch closes the window once it is done.
        if (!shell.state.batchRunning) {
            CloseMainDialog(shell, dialog);
        }
        return TRUE;

    case WM_DESTROY:
        // The pictures, brush and menu are freed here, whichever way the window was destroyed.
        ReleaseMainDialog(shell, dialog);
        return TRUE;

    default:
        return FALSE;
    }
}

}  // namespace rw
