// Owner-drawn icon buttons and the elliptical push button.
#include "win32/controls.h"

#include <string>

#include "shell/icon_button.h"
#include "win32/dpi.h"
#include "win32/startup.h"

namespace rw {
namespace {

// BS_CENTER is BS_LEFT and BS_RIGHT together, so the mask leaves one of four values; a style with
// neither bit gives None.
HorizontalAlign HorizontalOf(LONG style)
{
    switch (style & BS_CENTER) {
    case BS_LEFT: return HorizontalAlign::Left;
    case BS_RIGHT: return HorizontalAlign::Right;
    case BS_CENTER: return HorizontalAlign::Centre;
    default: return HorizontalAlign::None;
    }
}

// The vertical bits work the same way: BS_VCENTER is BS_TOP and BS_BOTTOM together, and neither
// bit gives None.
VerticalAlign VerticalOf(LONG style)
{
    switch (style & BS_VCENTER) {
    case BS_TOP: return VerticalAlign::Top;
    case BS_BOTTOM: return VerticalAlign::Bottom;
    case BS_VCENTER: return VerticalAlign::Centre;
    default: return VerticalAlign::None;
    }
}

void ClickParent(HWND window)
{
    // The parent gets the same WM_COMMAND with BN_CLICKED that a standard button sends, carrying
    // this control's ID in the low word and its handle in lParam.
    const int id = GetDlgCtrlID(window);
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(window));
}

}  // namespace

void DrawIconButton(HWND /*owner*/, const DRAWITEMSTRUCT& item)
{
    if (item.CtlType != ODT_BUTTON) {
        return;
    }
    const HDC dc = item.hDC;
    // Saved so that the text colour and background mode set below do not stay on the DC the system
    // passes for later items; RestoreDC at the end undoes them.
    const int savedState = SaveDC(dc);

    // Sizes for the button's own DPI: the icon drawn for it, not stretched.
    const int dpi = WindowDpi(item.hwndItem);
    const int borderX = MetricForDpi(SM_CXBORDER, dpi);
    const int borderY = MetricForDpi(SM_CYBORDER, dpi);
    RECT work = item.rcItem;
    // The work area is the item rectangle minus one border on each side, and the layout places
    // icon and text inside it.
    InflateRect(&work, -borderX, -borderY);

    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool grayed = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    // A pressed button keeps the normal text colour even when it is marked grayed or disabled.
    const COLORREF textColour =
        GetSysColor(!selected && grayed ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);

    const int iconWidth = MetricForDpi(SM_CXSMICON, dpi);
    const int iconHeight = MetricForDpi(SM_CYSMICON, dpi);
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(item.hwndItem, GWLP_HINSTANCE));
    // Loaded at the small-icon size on each paint and destroyed after drawing, so the icon follows
    // the button's current DPI.
    const HICON icon = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IconButtonIcon(static_cast<int>(item.CtlID))),
                   IMAGE_ICON, iconWidth, iconHeight, LR_LOADTRANSPARENT));
    SetTextColor(dc, textColour);

    char text[256] = {};
    // A caption longer than 255 characters is cut to fit the buffer.
    GetWindowTextA(item.hwndItem, text, sizeof text);
    const std::string caption = IconButtonCaption(text);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);

    IconButtonLayoutInput in;
    in.workWidth = work.right - work.left;
    in.workHeight = work.bottom - work.top;
    in.textWidth = extent.cx;
    in.textHeight = extent.cy;
    in.iconWidth = iconWidth;
    in.iconHeight = iconHeight;
    const LONG style = GetWindowLongA(item.hwndItem, GWL_STYLE);
    in.horizontal = HorizontalOf(style);
    in.vertical = VerticalOf(style);
    in.selected = selected;
    in.borderWidth = borderX;
    in.borderHeight = borderY;
    const IconButtonLayout at = LayoutIconButton(in);

    // Grown back by one pixel, so the edge is drawn just inside the border.
    InflateRect(&work, 1, 1);
    // BF_MIDDLE fills the face as well, so whatever was drawn before is painted over before the
    // text and icon go on top.
    DrawEdge(dc, &work, selected ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
    SetBkMode(dc, TRANSPARENT);
    // The text, the icon and the focus rectangle below are all moved by the same layout offsets.
    TextOutA(dc, at.textX + at.offsetX, at.textY + at.offsetY, caption.c_str(),
             static_cast<int>(caption.size()));
    // When the icon cannot be loaded, only the caption is drawn.
    if (icon != nullptr) {
        DrawIconEx(dc, at.iconX + at.offsetX, at.iconY + at.offsetY, icon, iconWidth, iconHeight,
                   0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT focus = {at.focusLeft, at.focusTop, at.focusRight, at.focusBottom};
        OffsetRect(&focus, at.offsetX, at.offsetY);
        DrawFocusRect(dc, &focus);
    }
    RestoreDC(dc, savedState);
}

LRESULT CALLBACK EllipPushProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        RECT client;
        GetClientRect(window, &client);
        // A caption beyond 39 characters is cut.
        char caption[40] = {};
        GetWindowTextA(window, caption, sizeof caption);
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        // The selected brush fills the ellipse with the window colour. The old brush is put back
        // before this one is deleted, because an object still selected into a DC must not be
        // deleted.
        const HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
        const HGDIOBJ oldBrush = SelectObject(dc, brush);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        Ellipse(dc, client.left, client.top, client.right, client.bottom);
        DrawTextA(dc, caption, -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONUP:
        // The release alone counts: no capture, no pressed look.
        ClickParent(window);
        return 0;
    case WM_KEYUP:
        // Space counts only while this button has the focus, as with a standard button; other keys
        // go to the default procedure.
        if (wParam == VK_SPACE && GetFocus() == window) {
            ClickParent(window);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace rw
