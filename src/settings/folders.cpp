// The folder pickers of the settings.
#include "settings/folders.h"

#include <string>

#include "resources/resource.h"

namespace rw {
namespace {

// Of the picker's four outcomes, only Chosen, with a path that fits PathText, changes folder. Only
// Unavailable tells the user anything. Cancelling, or a choice with no folder path, returns false
// silently.
bool Browse(FolderPicker& picker, User& user, std::string_view prompt, PathText& folder)
{
    std::string chosen;
    switch (picker.ChooseFolder(prompt, chosen)) {
    case FolderChoice::Chosen:
        // A folder too long for the settings is refused rather than cut.
        if (chosen.size() > PathText::capacity) {
            return false;
        }
        folder = chosen;
        return true;
    case FolderChoice::Unavailable:
        user.ShowMessage(IDS_NO_SHELL_ALLOCATOR, "", MessageIcon::Stop, MessageButtons::Ok);
        return false;
    case FolderChoice::Cancelled:
    case FolderChoice::NoFolderPath:
        return false;
    }
    // Reached only if ChooseFolder returns a value outside the four cases above.
    return false;
}

}  // namespace

bool BrowseSourceFolder(FolderPicker& picker, User& user, PathText& folder)
{
    return Browse(picker, user, "Please select a default flight plan source folder:", folder);
}

bool BrowseDestinationFolder(FolderPicker& picker, User& user, PathText& folder)
{
    return Browse(picker, user, "Please select a default flight plan destination folder:", folder);
}

// The dialog starts in the current folder, not in the folder of the data file already set.
// Filename is taken from the dialog here, whereas LoadSettings derives it from the path.
bool BrowseAirportDataFile(Context& context)
{
    OpenFileRequest request;
    request.title = "Open Airport/Runway data file";
    request.filters = {{"Airport/Runway files (*.TXT)", "*.TXT"}, {"All files (*.*)", "*.*"}};
    request.initialFileName = "Fsb_apts.txt";
    request.initialFolder = context.system.CurrentFolder();
    request.defaultExtension = "txt";
    request.pathMustExist = true;
    request.fileMustExist = true;
    ChosenFile chosen;
    if (!context.dialogs.ShowOpenDialog(request, chosen)) {
        return false;
    }
    context.state.settings.AirpFile.Pathname = chosen.path;
    context.state.settings.AirpFile.Filename = chosen.fileName;
    return true;
}

}  // namespace rw
