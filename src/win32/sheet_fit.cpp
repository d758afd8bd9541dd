// Growing a property sheet around a page that needs more room than it gives.
#include "win32/sheet_fit.h"

#include <commctrl.h>
#include <prsht.h>

namespace rw {
namespace {

// The sheet's own buttons: OK, Cancel, Apply and Help.
constexpr int kSheetButtons[] = {IDOK, IDCANCEL, 0x3021, 0x0009};

void MoveBy(HWND sheet, HWND control, int dx, int dy)
{
    RECT r;
    GetWindowRect(control, &r);
    // The screen rectangle is mapped into the sheet's client coordinates, which is what
    // SetWindowPos expects for a child window.
    MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(control, nullptr, r.left + dx, r.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GrowBy(HWND window, int dx, int dy)
{
    RECT r;
    GetWindowRect(window, &r);
    // The position is kept and the outer size grows by dx and dy.
    SetWindowPos(window, nullptr, 0, 0, r.right - r.left + dx, r.bottom - r.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void FitSheetToPage(HWND page)
{
    const HWND sheet = GetParent(page);
    const HWND tabs = sheet ? PropSheet_GetTabControl(sheet) : nullptr;
    if (tabs == nullptr) {
        return;
    }
    RECT needed;
    GetWindowRect(page, &needed);
    RECT area;
    GetClientRect(tabs, &area);
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    // For example, a page 420 wide in a display area 400 wide gives dx 20.
    const int dx = (needed.right - needed.left) - (area.right - area.left);
    const int dy = (needed.bottom - needed.top) - (area.bottom - area.top);
    // The sheet never shrinks; an axis that already fits grows by 0.
    if (dx <= 0 && dy <= 0) {
        return;
    }
    const int growX = dx > 0 ? dx : 0;
    const int growY = dy > 0 ? dy : 0;
    GrowBy(sheet, growX, growY);
    GrowBy(tabs, growX, growY);
    // The buttons move right and down by the same growth, so they keep their place at the sheet's
    // lower right.
    for (const int id : kSheetButtons) {
        if (const HWND button = GetDlgItem(sheet, id)) {
            MoveBy(sheet, button, growX, growY);
        }
    }
}

}  // namespace rw
