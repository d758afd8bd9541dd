// rwcancel.dll: loaded into Routewright.exe by the test driver, it presses
// the button of the printing's abort window as soon as the window is made,
// as a quick user would. It watches window creation on the thread of the
// main window and lets go after the first abort window.
#include <windows.h>

#include <cstring>

namespace {

HHOOK hook = nullptr;

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        if (create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName) &&
            std::strcmp(create->lpszName, "Dialog") == 0) {
            // Posted: it arrives once the window is whole, while pages print.
            PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            UnhookWindowsHookEx(hook);
            hook = nullptr;
            return 0;
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        const HWND main = FindWindowA("Routewright Frame Window Class", nullptr);
        const DWORD thread = main ? GetWindowThreadProcessId(main, nullptr) : 0;
        if (thread == 0) {
            return FALSE;
        }
        hook = SetWindowsHookExA(WH_CBT, WatchCreation, self, thread);
        return hook != nullptr;
    }
    return TRUE;
}
