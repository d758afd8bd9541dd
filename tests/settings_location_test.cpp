// Where the Windows program's configuration file lives and which old file
// the profile takes over.
#include "settings/settings_location.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

// ChooseSettingsTakeOver takes whether the profile already holds a configuration file, plus the
// Windows-folder copy and the VirtualStore copy; these cases show that a file already in the
// profile blocks any take-over, and otherwise the newer old file wins.
TEST(SettingsLocation, TakesOverTheNewerOldFileOnceOnly)
{
    using T = SettingsTakeOver;
    // A default-constructed OldSettingsFile counts as absent; in {true, 100} the first member
    // marks the file as present and the second is compared as its time, so 200 is newer than 100.
    const OldSettingsFile none{};
    const OldSettingsFile older{true, 100};
    const OldSettingsFile newer{true, 200};
    struct Case {
        const char* what;
        bool profile;
        OldSettingsFile windows, store;
        T expected;
    };
    // Ties in time go to the VirtualStore copy: "both, same time" passes equal times and expects
    // VirtualStore, so the Windows folder wins only when it is strictly newer.
    const Case cases[] = {
        {"neither", false, none, none, T::None},
        {"Windows folder only", false, older, none, T::WindowsFolder},
        {"VirtualStore only", false, none, older, T::VirtualStore},
        {"both, Windows folder newer", false, newer, older, T::WindowsFolder},
        {"both, VirtualStore newer", false, older, newer, T::VirtualStore},
        {"both, same time", false, older, older, T::VirtualStore},
        {"profile has one, old ones too", true, newer, newer, T::None},
        {"profile has one, Windows folder", true, newer, none, T::None},
        {"profile has one, VirtualStore", true, none, newer, T::None},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case's label to every failure inside the loop, so a failing row
        // can be told apart from the others.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseSettingsTakeOver(c.profile, c.windows, c.store), c.expected);
    }
}

TEST(SettingsLocation, PathsOfTheProfileAndTheVirtualStore)
{
    EXPECT_EQ(ProfileSettingsFolder("C:\\Users\\ann\\AppData\\Roaming", "Routewright"),
              "C:\\Users\\ann\\AppData\\Roaming\\Routewright");
    // A trailing backslash on the base folder must not give a doubled separator; both calls yield
    // the same folder.
    EXPECT_EQ(ProfileSettingsFolder("C:\\Users\\ann\\AppData\\Roaming\\", "Routewright"),
              "C:\\Users\\ann\\AppData\\Roaming\\Routewright");
    EXPECT_EQ(PathInFolder("C:\\Users\\ann\\AppData\\Roaming\\Routewright", "Routewright.cfg"),
              "C:\\Users\\ann\\AppData\\Roaming\\Routewright\\Routewright.cfg");

    struct Case {
        const char* localAppData;
        const char* windowsFolder;
        const char* expected;
    };
    // VirtualStorePath drops the Windows folder's drive and places the rest under
    // LocalAppData\VirtualStore, so "D:\WINNT\" gives "...\VirtualStore\WINNT\" plus the file
    // name; an empty LocalAppData or a path without a drive letter gives an empty string.
    const Case cases[] = {
        {"C:\\Users\\ann\\AppData\\Local", "C:\\Windows",
         "C:\\Users\\ann\\AppData\\Local\\VirtualStore\\Windows\\Routewright.cfg"},
        {"C:\\Users\\ann\\AppData\\Local\\", "D:\\WINNT\\",
         "C:\\Users\\ann\\AppData\\Local\\VirtualStore\\WINNT\\Routewright.cfg"},
        {"C:\\Users\\ann\\AppData\\Local", "\\\\server\\windows", ""},  // no drive: no store
        {"", "C:\\Windows", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsFolder);
        EXPECT_EQ(VirtualStorePath(c.localAppData, c.windowsFolder, "Routewright.cfg"), c.expected);
    }
}

}  // namespace
}  // namespace rw
