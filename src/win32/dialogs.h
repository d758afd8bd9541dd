// What the program's dialogs share: a caption the portable code can set, and
// the answers to help requests with the dialog's table of help topics.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/main_window.h"
#include "shell/help.h"

namespace rw {

class DialogCaption : public Window {
public:
    explicit DialogCaption(HWND dialog) : dialog_(dialog) {}
    void SetCaption(std::string_view caption) override;

private:
    HWND dialog_;
};

// Reports a message handled with a result, as dialog procedures must.
INT_PTR Result(HWND dialog, LRESULT result);

// F1 or the title bar's help button on a control shows its popup; a right
// click on a control offers the What's-This menu. True when message was one
// of the two, which the dialog then reports as handled.
bool AnswerHelpRequest(Help& help, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                       const HelpTopic* table);

}  // namespace rw
