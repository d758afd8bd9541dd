// rwlook.dll: loaded into Routewright.exe by rwlook.exe, it reports what can
// be seen only inside the program's process to rwlook.txt beside this DLL:
// the DPI the main window is shown at, the version of the common controls
// loaded, the pixel size of every picture list and button icon, and for
// each visible window of the program every control that lies outside its
// parent, overlaps a sibling in part, or whose text does not fit it, and
// "end" once done. The looking is done in a thread of its own, outside the
// loader's lock, which then unloads the DLL, so that each load looks afresh.
#include <windows.h>

#include <commctrl.h>
#include <shlwapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

constexpr const char* kFrameClass = "Routewright Frame Window Class";

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

int DpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const auto forWindow = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (forWindow != nullptr && window != nullptr) {
        if (const UINT dpi = forWindow(window)) {
            return static_cast<int>(dpi);
        }
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result);
    return static_cast<LRESULT>(result);
}

// The common controls the program's own windows use: a version 6 where the
// program asked for it. This DLL imports none itself, so as not to load any.
HMODULE programControls = nullptr;

void ReportImageList(std::FILE* out, const char* what, HIMAGELIST list)
{
    using GetIconSizeFunction = BOOL(WINAPI*)(HIMAGELIST, int*, int*);
    const auto getIconSize = programControls ? reinterpret_cast<GetIconSizeFunction>(reinterpret_cast<void*>(
                                                   GetProcAddress(programControls, "ImageList_GetIconSize")))
                                             : nullptr;
    int width = 0, height = 0;
    if (list != nullptr && getIconSize != nullptr && getIconSize(list, &width, &height)) {
        std::fprintf(out, "images %s %d %d\n", what, width, height);
    } else {
        std::fprintf(out, "images %s none\n", what);
    }
}

void ReportIcon(std::FILE* out, const char* what, HWND button)
{
    const HICON icon = button ? reinterpret_cast<HICON>(Ask(button, BM_GETIMAGE, IMAGE_ICON)) : nullptr;
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        std::fprintf(out, "images %s none\n", what);
        return;
    }
    BITMAP bitmap = {};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    const int height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
    std::fprintf(out, "images %s %ld %d\n", what, bitmap.bmWidth, height);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
}

// Every copy of the common controls loaded in the process, with its version;
// the newest is the one the program's windows use.
void ReportCommonControls(std::FILE* out)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    MODULEENTRY32 module = {};
    module.dwSize = sizeof module;
    DWORD newest = 0;
    for (BOOL more = snapshot != INVALID_HANDLE_VALUE && Module32First(snapshot, &module); more;
         more = Module32Next(snapshot, &module)) {
        if (lstrcmpiA(module.szModule, "comctl32.dll") != 0) {
            continue;
        }
        // The file's own version record: the run-time answer of some
        // systems' copies stays at that of the old controls.
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(module.szExePath, &ignored);
        std::vector<char> record(size);
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        if (size == 0 || !GetFileVersionInfoA(module.szExePath, 0, size, record.data()) ||
            !VerQueryValueA(record.data(), "\\", reinterpret_cast<void**>(&fixed), &length) ||
            fixed == nullptr) {
            continue;
        }
        const DWORD major = HIWORD(fixed->dwFileVersionMS);
        std::fprintf(out, "comctl32 %lu.%lu %s\n", major, LOWORD(fixed->dwFileVersionMS),
                     module.szExePath);
        if (major >= newest) {
            newest = major;
            programControls = module.hModule;
        }
    }
    if (snapshot != INVALID_HANDLE_VALUE) {
        CloseHandle(snapshot);
    }
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Siblings overlap when they share more than the rounding of one dialog
// unit: the templates let neighbouring radio buttons touch by one.
bool Overlap(const RECT& a, const RECT& b, const RECT& unit)
{
    RECT both;
    if (!IntersectRect(&both, &a, &b)) {
        return false;
    }
    return both.right - both.left > unit.right + 1 && both.bottom - both.top > unit.bottom + 1;
}

std::vector<HWND> VisibleChildren(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        if (IsWindowVisible(child) && GetWindowRect(child, &r) && !IsRectEmpty(&r)) {
            children.push_back(child);
        }
    }
    return children;
}

std::string Name(HWND control)
{
    char name[600];
    std::snprintf(name, sizeof name, "%s %d \"%s\"", ClassOf(control).c_str(), GetDlgCtrlID(control),
                  TextOf(control).c_str());
    return name;
}

// The part of a control that shows: a radio button or check box taller than
// its line shows its box and text centred in it.
RECT ShownRect(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const LONG type = style & BS_TYPEMASK;
    const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                     type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
    if (ClassOf(control) != "Button" || !box || (style & BS_MULTILINE)) {
        return r;
    }
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(Ask(control, WM_GETFONT)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    const int line = metrics.tmHeight;
    if (line > 0 && line < r.bottom - r.top) {
        const int top = r.top + (r.bottom - r.top - line) / 2;
        r.top = top;
        r.bottom = top + line;
    }
    return r;
}

bool IsGroupBox(HWND control)
{
    return ClassOf(control) == "Button" && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Whether the control's text fits inside it, in its own font.
void CheckText(std::FILE* out, HWND control, int dpi)
{
    const std::string cls = ClassOf(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const std::string text = TextOf(control);
    if (text.empty()) {
        return;
    }
    enum { Line, Wrapped, Check, Group, Push } kind;
    if (cls == "Static") {
        const LONG type = style & SS_TYPEMASK;
        if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) {
            kind = Wrapped;
        } else if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
            kind = Line;
        } else {
            return;  // pictures and frames
        }
    } else if (cls == "Button") {
        const LONG type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            kind = Group;
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                   type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE) {
            kind = (style & BS_MULTILINE) ? Wrapped : Check;
        } else if (type == BS_OWNERDRAW || (style & (BS_ICON | BS_BITMAP))) {
            return;  // drawn by the program, or a picture instead of the text
        } else {
            kind = (style & BS_MULTILINE) ? Wrapped : Push;
        }
    } else {
        return;
    }
    RECT client;
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(Ask(control, WM_GETFONT)));
    int room = client.right;
    if (kind == Check) {
        room -= MulDiv(13, dpi, 96) + MulDiv(3, dpi, 96);  // the box and the gap after it
    } else if (kind == Group) {
        room -= MulDiv(8, dpi, 96);  // the frame's corners left and right of the title
    } else if (kind == Push) {
        room -= 2 * GetSystemMetrics(SM_CXEDGE);
    }
    RECT need = {0, 0, room, 0};
    const UINT flags = DT_CALCRECT | DT_EXPANDTABS | (kind == Wrapped ? DT_WORDBREAK : DT_SINGLELINE) |
                       ((style & SS_NOPREFIX) && cls == "Static" ? DT_NOPREFIX : 0);
    DrawTextA(dc, text.c_str(), -1, &need, flags);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    const int height = kind == Group ? need.bottom : client.bottom;
    if (need.right > room || (kind != Group && need.bottom > height)) {
        std::fprintf(out, "problem %s: its text needs %ldx%ld pixels, it has %dx%ld\n",
                     Name(control).c_str(), need.right, need.bottom, room, client.bottom);
    }
}

// The children of a dialog: inside it, not overlapping each other in part
// (a group box or tab control wholly around others is their frame; frames
// may cross each other), and
// their texts fitting; nested dialogs (property pages) the same way.
void CheckDialog(std::FILE* out, HWND dialog, int dpi)
{
    RECT client;
    GetClientRect(dialog, &client);
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT unit = {0, 0, 1, 1};
    MapDialogRect(dialog, &unit);
    const std::vector<HWND> children = VisibleChildren(dialog);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RECT a;
        GetWindowRect(children[i], &a);
        // A bar's border may lie on the parent's edge, outside by its width.
        RECT inner = a;
        if (GetWindowLongA(children[i], GWL_STYLE) & WS_BORDER) {
            InflateRect(&inner, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
        }
        if (!Contains(client, inner)) {
            std::fprintf(out, "problem %s lies outside its parent: (%ld,%ld)-(%ld,%ld) in (%ld,%ld)-(%ld,%ld)\n",
                         Name(children[i]).c_str(), a.left - client.left, a.top - client.top,
                         a.right - client.left, a.bottom - client.top, 0L, 0L,
                         client.right - client.left, client.bottom - client.top);
        }
        const RECT shownA = ShownRect(children[i]);
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            RECT b;
            GetWindowRect(children[j], &b);
            const RECT shownB = ShownRect(children[j]);
            // Frames may share their edges: the export rows' boxes are stacked
            // so; a control across a frame's edge is not let off.
            const bool frames = IsGroupBox(children[i]) && IsGroupBox(children[j]);
            if (!frames && Overlap(shownA, shownB, unit) && !Contains(a, b) && !Contains(b, a)) {
                std::fprintf(out, "problem %s overlaps %s\n", Name(children[i]).c_str(),
                             Name(children[j]).c_str());
            }
        }
        CheckText(out, children[i], dpi);
        if (ClassOf(children[i]) == "#32770") {
            CheckDialog(out, children[i], dpi);
        }
    }
}

BOOL CALLBACK ReportWindow(HWND window, LPARAM outParam)
{
    auto* out = reinterpret_cast<std::FILE*>(outParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) {
        return TRUE;
    }
    const std::string cls = ClassOf(window);
    if (cls != "#32770" && cls != kFrameClass) {
        return TRUE;  // tooltips and the like
    }
    std::fprintf(out, "window %s\n", TextOf(window).c_str());
    CheckDialog(out, window, DpiOf(window));
    if (cls == "#32770") {
        if (const HWND list = GetDlgItem(window, IDC_DETAILS_LIST)) {
            ReportImageList(out, "details", reinterpret_cast<HIMAGELIST>(
                                                Ask(list, LVM_GETIMAGELIST, LVSIL_SMALL)));
        }
    }
    return TRUE;
}

void Report(HMODULE self)
{
    char dll[MAX_PATH] = {};
    GetModuleFileNameA(self, dll, sizeof dll);
    std::string path(dll);
    path.resize(path.find_last_of('\\') + 1);
    path += "rwlook.txt";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return;
    }
    const HWND main = FindWindowA(kFrameClass, nullptr);
    std::fprintf(out, "dpi %d\n", DpiOf(main));
    ReportCommonControls(out);
    std::fflush(out);
    if (main != nullptr) {
        const HWND toolbar = GetDlgItem(main, IDC_TOOLBAR);
        ReportImageList(out, "toolbar",
                        toolbar ? reinterpret_cast<HIMAGELIST>(Ask(toolbar, TB_GETIMAGELIST)) : nullptr);
        ReportImageList(out, "tree", reinterpret_cast<HIMAGELIST>(Ask(
                                         GetDlgItem(main, IDC_ROUTE_TREE), TVM_GETIMAGELIST, TVSIL_NORMAL)));
        ReportImageList(out, "tabs",
                        reinterpret_cast<HIMAGELIST>(Ask(GetDlgItem(main, IDC_LEG_TABS), TCM_GETIMAGELIST)));
        ReportIcon(out, "open", GetDlgItem(main, IDC_OPEN));
        ReportIcon(out, "save-as", GetDlgItem(main, IDC_SAVE_AS));
    }
    EnumWindows(ReportWindow, reinterpret_cast<LPARAM>(out));
    std::fprintf(out, "end\n");
    std::fclose(out);
}

DWORD WINAPI ReportAndLeave(void* self)
{
    Report(static_cast<HMODULE>(self));
    FreeLibraryAndExitThread(static_cast<HMODULE>(self), 0);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        const HANDLE thread = CreateThread(nullptr, 0, ReportAndLeave, instance, 0, nullptr);
        if (thread == nullptr) {
            return FALSE;
        }
        CloseHandle(thread);
    }
    return TRUE;
}
