// Choosing the default source and destination folders with the shell's
// folder picker, and the airport data file with the open dialog.
#pragma once

#include "app/context.h"
#include "common/fixed_text.h"
#include "platform/folder_picker.h"
#include "platform/user.h"

namespace rw {

// True with the chosen folder in folder; false leaves it as it was.
[[nodiscard]] bool BrowseSourceFolder(FolderPicker& picker, User& user, PathText& folder);
[[nodiscard]] bool BrowseDestinationFolder(FolderPicker& picker, User& user, PathText& folder);

// The open dialog for the data file. When a file is chosen, its path and
// name become the data file's; false when the user cancels.
[[nodiscard]] bool BrowseAirportDataFile(Context& context);

}  // namespace rw
