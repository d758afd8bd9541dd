// The common open-file and save-file dialogs.
#include "win32/win32_file_dialogs.h"

#include <commdlg.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "win32/shell.h"

namespace rw {
namespace {

// The dialog's filter list: description and pattern pairs, each text ended
// by a zero, the list by one more.
std::string FilterList(const std::vector<FileFilter>& filters)
{
    std::string list;
    for (const FileFilter& filter : filters) {
        list += filter.description;
        list += '\0';
        list += filter.pattern;
        list += '\0';
    }
    list += '\0';
    return list;
}

// Room for any path the dialog may be given: a path typed longer than the
// dialog's buffer makes some dialogs fail (or, under Wine, crash) inside;
// one longer than the program's paths is refused after it returns.
constexpr DWORD kDialogPathRoom = 32768;

constexpr int kFileNameCombo = 0x47C;  // cmb13, the file name of the explorer style
constexpr int kFileNameEdit = 0x480;   // edt1, where a dialog has that instead
constexpr const char* kDialogProcProperty = "Routewright.FileDialogProc";

// The full path the dialog's file-name field names: as typed when it holds a
// drive or starts at a root, else in the folder on show.
std::string TypedPath(HWND dialog)
{
    std::vector<char> typed(kDialogPathRoom, '\0');
    if (GetDlgItemTextA(dialog, kFileNameCombo, typed.data(), kDialogPathRoom) == 0) {
        GetDlgItemTextA(dialog, kFileNameEdit, typed.data(), kDialogPathRoom);
    }
    std::string path(typed.data());
    path.erase(0, path.find_first_not_of(" \""));
    path.erase(path.find_last_not_of(" \"") + 1);
    const bool whole = (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '\\');
    if (whole || path.empty()) {
        return path;
    }
    std::vector<char> folder(kDialogPathRoom, '\0');
    SendMessageA(dialog, CDM_GETFOLDERPATH, kDialogPathRoom, reinterpret_cast<LPARAM>(folder.data()));
    std::string full(folder.data());
    if (!full.empty() && full.back() != '\\') {
        full += '\\';
    }
    return full + path;
}

// The dialog's own procedure, in front of which the program checks the
// path when the user confirms it: a path longer than the program can take
// is told and not passed to the dialog, some of which (Wine's among them)
// fail or crash on such a path instead of telling it. The dialog stays open
// for a shorter path or Cancel.
LRESULT CALLBACK GuardedFileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetPropA(dialog, kDialogProcProperty));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED &&
        TypedPath(dialog).size() > PathText::capacity) {
        Win32Shell& shell = TheShell();
        Win32User user(shell.state);
        user.SetInstance(shell.appInstance);
        user.SetOwner(dialog);
        user.ShowMessage(IDS_CHOSEN_PATH_TOO_LONG, "", MessageIcon::Exclamation, MessageButtons::Ok);
        return 0;
    }
    if (message == WM_NCDESTROY && original != nullptr) {
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(dialog, kDialogProcProperty);
    }
    return original != nullptr ? CallWindowProcA(original, dialog, message, wParam, lParam)
                               : DefWindowProcA(dialog, message, wParam, lParam);
}

UINT_PTR CALLBACK FileDialogHook(HWND hook, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        const HWND dialog = GetParent(hook);
        const LONG_PTR original = GetWindowLongPtrA(dialog, GWLP_WNDPROC);
        SetPropA(dialog, kDialogProcProperty, reinterpret_cast<HANDLE>(original));
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedFileDialogProc));
    }
    return 0;
}

}  // namespace

HWND Win32FileDialogs::Owner() const { return owner_ != nullptr ? owner_ : shell_.mainDialog; }

void Win32FileDialogs::TellTooLong()
{
    shell_.user.ShowMessage(IDS_CHOSEN_PATH_TOO_LONG, "", MessageIcon::Exclamation,
                            MessageButtons::Ok);
}

bool Win32FileDialogs::Fits(const char* path, const char* fileName)
{
    if (std::strlen(path) <= PathText::capacity && std::strlen(fileName) <= PathText::capacity) {
        return true;
    }
    TellTooLong();
    return false;
}

void Win32FileDialogs::Ended(HWND owner)
{
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
        // Taken for a cancel, the path the user typed would vanish without a word.
        TellTooLong();
    }
    // The dialog is gone: its owner takes input again, whatever the dialog
    // left it as, unless a window of ours above it still holds it.
    if (owner != nullptr && owner == shell_.mainDialog && !IsWindowEnabled(owner)) {
        EnableWindow(owner, TRUE);
    }
}

bool Win32FileDialogs::ShowOpenDialog(const OpenFileRequest& request, ChosenFile& chosen)
{
    const std::string filters = FilterList(request.filters);
    std::vector<char> path(kDialogPathRoom, '\0');
    std::vector<char> fileName(kDialogPathRoom, '\0');
    std::memcpy(path.data(), request.initialFileName.c_str(), request.initialFileName.size());

    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Owner();
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kDialogPathRoom;
    dialog.lpstrFileTitle = fileName.data();
    dialog.nMaxFileTitle = kDialogPathRoom;
    dialog.lpstrInitialDir =
        request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.lpstrDefExt =
        request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | (request.pathMustExist ? OFN_PATHMUSTEXIST : 0) |
                   (request.fileMustExist ? OFN_FILEMUSTEXIST : 0);
    dialog.lpfnHook = FileDialogHook;
    if (!GetOpenFileNameA(&dialog)) {
        Ended(dialog.hwndOwner);
        return false;
    }
    if (!Fits(path.data(), fileName.data())) {
        return false;
    }
    chosen.path = path.data();
    chosen.fileName = fileName.data();
    return true;
}

bool Win32FileDialogs::ShowSaveDialog(const SaveFileRequest& request, ChosenFile& chosen)
{
    const std::string filters = FilterList(request.filters);
    std::vector<char> path(kDialogPathRoom, '\0');
    std::vector<char> fileName(kDialogPathRoom, '\0');
    std::memcpy(path.data(), request.initialFileName.c_str(), request.initialFileName.size());

    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Owner();
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = request.filterIndex > 0 ? static_cast<DWORD>(request.filterIndex) : 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kDialogPathRoom;
    dialog.lpstrFileTitle = fileName.data();
    dialog.nMaxFileTitle = kDialogPathRoom;
    dialog.lpstrInitialDir =
        request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.lpstrDefExt =
        request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | (request.pathMustExist ? OFN_PATHMUSTEXIST : 0) |
                   (request.overwritePrompt ? OFN_OVERWRITEPROMPT : 0);
    dialog.lpfnHook = FileDialogHook;
    if (!GetSaveFileNameA(&dialog)) {
        Ended(dialog.hwndOwner);
        return false;
    }
    if (!Fits(path.data(), fileName.data())) {
        return false;
    }
    chosen.path = path.data();
    chosen.fileName = fileName.data();
    chosen.filterIndex = static_cast<int>(dialog.nFilterIndex);
    return true;
}

}  // namespace rw
