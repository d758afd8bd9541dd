// The About box's window side: fonts, the version record, the system's
// version and processor, and the mail link; the texts come from the
// portable About texts.
#include "win32/about_box.h"

#include <shellapi.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "about/about_texts.h"
#include "resources/resource.h"
#include "app/messages.h"
#include "win32/dialogs.h"
#include "win32/shell.h"

namespace rw {
namespace {

// The group boxes that get the bold copy of the module group's font. All three share one font
// object, which ReleaseFonts deletes once.
constexpr int kGroupBoxes[] = {IDC_ABOUT_MODULE_GROUP, IDC_ABOUT_OS_GROUP, IDC_ABOUT_CPU_GROUP};
// Used until the link is clicked; afterwards WM_CTLCOLORSTATIC picks the visited colour from the
// shell's linkVisited.
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr COLORREF kVisitedLinkColour = RGB(128, 0, 128);

// The fonts of one opening of the box, from initialisation until it closes.
struct AboutBoxFonts {
    // Both start null, and ReleaseFonts sets them back to null after deleting. So a release before
    // initialisation, or a second release, deletes nothing.
    HFONT bold = nullptr;
    HFONT underlined = nullptr;
};

// A copy of a control's font (or the stock fonts when it has none) changed by change.
template <typename Change>
HFONT CopyFont(HWND control, Change change)
{
    // WM_GETFONT answers null for a control drawn with the system font, hence the two stock
    // fallbacks. The caller owns the returned font and must delete it.
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
    if (font == nullptr) {
        font = GetStockObject(DEFAULT_GUI_FONT);
    }
    if (font == nullptr) {
        font = GetStockObject(ANSI_VAR_FONT);
    }
    // Zeroed so that change still gets a complete description if GetObjectA fails.
    LOGFONTA description = {};
    GetObjectA(font, sizeof description, &description);
    change(description);
    return CreateFontIndirectA(&description);
}

// ProductType of the system: 2 for a workstation, 3 for a server, else 0.
int GetNtProductType()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return 0;
    }
    // The buffer is one byte larger than the size passed, so a zero always follows what was read.
    // strnlen bounded by size then measures a string stored with or without its terminator.
    char value[257] = {};
    DWORD size = 256;
    const LONG status = RegQueryValueExA(key, "ProductType", nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        return 0;
    }
    return NtProductTypeOffset(std::string_view(value, strnlen(value, size)));
}

// The default value of a key of root, cut to 259 characters; answers the
// status of opening the key (0 when it opened).
LONG ReadClassesRootDefault(HKEY root, const char* subkey, char (&out)[260])
{
    out[0] = '\0';
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &key);
    if (opened != ERROR_SUCCESS) {
        return opened;
    }
    // 259 leaves room for a terminator. Registry strings need not end in zero, so a zero is
    // written at the returned size, bounded to the last byte.
    DWORD size = sizeof out - 1;
    if (RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(out), &size) ==
        ERROR_SUCCESS) {
        out[size < sizeof out ? size : sizeof out - 1] = '\0';
    } else {
        // A missing or unreadable default value leaves empty text, while the answer still reports
        // the key as opened.
        out[0] = '\0';
    }
    RegCloseKey(key);
    return opened;
}

// The shell opens url; where it cannot, the open command of the class of
// HTML documents is run with it.
INT_PTR OpenLink(const char* url, int show)
{
    const INT_PTR shellResult =
        reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", url, nullptr, nullptr, show));
    // ShellExecuteA reports success with values above 32. A value from 0 to 32 is an error code,
    // and that code goes back to the caller whenever the fallback cannot be tried.
    if (shellResult > 32) {
        return shellResult;
    }
    char pageClass[260];
    // The fallback reads two defaults: that of .htm names the document class, and that class's
    // shell\open\command holds the command that BrowserCommandLine combines with url.
    if (ReadClassesRootDefault(HKEY_CLASSES_ROOT, ".htm", pageClass) != ERROR_SUCCESS) {
        return shellResult;
    }
    const std::string commandKey = std::string(pageClass) + "\\shell\\open\\command";
    char command[260];
    if (ReadClassesRootDefault(HKEY_CLASSES_ROOT, commandKey.c_str(), command) != ERROR_SUCCESS) {
        return shellResult;
    }
    // WinExec's result replaces the shell's, so the caller learns how the fallback went.
    return WinExec(BrowserCommandLine(command, url).c_str(), static_cast<UINT>(show));
}

// The texts of the version record in place of the key names the template
// holds, and the product name after the caption.
void ApplyVersionTexts(HWND dialog)
{
    char program[MAX_PATH] = {};
    // The instance the dialog was created from, so the version record read is that of the module
    // holding the template.
    const HMODULE module =
        reinterpret_cast<HMODULE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    if (GetModuleFileNameA(module, program, sizeof program) == 0) {
        return;
    }
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(program, &handle);
    if (size == 0) {
        return;
    }
    // With nothrow, a failed allocation ends in the same quiet return as the other failures here,
    // leaving the template's texts in place.
    const std::unique_ptr<char[]> record(new (std::nothrow) char[size]);
    if (!record || !GetFileVersionInfoA(program, 0, size, record.get())) {
        return;
    }
    const auto lookUp = [&](std::string_view key, std::string& value) {
        void* found = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(record.get(), VersionKeyPath(key).c_str(), &found, &length) ||
            found == nullptr) {
            return false;
        }
        // length may count a terminator, and strnlen stops at the first zero, so the assigned
        // string holds none.
        value.assign(static_cast<const char*>(found), strnlen(static_cast<const char*>(found), length));
        return true;
    };

    std::string value;
    if (lookUp("ProductName", value)) {
        char caption[256] = {};
        GetWindowTextA(dialog, caption, sizeof caption);
        // The product name is appended straight after the existing caption text; no separator is
        // added here.
        SetWindowTextA(dialog, (caption + value).c_str());
    }
    // Each direct child whose text is a key found in the record with a non-empty value shows that
    // value; every other child keeps its text. value is reused and is assigned only on a
    // successful look-up.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        char key[232] = {};
        // A control without a text names no key.
        if (GetWindowTextA(child, key, sizeof key) > 0 && lookUp(key, value) && !value.empty()) {
            SetWindowTextA(child, value.c_str());
        }
    }
}

void ShowOsVersion(HWND dialog)
{
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&info)) {
        return;
    }
#pragma GCC diagnostic pop
    const OsVersion version{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber,
                            info.dwPlatformId};
    // The product type is read only on the NT platform; other platforms pass 0.
    const int ntOffset = info.dwPlatformId == VER_PLATFORM_WIN32_NT ? GetNtProductType() : 0;
    SetDlgItemTextA(dialog, IDC_ABOUT_OS, OsVersionText(version, ntOffset).c_str());
}

void ShowProcessorInfo(HWND dialog)
{
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    const ProcessorInfo processor{info.wProcessorArchitecture, info.wProcessorLevel,
                                  info.wProcessorRevision, info.dwProcessorType};
    SetDlgItemTextA(dialog, IDC_ABOUT_CPU, ProcessorText(processor).c_str());
}

void InitAboutBox(HWND dialog, AboutBoxFonts& fonts)
{
    // One bold font, copied from the module group's font, serves all three group boxes.
    fonts.bold = CopyFont(GetDlgItem(dialog, IDC_ABOUT_MODULE_GROUP),
                          [](LOGFONTA& font) { font.lfWeight = FW_BOLD; });
    for (const int id : kGroupBoxes) {
        SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.bold), TRUE);
    }
    const HWND link = GetDlgItem(dialog, IDC_ABOUT_LINK);
    // SS_NOTIFY makes the static control send STN_CLICKED, which WM_COMMAND passes on to
    // ClickLink.
    SetWindowLongPtrA(link, GWL_STYLE, GetWindowLongPtrA(link, GWL_STYLE) | SS_NOTIFY);
    fonts.underlined = CopyFont(link, [](LOGFONTA& font) { font.lfUnderline = TRUE; });
    SendMessageA(link, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.underlined), TRUE);

    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    SendMessageA(dialog, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP))));

    ApplyVersionTexts(dialog);
    ShowOsVersion(dialog);
    ShowProcessorInfo(dialog);
}

void ReleaseFonts(AboutBoxFonts& fonts)
{
    // Pointers to the members, so each handle can be cleared once it is deleted.
    for (HFONT* font : {&fonts.bold, &fonts.underlined}) {
        if (*font != nullptr) {
            DeleteObject(*font);
            *font = nullptr;
        }
    }
}

void ClickLink(Win32Shell& shell, HWND dialog)
{
    const HWND link = GetDlgItem(dialog, IDC_ABOUT_LINK);
    char text[260] = {};
    GetWindowTextA(link, text, sizeof text);
    OpenLink(MailUrl(text).c_str(), SW_SHOWNORMAL);
    // Kept in the shell rather than in the box, so the link keeps the visited colour when the box
    // is opened again. The invalidation below repaints it through WM_CTLCOLORSTATIC.
    shell.linkVisited = true;
    InvalidateRect(link, nullptr, TRUE);
}

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This is zero until WM_INITDIALOG stores the pointer, so messages that arrive earlier see
    // null; the WM_COMMAND branch checks for that.
    auto* fonts = reinterpret_cast<AboutBoxFonts*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        fonts = reinterpret_cast<AboutBoxFonts*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(fonts));
        InitAboutBox(dialog, *fonts);
        return TRUE;

    case WM_PAINT: {
        DialogCaption caption(dialog);
        SetDialogTitle(caption, TheShell().state.appName.view(), "Version Information");
        // FALSE leaves the painting itself to the dialog's default handling.
        return FALSE;
    }

    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_ABOUT_LINK)) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkMode(dc, TRANSPARENT);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, TheShell().linkVisited ? kVisitedLinkColour : kLinkColour);
            // For WM_CTLCOLORSTATIC a dialog procedure answers the brush for the control's
            // background. Every other static gets FALSE and the default colours.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return FALSE;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            // Fonts are released here and again after DialogBoxParamA returns; the nulled handles
            // make the second release do nothing.
            if (fonts != nullptr) {
                ReleaseFonts(*fonts);
            }
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_ABOUT_LINK:
            if (HIWORD(wParam) == STN_CLICKED) {
                ClickLink(TheShell(), dialog);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
        }

    case WM_CLOSE:
        // A close from the caption takes the IDCANCEL path, so the fonts are released and the
        // dialog ends the same way as with the buttons.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return TRUE;

    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR ShowAboutBox(HWND owner)
{
    // It lives on this stack for the whole modal run, since DialogBoxParamA returns only after
    // EndDialog. Its address reaches WM_INITDIALOG as lParam.
    AboutBoxFonts fonts;
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    DialogBoxParamA(instance, "AboutBox", owner, AboutBoxProc, reinterpret_cast<LPARAM>(&fonts));
    // Whatever way the box went, its fonts go with it.
    ReleaseFonts(fonts);
    // The result of DialogBoxParamA is not used; this always answers 0.
    return 0;
}

}  // namespace rw
