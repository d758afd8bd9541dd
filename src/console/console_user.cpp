// Messages of the command-line program.
#include "console/console_user.h"

#include <string>

#include "common/texts.h"

namespace rw {

Answer ConsoleUser::ShowMessage(int textId, std::string_view insert, MessageIcon icon,
                                MessageButtons buttons)
{
    return ShowText(FormatText(textId, insert), icon, buttons);
}

Answer ConsoleUser::ShowText(std::string_view message, MessageIcon /*icon*/, MessageButtons buttons)
{
    // As a C string: up to a zero byte, if one came with an insert.
    std::string_view shown = message.substr(0, message.find('\0'));
    while (!shown.empty() && shown.back() == '\n') {
        shown.remove_suffix(1);
    }
    const bool question = buttons != MessageButtons::Ok;
    const std::string_view ending = question ? "\n(answered No)\n\n" : "\n\n";
    // One piece, so that the message is one write.
    std::string text;
    text.reserve(shown.size() + ending.size());
    text += shown;
    text += ending;
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
    return question ? Answer::No : Answer::Ok;
}

}  // namespace rw
