// Loading the settings with their defaults and saving the recent files.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "fakes/fake_platform.h"

namespace rw {
namespace {

using test::FakeProfile;
using test::FakeRegistry;
using test::FakeSystem;

// The simulator's registry key; its "path" value is where the default MSFS flight-plan folder is
// taken from.
constexpr const char* kFs7Key = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";

TEST(LoadSettings, WithoutAFileEverySettingHasItsDefault)
{
    FakeProfile profile;
    FakeRegistry registry;
    FakeSystem system;
    AppSettings s;
    // LoadSettings sets every field, so a value already in memory is replaced by its default.
    s.Startup.Quietmode = 1;  // anything in memory is overwritten
    LoadSettings(s, profile, registry, system);

    EXPECT_EQ(s.Startup.Menuoption, 1);
    EXPECT_EQ(s.Startup.Mouseoption, 1);
    EXPECT_EQ(s.Startup.Statusbar, 1);
    EXPECT_EQ(s.Startup.Toolbar, 1);
    EXPECT_EQ(s.Startup.Tooltips, 1);
    EXPECT_EQ(s.Startup.EnhancedUI, 1);
    EXPECT_EQ(s.Startup.HtmlHelp, 1);
    EXPECT_EQ(s.Startup.Quietmode, 0);
    EXPECT_EQ(s.Startup.Overwrite, 0);
    EXPECT_EQ(s.Startup.Autogen, 0);
    EXPECT_EQ(s.DefFlightType.Flighttype, 0);
    EXPECT_EQ(s.DefRouteType.Routetype, 1);
    EXPECT_EQ(s.DefDataSource.Datasource, 0);
    EXPECT_EQ(s.Startup.FilterIndex, 1);
    for (const int bulk : {s.Startup.ACS_GPS, s.Startup.NAV, s.Startup.MSFS, s.Startup.RC99,
                           s.Startup.SQB, s.Startup.SFP, s.Startup.MSFS2020, s.Startup.FSX,
                           s.Startup.XPLANE, s.Startup.GARMIN, s.Startup.GPX, s.Startup.KML}) {
        EXPECT_EQ(bulk, 0);
    }
    // The data file defaults to Fsb_apts.txt in a folder that comes from the fake system, since
    // the profile and registry are empty.
    EXPECT_EQ(s.AirpFile.Pathname, "/opt/routewright/Fsb_apts.txt");
    EXPECT_EQ(s.AirpFile.Filename, "Fsb_apts.txt");
    // The recent-file paths and names share one placeholder, while folders use a shorter one.
    for (const PathText* f : {&s.SrceFile.Pathname, &s.SrceFile.Filename, &s.DestFile.Pathname,
                              &s.DestFile.Filename}) {
        EXPECT_EQ(*f, "Please select a valid path and filename");
    }
    // No simulator registered: every export folder takes the destination
    // folder's placeholder.
    for (const PathText* f : {&s.DefSrceDir.Pathname, &s.DefDestDir.Pathname, &s.DefMSFSDir.Pathname,
                              &s.DefNAVDir.Pathname, &s.DefACSGPSDir.Pathname, &s.DefRC99Dir.Pathname,
                              &s.DefSQBDir.Pathname, &s.DefSFPDir.Pathname,
                              &s.DefMSFS2020Dir.Pathname, &s.DefFSXDir.Pathname,
                              &s.DefXPLANEDir.Pathname, &s.DefGARMINDir.Pathname,
                              &s.DefGPXDir.Pathname, &s.DefKMLDir.Pathname}) {
        EXPECT_EQ(*f, "Please select a valid path");
    }
}

// The switches and folders of today's formats follow the old keys' pattern.
TEST(LoadSettings, TodaysFormatsFromTheirKeys)
{
    FakeProfile profile;
    FakeRegistry registry;
    FakeSystem system;
    // Member pointers let one loop check the six formats: on selects an int in Startup, folder
    // selects a whole FolderSection.
    const struct {
        const char* key;
        const char* section;
        int AppSettings::StartupSection::*on;
        AppSettings::FolderSection AppSettings::*folder;
    } keys[] = {
        {"MSFS2020", "DefMSFS2020Dir", &AppSettings::StartupSection::MSFS2020, &AppSettings::DefMSFS2020Dir},
        {"FSX", "DefFSXDir", &AppSettings::StartupSection::FSX, &AppSettings::DefFSXDir},
        {"XPLANE", "DefXPLANEDir", &AppSettings::StartupSection::XPLANE, &AppSettings::DefXPLANEDir},
        {"GARMIN", "DefGARMINDir", &AppSettings::StartupSection::GARMIN, &AppSettings::DefGARMINDir},
        {"GPX", "DefGPXDir", &AppSettings::StartupSection::GPX, &AppSettings::DefGPXDir},
        {"KML", "DefKMLDir", &AppSettings::StartupSection::KML, &AppSettings::DefKMLDir},
    };
    for (const auto& k : keys) {
        profile.Set("Startup", k.key, "1");
        // Each format gets a distinct folder, so a switch or folder read from another format's key
        // would fail.
        profile.Set(k.section, "Pathname", std::string("/plans/") + k.key);
    }
    AppSettings s;
    LoadSettings(s, profile, registry, system);
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(s.Startup.*k.on, 1);
        // .* applies a member pointer to s; the parentheses are needed before .Pathname can be
        // read.
        EXPECT_EQ((s.*k.folder).Pathname, std::string("/plans/") + k.key);
    }
}

TEST(LoadSettings, SimulatorFolderGivesTheFlightPlanFolder)
{
    FakeProfile profile;
    FakeRegistry registry;
    FakeSystem system;
    // The registry value gives the simulator folder, and "Flights/MyFlts" is appended to form the
    // MSFS folder.
    registry.values[{kFs7Key, "path"}] = "/games/fs";
    AppSettings s;
    LoadSettings(s, profile, registry, system);
    EXPECT_EQ(s.DefMSFSDir.Pathname, "/games/fs/Flights/MyFlts");
    // Only the MSFS folder comes from the simulator; the other export folders keep the
    // placeholder.
    EXPECT_EQ(s.DefNAVDir.Pathname, "Please select a valid path");
}

TEST(LoadSettings, DataFilePath)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: the key is absent
        const char* expected;
    };
    // An absent key and the marker value both give the default path, while a stored empty string
    // is kept empty.
    const Case cases[] = {
        {"absent", nullptr, "/opt/routewright/Fsb_apts.txt"},
        {"the marker itself", "%$#@!42", "/opt/routewright/Fsb_apts.txt"},
        {"empty stays empty", "", ""},
        {"a path stays", "/data/apts.txt", "/data/apts.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeProfile profile;
        FakeRegistry registry;
        FakeSystem system;
        // A null stored value means the key is never written, which differs from the empty-string
        // case.
        if (c.stored) {
            profile.Set("AirpFile", "Pathname", c.stored);
        }
        AppSettings s;
        LoadSettings(s, profile, registry, system);
        EXPECT_EQ(s.AirpFile.Pathname, c.expected);
    }
}

TEST(LoadSettings, EmptyDestinationFolderLeadsToTheCurrentFolder)
{
    FakeProfile profile;
    FakeRegistry registry;
    FakeSystem system;
    // The key is present but empty, so the export folders fall back to the current folder the fake
    // system reports, not to the placeholder.
    profile.Set("DefDestDir", "Pathname", "");
    AppSettings s;
    LoadSettings(s, profile, registry, system);
    for (const PathText* f : {&s.DefMSFSDir.Pathname, &s.DefNAVDir.Pathname, &s.DefACSGPSDir.Pathname,
                              &s.DefRC99Dir.Pathname, &s.DefSQBDir.Pathname, &s.DefSFPDir.Pathname}) {
        EXPECT_EQ(*f, "/home/pilot");
    }
}

TEST(LoadSettings, NamesInOtherCasesAndOutOfRangeChoices)
{
    FakeProfile profile;
    FakeRegistry registry;
    FakeSystem system;
    // Section and key names are matched without regard to case.
    profile.Set("STARTUP", "autogen", "7");
    profile.Set("defflighttype", "FLIGHTTYPE", "1");
    profile.Set("DefRouteType", "Routetype", "5");
    // The key "ACS-GPS" fills the field ACS_GPS.
    profile.Set("Startup", "ACS-GPS", "1");
    profile.Set("DefMSFSDir", "Pathname", "/plans/fs");
    // A 300-character path is too long to be kept whole.
    profile.Set("SrceFile", "Pathname", std::string(300, 'p'));
    AppSettings s;
    LoadSettings(s, profile, registry, system);
    // Out-of-range choices such as Autogen 7 and Routetype 5 are kept as read.
    EXPECT_EQ(s.Startup.Autogen, 7);
    EXPECT_EQ(s.DefFlightType.Flighttype, 1);
    EXPECT_EQ(s.DefRouteType.Routetype, 5);
    EXPECT_EQ(s.Startup.ACS_GPS, 1);
    EXPECT_EQ(s.DefMSFSDir.Pathname, "/plans/fs");
    // The path is cut to its first 259 characters.
    EXPECT_EQ(s.SrceFile.Pathname.size(), 259u);
}

TEST(SaveRecentFiles, WritesInItsOrder)
{
    FakeProfile profile;
    AppSettings s;
    s.AirpFile.Pathname = "/data/Fsb_apts.txt";
    s.AirpFile.Filename = "Fsb_apts.txt";
    s.SrceFile.Pathname = "/plans/zurich-geneva.txt";
    s.SrceFile.Filename = "zurich-geneva.txt";
    s.DestFile.Pathname = "/out/zurich-geneva.pln";
    s.DestFile.Filename = "zurich-geneva.pln";
    s.Startup.FilterIndex = 4;
    // Writes seven keys: the data, source and destination files, each path before its name, then
    // FilterIndex.
    SaveRecentFiles(s, profile);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"AirpFile/Pathname", "/data/Fsb_apts.txt"}, {"AirpFile/Filename", "Fsb_apts.txt"},
        {"SrceFile/Pathname", "/plans/zurich-geneva.txt"}, {"SrceFile/Filename", "zurich-geneva.txt"},
        {"DestFile/Pathname", "/out/zurich-geneva.pln"}, {"DestFile/Filename", "zurich-geneva.pln"},
        {"Startup/FilterIndex", "4"},
    };
    // written keeps writes in order, so comparing vectors checks the order as well as the values.
    EXPECT_EQ(profile.written, expected);
}

}  // namespace
}  // namespace rw
