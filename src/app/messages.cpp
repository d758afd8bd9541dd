// User messages and window captions.
#include "app/messages.h"

#include <string>

#include "resources/resource.h"

namespace rw {

Answer AskToSavePlan(User& user, MainWindow& owner, std::string_view planName)
{
    const Answer answer = user.ShowMessage(IDS_PLAN_NOT_SAVED, planName, MessageIcon::Question,
                                           MessageButtons::YesNoCancel);
    // No and Cancel come back as they are; only Yes runs the Save command.
    if (answer != Answer::Yes) {
        return answer;
    }
    // A Save command answering 0 is read as not saved, so the caller gets Cancel and stops.
    return owner.SendCommand(IDM_SAVE) == 0 ? Answer::Cancel : Answer::Yes;
}

void ShowSavedMessage(User& user, const AppSettings& settings, std::string_view planName,
                      int textId)
{
    // Any nonzero Quietmode hides the message.
    if (settings.Startup.Quietmode) {
        return;
    }
    user.ShowMessage(textId, planName, MessageIcon::Exclamation, MessageButtons::Ok);
}

void ShowFailedMessage(User& user, std::string_view planName, int textId)
{
    user.ShowMessage(textId, planName, MessageIcon::Exclamation, MessageButtons::Ok);
}

void SetDialogTitle(Window& window, std::string_view appName, std::string_view text)
{
    // Example: appName "Planner" and text "Settings" give "Planner - Settings".
    std::string caption(appName);
    caption += " - ";
    caption += text;
    window.SetCaption(caption);
}

}  // namespace rw
