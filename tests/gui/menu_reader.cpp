// rwmenu.dll: loaded into Routewright.exe by the test driver, it writes the
// state of every item of the main window's menu bar to rwmenu.txt beside
// this DLL, one "command checked grayed" a line, or "none" without a menu
// bar. A menu's items can be read only inside its process. It refuses to
// stay loaded, so that each load reads the menu afresh.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void WriteItems(std::FILE* out, HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (const HMENU submenu = GetSubMenu(menu, i)) {
            WriteItems(out, submenu);
            continue;
        }
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        const UINT id = GetMenuItemID(menu, i);
        if (state == static_cast<UINT>(-1) || (state & MF_SEPARATOR)) {
            continue;
        }
        std::fprintf(out, "%u %d %d\n", id, (state & MF_CHECKED) ? 1 : 0,
                     (state & MF_GRAYED) ? 1 : 0);
    }
}

void ReportMenu(HMODULE self)
{
    char dll[MAX_PATH] = {};
    GetModuleFileNameA(self, dll, sizeof dll);
    std::string path(dll);
    path.resize(path.find_last_of('\\') + 1);
    path += "rwmenu.txt";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return;
    }
    const HWND main = FindWindowA("Routewright Frame Window Class", nullptr);
    const HMENU menu = main ? GetMenu(main) : nullptr;
    if (menu == nullptr) {
        std::fprintf(out, "none\n");
    } else {
        WriteItems(out, menu);
    }
    std::fclose(out);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        ReportMenu(instance);
        return FALSE;
    }
    return TRUE;
}
