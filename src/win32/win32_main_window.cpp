// The main dialog's controls for the logic.
#include "win32/win32_main_window.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "resources/resource.h"
#include "win32/shell.h"

namespace rw {
namespace {

// The bare resource name that ACM_OPENA looks up for the busy clip.
constexpr const char* kBusyClip = "Routewright.AVI";

}  // namespace

void Win32MainWindow::SetCaption(std::string_view caption)
{
    SetWindowTextA(shell_.mainDialog, std::string(caption).c_str());
}

void Win32MainWindow::SetText(int controlId, std::string_view text)
{
    SetDlgItemTextA(shell_.mainDialog, controlId, std::string(text).c_str());
}

// The buffer holds the length plus one for the terminating zero, then is cut to the characters
// copied. A missing control, an empty text or a failed read yields "".
std::string Win32MainWindow::Text(int controlId) const
{
    const HWND control = GetDlgItem(shell_.mainDialog, controlId);
    if (control == nullptr) {
        return std::string();
    }
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    const int n = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

bool Win32MainWindow::IsChecked(int buttonId) const
{
    return IsDlgButtonChecked(shell_.mainDialog, buttonId) == BST_CHECKED;
}

void Win32MainWindow::SetChecked(int buttonId, bool checked)
{
    CheckDlgButton(shell_.mainDialog, buttonId, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Win32MainWindow::Enable(int controlId, bool enabled)
{
    EnableWindow(GetDlgItem(shell_.mainDialog, controlId), enabled ? TRUE : FALSE);
}

// Keeps the Details button and the Print menu item in step. The toolbar buttons are changed only
// when asked and when the toolbar exists; the menu is skipped while mainMenu is null.
void Win32MainWindow::EnableRouteCommands(bool enabled, bool toolbar)
{
    EnableWindow(GetDlgItem(shell_.mainDialog, IDC_DETAILS), enabled ? TRUE : FALSE);
    if (shell_.mainMenu != nullptr) {
        EnableMenuItem(shell_.mainMenu, IDM_PRINT, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    if (toolbar && shell_.toolbarWindow != nullptr) {
        for (const int command : {IDC_DETAILS, IDM_PRINT}) {
            SendMessageA(shell_.toolbarWindow, TB_ENABLEBUTTON, command, MAKELPARAM(enabled, 0));
        }
    }
}

void Win32MainWindow::SetStatusText(std::string_view text)
{
    // The text is dropped while the status bar is missing or hidden; it is not kept for later.
    if (shell_.statusBar != nullptr && IsWindowVisible(shell_.statusBar)) {
        SendMessageA(shell_.statusBar, SB_SETTEXTA, 0,
                     reinterpret_cast<LPARAM>(std::string(text).c_str()));
    }
}

void Win32MainWindow::SetWaitCursor(bool wait)
{
    // A batch shows the wait cursor once for all its plans (HeldDrawing):
    // each change of cursor is a trip to the display.
    if (shell_.drawingHeld) {
        return;
    }
    // IDC_WAIT or IDC_ARROW from the system cursors, with no instance handle.
    SetCursor(LoadCursorA(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}

void Win32MainWindow::ShowBusyAnimation()
{
    // A batch shows it once for all its plans (HeldDrawing).
    if (shell_.drawingHeld) {
        return;
    }
    StartBusyAnimation();
}

void Win32MainWindow::HideBusyAnimation()
{
    if (shell_.drawingHeld) {
        return;
    }
    StopBusyAnimation();
}

// Shows the control if it is hidden, then loops the clip: a repeat count of -1 plays forever, and
// the range from frame 0 to 0xFFFF covers the whole clip.
void Win32MainWindow::StartBusyAnimation()
{
    const HWND animation = GetDlgItem(shell_.mainDialog, IDC_BUSY_ANIMATION);
    if (!IsWindowVisible(animation)) {
        ShowWindow(animation, SW_SHOW);
    }
    // The clip is looked up by its bare name; without it nothing plays.
    if (SendMessageA(animation, ACM_OPENA, 0, reinterpret_cast<LPARAM>(kBusyClip))) {
        SendMessageA(animation, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, 0xFFFF));
    }
}

// An ACM_OPENA with no name closes the clip that is open, after it has been stopped and before the
// control is hidden.
void Win32MainWindow::StopBusyAnimation()
{
    const HWND animation = GetDlgItem(shell_.mainDialog, IDC_BUSY_ANIMATION);
    SendMessageA(animation, ACM_STOP, 0, 0);
    SendMessageA(animation, ACM_OPENA, 0, 0);
    ShowWindow(animation, SW_HIDE);
}

void Win32MainWindow::ClearList(int listId)
{
    SendDlgItemMessageA(shell_.mainDialog, listId, CB_RESETCONTENT, 0, 0);
}

int Win32MainWindow::AddListEntry(int listId, std::string_view text)
{
    // The lists are sorted combo boxes: the entry goes to its sorted place.
    const LRESULT index = SendDlgItemMessageA(shell_.mainDialog, listId, CB_ADDSTRING, 0,
                                              reinterpret_cast<LPARAM>(std::string(text).c_str()));
    return index < 0 ? -1 : static_cast<int>(index);  // CB_ERR or CB_ERRSPACE
}

int Win32MainWindow::ListCount(int listId) const
{
    const LRESULT count = SendDlgItemMessageA(shell_.mainDialog, listId, CB_GETCOUNT, 0, 0);
    // Maps CB_ERR to an empty list.
    return count < 0 ? 0 : static_cast<int>(count);
}

// On any failure the text is left untouched. The copy is cut to the smaller of the measured and
// the copied length, so a failed or short copy never leaves trailing zeros in the result.
bool Win32MainWindow::ListEntry(int listId, int index, std::string& text) const
{
    if (index < 0) {
        return false;
    }
    const LRESULT length =
        SendDlgItemMessageA(shell_.mainDialog, listId, CB_GETLBTEXTLEN, index, 0);
    if (length < 0) {
        return false;
    }
    std::string entry(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendDlgItemMessageA(shell_.mainDialog, listId, CB_GETLBTEXT, index,
                                               reinterpret_cast<LPARAM>(entry.data()));
    if (copied < 0) {
        return false;
    }
    entry.resize(static_cast<std::size_t>(copied < length ? copied : length));
    text = entry;
    return true;
}

void Win32MainWindow::SelectListEntry(int listId, int index)
{
    // An index beyond the list clears the selection, as -1 does.
    if (index < 0 || index >= ListCount(listId)) {
        index = -1;
    }
    SendDlgItemMessageA(shell_.mainDialog, listId, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32MainWindow::SelectedListEntry(int listId) const
{
    const LRESULT index = SendDlgItemMessageA(shell_.mainDialog, listId, CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : static_cast<int>(index);
}

// Turning drawing off is always honoured; turning it on waits while a batch holds drawing. Turning
// it on invalidates the whole list so the changes made while drawing was off get painted.
void Win32MainWindow::SetListRedraw(int listId, bool on)
{
    // A batch holds the drawing until its end.
    if (on && shell_.drawingHeld) {
        return;
    }
    const HWND list = GetDlgItem(shell_.mainDialog, listId);
    SendMessageA(list, WM_SETREDRAW, on ? TRUE : FALSE, 0);
    if (on) {
        InvalidateRect(list, nullptr, TRUE);
    }
}

// Queued and returns at once; SendCommand runs the dialog procedure now and returns its result.
// Both send the id in the low word and 0 as the notification, as a menu does.
void Win32MainWindow::PostCommand(int commandId)
{
    PostMessageA(shell_.mainDialog, WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
}

std::intptr_t Win32MainWindow::SendCommand(int commandId)
{
    return static_cast<std::intptr_t>(
        SendMessageA(shell_.mainDialog, WM_COMMAND, MAKEWPARAM(commandId, 0), 0));
}

}  // namespace rw
