// Captions and help requests of the program's dialogs.
#include "win32/dialogs.h"

#include <string>

namespace rw {

void DialogCaption::SetCaption(std::string_view caption)
{
    SetWindowTextA(dialog_, std::string(caption).c_str());
}

// A dialog procedure returns only TRUE or FALSE, so a real result goes through DWLP_MSGRESULT,
// which is set here before TRUE is returned.
INT_PTR Result(HWND dialog, LRESULT result)
{
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

bool AnswerHelpRequest(Help& help, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                       const HelpTopic* table)
{
    if (message == WM_HELP) {
        const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
        // A help request for a menu item shows nothing but still counts as handled.
        if (info->iContextType == HELPINFO_WINDOW) {
            help.ShowControlHelp(reinterpret_cast<WindowHandle>(info->hItemHandle), info->iCtrlId,
                                 table);
        }
        return true;
    }
    if (message == WM_CONTEXTMENU) {
        // The dialog's own surface is no control.
        if (reinterpret_cast<HWND>(wParam) != dialog) {
            // For WM_CONTEXTMENU, wParam is the window that was right-clicked.
            help.ShowControlHelpMenu(static_cast<WindowHandle>(wParam), table);
        }
        return true;
    }
    return false;
}

}  // namespace rw
