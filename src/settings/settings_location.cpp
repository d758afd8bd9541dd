// The configuration file's place in the profile and the one-time take-over.
#include "settings/settings_location.h"

namespace rw {

// An existing profile file always wins, even over newer old files, so the take-over happens at
// most once per profile.
SettingsTakeOver ChooseSettingsTakeOver(bool profileFileExists, const OldSettingsFile& windowsFolder,
                                        const OldSettingsFile& virtualStore)
{
    if (profileFileExists) {
        return SettingsTakeOver::None;
    }
    if (windowsFolder.exists && virtualStore.exists) {
        // Strict comparison: equal write times fall to the VirtualStore copy.
        return windowsFolder.lastWrite > virtualStore.lastWrite ? SettingsTakeOver::WindowsFolder
                                                                : SettingsTakeOver::VirtualStore;
    }
    if (virtualStore.exists) {
        return SettingsTakeOver::VirtualStore;
    }
    return windowsFolder.exists ? SettingsTakeOver::WindowsFolder : SettingsTakeOver::None;
}

std::string PathInFolder(std::string_view folder, std::string_view fileName)
{
    std::string path(folder);
    // Trailing slashes of either kind are stripped so exactly one backslash joins; an empty folder
    // gives "\name".
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) {
        path.pop_back();
    }
    path += '\\';
    path += fileName;
    return path;
}

std::string ProfileSettingsFolder(std::string_view appData, std::string_view programName)
{
    return PathInFolder(appData, programName);
}

std::string VirtualStorePath(std::string_view localAppData, std::string_view windowsFolder,
                             std::string_view fileName)
{
    // Only a "X:\" or "X:/" prefix counts; a UNC or relative folder, or no local data folder,
    // yields an empty path.
    const bool driveLetter = windowsFolder.size() >= 3 && windowsFolder[1] == ':' &&
                             (windowsFolder[2] == '\\' || windowsFolder[2] == '/');
    if (!driveLetter || localAppData.empty()) {
        return {};
    }
    const std::string store = PathInFolder(localAppData, "VirtualStore");
    // substr(3) drops the drive, so "C:\Windows" with file "a.ini" under local folder L gives
    // "L\VirtualStore\Windows\a.ini".
    return PathInFolder(PathInFolder(store, windowsFolder.substr(3)), fileName);
}

}  // namespace rw
