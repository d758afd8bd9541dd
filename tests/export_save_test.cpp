// The Save as and Save commands: the save dialog's request and answers,
// the writer of the chosen type, the bulk save's formats, folders, names,
// order and messages.
#include "export/save.h"

#include <gtest/gtest.h>

#include "export/export_kind.h"
#include "export_test_support.h"
#include "resources/resource.h"

namespace rw {
namespace {

using test::ReadBytes;
using test::ShownIds;
using test::WriteBytes;

// Gives each of the six older formats its own folder under the test folder, plus a separate dest
// folder, so every test can tell which folder a plan went to. The source title "route.txt"
// supplies the plan name when it is taken from the source.
class SaveCommands : public test::ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        AppSettings& s = state.settings;
        s.DefDestDir.Pathname = In("dest");
        // References into the settings let one loop set each format's folder and create that
        // folder on disk.
        const struct {
            AppSettings::FolderSection& folder;
            const char* name;
        } folders[] = {{s.DefMSFSDir, "msfs"}, {s.DefACSGPSDir, "acs"}, {s.DefSQBDir, "sqb"},
                       {s.DefRC99Dir, "rc"},   {s.DefSFPDir, "sfp"},    {s.DefNAVDir, "nav"}};
        for (const auto& f : folders) {
            f.folder.Pathname = In(f.name);
            std::filesystem::create_directories(folder / f.name);
        }
        std::filesystem::create_directories(folder / "dest");
        state.sourceTitle = "route.txt";
    }

    // Bulk switches by kind, all others off.
    void SwitchOn(std::initializer_list<int> kinds)
    {
        AppSettings::StartupSection& s = state.settings.Startup;
        s.MSFS = s.ACS_GPS = s.RC99 = s.SQB = s.SFP = s.NAV = 0;
        for (const int kind : kinds) {
            // Each format carries a pointer to its own switch member of StartupSection, so a kind
            // number picks the switch to set.
            s.*FindExportFormat(kind)->bulkSwitch = 1;
        }
    }

    // Sets the field text and marks it edited, as typing would. SaveBulk takes names from the
    // field only while that flag is set, and it clears the flag.
    void TypeDestination(const std::string& text)
    {
        window.SetText(IDC_DEST_PATH, text);
        state.exports.destinationEdited = true;
    }
};

// Without a built route, SaveAs shows IDS_NOT_BUILT and posts the build command instead of opening
// the dialog.
TEST_F(SaveCommands, SaveAsWithoutABuiltRoutePostsTheBuild)
{
    state.route.RouteBuilt = 0;
    EXPECT_FALSE(SaveAs(context));
    ASSERT_EQ(ShownIds(user), std::vector<int>{IDS_NOT_BUILT});
    EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(window.posted, std::vector<int>{IDC_BUILD});
    EXPECT_TRUE(dialogs.saveRequests.empty());
}

TEST_F(SaveCommands, TheSaveDialogsRequest)
{
    // FilterIndex 4 opens the dialog on the fourth filter. The filters below run in kind order, 1
    // to 13, so the index the dialog returns is also the kind to write.
    state.settings.Startup.FilterIndex = 4;
    state.destPath = In("dest/proposed.sbp");
    dialogs.QueueCancel();
    EXPECT_FALSE(SaveAs(context));
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const SaveFileRequest& r = dialogs.saveRequests[0];
    EXPECT_EQ(r.title, "Save as... Flight plan");
    const std::vector<std::pair<std::string, std::string>> filters = {
        {"MS FS2000/2002 Flightplan Files (*.pln)", "*.pln"},
        {"ACS-GPS Flightplan Files (*.prg)", "*.prg"},
        {"Radar Contact Flightplan Files (*.apl)", "*.apl"},
        {"SquawkBox Flightplan Files (*.sbp)", "*.sbp"},
        {"SFP Flightplan Files (*.pln)", "*.pln"},
        {"Nav Flightplan Files (*.pln)", "*.pln"},
        {"All files (*.*)", "*.*"},
        {"MSFS 2020/2024 Flightplan Files (*.pln)", "*.pln"},
        {"FSX/Prepar3D Flightplan Files (*.pln)", "*.pln"},
        {"X-Plane 11/12 Flightplan Files (*.fms)", "*.fms"},
        {"Garmin Flightplan Files (*.fpl)", "*.fpl"},
        {"GPX Route Files (*.gpx)", "*.gpx"},
        {"Google Earth KML Files (*.kml)", "*.kml"},
    };
    ASSERT_EQ(r.filters.size(), filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.filters[i].description, filters[i].first);
        EXPECT_EQ(r.filters[i].pattern, filters[i].second);
    }
    EXPECT_EQ(r.filterIndex, 4);
    EXPECT_EQ(r.initialFileName, In("dest/proposed.sbp"));
    // The folder offered is the one holding destPath.
    EXPECT_EQ(r.initialFolder, In("dest"));
    EXPECT_EQ(r.defaultExtension, "pln");
    EXPECT_TRUE(r.pathMustExist);
    // The dialog's own overwrite prompt stays off because SaveAs asks itself, using the format's
    // own message.
    EXPECT_FALSE(r.overwritePrompt);
    // Cancel changes nothing.
    EXPECT_EQ(state.settings.Startup.FilterIndex, 4);
    EXPECT_EQ(state.destPath, In("dest/proposed.sbp"));
    EXPECT_TRUE(user.shown.empty());
    EXPECT_TRUE(window.texts.empty());
}

// Each case types "x.typed" and picks a type, and the plan is written under that type's extension.
// Types 2 to 4 first show IDS_TYPE_NOT_TESTED. The last message carries the file name written.
TEST_F(SaveCommands, SaveAsWritesTheChosenTypeAndTellsIt)
{
    struct Case {
        int type;
        const char* written;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {1, "x.pln", {IDS_MSFS_SAVED}},
        {2, "x.prg", {IDS_TYPE_NOT_TESTED, IDS_ACSGPS_SAVED}},
        {3, "x.apl", {IDS_TYPE_NOT_TESTED, IDS_RC_SAVED}},
        {4, "x.sbp", {IDS_TYPE_NOT_TESTED, IDS_SQB_SAVED}},
        {5, "x.pln", {IDS_SFP_SAVED}},
        {6, "x.pln", {IDS_NAV_SAVED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        user.shown.clear();
        std::filesystem::remove_all(folder / "dest");
        std::filesystem::create_directories(folder / "dest");
        state.route.RouteUnsaved = 1;
        // The queued answer gives the dialog's full path, the name and the type chosen. dest is
        // recreated before each case so it holds only this case's plan.
        dialogs.QueueChoice(In("dest/x.typed"), "x.typed", c.type);
        EXPECT_TRUE(SaveAs(context));
        EXPECT_EQ(state.settings.Startup.FilterIndex, c.type);
        EXPECT_EQ(ShownIds(user), c.messages);
        EXPECT_EQ(user.shown.back().insert, c.written);
        EXPECT_EQ(FilesIn("dest"), std::vector<std::string>{c.written});
        // The field shows the name as chosen; the plan has its format's extension.
        EXPECT_EQ(window.Text(IDC_DEST_PATH), In("dest/x.typed"));
        EXPECT_EQ(state.destPath, In(std::string("dest/") + c.written));
        EXPECT_EQ(state.destTitle, c.written);
        // A successful save clears RouteUnsaved, which is set before each case.
        EXPECT_EQ(state.route.RouteUnsaved, 0);
    }
}

// The type chosen decides the format, not the typed extension. Type 1 with "x.prg" writes x.pln,
// byte for byte the golden .pln.
TEST_F(SaveCommands, SaveAsMsfsTypeWithATypedPrgName)
{
    dialogs.QueueChoice(In("dest/x.prg"), "x.prg", 1);
    EXPECT_TRUE(SaveAs(context));
    EXPECT_EQ(FilesIn("dest"), std::vector<std::string>{"x.pln"});
    EXPECT_EQ(ReadBytes(In("dest/x.pln")),
              ReadBytes(std::string(RW_TEST_DATA_DIR) + "/plans/msfs.pln"));
    EXPECT_EQ(window.Text(IDC_DEST_PATH), In("dest/x.prg"));
}

// "All files" with a name that names no format writes nothing and says so.
TEST_F(SaveCommands, SaveAsAllFilesWithANameOfNoFormatAsksForAType)
{
    dialogs.QueueChoice(In("dest/x.txt"), "x.txt", 7);
    EXPECT_FALSE(SaveAs(context));
    // The type is remembered even though nothing is written. destPath takes the typed path, and
    // the route stays unsaved.
    EXPECT_EQ(state.settings.Startup.FilterIndex, 7);
    EXPECT_EQ(ShownIds(user), std::vector<int>{IDS_CHOOSE_PLAN_TYPE});
    EXPECT_EQ(user.shown[0].insert, "x.txt");
    EXPECT_TRUE(FilesIn("dest").empty());
    EXPECT_EQ(state.destPath, In("dest/x.txt"));
    EXPECT_EQ(state.route.RouteUnsaved, 1);
}

TEST_F(SaveCommands, SaveAsOntoAnExistingFileAnsweredNo)
{
    // The file exists, so SaveAs asks before writing. No leaves it untouched and reports the plan
    // as not saved, with the name in the text. AllAnswersUsed shows that the one queued answer was
    // consumed.
    WriteBytes(In("dest/x.pln"), "earlier plan");
    dialogs.QueueChoice(In("dest/x.pln"), "x.pln", 1);
    user.QueueAnswer(Answer::No);
    EXPECT_FALSE(SaveAs(context));
    EXPECT_EQ(ShownIds(user), (std::vector<int>{IDS_MSFS_EXISTS, IDS_MSFS_NOT_SAVED}));
    EXPECT_EQ(user.shown[1].insert, "x.pln");
    EXPECT_EQ(user.shown[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(user.shown[1].text, "MS Flight Simulator Flight-Plan x.pln could not be created!\n");
    EXPECT_EQ(ReadBytes(In("dest/x.pln")), "earlier plan");
    EXPECT_TRUE(user.AllAnswersUsed());
}

TEST_F(SaveCommands, QuietModeHidesOnlyTheSuccess)
{
    // Quiet mode hides only the saved message. A type-5 save into a folder that does not exist
    // still shows both the create failure and the not-saved message.
    state.settings.Startup.Quietmode = 1;
    dialogs.QueueChoice(In("dest/x.pln"), "x.pln", 5);
    EXPECT_TRUE(SaveAs(context));
    EXPECT_TRUE(user.shown.empty());

    dialogs.QueueChoice(In("missing/x.pln"), "x.pln", 5);
    EXPECT_FALSE(SaveAs(context));
    EXPECT_EQ(ShownIds(user), (std::vector<int>{IDS_SFP_CREATE_FAILED, IDS_SFP_NOT_SAVED}));
}

// ChoosePlanFile hands back the path and name as chosen, without changing the extension, and
// remembers the type. Only types 2 to 4 warn, with an exclamation icon and an Ok button.
TEST_F(SaveCommands, ChoosingAnUntestedTypeWarns)
{
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        user.shown.clear();
        dialogs.QueueChoice(In("dest/y.txt"), "y.txt", type);
        PathText path;
        PathText name;
        EXPECT_TRUE(ChoosePlanFile(context, path, name));
        EXPECT_EQ(path, In("dest/y.txt"));
        EXPECT_EQ(name, "y.txt");
        EXPECT_EQ(state.settings.Startup.FilterIndex, type);
        if (type >= 2 && type <= 4) {
            ASSERT_EQ(ShownIds(user), std::vector<int>{IDS_TYPE_NOT_TESTED});
            EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(user.shown[0].buttons, MessageButtons::Ok);
        } else {
            EXPECT_TRUE(user.shown.empty());
        }
    }
}

TEST_F(SaveCommands, SaveBulkWithoutABuiltRoutePostsTheBuild)
{
    // bulkCount starts at 3 to show that a refused bulk save resets it to 0.
    state.route.RouteBuilt = 0;
    state.exports.bulkCount = 3;
    SwitchOn({1, 4});
    EXPECT_FALSE(SaveBulk(context));
    EXPECT_EQ(ShownIds(user), std::vector<int>{IDS_NOT_BUILT});
    EXPECT_EQ(window.posted, std::vector<int>{IDC_BUILD});
    EXPECT_EQ(state.exports.bulkCount, 0);
}

TEST_F(SaveCommands, SaveBulkWritesEachSwitchedFormatInItsFolder)
{
    struct Case {
        const char* label;
        std::initializer_list<int> switches;
        std::vector<std::string> files;  // folder/name, in the order written
        std::vector<int> messages;
    };
    // The "all six" case switches them on in reverse, yet plans come out in one fixed order, kinds
    // 1, 2, 4, 3, 5, 6, so the .sbp plan precedes the .apl one. SaveBulk returns true only if a
    // plan was written. With none switched on it shows IDS_NO_BULK_PLANS with an exclamation icon.
    const Case cases[] = {
        {"MS FS and SquawkBox",
         {1, 4},
         {"msfs/route.pln", "sqb/route.sbp"},
         {IDS_MSFS_SAVED, IDS_SQB_SAVED}},
        {"SquawkBox only", {4}, {"sqb/route.sbp"}, {IDS_SQB_SAVED}},
        {"all six in their order",
         {6, 5, 4, 3, 2, 1},
         {"msfs/route.pln", "acs/route.prg", "sqb/route.sbp", "rc/route.apl", "sfp/route.pln",
          "nav/route.pln"},
         {IDS_MSFS_SAVED, IDS_ACSGPS_SAVED, IDS_SQB_SAVED, IDS_RC_SAVED, IDS_SFP_SAVED,
          IDS_NAV_SAVED}},
        {"the binary two",
         {5, 6},
         {"sfp/route.pln", "nav/route.pln"},
         {IDS_SFP_SAVED, IDS_NAV_SAVED}},
        {"none", {}, {}, {IDS_NO_BULK_PLANS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Folders are emptied before each case so each count covers that case alone.
        for (const char* f : {"msfs", "acs", "sqb", "rc", "sfp", "nav"}) {
            std::filesystem::remove_all(folder / f);
            std::filesystem::create_directories(folder / f);
        }
        user.shown.clear();
        SwitchOn(c.switches);
        TypeDestination(In("dest/route.pln"));
        // bulkCount equals the plans written here only because none fails; the next test shows a
        // failed format is counted too.
        EXPECT_EQ(SaveBulk(context), !c.files.empty());
        EXPECT_EQ(ShownIds(user), c.messages);
        EXPECT_EQ(state.exports.bulkCount, static_cast<int>(c.files.size()));
        EXPECT_FALSE(state.exports.destinationEdited);
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            SCOPED_TRACE(c.files[i]);
            EXPECT_TRUE(std::filesystem::exists(folder / c.files[i]));
            // Messages come in the order the plans are written, each carrying that plan's file
            // name.
            EXPECT_EQ(user.shown[i].insert, std::filesystem::path(c.files[i]).filename().string());
        }
        std::size_t written = 0;
        for (const char* f : {"msfs", "acs", "sqb", "rc", "sfp", "nav"}) {
            written += FilesIn(f).size();
        }
        EXPECT_EQ(written, c.files.size());
        if (c.files.empty()) {
            EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
        }
    }
    // Bulk plans go only to the formats' folders, never to the destination folder.
    EXPECT_TRUE(FilesIn("dest").empty());
}

// The .sbp folder does not exist. Quiet mode hides the two successes, the failure still shows, and
// the plan after it is still written. bulkCount is 3 although one format failed, and the save
// returns false.
TEST_F(SaveCommands, SaveBulkGoesOnAfterAFailedFormat)
{
    state.settings.Startup.Quietmode = 1;
    state.settings.DefSQBDir.Pathname = In("missing");
    SwitchOn({1, 4, 3});
    TypeDestination(In("dest/route.pln"));
    EXPECT_FALSE(SaveBulk(context));
    EXPECT_EQ(ShownIds(user), (std::vector<int>{IDS_SQB_CREATE_FAILED, IDS_SQB_NOT_SAVED}));
    // The not-saved message names the plan that failed.
    EXPECT_EQ(user.shown[1].insert, "route.sbp");
    EXPECT_EQ(state.exports.bulkCount, 3);
    EXPECT_EQ(FilesIn("msfs"), std::vector<std::string>{"route.pln"});
    EXPECT_EQ(FilesIn("rc"), std::vector<std::string>{"route.apl"});
}

TEST_F(SaveCommands, SaveBulkTakesTheFieldOnlyWhenItWasEdited)
{
    // Overwrite 1 lets the second save replace the file without asking. The first save takes
    // "first" from the edited field.
    state.settings.Startup.Overwrite = 1;
    SwitchOn({4});
    TypeDestination(In("dest/first.pln"));
    EXPECT_TRUE(SaveBulk(context));
    // The bulk name takes the format's extension, and the bulk path takes the format's folder.
    EXPECT_EQ(state.exports.bulkName, "first.sbp");
    EXPECT_EQ(state.exports.bulkPath, In("sqb/first.sbp"));

    // Not edited since: the names of the last bulk save stay.
    window.SetText(IDC_DEST_PATH, In("dest/second.pln"));
    EXPECT_TRUE(SaveBulk(context));
    EXPECT_EQ(state.exports.bulkName, "first.sbp");
    EXPECT_EQ(FilesIn("sqb"), std::vector<std::string>{"first.sbp"});
}

// Unlike Save as, Autogen 0 in a bulk save keeps the name typed in the field, so "dest/mine" would
// stay "mine". Autogen 1 ignores the field and uses the first and last identifiers of this
// fixture's route.
TEST_F(SaveCommands, SaveBulkNamesAsTheAutogenSettingSays)
{
    struct Case {
        int autogen;
        const char* field;
        const char* msfs;
        const char* squawkBox;
    };
    const Case cases[] = {
        {0, "dest/route.pln", "route.pln", "route.sbp"},
        {3, "dest/mine.apl", "mine.pln", "mine.sbp"},
        // A typed name without a dot gets no extension.
        {0, "dest/noext", "noext", "noext"},
        {3, "dest/noext", "noext", "noext"},
        {1, "dest/whatever.pln", "LSZH-LSGG.pln", "LSZH-LSGG.sbp"},
        // A field without any separator: the whole text is the name.
        {3, "bare.pln", "bare.pln", "bare.sbp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        for (const char* f : {"msfs", "sqb"}) {
            std::filesystem::remove_all(folder / f);
            std::filesystem::create_directories(folder / f);
        }
        user.shown.clear();
        state.settings.Startup.Autogen = c.autogen;
        SwitchOn({1, 4});
        // Only a field holding a '/' is placed under the test folder. "bare.pln" is kept as typed,
        // a name with no folder part.
        const std::string field = std::string(c.field).find('/') == std::string::npos
                                      ? std::string(c.field)
                                      : In(c.field);
        TypeDestination(field);
        EXPECT_TRUE(SaveBulk(context));
        EXPECT_EQ(FilesIn("msfs"), std::vector<std::string>{c.msfs});
        EXPECT_EQ(FilesIn("sqb"), std::vector<std::string>{c.squawkBox});
        ASSERT_EQ(user.shown.size(), 2u);
        EXPECT_EQ(user.shown[0].insert, c.msfs);
        EXPECT_EQ(user.shown[1].insert, c.squawkBox);
    }
}

// The question comes separately for each existing plan. No for the .pln plan leaves it as it was,
// and the .sbp plan is still written. Two formats were tried, so bulkCount is 2, and the declined
// plan makes the save return false.
TEST_F(SaveCommands, SaveBulkAsksBeforeOverwritingEachPlan)
{
    SwitchOn({1, 4});
    WriteBytes(In("msfs/route.pln"), "earlier plan");
    TypeDestination(In("dest/route.pln"));
    user.QueueAnswer(Answer::No);
    EXPECT_FALSE(SaveBulk(context));
    EXPECT_EQ(ShownIds(user),
              (std::vector<int>{IDS_MSFS_EXISTS, IDS_MSFS_NOT_SAVED, IDS_SQB_SAVED}));
    EXPECT_EQ(ReadBytes(In("msfs/route.pln")), "earlier plan");
    EXPECT_EQ(state.exports.bulkCount, 2);
    EXPECT_TRUE(user.AllAnswersUsed());
}

TEST(PlaceholderFolder, TellsTheTextsThatStandForNoFolder)
{
    struct Case {
        const char* folder;
        bool placeholder;
    };
    // The text is recognised regardless of letter case, surrounding blanks and a trailing '/', and
    // so are blank text and the longer prompt. The same words as a folder inside a path, or the
    // prompt cut short, are treated as real folders.
    const Case cases[] = {
        {"Please select a valid path", true},
        {"Please select a valid path and filename", true},
        {"please SELECT a valid path", true},
        {"  Please select a valid path\t", true},
        {"Please select a valid path/", true},
        {"", true},
        {"   ", true},
        {"/plans", false},
        {"/", false},
        {"plans", false},
        {"/home/Please select a valid path", false},
        {"Please select a valid path/plans", false},
        {"Please select a valid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(IsPlaceholderFolder(c.folder), c.placeholder);
    }
}

// A new user's folders are the placeholder text: the bulk Save names once
// which formats have none, offers the settings, and writes the others.
TEST_F(SaveCommands, FormatsWithoutAFolderAreNamedOnceAndTheOthersWritten)
{
    // Kinds 2 and 3 have placeholder folders, one written in lower case. One Yes/No question lists
    // both plans that could not be made, one per line. Yes posts IDM_SETTINGS to open after the
    // command, and No posts nothing. The other two plans are written: bulkCount 4 counts all four
    // tried, bulkWritten is 2 and bulkWithoutFolder is 2.
    struct Case {
        const char* label;
        Answer answer;
        std::vector<int> posted;
    };
    const Case cases[] = {
        {"Yes opens the settings after the command", Answer::Yes, {IDM_SETTINGS}},
        {"No leaves them", Answer::No, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case is its own command, and within a CommandScope the question is shown at most
        // once.
        const CommandScope command(state);
        for (const char* f : {"msfs", "sqb"}) {
            std::filesystem::remove_all(folder / f);
            std::filesystem::create_directories(folder / f);
        }
        user.shown.clear();
        window.posted.clear();
        state.settings.Startup.Quietmode = 1;
        state.settings.Startup.Overwrite = 1;
        state.settings.DefACSGPSDir.Pathname = kSelectFolderPlaceholder;
        state.settings.DefRC99Dir.Pathname = "please select a valid path";
        SwitchOn({1, 2, 3, 4});
        TypeDestination(In("dest/route.pln"));
        user.QueueAnswer(c.answer);

        EXPECT_FALSE(SaveBulk(context));
        ASSERT_EQ(ShownIds(user), std::vector<int>{IDS_NO_FOLDER_ASK});
        EXPECT_EQ(user.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(user.shown[0].insert,
                  "ACS-GPS Flight-Plan route.prg could not be created!\n"
                  "Radar Contact Flight-Plan route.apl could not be created!\n");
        EXPECT_EQ(window.posted, c.posted);
        EXPECT_EQ(FilesIn("msfs"), std::vector<std::string>{"route.pln"});
        EXPECT_EQ(FilesIn("sqb"), std::vector<std::string>{"route.sbp"});
        EXPECT_EQ(state.exports.bulkCount, 4);
        EXPECT_EQ(state.exports.bulkWritten, 2);
        EXPECT_EQ(state.exports.bulkWithoutFolder, 2);
        // The placeholder was never used as a folder name relative to the current directory.
        EXPECT_FALSE(std::filesystem::exists(std::string(kSelectFolderPlaceholder)));

        // A second Save within the same command writes again and tells nothing.
        user.shown.clear();
        EXPECT_FALSE(SaveBulk(context));
        EXPECT_TRUE(user.shown.empty());
        EXPECT_TRUE(user.AllAnswersUsed());
    }
    // The next command tells again.
    user.shown.clear();
    user.QueueAnswer(Answer::No);
    // A new CommandScope starts a new command, so the question is asked again.
    const CommandScope next(state);
    EXPECT_FALSE(SaveBulk(context));
    EXPECT_EQ(ShownIds(user), std::vector<int>{IDS_NO_FOLDER_ASK});
}

// When the only switched format lacks a folder, the user gets the folder question rather than the
// no-plans message, and nothing is written.
TEST_F(SaveCommands, OnlyFormatsWithoutAFolderIsNoSaveAtAll)
{
    const CommandScope command(state);
    state.settings.DefMSFSDir.Pathname = kSelectFolderPlaceholder;
    SwitchOn({1});
    TypeDestination(In("dest/route.pln"));
    user.QueueAnswer(Answer::No);
    EXPECT_FALSE(SaveBulk(context));
    // Not "no format switched on": the one switched on has no folder.
    EXPECT_EQ(ShownIds(user), std::vector<int>{IDS_NO_FOLDER_ASK});
    EXPECT_EQ(user.shown[0].insert, "MS Flight Simulator Flight-Plan route.pln could not be created!\n");
    EXPECT_EQ(state.exports.bulkWritten, 0);
}

}  // namespace
}  // namespace rw
