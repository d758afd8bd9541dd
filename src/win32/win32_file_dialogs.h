// The system's common file dialogs for the logic, owned by the main dialog.
#pragma once

#include <windows.h>

#include "platform/file_dialogs.h"

namespace rw {

struct Win32Shell;

class Win32FileDialogs : public FileDialogs {
public:
    explicit Win32FileDialogs(Win32Shell& shell) : shell_(shell) {}

    // A dialog opened from another window (a page of the settings sheet)
    // belongs to that window; none: the main dialog.
    void SetOwner(HWND owner) { owner_ = owner; }

    // A path longer than the program can take (259 characters) is told to
    // the user and answers as a cancel.
    [[nodiscard]] bool ShowOpenDialog(const OpenFileRequest& request, ChosenFile& chosen) override;
    [[nodiscard]] bool ShowSaveDialog(const SaveFileRequest& request, ChosenFile& chosen) override;

private:
    HWND Owner() const;
    // After a dialog that did not choose: a path too long is told, and the
    // owner is never left disabled.
    void Ended(HWND owner);
    void TellTooLong();
    // Whether the chosen path and name fit the program's texts; told if not.
    bool Fits(const char* path, const char* fileName);

    Win32Shell& shell_;
    HWND owner_ = nullptr;
};

}  // namespace rw
