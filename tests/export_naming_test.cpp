// Plan naming: the generated names of the four Autogen rules, the folder
// separator, the extension of each kind, and the extension rule that never
// looks into a folder.
#include "export/naming.h"

#include <gtest/gtest.h>

#include <string>

#include "export/export_kind.h"
#include "resources/resource.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_platform.h"
#include "fakes/scripted_file_dialogs.h"
#include "fakes/scripted_user.h"

namespace rw {
namespace {

// Each test starts from a two-leg route whose current leg, index 1, holds three points. The
// generated names therefore read LSZH-LSGA or Zurich to Geneva. destTitle starts as "old.pln" so a
// test can tell whether MakePlanFileName wrote it.
class PlanNaming : public testing::Test {
protected:
    // pointCount must stay 3, because SetAirports writes points 0 to 2 and the generated names
    // take point 2 as the last airport. sourceTitle is what an Autogen of 0 names the plan after.
    void SetUp() override
    {
        RouteStore& route = state.route;
        route.legCount = 2;
        route.currentLeg = 1;
        route.legInfo[1].pointCount = 3;
        SetAirports("LSZH", "Zurich", "LSGA", "Geneva");
        state.sourceTitle = "route.txt";
        state.destTitle = "old.pln";
    }

    // Only the first and last points take part in a generated name, so the middle one is pinned to
    // WIL and any pair of airports can be swapped in.
    void SetAirports(const char* firstIdent, const char* firstName, const char* lastIdent,
                     const char* lastName)
    {
        RoutePoint* points = state.route.legs[1].points;
        points[0].ident = firstIdent;
        points[0].name = firstName;
        points[1].ident = "WIL";
        points[1].name = "WIL";
        points[2].ident = lastIdent;
        points[2].name = lastName;
    }

    AppState state;
    test::ScriptedUser user;
    test::FakeMainWindow window;
    test::ScriptedFileDialogs dialogs;
    test::FakeSystem system;
    // Context is built from the five members above it, and members are initialized in declaration
    // order, so it must stay declared after them.
    Context context{state, user, window, dialogs, system};
};

// Each case sets Autogen, the folder and the kind, and gives the name's text before the call. With
// Autogen 1 and kind 3, the first and last identifiers joined by '-' get kind 3's extension,
// giving LSZH-LSGA.apl, and the path is "/plans" + "/" + that name. A folder already ending in '/'
// gets no second one, and an empty folder gives "/LSZH-LSGA.pln". Autogen 3, and one beyond the
// rules such as 9, keep the name and change only what follows its last dot.
TEST_F(PlanNaming, GeneratesTheNameTheAutogenSettingSays)
{
    struct Case {
        const char* label;
        int autogen;
        const char* folder;
        int kind;
        const char* nameBefore;
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"identifiers", 1, "/plans", 1, "x.apl", "/plans/LSZH-LSGA.pln", "LSZH-LSGA.pln"},
        {"a folder ending in a separator", 1, "/plans/", 1, "", "/plans/LSZH-LSGA.pln",
         "LSZH-LSGA.pln"},
        {"airport names", 2, "/plans", 1, "", "/plans/Zurich to Geneva.pln",
         "Zurich to Geneva.pln"},
        {"identifiers for Radar Contact", 1, "/plans", 3, "", "/plans/LSZH-LSGA.apl",
         "LSZH-LSGA.apl"},
        {"identifiers for SquawkBox", 1, "/plans", 4, "", "/plans/LSZH-LSGA.sbp", "LSZH-LSGA.sbp"},
        {"identifiers for ACS-GPS", 1, "/plans", 2, "", "/plans/LSZH-LSGA.prg", "LSZH-LSGA.prg"},
        {"identifiers for Super Flight Planner", 1, "/plans", 5, "", "/plans/LSZH-LSGA.pln",
         "LSZH-LSGA.pln"},
        {"identifiers for Nav", 1, "/plans", 6, "", "/plans/LSZH-LSGA.pln", "LSZH-LSGA.pln"},
        {"All files names a plan .pln", 1, "/plans", 7, "", "/plans/LSZH-LSGA.pln",
         "LSZH-LSGA.pln"},
        {"kind 0 names a plan .pln", 1, "/plans", 0, "", "/plans/LSZH-LSGA.pln", "LSZH-LSGA.pln"},
        {"identifiers for X-Plane", 1, "/plans", 10, "", "/plans/LSZH-LSGA.fms", "LSZH-LSGA.fms"},
        {"identifiers for KML", 1, "/plans", 13, "", "/plans/LSZH-LSGA.kml", "LSZH-LSGA.kml"},
        {"a number beyond the kinds", 1, "/plans", 14, "", "/plans/LSZH-LSGA.pln", "LSZH-LSGA.pln"},
        {"the name as it stands", 3, "/plans", 4, "mine.apl", "/plans/mine.sbp", "mine.sbp"},
        {"a name without a dot keeps no extension", 3, "/plans", 1, "mine", "/plans/mine", "mine"},
        {"only the last dot counts", 3, "/plans", 2, "a.b.c", "/plans/a.b.prg", "a.b.prg"},
        {"an empty name", 3, "/plans", 1, "", "/plans/", ""},
        {"an empty folder", 1, "", 1, "", "/LSZH-LSGA.pln", "LSZH-LSGA.pln"},
        {"an Autogen beyond the rules leaves the name", 9, "/plans", 1, "kept.txt",
         "/plans/kept.pln", "kept.pln"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.settings.Startup.Autogen = c.autogen;
        // Both outputs start with other text, so the expectations hold only if the call replaced
        // them whole rather than appending to them.
        PathText path("untouched");
        PathText name(c.nameBefore);
        ASSERT_TRUE(MakePlanFileName(context, c.folder, path, name, c.kind));
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(name, c.name);
        // No case here uses Autogen 0, the setting the next test shows writing destTitle, so the
        // title must come through untouched.
        EXPECT_EQ(state.destTitle, "old.pln");
    }
}

TEST_F(PlanNaming, SourceNameGoesToTheDestinationTitleWhicheverNameIsPassed)
{
    state.settings.Startup.Autogen = 0;
    // The name passed here is state.destTitle itself. It first receives the source title
    // "route.txt", then takes kind 2's extension, so both the title and the path end in route.prg.
    ASSERT_TRUE(MakePlanFileName(context, "/plans", state.destPath, state.destTitle, 2));
    EXPECT_EQ(state.destTitle, "route.prg");
    EXPECT_EQ(state.destPath, "/plans/route.prg");

    // A bulk name keeps its own text, and destTitle is overwritten all the same.
    state.destTitle = "old.pln";
    PathText bulkPath;
    PathText bulkName("trip.pln");
    // A separate name keeps its own stem, so "trip.pln" with kind 4 becomes "trip.sbp". destTitle
    // is still set to the source title, with no extension change.
    ASSERT_TRUE(MakePlanFileName(context, "/sqb", bulkPath, bulkName, 4));
    EXPECT_EQ(bulkName, "trip.sbp");
    EXPECT_EQ(bulkPath, "/sqb/trip.sbp");
    EXPECT_EQ(state.destTitle, "route.txt");
}

TEST_F(PlanNaming, GeneratedNamesTakeTheTextsAsTheyStandWhereTheyAreSafe)
{
    struct Case {
        const char* label;
        int autogen;
        const char* firstName;
        const char* lastName;
        const char* name;
    };
    const Case cases[] = {
        {"a dot inside an airport name", 2, "St. Gallen", "Geneva", "St. Gallen to Geneva.pln"},
        // A folder separator would put the plan into another folder.
        {"a failure text stored as a name", 2, "Zurich", "Not found in Airport/Runway Data file!",
         "Zurich to Not found in Airport_Runway Data file!.pln"},
        {"names longer than thirty characters", 2,
         "Zurich-Kloten International Airport of Switzerland", "Geneva",
         "Zurich-Kloten International Airport of Switzerland to Geneva.pln"},
        {"empty names", 2, "", "", " to .pln"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The identifiers stay LSZH and LSGA and only the names change; Autogen 2 joins them with
        // " to ". Dots and length survive, and only the characters SafeFileName replaces change.
        SetAirports("LSZH", c.firstName, "LSGA", c.lastName);
        state.settings.Startup.Autogen = c.autogen;
        PathText path;
        PathText name;
        ASSERT_TRUE(MakePlanFileName(context, "/plans", path, name, 1));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(path, std::string("/plans/") + c.name);
    }
}

TEST_F(PlanNaming, WithoutPointsTheIdentifiersAreEmpty)
{
    // Reset leaves the current leg without points, so both identifiers are empty and Autogen 1
    // still joins them: "" + "-" + "" + ".pln".
    state.route.Reset();
    state.settings.Startup.Autogen = 1;
    PathText path;
    PathText name;
    ASSERT_TRUE(MakePlanFileName(context, "/plans", path, name, 1));
    EXPECT_EQ(name, "-.pln");
}

// A path longer than a path holds is refused, never cut: a cut one could
// name another plan's file, or one without the format's extension.
TEST_F(PlanNaming, ALongPathIsRefusedNotCut)
{
    state.settings.Startup.Autogen = 1;
    PathText path("untouched");
    PathText name;
    // fits is capacity - 14 characters long, and "/LSZH-LSGA.pln" adds 14, so the path is exactly
    // capacity characters and is still accepted. One more 'f' makes it capacity + 1, and the call
    // fails.
    const std::string fits = "/" + std::string(PathText::capacity - 15, 'f');
    EXPECT_TRUE(MakePlanFileName(context, fits, path, name, 1));
    EXPECT_EQ(path, fits + "/LSZH-LSGA.pln");
    EXPECT_FALSE(MakePlanFileName(context, fits + "f", path, name, 1));
    // On refusal the path is emptied rather than left at its old text, while the name is still
    // set.
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(name, "LSZH-LSGA.pln");
}

// Names made of a plan's contents stay in their folder on both systems.
TEST(SafeFileName, ReplacesWhatNoFileNameMayHold)
{
    struct Case {
        const char* text;
        const char* safe;
    };
    // Folder separators, the characters a Windows file name refuses and control characters, 0x7f
    // included, become '_'. A dot becomes '_' where it starts the name or follows another dot, so
    // in "../..-LSZB" only the dot after the slash stays. A reserved device name, in any letter
    // case and even with spaces before the extension, gets '_' after its stem. Longer words such
    // as CONSOLE, and names that merely start like one such as lpt9-X, stay as they are.
    const Case cases[] = {
        {"LSZH-LSGG", "LSZH-LSGG"},
        {"St. Gallen to Geneva", "St. Gallen to Geneva"},
        {"../..-LSZB", "___._-LSZB"},
        {"..", "__"},
        {".hidden", "_hidden"},
        {"a/b\\c", "a_b_c"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tab\there\x7f", "tab_here_"},
        {"CON", "CON_"},
        {"con.txt", "con_.txt"},
        {"NUL  .pln", "NUL  _.pln"},
        {"COM1", "COM1_"},
        {"lpt9-X", "lpt9-X"},
        {"CONSOLE", "CONSOLE"},
        {"AUX", "AUX_"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SafeFileName(c.text), c.safe);
    }
}

// The source plan's title is made safe with its extension kept apart.
TEST_F(PlanNaming, TheSourceTitleIsMadeSafe)
{
    state.settings.Startup.Autogen = 0;
    // Autogen 0 names the plan from the source title, with kind 1's ".pln" in place of the title's
    // extension. A title that is only ".txt" still gives "_.pln" rather than a hidden ".pln".
    // "plain" has no dot, so it gets no extension.
    const std::pair<const char*, const char*> cases[] = {
        {".hidden.txt", "_hidden.pln"}, {"..txt", "_.pln"},     {".txt", "_.pln"},
        {"CON.txt", "CON_.pln"},        {"a:b.txt", "a_b.pln"}, {"plain", "plain"},
    };
    for (const auto& [title, safe] : cases) {
        SCOPED_TRACE(title);
        state.sourceTitle = title;
        ASSERT_TRUE(MakePlanFileName(context, "/plans", state.destPath, state.destTitle, 1));
        EXPECT_EQ(state.destTitle, safe);
        EXPECT_EQ(state.destPath, std::string("/plans/") + safe);
    }
}

// Two plans of one run that would share a file: the later one is numbered.
TEST(NumberPlanName, TakesTheFirstNumberNotTaken)
{
    // Numbers start at 2 and go up until the path is not in the set. Here x.pln and x-2.pln are
    // taken, so the result is x-3.pln. The "-N" goes before the extension, or at the end of a name
    // that has none.
    std::unordered_set<std::string> taken = {"/p/x.pln", "/p/x-2.pln"};
    PathText path("/p/x.pln");
    PathText name("x.pln");
    ASSERT_TRUE(NumberPlanName(path, name, taken));
    EXPECT_EQ(path, "/p/x-3.pln");
    EXPECT_EQ(name, "x-3.pln");
    PathText bare("/p/x");
    PathText bareName("x");
    taken.insert("/p/x");
    ASSERT_TRUE(NumberPlanName(bare, bareName, taken));
    EXPECT_EQ(bare, "/p/x-2");
    // full is 1 + (capacity - 7) + 6 = capacity characters, so numbering it to x-2.pln would need
    // two more. The call fails and the path keeps its text, yet the name already reads x-2.pln.
    const std::string full = "/" + std::string(PathText::capacity - 7, 'f') + "/x.pln";
    PathText longPath(full);
    PathText longName("x.pln");
    EXPECT_FALSE(NumberPlanName(longPath, longName, {full}));
    EXPECT_EQ(longName, "x-2.pln");
    EXPECT_EQ(longPath, full);
}

TEST_F(PlanNaming, FolderMayBeTheSameTextAsPath)
{
    state.settings.Startup.Autogen = 1;
    PathText path("/plans");
    PathText name;
    // The folder is a view into the very PathText the call writes, so the folder text has to be
    // read before path is overwritten. The expected path shows that "/plans" was taken whole.
    ASSERT_TRUE(MakePlanFileName(context, path.view(), path, name, 4));
    EXPECT_EQ(path, "/plans/LSZH-LSGA.sbp");
}

TEST_F(PlanNaming, DestinationIsThePlanNameAloneUntilAFolderIsChosen)
{
    struct Case {
        const char* folder;
        const char* field;
    };
    // A placeholder or empty folder in the settings means no folder has been chosen yet, so
    // destPath shows the plan name alone. A real folder is joined to the name with '/'. The
    // destination title is the same in every case.
    const Case cases[] = {
        {"Please select a valid path", "route.pln"},
        {"", "route.pln"},
        {"/plans", "/plans/route.pln"},
    };
    state.settings.Startup.Autogen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        state.settings.DefDestDir.Pathname = c.folder;
        NameDestinationPlan(context);
        EXPECT_EQ(state.destPath, c.field);
        EXPECT_EQ(state.destTitle, "route.pln");
        // The window's destination field must show the same text as destPath.
        EXPECT_EQ(window.Text(IDC_DEST_PATH), c.field);
    }
}

TEST(PlanExtension, ReplacesOnlyInTheFileNamePart)
{
    struct Case {
        const char* text;
        const char* replaced;
    };
    // Only a dot after the last '/' starts an extension, so a dot in a folder name is never taken
    // for one. A trailing dot counts as an empty extension. A leading dot counts too, so ".hidden"
    // becomes ".pln", whereas SafeFileName turns such a dot into '_'.
    const Case cases[] = {
        {"out/fs.2002/mytrip", "out/fs.2002/mytrip"},
        {"out/fs.2002/mytrip.txt", "out/fs.2002/mytrip.pln"},
        {"out/fs.2002/my.trip.txt", "out/fs.2002/my.trip.pln"},
        {"mytrip", "mytrip"},
        {"mytrip.", "mytrip.pln"},
        {"mytrip.sbp", "mytrip.pln"},
        {".hidden", ".pln"},
        {"out.d/", "out.d/"},
        {"", ""},
        {"/a.b/c", "/a.b/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PathText text(c.text);
        ReplaceExtension(text, ".pln");
        EXPECT_EQ(text, c.replaced);
    }
    // A longer extension on a name at the end of the buffer is cut with it.
    const std::string full = std::string(PathText::capacity - 2, 'a');
    PathText text(full + ".x");
    ReplaceExtension(text, ".pln");
    EXPECT_EQ(text, (full + ".pln").substr(0, PathText::capacity));
}

TEST(PlanExtension, OfEachKind)
{
    struct Case {
        int kind;
        const char* extension;
    };
    // Kinds 2, 3, 4 and 10 to 13 have extensions of their own. Every other number falls back to
    // ".pln", including -1, 0, the all-files kind 7 and 14 past the last.
    const Case cases[] = {{0, ".pln"},  {1, ".pln"},  {2, ".prg"},  {3, ".apl"},  {4, ".sbp"},
                          {5, ".pln"},  {6, ".pln"},  {7, ".pln"},  {-1, ".pln"}, {8, ".pln"},
                          {9, ".pln"},  {10, ".fms"}, {11, ".fpl"}, {12, ".gpx"}, {13, ".kml"},
                          {14, ".pln"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(PlanExtension(c.kind), c.extension);
        // "All files" (7) names no format.
        EXPECT_EQ(FindExportFormat(c.kind) != nullptr, c.kind >= 1 && c.kind <= 13 && c.kind != 7);
        if (const ExportFormat* format = FindExportFormat(c.kind)) {
            EXPECT_EQ(static_cast<int>(format->kind), c.kind);
        }
    }
}

}  // namespace
}  // namespace rw
