// Start-up of the Windows program.
#include "win32/startup.h"

#include <commctrl.h>

#include <string>

#include "resources/resource.h"
#include "shell/keyboard.h"
#include "win32/settings_file.h"
#include "win32/win32_user.h"

namespace rw {
namespace {

// Process-wide pointer behind TheShell, which dereferences it unchecked, so BindShell must run
// before any window procedure calls TheShell, as ProgressWindowProc does on WM_DESTROY.
Win32Shell* boundShell = nullptr;

// Shown with no owner, since the main dialog may not exist yet; the title uses state.appName,
// which InitInstance loads before any step that can fail.
void ShowStartupFailure(const Win32Shell& shell, int textId)
{
    const std::string text = LoadResourceText(shell.appInstance, textId);
    MessageBoxA(nullptr, text.c_str(), shell.state.appName.c_str(), MB_OK | MB_ICONSTOP);
}

// Loaded at the system's small-icon size; LR_SHARED leaves the handle to the system, so it is
// never destroyed here.
HICON LoadSmallAppIcon(HINSTANCE instance)
{
    return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON,
                                         GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}

}  // namespace

Win32Shell& TheShell() { return *boundShell; }
void BindShell(Win32Shell* shell) { boundShell = shell; }

// Returns false both for a second start and for a failure; the caller cannot tell them apart. The
// resource strings are loaded first because ShowStartupFailure needs appName, and the window-class
// lookup needs the frame class name.
bool InitInstance(Win32Shell& shell, HINSTANCE instance, int frameClassId, int showCommand)
{
    shell.appInstance = instance;
    shell.user.SetInstance(instance);
    const std::string frameClass = LoadResourceText(instance, frameClassId);
    shell.state.appName = LoadResourceText(instance, IDS_APP_NAME);
    shell.state.configFileName = LoadResourceText(instance, IDS_CONFIG_FILE);
    shell.state.helpFile = LoadResourceText(instance, IDS_HELP_FILE);

    // A second start brings the first window forward and ends; its
    // arguments are not passed on.
    if (const HWND first = FindWindowA(frameClass.c_str(), nullptr)) {
        if (IsIconic(first)) {
            ShowWindow(first, SW_RESTORE);
        }
        SetForegroundWindow(first);
        return false;
    }

    // Reached only by the first instance, after the single-instance check.
    shell.state.configFileName = PlaceSettingsFile(shell.state.configFileName.c_str());

    if (!RegisterWindowClasses(shell, instance, frameClassId)) {
        return false;
    }
    // Called before CreateMainWindow so the common-control window classes exist when the dialog's
    // controls are made.
    InitCommonControls();
    return CreateMainWindow(shell, instance, showCommand);
}

// Registers three classes: the frame the main dialog template names, the popup that
// ProgressWindowProc serves, and EllipPush. It stops at the first failure and leaves the classes
// registered before it in place.
bool RegisterWindowClasses(Win32Shell& shell, HINSTANCE instance, int frameClassId)
{
    const std::string frameClass = LoadResourceText(instance, frameClassId);
    const std::string popupClass = LoadResourceText(instance, IDS_POPUP_CLASS);
    const HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP));
    const HICON smallIcon = LoadSmallAppIcon(instance);
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);

    // Zeroed so every field not set below, such as cbClsExtra and the menu name, is zero.
    WNDCLASSEXA classes[3] = {};
    for (WNDCLASSEXA& c : classes) {
        c.cbSize = sizeof c;
        c.hInstance = instance;
        c.hCursor = arrow;
    }

    classes[0].style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    classes[0].lpfnWndProc = DefDlgProcA;
    // A class run by DefDlgProcA for a dialog template needs DLGWINDOWEXTRA bytes of window extra
    // for the dialog manager.
    classes[0].cbWndExtra = DLGWINDOWEXTRA;
    classes[0].hIcon = icon;
    classes[0].hIconSm = smallIcon;
    // A system colour index plus one is taken as a background brush by class registration.
    classes[0].hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classes[0].lpszClassName = frameClass.c_str();

    classes[1].lpfnWndProc = ProgressWindowProc;
    classes[1].hIcon = icon;
    classes[1].hIconSm = smallIcon;
    classes[1].hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    classes[1].lpszClassName = popupClass.c_str();

    classes[2].style = CS_HREDRAW | CS_VREDRAW;
    classes[2].lpfnWndProc = EllipPushProc;
    classes[2].hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classes[2].lpszClassName = "EllipPush";

    for (const WNDCLASSEXA& c : classes) {
        if (RegisterClassCompat(c) == 0) {
            ShowStartupFailure(shell, IDS_REGISTER_FAILED);
            return false;
        }
    }
    return true;
}

// RegisterClassExA is looked up at run time instead of being linked to. Where it is missing, the
// fields are copied into the older structure, which drops hIconSm and cbSize.
ATOM RegisterClassCompat(const WNDCLASSEXA& windowClass)
{
    using RegisterClassExFunction = ATOM(WINAPI*)(const WNDCLASSEXA*);
    const HMODULE user32 = GetModuleHandleA("USER32");
    const auto registerEx = user32 ? reinterpret_cast<RegisterClassExFunction>(
                                         reinterpret_cast<void*>(GetProcAddress(user32, "RegisterClassExA")))
                                   : nullptr;
    if (registerEx != nullptr) {
        return registerEx(&windowClass);
    }
    // Without the extended call the class has no small icon.
    WNDCLASSA plain = {};
    plain.style = windowClass.style;
    plain.lpfnWndProc = windowClass.lpfnWndProc;
    plain.cbClsExtra = windowClass.cbClsExtra;
    plain.cbWndExtra = windowClass.cbWndExtra;
    plain.hInstance = windowClass.hInstance;
    plain.hIcon = windowClass.hIcon;
    plain.hCursor = windowClass.hCursor;
    plain.hbrBackground = windowClass.hbrBackground;
    plain.lpszMenuName = windowClass.lpszMenuName;
    plain.lpszClassName = windowClass.lpszClassName;
    return RegisterClassA(&plain);
}

// The shell's address reaches MainDialogProc as the WM_INITDIALOG parameter. A null dialog means
// either a failure or that the command-line batch closed it during creation; only the first case
// shows a message.
bool CreateMainWindow(Win32Shell& shell, HINSTANCE instance, int showCommand)
{
    const HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr,
                                           MainDialogProc, reinterpret_cast<LPARAM>(&shell));
    if (dialog == nullptr) {
        // After the command-line batch the program ends as it should.
        if (!shell.closedByBatch) {
            ShowStartupFailure(shell, IDS_CREATE_FAILED);
        }
        return false;
    }

    const HMENU systemMenu = GetSystemMenu(dialog, FALSE);
    // The text after the tab is shown as a right-aligned shortcut hint in the system menu.
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_SETTINGS, "&Settings...\tCtrl+D");
    AppendMenuA(systemMenu, MF_STRING, IDM_RESET_DIALOG, "&Reset Dialog\tCtrl+R");
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_HELP_TOPICS, "&Help...");
    AppendMenuA(systemMenu, MF_STRING, IDM_ABOUT, "&About...");

    // Loaded after the dialog exists; RunMessageLoop hands it to TranslateAcceleratorA for every
    // message that is not an edit-field key.
    shell.accelTable = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ShowWindow(dialog, showCommand);
    UpdateWindow(dialog);
    return true;
}

// Whether the key is an edit field's own editing, which then goes to the
// field and not to the program's shortcuts.
bool IsEditFieldKey(const MSG& message)
{
    // Only a WM_KEYDOWN that IsEditingShortcut accepts for the current Ctrl and Alt state can
    // qualify.
    if (message.message != WM_KEYDOWN ||
        !IsEditingShortcut(static_cast<int>(message.wParam), GetKeyState(VK_CONTROL) < 0,
                           GetKeyState(VK_MENU) < 0)) {
        return false;
    }
    // Class names longer than 15 characters are cut, but such names cannot equal "Edit" anyway.
    char name[16] = {};
    GetClassNameA(message.hwnd, name, sizeof name);
    return lstrcmpiA(name, "Edit") == 0;
}

// The order matters: edit-field keys skip the accelerators so the field keeps them, Ctrl+A is
// handled here, then the dialog gets its keyboard navigation. GetMessageA returns 0 on WM_QUIT and
// -1 on error, and both end the loop; the result is WM_QUIT's exit code.
int RunMessageLoop(Win32Shell& shell)
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsEditFieldKey(message)) {
            // Not every edit field selects all on its own.
            if (message.wParam == 'A') {
                // A start of 0 and an end of -1 select the whole text of the edit field.
                SendMessageA(message.hwnd, EM_SETSEL, 0, -1);
                continue;
            }
        } else if (TranslateAcceleratorA(shell.mainDialog, shell.accelTable, &message)) {
            continue;
        }
        // The null check covers messages that arrive before the main dialog exists or after it is
        // gone.
        if (shell.mainDialog != nullptr && IsDialogMessageA(shell.mainDialog, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

// On destruction the progress bar and both shell handles are cleared, so code that tests
// progressDialog or progressBar sees that no progress window exists.
LRESULT CALLBACK ProgressWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        Win32Shell& shell = TheShell();
        if (shell.progressBar != nullptr) {
            DestroyWindow(shell.progressBar);
        }
        shell.progressBar = nullptr;
        shell.progressDialog = nullptr;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace rw
