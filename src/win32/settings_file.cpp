// The configuration file's place in the profile and its one-time take-over.
#include "win32/settings_file.h"

#include <windows.h>

#include <shlobj.h>

#include "common/fixed_text.h"
#include "settings/settings_location.h"

namespace rw {
namespace {

constexpr const char* kProgramFolder = "Routewright";

std::string KnownFolder(int csidl)
{
    char path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                path))) {
        return {};
    }
    return path;
}

OldSettingsFile Find(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {};
    }
    const ULARGE_INTEGER written{{data.ftLastWriteTime.dwLowDateTime,
                                  data.ftLastWriteTime.dwHighDateTime}};
    return {true, written.QuadPart};
}

}  // namespace

std::string PlaceSettingsFile(const std::string& fileName)
{
    char windowsFolder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(windowsFolder, sizeof windowsFolder);
    const std::string inWindows =
        length > 0 && length < sizeof windowsFolder ? PathInFolder(windowsFolder, fileName) : std::string();
    // Without a usable profile the services keep the file in the Windows folder.
    const std::string appData = KnownFolder(CSIDL_APPDATA);
    if (appData.empty()) {
        return fileName;
    }
    const std::string folder = ProfileSettingsFolder(appData, kProgramFolder);
    const std::string inProfile = PathInFolder(folder, fileName);
    if (inProfile.size() > PathText::capacity) {
        return fileName;
    }
    if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return fileName;
    }
    const std::string inStore =
        VirtualStorePath(KnownFolder(CSIDL_LOCAL_APPDATA), windowsFolder, fileName);

    const bool profileHasFile = Find(inProfile).exists;
    const SettingsTakeOver choice = ChooseSettingsTakeOver(profileHasFile, Find(inWindows), Find(inStore));
    if (choice == SettingsTakeOver::None) {
        return inProfile;
    }
    const std::string& old = choice == SettingsTakeOver::WindowsFolder ? inWindows : inStore;
    // Copied, never moved: until the copy is whole the old file is the settings.
    if (CopyFileA(old.c_str(), inProfile.c_str(), TRUE)) {
        return inProfile;
    }
    if (Find(inProfile).exists) {
        return inProfile;  // another start took it over in the meantime
    }
    return old.size() <= PathText::capacity ? old : fileName;
}

}  // namespace rw
