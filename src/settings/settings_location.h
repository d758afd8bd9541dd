// Where the Windows program keeps its configuration file: in the user's
// profile, with a file left by earlier versions in the Windows folder (or
// the copy Windows redirected into the user's VirtualStore) taken over once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rw {

// What is known of a configuration file found in one of the old places.
struct OldSettingsFile {
    bool exists = false;
    std::uint64_t lastWrite = 0;  // any clock whose later times are larger
};

enum class SettingsTakeOver { None, WindowsFolder, VirtualStore };

// Which old file the profile takes over: none when the profile already has
// its file (it was taken over before, or written since) or no old file
// exists; else the newer of the two, the VirtualStore copy on a tie (with
// redirection on, that copy is the one the program read and wrote).
SettingsTakeOver ChooseSettingsTakeOver(bool profileFileExists, const OldSettingsFile& windowsFolder,
                                        const OldSettingsFile& virtualStore);

// The folder of the settings in the profile: the roaming application data
// folder with the program's name.
std::string ProfileSettingsFolder(std::string_view appData, std::string_view programName);

// A file's path in a folder, with one backslash between them.
std::string PathInFolder(std::string_view folder, std::string_view fileName);

// Where Windows redirected a write of fileName in windowsFolder (a drive
// letter path such as C:\Windows): the same path under the user's local
// application data folder's VirtualStore, without the drive. Empty for a
// folder not on a drive letter.
std::string VirtualStorePath(std::string_view localAppData, std::string_view windowsFolder,
                             std::string_view fileName);

}  // namespace rw
