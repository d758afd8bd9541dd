// The settings sheet's pages: what they show, what their commands do and
// what their Apply writes.
#include "settings/settings_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "fakes/fake_context.h"
#include "resources/resource.h"
#include "shell/help.h"

namespace rw {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// Takes the vector by value, so the caller's list is left as it was; comparing sorted lists checks
// which boxes are ticked and ignores the order a page lists them in.
std::vector<int> Sorted(std::vector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// settings and flags are references into the fake context's state, so the page functions, the
// fakes and the checks all see the same values.
struct PagesFixture : ::testing::Test {
    test::FakeContext fake;
    test::FakeProfile profile;
    test::FakeRegistry registry;
    test::FakeFolderPicker picker;
    AppSettings& settings = fake.state.settings;
    SettingsPageFlags& flags = fake.state.settingsPages;
    // Counts calls to the callback that ApplySettingsPage receives for switching the menu bar on
    // or off.
    int menuChanges = 0;

    // What each page's controls showed when it was loaded, as the sheet keeps it.
    PageControls loadedOptions;
    // Only two baselines are kept: Init of any page other than Options, such as MoreFormats,
    // stores its controls in loadedExports.
    PageControls loadedExports;

    // Returns what the page shows and records it as that page's baseline, so a later Apply can
    // compare the user's controls against what was loaded.
    PageControls Init(SettingsPage page)
    {
        // InitSettingsPage also reads the page's keys from the profile into settings; the reload
        // test below checks which fields it overwrites and which it leaves alone.
        const PageControls controls = InitSettingsPage(page, settings, profile, registry, fake.system);
        (page == SettingsPage::Options ? loadedOptions : loadedExports) = controls;
        return controls;
    }
    // The lambda stands in for the real menu-bar switch, so a test can count how many switches an
    // Apply asks for.
    void Apply(SettingsPage page, const PageControls& controls)
    {
        ApplySettingsPage(page, page == SettingsPage::Options ? loadedOptions : loadedExports,
                          controls, settings, profile, fake.user, flags,
                          [this] { ++menuChanges; });
    }
    void ApplyOptions(const PageControls& controls) { Apply(SettingsPage::Options, controls); }
    // The notification code defaults to 0, which is what a button click sends; the command may set
    // the page's changed flag in flags.
    PageCommandResult Command(SettingsPage page, int id, int notification = 0)
    {
        return RunSettingsPageCommand(page, id, notification, fake.context, picker, flags);
    }
};

TEST_F(PagesFixture, OptionsPageShowsTheStoredSettings)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> file;  // Startup keys unless "Section/Key"
        std::vector<int> checked;
        int quietInMemory;
        int mouseInMemory;
        int routeTypeInMemory;
    };
    // With an empty file, one button of each radio group is ticked, along with the menu,
    // shortcut-menu, status-bar and toolbar boxes.
    const std::vector<int> defaults = {IDC_OPT_VFR,          IDC_OPT_FLITESTAR_DATA,
                                       IDC_OPT_VOR_TO_VOR,   IDC_OPT_NAME_BY_SOURCE,
                                       IDC_OPT_MENU_BAR,     IDC_OPT_SHORTCUT_MENU,
                                       IDC_OPT_STATUS_BAR,   IDC_OPT_TOOLBAR};
    // The in-memory columns check that Init stores the values it reads back into settings, not
    // only that it ticks boxes; for example, Routetype "3" ticks the high-airways button and
    // leaves 3 in memory.
    const Case cases[] = {
        {"no file", {}, defaults, 0, 1, 1},
        {"every choice the other way",
         {{"DefFlightType/Flighttype", "1"}, {"DefRouteType/Routetype", "3"},
          {"Autogen", "2"}, {"DefDataSource/Datasource", "1"}, {"Menuoption", "0"},
          {"Mouseoption", "0"}, {"Statusbar", "0"}, {"Toolbar", "0"}, {"Quietmode", "1"},
          {"Overwrite", "1"}},
         {IDC_OPT_IFR, IDC_OPT_MSFS_DATA, IDC_OPT_HIGH_AIRWAYS, IDC_OPT_NAME_BY_AIRPORT,
          IDC_OPT_QUIET_MODE, IDC_OPT_OVERWRITE},
         1, 0, 3},
        // Out of range: no button of the group; the value stays as read.
        {"choices out of range",
         {{"DefFlightType/Flighttype", "2"}, {"DefRouteType/Routetype", "5"}, {"Autogen", "7"},
          {"DefDataSource/Datasource", "-1"}},
         {IDC_OPT_MENU_BAR, IDC_OPT_SHORTCUT_MENU, IDC_OPT_STATUS_BAR, IDC_OPT_TOOLBAR}, 0, 1, 5},
        // Any flag but 0 ticks its box and becomes 1; the shortcut menu's
        // box takes only 1, and another value stays as it is.
        {"flags out of range",
         {{"Quietmode", "2"}, {"Overwrite", "-3"}, {"Mouseoption", "2"}, {"Menuoption", "9"}},
         {IDC_OPT_VFR, IDC_OPT_FLITESTAR_DATA, IDC_OPT_VOR_TO_VOR, IDC_OPT_NAME_BY_SOURCE,
          IDC_OPT_MENU_BAR, IDC_OPT_STATUS_BAR, IDC_OPT_TOOLBAR, IDC_OPT_QUIET_MODE,
          IDC_OPT_OVERWRITE},
         1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each case, so keys from an earlier case cannot change a later one.
        profile = test::FakeProfile();
        for (const auto& [name, value] : c.file) {
            const std::string key(name);
            // "Section/Key" is split at the slash; a name without a slash goes to the Startup
            // section.
            const std::size_t slash = key.find('/');
            if (slash == std::string::npos) {
                profile.Set("Startup", key, value);
            } else {
                profile.Set(key.substr(0, slash), key.substr(slash + 1), value);
            }
        }
        const PageControls controls = Init(SettingsPage::Options);
        EXPECT_EQ(Sorted(controls.checked), Sorted(c.checked));
        // Quietmode "2" ends up as 1 in memory, while Mouseoption "2" stays 2 and leaves the
        // shortcut-menu box unticked.
        EXPECT_EQ(settings.Startup.Quietmode, c.quietInMemory);
        EXPECT_EQ(settings.Startup.Mouseoption, c.mouseInMemory);
        EXPECT_EQ(settings.DefRouteType.Routetype, c.routeTypeInMemory);
    }
}

// The Options and Exports pages reload only their own keys: folders and export switches come back
// from the file, while the recent plan, the filter index, the data file and the current bar states
// keep their in-memory values.
TEST_F(PagesFixture, AReloadTouchesOnlyWhatThePagesShow)
{
    profile.Set("DefSrceDir", "Pathname", "/stored/in");
    profile.Set("DefDestDir", "Pathname", "/stored/out");
    profile.Set("Startup", "SQB", "1");
    profile.Set("DefSQBDir", "Pathname", "/stored/sqb");
    profile.Set("Startup", "Statusbar", "0");
    profile.Set("SrceFile", "Pathname", "/stored/plan.txt");
    profile.Set("Startup", "FilterIndex", "4");
    // Memory: a folder picked but not applied, a plan opened since the
    // start, a data file chosen when it was missing, bars switched.
    settings.DefSrceDir.Pathname = "/picked/in";
    // This picked SQB folder is replaced by the stored "/stored/sqb" once the Exports page loads.
    settings.DefSQBDir.Pathname = "/picked/sqb";
    settings.SrceFile.Pathname = "/opened/plan.txt";
    settings.Startup.FilterIndex = 2;
    settings.AirpFile.Pathname = "/chosen/Fsb_apts.txt";
    settings.Startup.Menuoption = 0;
    settings.Startup.Statusbar = 1;
    settings.Startup.Toolbar = 0;

    const PageControls options = Init(SettingsPage::Options);
    const PageControls exports = Init(SettingsPage::Exports);

    // The picked but unapplied source folder gives way to the stored one.
    EXPECT_EQ(settings.DefSrceDir.Pathname, "/stored/in");
    EXPECT_EQ(settings.DefDestDir.Pathname, "/stored/out");
    EXPECT_EQ(settings.DefSQBDir.Pathname, "/stored/sqb");
    EXPECT_EQ(settings.Startup.SQB, 1);
    // The open plan and the filter index are not page keys, so the stored "/stored/plan.txt" and 4
    // do not replace the values in memory.
    EXPECT_EQ(settings.SrceFile.Pathname, "/opened/plan.txt");
    EXPECT_EQ(settings.Startup.FilterIndex, 2);
    EXPECT_EQ(settings.AirpFile.Pathname, "/chosen/Fsb_apts.txt");
    // The bar states in memory are left alone, even though the file stores Statusbar 0 and memory
    // holds 1.
    EXPECT_EQ(settings.Startup.Menuoption, 0);
    EXPECT_EQ(settings.Startup.Statusbar, 1);
    EXPECT_EQ(settings.Startup.Toolbar, 0);
    // The bar boxes show the choices stored for the start.
    EXPECT_TRUE(options.IsChecked(IDC_OPT_MENU_BAR));
    // The status-bar box follows the file's 0, not memory's 1; the menu-bar box is ticked because
    // the file has no Menuoption key and the default is 1.
    EXPECT_FALSE(options.IsChecked(IDC_OPT_STATUS_BAR));
    EXPECT_TRUE(options.IsChecked(IDC_OPT_TOOLBAR));
    // The data-file field shows the file chosen in memory, while the two folder fields show the
    // stored folders.
    EXPECT_EQ(options.fields, (std::vector<std::pair<int, std::string>>{
                                  {IDC_OPT_DATA_FILE, "/chosen/Fsb_apts.txt"},
                                  {IDC_OPT_SOURCE_DIR, "/stored/in"},
                                  {IDC_OPT_DEST_DIR, "/stored/out"}}));
    // Folders left empty follow the destination folder, as at start.
    EXPECT_EQ(exports.checked, std::vector<int>{IDC_EXP_SQB});
    // The fields come in the page's fixed order; only SQB has a stored folder of its own.
    EXPECT_EQ(exports.fields, (std::vector<std::pair<int, std::string>>{
                                  {IDC_EXP_MSFS_DIR, "/stored/out"},
                                  {IDC_EXP_ACSGPS_DIR, "/stored/out"},
                                  {IDC_EXP_SFP_DIR, "/stored/out"},
                                  {IDC_EXP_RC_DIR, "/stored/out"},
                                  {IDC_EXP_SQB_DIR, "/stored/sqb"},
                                  {IDC_EXP_NAV_DIR, "/stored/out"}}));
    // Loading never writes to the profile.
    EXPECT_TRUE(profile.written.empty());
}

TEST_F(PagesFixture, OkAtOnceWritesNothingAndShowsNothing)
{
    const PageControls options = Init(SettingsPage::Options);
    const PageControls exports = Init(SettingsPage::Exports);
    // The controls are the unchanged baseline and no command has set a changed flag, so neither
    // Apply writes anything.
    ApplyOptions(options);
    ApplyExportsPage(exports, settings, profile, flags);
    EXPECT_TRUE(profile.written.empty());
    EXPECT_TRUE(fake.user.shown.empty());
    EXPECT_EQ(menuChanges, 0);
}

TEST_F(PagesFixture, OptionsApplyWritesItsKeysInOrderAndTellsOnce)
{
    settings.AirpFile.Pathname = "/data/Fsb_apts.txt";
    settings.AirpFile.Filename = "Fsb_apts.txt";
    settings.DefMSFSDir.Pathname = "/fs/Flights/MyFlts";
    // These are set before Init because Init leaves the data file in memory as it is, and so the
    // Apply writes exactly these values.
    PageControls controls = Init(SettingsPage::Options);
    // Replaces every ticked control: the menu-bar and shortcut-menu boxes are absent, so both
    // become 0; IFR, MSFS data, low airways and name by ICAO become Flighttype 1, DataSource 1,
    // Routetype 2 and Autogen 1.
    controls.checked = {IDC_OPT_IFR, IDC_OPT_MSFS_DATA, IDC_OPT_LOW_AIRWAYS,
                        IDC_OPT_NAME_BY_ICAO, IDC_OPT_QUIET_MODE, IDC_OPT_TOOLBAR};
    // The click sets optionsChanged; without it the Apply below would write nothing.
    EXPECT_TRUE(Command(SettingsPage::Options, IDC_OPT_MENU_BAR).changed);

    ApplyOptions(controls);

    // The order is the Startup flags, then the three choice groups, Autogen and the data source,
    // then the data file and the two folders; no folders are stored, so both keep their
    // placeholder. "DataSource" is written here but read back as "Datasource", because the file
    // matches names without regard to case.
    EXPECT_EQ(profile.written, (Writes{{"Startup/Menuoption", "0"},
                                       {"Startup/Mouseoption", "0"},
                                       {"Startup/Statusbar", "0"},
                                       {"Startup/Toolbar", "1"},
                                       {"Startup/Quietmode", "1"},
                                       {"Startup/Overwrite", "0"},
                                       {"DefFlightType/Flighttype", "1"},
                                       {"DefRouteType/Routetype", "2"},
                                       {"Startup/Autogen", "1"},
                                       {"DefDataSource/DataSource", "1"},
                                       {"AirpFile/Pathname", "/data/Fsb_apts.txt"},
                                       {"AirpFile/Filename", "Fsb_apts.txt"},
                                       {"DefSrceDir/Pathname", "Please select a valid path"},
                                       {"DefDestDir/Pathname", "Please select a valid path"}}));
    // One switch, because the menu-bar box went from ticked at load to unticked.
    EXPECT_EQ(menuChanges, 1);
    EXPECT_EQ(settings.Startup.Menuoption, 0);
    EXPECT_EQ(settings.Startup.Quietmode, 1);
    EXPECT_EQ(settings.Startup.Autogen, 1);
    EXPECT_EQ(settings.DefRouteType.Routetype, 2);
    // The bars shown now stay as they are until the next start.
    EXPECT_EQ(settings.Startup.Statusbar, 1);
    EXPECT_EQ(settings.Startup.Toolbar, 1);
    // Only the Options page shows this saved message, as an information box with an OK button.
    ASSERT_EQ(fake.MessageIds(), std::vector<int>{IDS_SETTINGS_SAVED});
    EXPECT_EQ(fake.user.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(fake.user.shown[0].buttons, MessageButtons::Ok);
    // Apply clears the page's changed flag, which is why the repeated Apply below writes nothing
    // and shows no second message.
    EXPECT_EQ(flags.optionsChanged, 0);

    profile.written.clear();
    ApplyOptions(controls);
    EXPECT_TRUE(profile.written.empty());
    EXPECT_EQ(fake.user.shown.size(), 1u);
}

// An export folder chosen and the sheet cancelled stays in memory; an
// Options Apply later must not write it, since that page never loaded it.
TEST_F(PagesFixture, APageWritesOnlyTheKeysItLoaded)
{
    profile.Set("DefMSFSDir", "Pathname", "/stored/fs");
    profile.Set("Startup", "MSFS", "1");
    Init(SettingsPage::Exports);
    picker.answer = FolderChoice::Chosen;
    picker.chosen = "/picked/fs";
    // A chosen folder goes into settings at once, before any Apply.
    ASSERT_TRUE(Command(SettingsPage::Exports, IDC_EXP_BROWSE_MSFS).changed);
    ASSERT_EQ(settings.DefMSFSDir.Pathname, "/picked/fs");
    flags.exportsChanged = 0;  // the sheet cancelled: Exports never applied

    PageControls options = Init(SettingsPage::Options);
    ASSERT_TRUE(Command(SettingsPage::Options, IDC_OPT_QUIET_MODE).changed);
    // The Quiet mode box is ticked to match the click the command just stood for.
    options.checked.push_back(IDC_OPT_QUIET_MODE);
    ApplyOptions(options);

    // The stored folder stays, although memory still holds "/picked/fs".
    EXPECT_EQ(profile.Get("DefMSFSDir", "Pathname"), "/stored/fs");
    EXPECT_EQ(profile.Get("Startup", "MSFS"), "1");
    EXPECT_EQ(profile.Get("Startup", "Quietmode"), "1");
    for (const auto& [key, value] : profile.written) {
        // rfind(prefix, 0) == 0 tests whether the key starts with the prefix, so no written key
        // may belong to the DefMSFSDir section.
        EXPECT_NE(key.rfind("DefMSFSDir/", 0), 0u) << key;
    }
}

// The guard of a page's writes: its own keys, matched without regard to case
// as the configuration file matches them, and nothing else.
TEST(PageKeysProfileTest, PassesOnlyThePagesKeys)
{
    struct Case {
        const char* section;
        const char* key;
        bool written;
    };
    const Case cases[] = {
        {"Startup", "MSFS", true},
        {"startup", "msfs", true},
        {"DefMSFSDir", "Pathname", true},
        {"Startup", "Quietmode", false},
        {"DefSrceDir", "Pathname", false},
        {"DefMSFSDir", "Filename", false},
    };
    test::FakeProfile file;
    // PageKeysProfile wraps the file with the section/key pairs that may be written through it.
    PageKeysProfile page(file, {{"Startup", "MSFS"}, {"DefMSFSDir", "Pathname"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        file.written.clear();
        // WriteString returns whether it passed the write on; a refused key leaves file.written
        // empty.
        EXPECT_EQ(page.WriteString(c.section, c.key, "1"), c.written);
        EXPECT_EQ(file.written.size(), c.written ? 1u : 0u);
    }
    file.Set("Startup", "Quietmode", "1");
    // Reads are not restricted: Quietmode is not in the list, yet it reads as 1.
    EXPECT_EQ(page.ReadInt("Startup", "Quietmode", 0), 1);
}

// Every key a page's Apply writes is one of the keys that page loads.
TEST_F(PagesFixture, EachPageWritesItsOwnKeys)
{
    for (const SettingsPage page : {SettingsPage::Options, SettingsPage::Exports}) {
        SCOPED_TRACE(page == SettingsPage::Options ? "Options" : "Exports");
        profile = test::FakeProfile();
        // Both flags are set, so whichever page is applied writes everything it holds, even though
        // nothing was changed.
        flags.optionsChanged = flags.exportsChanged = 1;
        Apply(page, Init(page));
        std::vector<std::string> loaded;
        // PageKeys gives each key as a section and a key, joined here in the same "Section/Key"
        // form that written uses.
        for (const ProfileKey& k : PageKeys(page)) {
            loaded.push_back(k.section + "/" + k.key);
        }
        std::vector<std::string> written;
        for (const auto& [key, value] : profile.written) {
            written.push_back(key);
        }
        std::sort(loaded.begin(), loaded.end());
        std::sort(written.begin(), written.end());
        // Comparing the sorted lists also checks counts, so each loaded key must be written
        // exactly once and no other key may be written.
        EXPECT_EQ(written, loaded);
    }
}

// The menu bar's field in memory is its current state (Ctrl+M switches it);
// an Apply moves the menu bar only when the user changed its box.
TEST_F(PagesFixture, TheMenuBarFollowsApplyOnlyWhenItsBoxChanged)
{
    struct Case {
        const char* name;
        const char* stored;  // the start-up choice in the file
        int shown;           // the menu bar now
        int clicked;         // the box the user changed
        int changes;         // menu bar switches asked for
        int shownAfter;
        const char* written;
    };
    // In the first two cases memory differs from the stored choice but the box is not touched, so
    // nothing is switched and the stored value is written back; in the last two the box is
    // toggled, which asks for one switch and makes memory follow the box.
    const Case cases[] = {
        {"hidden with Ctrl+M, quiet mode applied", "1", 0, IDC_OPT_QUIET_MODE, 0, 0, "1"},
        {"shown with Ctrl+M, quiet mode applied", "0", 1, IDC_OPT_QUIET_MODE, 0, 1, "0"},
        {"box cleared", "1", 1, IDC_OPT_MENU_BAR, 1, 0, "0"},
        {"box ticked while hidden", "0", 0, IDC_OPT_MENU_BAR, 1, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile = test::FakeProfile();
        profile.Set("Startup", "Menuoption", c.stored);
        flags = SettingsPageFlags();
        menuChanges = 0;
        PageControls controls = Init(SettingsPage::Options);
        // Set after Init, this stands for Ctrl+M switching the menu bar after the page has loaded.
        settings.Startup.Menuoption = c.shown;
        ASSERT_TRUE(Command(SettingsPage::Options, c.clicked).changed);
        // Toggles the clicked control in the shown list: it is removed if ticked and added if not.
        auto at = std::find(controls.checked.begin(), controls.checked.end(), c.clicked);
        if (at == controls.checked.end()) {
            controls.checked.push_back(c.clicked);
        } else {
            controls.checked.erase(at);
        }

        ApplyOptions(controls);

        EXPECT_EQ(menuChanges, c.changes);
        EXPECT_EQ(settings.Startup.Menuoption, c.shownAfter);
        // The file gets the box's state, not the state of the menu bar in memory.
        EXPECT_EQ(profile.Get("Startup", "Menuoption"), c.written);
    }

    // What was applied is what the next Apply compares with: the box put
    // back switches the menu bar back.
    menuChanges = 0;
    // The loop's last case applied controls with the menu-bar box ticked; this copy expects
    // loadedOptions to now hold them, so removing the box counts as a change.
    PageControls controls = loadedOptions;
    controls.checked.erase(std::find(controls.checked.begin(), controls.checked.end(), IDC_OPT_MENU_BAR));
    // The flag is set by hand in place of a command.
    flags.optionsChanged = 1;
    ApplyOptions(controls);
    EXPECT_EQ(menuChanges, 1);
    EXPECT_EQ(settings.Startup.Menuoption, 0);
}

TEST_F(PagesFixture, ARadioGroupWithoutSelectionKeepsItsValue)
{
    // 5 matches no route button, so Init ticks none in that group.
    profile.Set("DefRouteType", "Routetype", "5");
    PageControls controls = Init(SettingsPage::Options);
    flags.optionsChanged = 1;
    ApplyOptions(controls);
    // With no button ticked, Apply keeps the value it read and writes it back unchanged.
    EXPECT_EQ(settings.DefRouteType.Routetype, 5);
    EXPECT_EQ(profile.Get("DefRouteType", "Routetype"), "5");
    // The menu bar's box shows what memory holds: nothing to switch.
    EXPECT_EQ(menuChanges, 0);
}

TEST_F(PagesFixture, ExportsApplyWritesEverySwitchAndFolderWithoutAMessage)
{
    profile.Set("DefDestDir", "Pathname", "/out");
    PageControls controls = Init(SettingsPage::Exports);
    picker.answer = FolderChoice::Chosen;
    picker.chosen = "/fs/plans";
    const PageCommandResult browsed = Command(SettingsPage::Exports, IDC_EXP_BROWSE_MSFS);
    EXPECT_TRUE(browsed.changed);
    // A browse returns the field to update and its new text, so the sheet can refresh the edit
    // box.
    EXPECT_EQ(browsed.fieldId, IDC_EXP_MSFS_DIR);
    EXPECT_EQ(browsed.text, "/fs/plans");
    // The picker was asked exactly once, with the destination-folder prompt.
    EXPECT_EQ(picker.prompts,
              std::vector<std::string>{"Please select a default flight plan destination folder:"});
    // Replaces the ticked switches: only MSFS and SQB stay on.
    controls.checked = {IDC_EXP_MSFS, IDC_EXP_SQB};

    // Called without a baseline; the browse above has already set exportsChanged, so the page
    // writes.
    ApplyExportsPage(controls, settings, profile, flags);

    // Six switches, then six folders, each in its own order; the folders never chosen are written
    // as the "/out" fallback they were shown with.
    EXPECT_EQ(profile.written, (Writes{{"Startup/ACS-GPS", "0"},
                                       {"Startup/MSFS", "1"},
                                       {"Startup/NAV", "0"},
                                       {"Startup/RC99", "0"},
                                       {"Startup/SQB", "1"},
                                       {"Startup/SFP", "0"},
                                       {"DefMSFSDir/Pathname", "/fs/plans"},
                                       {"DefACSGPSDir/Pathname", "/out"},
                                       {"DefNAVDir/Pathname", "/out"},
                                       {"DefRC99Dir/Pathname", "/out"},
                                       {"DefSQBDir/Pathname", "/out"},
                                       {"DefSFPDir/Pathname", "/out"}}));
    EXPECT_EQ(settings.Startup.MSFS, 1);
    EXPECT_EQ(settings.Startup.SQB, 1);
    EXPECT_TRUE(fake.user.shown.empty());
    // After this Apply exportsChanged is still 1, unlike the Options Apply above, which resets
    // optionsChanged.
    EXPECT_EQ(flags.exportsChanged, 1);
    EXPECT_EQ(flags.optionsChanged, 0);
}

// The third page, laid out as the Exports page: a configuration written
// before it shows its six formats off with the fallback folder; a browse
// marks only this page changed, and Apply writes its six switches, then its
// six folders, and none of the Exports page's keys.
TEST_F(PagesFixture, MoreFormatsPageShowsAndWritesItsSixFormats)
{
    profile.Set("DefDestDir", "Pathname", "/out");
    profile.Set("Startup", "MSFS", "1");
    profile.Set("DefXPLANEDir", "Pathname", "/xp/Output/FMS plans");
    PageControls controls = Init(SettingsPage::MoreFormats);
    // Startup/MSFS belongs to the Exports page, so none of this page's boxes is ticked.
    EXPECT_TRUE(controls.checked.empty());
    // Only the X-Plane folder is stored; the other five show the destination folder.
    EXPECT_EQ(controls.fields, (std::vector<std::pair<int, std::string>>{
                                   {IDC_MORE_MSFS2020_DIR, "/out"},
                                   {IDC_MORE_FSX_DIR, "/out"},
                                   {IDC_MORE_XPLANE_DIR, "/xp/Output/FMS plans"},
                                   {IDC_MORE_GARMIN_DIR, "/out"},
                                   {IDC_MORE_GPX_DIR, "/out"},
                                   {IDC_MORE_KML_DIR, "/out"}}));
    picker.answer = FolderChoice::Chosen;
    picker.chosen = "/kml";
    const PageCommandResult browsed = Command(SettingsPage::MoreFormats, IDC_MORE_BROWSE_KML);
    EXPECT_TRUE(browsed.changed);
    EXPECT_EQ(browsed.fieldId, IDC_MORE_KML_DIR);
    EXPECT_EQ(flags.moreFormatsChanged, 1);
    EXPECT_EQ(flags.exportsChanged, 0);
    // The Exports page's Apply without a change of its own writes nothing.
    ApplyExportsPage(Init(SettingsPage::Exports), settings, profile, flags);
    EXPECT_TRUE(profile.written.empty());

    // The boxes are listed in an order different from the keys; the written order below follows
    // the page.
    controls.checked = {IDC_MORE_XPLANE, IDC_MORE_KML, IDC_MORE_GPX};
    ApplyMoreFormatsPage(controls, settings, profile, flags);
    EXPECT_EQ(profile.written, (Writes{{"Startup/MSFS2020", "0"},
                                       {"Startup/FSX", "0"},
                                       {"Startup/XPLANE", "1"},
                                       {"Startup/GARMIN", "0"},
                                       {"Startup/GPX", "1"},
                                       {"Startup/KML", "1"},
                                       {"DefMSFS2020Dir/Pathname", "/out"},
                                       {"DefFSXDir/Pathname", "/out"},
                                       {"DefXPLANEDir/Pathname", "/xp/Output/FMS plans"},
                                       {"DefGARMINDir/Pathname", "/out"},
                                       {"DefGPXDir/Pathname", "/out"},
                                       {"DefKMLDir/Pathname", "/kml"}}));
    EXPECT_EQ(settings.Startup.XPLANE, 1);
    EXPECT_EQ(settings.Startup.MSFS2020, 0);
    // MSFS stays 1 in memory, because this page's Apply does not touch the Exports page's
    // switches.
    EXPECT_EQ(settings.Startup.MSFS, 1);
    EXPECT_TRUE(fake.user.shown.empty());

    // Shown again from the file: the switches as written.
    const PageControls again = Init(SettingsPage::MoreFormats);
    // Reloading from the file shows the three switches that were just written.
    EXPECT_EQ(Sorted(again.checked), Sorted({IDC_MORE_XPLANE, IDC_MORE_GPX, IDC_MORE_KML}));
}

TEST_F(PagesFixture, CommandsMarkTheirPageChangedOnlyWhenSomethingChanged)
{
    struct Case {
        const char* name;
        SettingsPage page;
        int id;
        int notification;
        FolderChoice picked;
        bool changed;
        int fieldId;
    };
    // Notification code passed with an edit-field id; typing alone does not mark the page changed.
    constexpr int kEditChanged = 0x300;
    // Only a click on a box or radio button, or a folder actually chosen, sets the flag; OK,
    // typing, a cancelled picker and a picker answer with no file-system folder leave it clear.
    const Case cases[] = {
        {"OK reaching the page", SettingsPage::Options, 1, 0, FolderChoice::Chosen, false, 0},
        {"a check box clicked", SettingsPage::Options, IDC_OPT_OVERWRITE, 0, FolderChoice::Chosen, true, 0},
        {"a radio button clicked", SettingsPage::Options, IDC_OPT_IFR, 0, FolderChoice::Chosen, true, 0},
        {"a row's box clicked", SettingsPage::Exports, IDC_EXP_NAV, 0, FolderChoice::Chosen, true, 0},
        {"text typed in a field", SettingsPage::Options, IDC_OPT_SOURCE_DIR, kEditChanged, FolderChoice::Chosen, false, 0},
        {"source folder chosen", SettingsPage::Options, IDC_OPT_BROWSE_SOURCE, 0, FolderChoice::Chosen, true, IDC_OPT_SOURCE_DIR},
        {"destination folder chosen", SettingsPage::Options, IDC_OPT_BROWSE_DEST, 0, FolderChoice::Chosen, true, IDC_OPT_DEST_DIR},
        {"picker cancelled", SettingsPage::Options, IDC_OPT_BROWSE_SOURCE, 0, FolderChoice::Cancelled, false, 0},
        {"no file-system folder", SettingsPage::Exports, IDC_EXP_BROWSE_NAV, 0, FolderChoice::NoFolderPath, false, 0},
        {"a row's folder chosen", SettingsPage::Exports, IDC_EXP_BROWSE_NAV, 0, FolderChoice::Chosen, true, IDC_EXP_NAV_DIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flags = SettingsPageFlags();
        // Fresh settings for each case, so a folder chosen in an earlier case cannot match
        // "/chosen" here.
        settings = AppSettings();
        picker.answer = c.picked;
        picker.chosen = "/chosen";
        const PageCommandResult result = Command(c.page, c.id, c.notification);
        EXPECT_EQ(result.changed, c.changed);
        EXPECT_EQ(result.fieldId, c.fieldId);
        // Text is returned only together with a field id to update.
        EXPECT_EQ(result.text, c.fieldId != 0 ? "/chosen" : "");
        // No MoreFormats case is listed, so the flag is taken from one of the other two pages.
        const int flag = c.page == SettingsPage::Options ? flags.optionsChanged : flags.exportsChanged;
        EXPECT_EQ(flag, c.changed ? 1 : 0);
        // Only a chosen folder changes a setting.
        const bool chosen = c.fieldId != 0;
        // Only a browse answered with Chosen writes the folder, and only the setting tied to that
        // browse button.
        EXPECT_EQ(settings.DefSrceDir.Pathname == "/chosen", chosen && c.id == IDC_OPT_BROWSE_SOURCE);
        EXPECT_EQ(settings.DefNAVDir.Pathname == "/chosen", chosen && c.id == IDC_EXP_BROWSE_NAV);
    }
}

TEST_F(PagesFixture, TheDataFileIsChosenWithTheFileDialog)
{
    settings.AirpFile.Pathname = "/old/Fsb_apts.txt";
    // The next file-open request made through the fake dialogs returns as cancelled.
    fake.dialogs.QueueCancel();
    EXPECT_FALSE(Command(SettingsPage::Options, IDC_OPT_BROWSE_DATA).changed);
    // A cancel leaves the old path and the flag untouched.
    EXPECT_EQ(settings.AirpFile.Pathname, "/old/Fsb_apts.txt");
    EXPECT_EQ(flags.optionsChanged, 0);

    // The queued choice gives both the full path and the bare file name.
    fake.dialogs.QueueChoice("/new/World.txt", "World.txt");
    const PageCommandResult result = Command(SettingsPage::Options, IDC_OPT_BROWSE_DATA);
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.fieldId, IDC_OPT_DATA_FILE);
    EXPECT_EQ(result.text, "/new/World.txt");
    EXPECT_EQ(settings.AirpFile.Filename, "World.txt");
    EXPECT_EQ(flags.optionsChanged, 1);
    // at(0) throws if no open request was recorded, so this also checks that the dialog was
    // opened.
    EXPECT_EQ(fake.dialogs.openRequests.at(0).title, "Open Airport/Runway data file");
}

TEST(SettingsPagesHelp, EveryControlWithHelpHasItsPagesTopic)
{
    // The table ends with an entry whose controlId is 0; the loop below counts entries up to it.
    const HelpTopic* table = SettingsPagesHelpTable();
    EXPECT_EQ(HelpTopicOf(table, IDC_OPT_SOURCE_DIR), 0x806B0419u);
    EXPECT_EQ(HelpTopicOf(table, IDC_OPT_DIRECT_GPS), 0x806B0411u);
    EXPECT_EQ(HelpTopicOf(table, IDC_EXP_MSFS), 0x806C040Du);
    EXPECT_EQ(HelpTopicOf(table, IDC_EXP_BROWSE_SQB), 0x806C043Du);
    // A control that is not in the table gets topic 0.
    EXPECT_EQ(HelpTopicOf(table, IDC_OPT_FLIGHT_GROUP), 0u);  // group boxes have none
    std::size_t count = 0;
    while (table[count].controlId != 0) {
        ++count;
    }
    EXPECT_EQ(HelpTopicOf(table, IDC_MORE_KML), 0x806D04B6u);
    // The count covers controls from all three pages, IDC_MORE_KML among them.
    EXPECT_EQ(count, 24u + 18u + 18u);
    EXPECT_EQ(table[count].topic, 0u);
}

}  // namespace
}  // namespace rw
