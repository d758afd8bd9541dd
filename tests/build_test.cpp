// The Build through the main window's fakes: the route tree, the leg tabs,
// the leg shown, failures part-way, the busy display; Expand and Collapse
// over a built route; the Open command and the unsaved-plan question.
#include "route/build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "airports/airport_data.h"
#include "resources/resource.h"
#include "route/route_tree_text.h"
#include "route_command_fixture.h"
#include "shell/commands.h"

namespace rw {
namespace {

using test::PlanText;

// The shared fixture runs the Build, Open and Save commands against fake windows. The helpers read
// the fake route tree by position instead of by handle.
class Build : public test::RouteCommandTest {
protected:
    std::vector<TreeItem> Children(TreeItem parent)
    {
        std::vector<TreeItem> items;
        // A parent of 0 stands for the tree's top level, whose items are the legs. The children of
        // any other item are walked sibling by sibling until the zero handle.
        for (TreeItem i = parent == 0 ? tree.FirstRootItem() : tree.FirstChild(parent); i != 0;
             i = tree.NextSibling(i)) {
            items.push_back(i);
        }
        return items;
    }

    std::vector<int> ChildImages(TreeItem parent)
    {
        std::vector<int> images;
        for (const TreeItem i : Children(parent)) {
            images.push_back(tree.At(i).image);
        }
        return images;
    }

    // The point item of leg (0-based) at index, by position in the tree.
    TreeItem PointItem(std::size_t leg, std::size_t index)
    {
        // The first level below the root holds the legs and the second holds their points. So this
        // picks the leg's item, then the point's item inside it.
        return Children(Children(0)[leg])[index];
    }

    std::string AltitudeDetail(std::size_t leg, std::size_t index)
    {
        // A point's last child line is its altitude, as in "Alt.   1416".
        return tree.ChildTexts(PointItem(leg, index)).back();
    }
};

// Builds the two-leg sample plan from a cleared built state. It checks the tree, tabs, window
// fields and distances against the expected route.
TEST_F(Build, TwoLegPlanListsBothLegsAndShowsTheFirst)
{
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    state.route.RouteBuilt = 0;
    ASSERT_TRUE(BuildCommand(context, views));
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(state.route.RouteBuilt, 1);
    EXPECT_EQ(state.route.RouteUnsaved, 1);
    EXPECT_TRUE(window.routeCommandsEnabled);
    EXPECT_TRUE(window.routeToolbarEnabled);

    // Each leg is labelled with its departure and destination identifiers joined by " -> ". The
    // same labels serve as tree branches and tab titles, in leg order.
    const std::vector<std::string> legs = {"LSZH -> LSGG", "LSGG -> LFSB"};
    EXPECT_EQ(Branches(), legs);
    EXPECT_EQ(ChildImages(0), (std::vector<int>{kLegImage, kLegImage}));
    EXPECT_EQ(tabs.tabs, legs);
    EXPECT_TRUE(tabs.hasIcon);
    EXPECT_TRUE(tree.hasImages);

    const std::vector<TreeItem> legItems = Children(0);
    ASSERT_EQ(legItems.size(), 2u);
    EXPECT_EQ(tree.ChildTexts(legItems[0]),
              (std::vector<std::string>{"LSZH", "WIL", "FRI", "LSGG"}));
    // In both legs the end airports carry image 4, and points inside the leg carry the images of
    // their types.
    EXPECT_EQ(ChildImages(legItems[0]), (std::vector<int>{4, 2, 2, 4}));
    EXPECT_EQ(tree.ChildTexts(legItems[1]),
              (std::vector<std::string>{"LSGG", "FRI", "HOC", "LFSB"}));
    EXPECT_EQ(ChildImages(legItems[1]), (std::vector<int>{4, 2, 3, 4}));
    EXPECT_EQ(tree.ChildTexts(PointItem(0, 0)),
              (std::vector<std::string>{"Airport", "LAT. N47* 27.48'", "LON. E008* 32.93'",
                                        "Alt.   1416"}));
    // The detail lines under a point all use image 0.
    EXPECT_EQ(ChildImages(PointItem(0, 0)), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(
        tree.ChildTexts(PointItem(1, 2)),
        (std::vector<std::string>{"NDB", "LAT. N47* 28.00'", "LON. E007* 40.00'", "Alt.   7000"}));

    // The leg shown (the first) carries the data file's elevations at both
    // ends; the second leg keeps the altitudes of the source plan.
    EXPECT_EQ(AltitudeDetail(0, 0), "Alt.   1416");
    EXPECT_EQ(AltitudeDetail(0, 3), "Alt.   1411");
    EXPECT_EQ(AltitudeDetail(1, 0), "Alt.   1300");
    EXPECT_EQ(AltitudeDetail(1, 3), "Alt.    800");

    // After a Build the first leg is the current one, so the window fields below describe LSZH to
    // LSGG.
    EXPECT_EQ(state.route.currentLeg, 0u);
    EXPECT_EQ(window.Text(IDC_DEPARTURE_ID), "LSZH");
    EXPECT_EQ(window.Text(IDC_DESTINATION_ID), "LSGG");
    EXPECT_EQ(window.Text(IDC_DEPARTURE_NAME), "Zurich");
    EXPECT_EQ(window.Text(IDC_DESTINATION_NAME), "Geneve_Cointrin");
    EXPECT_EQ(window.Text(IDC_ROUTE_TEXT), "LSZH-WIL-FRI-LSGG");
    EXPECT_EQ(window.Text(IDC_CRUISE_ALTITUDE), "9000");
    // Each runway entry lists both ends of a runway followed by a trailing blank.
    EXPECT_EQ(window.Entries(IDC_DEPARTURE_RUNWAYS),
              (std::vector<std::string>{"10 28 ", "14 32 ", "16 34 "}));
    EXPECT_GT(state.route.legInfo[1].legDistance, 0.0);
    // The route distance is the plain sum of the leg distances, so a second leg with a positive
    // distance makes it larger than the first alone.
    EXPECT_DOUBLE_EQ(state.route.routeDistance,
                     state.route.legInfo[0].legDistance + state.route.legInfo[1].legDistance);
}

// A second Build must replace the first route instead of appending to it.
TEST_F(Build, ASecondBuildStartsAfresh)
{
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    ASSERT_TRUE(BuildCommand(context, views));
    const double firstDistance = state.route.legInfo[0].legDistance;

    // This plan has the same four points as the first leg of the two-leg plan. Its route distance
    // must therefore equal that first leg's distance if nothing of the second leg remains.
    UsePlan("one-leg.txt", PlanText({
                               "FPL 1",
                               "FWP 0 A LSZH N 47 27.48 E 008 32.93 1400",
                               "FWP 0 V WIL N 47 10.72 E 007 54.27 9000",
                               "FWP 0 V FRI N 46 46.60 E 007 13.40 8000",
                               "FWP 0 A LSGG N 46 14.28 E 006 06.54 1300",
                           }));
    ASSERT_TRUE(BuildCommand(context, views));
    EXPECT_EQ(Branches(), std::vector<std::string>{"LSZH -> LSGG"});
    EXPECT_EQ(tabs.tabs, std::vector<std::string>{"LSZH -> LSGG"});
    EXPECT_EQ(state.route.legCount, 1u);
    EXPECT_DOUBLE_EQ(state.route.routeDistance, firstDistance);
    // The landing runways now belong to LSGG, the single leg's destination.
    EXPECT_EQ(window.Entries(IDC_LANDING_RUNWAYS), (std::vector<std::string>{"04 22 ", "05 23 "}));
}

// Nothing of the plan before stays in the store: every point past its leg's
// count is zero bytes, as the plan writers' fixed-width fields expect.
TEST_F(Build, LeavesNothingOfThePlanBefore)
{
    // The two-leg plan fills the store first, so stale points would be there to find.
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    ASSERT_TRUE(BuildCommand(context, views));
    UsePlan("short.txt", PlanText({
                             "FPL 1",
                             "FWP 0 A LSZH N 47 27.48 E 008 32.93 1400",
                             "FWP 0 A LSGG N 46 14.28 E 006 06.54 1300",
                         }));
    ASSERT_TRUE(BuildCommand(context, views));
    ASSERT_EQ(state.route.legCount, 1u);
    ASSERT_EQ(state.route.legInfo[0].pointCount, 2u);

    // RoutePoint is compared byte for byte against an all-zero block of the same size.
    static const unsigned char zero[sizeof(RoutePoint)] = {};
    // Every leg slot up to kMaxLegs is checked, including slots past legCount, each from its
    // pointCount to kMaxLegPoints.
    for (std::uint32_t leg = 0; leg < kMaxLegs; ++leg) {
        for (std::uint32_t i = state.route.legInfo[leg].pointCount; i < kMaxLegPoints; ++i) {
            EXPECT_EQ(std::memcmp(&state.route.legs[leg].points[i], zero, sizeof zero), 0)
                << "leg " << leg << ", point " << i;
        }
    }
}

// A Build that fails after another plan was shown leaves none of that plan's
// airports, runways or legs on screen under the new plan's title.
TEST_F(Build, FailureShowsNothingOfThePlanBefore)
{
    // Each case runs on a fresh fake window, after first building the two-leg plan successfully.
    struct Case {
        const char* name;
        const char* text;  // nullptr: the file is missing
    };
    const Case cases[] = {
        {"missing file", nullptr},
        {"not a plan", "FPL 1\nFWP 0 A LSZH N 47 27.48 E 008 32.93 1400\n"},
        {"first leg without points", "FPL 1\nFPL 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = test::FakeMainWindow();
        UsePlan("zurich.txt", test::kTwoLegPlan);
        ASSERT_TRUE(BuildCommand(context, views));
        // These assertions confirm that the earlier plan is on screen, so the later checks prove
        // the failure cleared it.
        ASSERT_EQ(window.Text(IDC_DESTINATION_ID), "LSGG");
        ASSERT_FALSE(window.Entries(IDC_DEPARTURE_RUNWAYS).empty());

        // The missing-file case points the source at a path that is never written, without going
        // through UsePlan.
        if (c.text == nullptr) {
            state.sourcePath = In("tokyo-plan.txt");
            state.sourceTitle = "tokyo-plan.txt";
        } else {
            UsePlan("tokyo-plan.txt", c.text);
        }
        EXPECT_FALSE(BuildCommand(context, views));
        for (const int field : {IDC_DEPARTURE_ID, IDC_DEPARTURE_NAME, IDC_DESTINATION_ID,
                                IDC_DESTINATION_NAME, IDC_CRUISE_ALTITUDE}) {
            // Identifier, name and cruise-altitude fields fall back to "N/A", while the route text
            // goes empty.
            EXPECT_EQ(window.Text(field), "N/A") << "field " << field;
        }
        EXPECT_EQ(window.Text(IDC_ROUTE_TEXT), "");
        EXPECT_TRUE(window.Entries(IDC_DEPARTURE_RUNWAYS).empty());
        EXPECT_TRUE(window.Entries(IDC_LANDING_RUNWAYS).empty());
        EXPECT_TRUE(Branches().empty());
        EXPECT_TRUE(tabs.tabs.empty());
        EXPECT_FALSE(window.routeCommandsEnabled);
    }
}

// The lookups of a Build see the airport files as they were when it began:
// their stamps are read once, not at each of its lookups.
TEST_F(Build, ReadsTheStampsOfTheAirportFilesOnce)
{
    // Writing the index and preferred-runway files makes the Build read their stamps as well as
    // the data file's.
    WriteFile("Fsb_apts.idx", "L 0000\n");
    WriteFile("fsb_pref_rwy.txt", "LSZH 14 28\n");
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    ASSERT_TRUE(BuildCommand(context, views));
    // The preferred runway and the index were read as well.
    EXPECT_EQ(window.Entries(IDC_DEPARTURE_RUNWAYS)[window.SelectedListEntry(IDC_DEPARTURE_RUNWAYS)],
              "14 32 ");
    // A two-leg route looks up several airports, yet each of the three files' stamps is read
    // exactly once.
    EXPECT_EQ(system.stampReads, (std::map<std::string, int>{{In("Fsb_apts.txt"), 1},
                                                             {In("Fsb_apts.idx"), 1},
                                                             {In("fsb_pref_rwy.txt"), 1}}));
}

// A data file put back while the question about it is up is found: the
// stamps read before the question are not trusted after it.
TEST_F(Build, DataFilePutBackDuringTheQuestionIsRead)
{
    std::filesystem::remove(In("Fsb_apts.txt"));
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    // The data file is written back only while the question is open. If stamps from before the
    // question were reused, the file would still count as missing.
    user.whileAsking = [&] { WriteFile("Fsb_apts.txt", test::kAirportData); };
    user.QueueAnswer(Answer::Yes);
    // After Yes, the file dialog is answered with the restored data file.
    dialogs.QueueChoice(In("Fsb_apts.txt"), "Fsb_apts.txt");

    ASSERT_TRUE(BuildCommand(context, views));
    // Only the one question appears, and both airport names resolve from the file written during
    // it.
    EXPECT_EQ(MessageIds(), std::vector<int>{IDS_DATA_OPEN_FAILED});
    EXPECT_EQ(window.Text(IDC_DEPARTURE_NAME), "Zurich");
    EXPECT_EQ(window.Text(IDC_DESTINATION_NAME), "Geneve_Cointrin");
    EXPECT_TRUE(user.AllAnswersUsed());
}

// Every leg read shows the current leg again, each with two airports; while
// the data file is missing the question comes once a command: No holds for
// the rest of the Build, and the next command (a leg tab, a Build) asks again.
TEST_F(Build, AMissingDataFileIsAskedAboutOnceACommand)
{
    std::filesystem::remove(In("Fsb_apts.txt"));
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    for (int i = 0; i < 3; ++i) {
        // Three No answers are queued, one each for the Build, the leg tab and the second Build.
        // AllAnswersUsed then proves each command asked once.
        user.QueueAnswer(Answer::No);
    }
    std::intptr_t result = 0;
    ASSERT_TRUE(RunRouteCommand(context, views, IDC_BUILD, result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(MessageIds(), std::vector<int>{IDS_DATA_OPEN_FAILED});
    // With No given, the airport names show the read-error text instead of failing the Build.
    EXPECT_EQ(window.Text(IDC_DEPARTURE_NAME), ReadErrorText);
    EXPECT_EQ(window.Text(IDC_DESTINATION_NAME), ReadErrorText);

    // Selecting a leg tab counts as a new command, so it asks again instead of reusing the Build's
    // No.
    SelectLeg(context, 1);
    EXPECT_EQ(MessageIds(), std::vector<int>(2, IDS_DATA_OPEN_FAILED));
    ASSERT_TRUE(RunRouteCommand(context, views, IDC_BUILD, result));
    EXPECT_EQ(MessageIds(), std::vector<int>(3, IDS_DATA_OPEN_FAILED));
    EXPECT_TRUE(user.AllAnswersUsed());
}

// After a reinstall elsewhere the stored data path names a folder that has
// gone: the data file beside the program is used, without a question, and
// becomes the data file of the settings.
TEST_F(Build, TheDataFileBesideTheProgramStandsInForAMissingOne)
{
    std::filesystem::create_directories(folder / "program");
    WriteFile("program/Fsb_apts.txt", test::kAirportData);
    // The program's own path sets the folder in which the spare data file is looked for.
    system.programPath = In("program/Routewright.exe");
    state.settings.AirpFile.Pathname = In("uninstalled/Fsb_apts.txt");
    state.settings.AirpFile.Filename = "Fsb_apts.txt";
    UsePlan("two-legs.txt", test::kTwoLegPlan);

    // The stored path's folder is gone, but the copy beside the program is used without any
    // question and written back into the settings.
    ASSERT_TRUE(BuildCommand(context, views));
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(window.Text(IDC_DEPARTURE_NAME), "Zurich");
    EXPECT_EQ(state.settings.AirpFile.Pathname, In("program/Fsb_apts.txt"));

    // Neither there: the question, as before.
    std::filesystem::remove(In("program/Fsb_apts.txt"));
    // The stored path is put back to the gone folder, because the step before replaced it.
    state.settings.AirpFile.Pathname = In("uninstalled/Fsb_apts.txt");
    user.QueueAnswer(Answer::No);
    ASSERT_TRUE(BuildCommand(context, views));
    EXPECT_EQ(MessageIds(), std::vector<int>{IDS_DATA_OPEN_FAILED});

    // The command-line program keeps the file it was given.
    WriteFile("program/Fsb_apts.txt", test::kAirportData);
    // With the beside-program search turned off, the copy that now exists is ignored.
    state.dataFileBesideProgram = false;
    // The answers kept for the current command are cleared, so this Build asks its question again.
    state.commandAnswers = CommandAnswers{};
    user.QueueAnswer(Answer::No);
    ASSERT_TRUE(BuildCommand(context, views));
    EXPECT_EQ(MessageIds(), std::vector<int>(2, IDS_DATA_OPEN_FAILED));
    // The settings keep the path they were given, since no replacement was taken.
    EXPECT_EQ(state.settings.AirpFile.Pathname, In("uninstalled/Fsb_apts.txt"));
}

TEST_F(Build, FailureKeepsTheLegsBuiltBeforeIt)
{
    // The second-of-three case builds from these two legs with an empty leg 2 between them.
    const std::string firstLeg =
        "FPL 1\n"
        "FWP 0 A LSZH N 47 27.48 E 008 32.93 1400\n"
        "FWP 0 V WIL N 47 10.72 E 007 54.27 9000\n"
        "FWP 0 A LSGG N 46 14.28 E 006 06.54 1300\n";
    const std::string thirdLeg =
        "FPL 3\n"
        "FWP 0 A LSGG N 46 14.28 E 006 06.54 1300\n"
        "FWP 0 A LFSB N 47 35.98 E 007 31.77 800\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> messages;
        std::vector<std::string> branches;
        int unsaved;  // RouteUnsaved afterwards, from 0
    };
    // Failures before any leg completes leave no branches and RouteUnsaved at 0. A failure at the
    // second leg keeps the first leg's branch and marks the route unsaved.
    const Case cases[] = {
        {"not a plan",
         "FPL 1\nFWP 0 A LSZH N 47 27.48 E 008 32.93 1400\n",
         {IDS_SOURCE_NOT_PLAN, IDS_BUILD_FAILED},
         {},
         0},
        {"first leg without points",
         PlanText({"FPL 1", "FPL 2"}),
         {IDS_NO_POINTS, IDS_BUILD_FAILED},
         {},
         0},
        {"second of three without points",
         PlanText({}) + firstLeg + "FPL 2\n" + thirdLeg,
         {IDS_NO_POINTS, IDS_BUILD_FAILED},
         {"LSZH -> LSGG"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = test::FakeMainWindow();
        user.shown.clear();
        UsePlan("plan.txt", c.text);
        // RouteBuilt starts at 1 so that the test shows a failed Build clears it.
        state.route.RouteBuilt = 1;  // of the route before
        state.route.RouteUnsaved = 0;

        EXPECT_FALSE(BuildCommand(context, views));
        EXPECT_EQ(MessageIds(), c.messages);
        // Each failure ends with the build-failed message, whose insert is the source file's
        // title.
        EXPECT_EQ(user.shown.back().insert, "plan.txt");
        EXPECT_EQ(user.shown.back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(state.route.RouteBuilt, 0);
        EXPECT_EQ(state.route.RouteUnsaved, c.unsaved);
        EXPECT_EQ(Branches(), c.branches);
        // The leg tabs stay empty on every failure, even when a leg's branch remains.
        EXPECT_TRUE(tabs.tabs.empty());
        // Details and Print come with the first completed leg.
        EXPECT_EQ(window.routeCommandsEnabled, !c.branches.empty());
        EXPECT_EQ(window.routeToolbarEnabled, !c.branches.empty());
        if (c.branches.empty()) {
            EXPECT_EQ(window.Text(IDC_ROUTE_TEXT), "");
            EXPECT_EQ(window.Text(IDC_CRUISE_ALTITUDE), "N/A");
        } else {
            EXPECT_EQ(window.Text(IDC_ROUTE_TEXT), "LSZH-WIL-LSGG");
        }
    }
}

// Counts how often the busy animation was started.
class CountingWindow : public test::FakeMainWindow {
public:
    // Counts each start and then delegates, so the fake's busy flags and cursor still change as
    // usual.
    void ShowBusyAnimation() override
    {
        ++shows;
        FakeMainWindow::ShowBusyAnimation();
    }
    int shows = 0;
};

// Whether the Build fails while scanning the file, fails inside a leg or succeeds, the busy state,
// wait cursor and status text must end cleared.
TEST_F(Build, BusyDisplayIsPutBackOnEveryPath)
{
    struct Case {
        const char* name;
        std::string text;
        bool scanned;
        bool built;
    };
    const Case cases[] = {
        {"failed scan", "not a plan\n", false, false},
        {"failed leg", PlanText({"FPL 1", "FWP 0 A LSZH N 47 27.48 E 008 32.93 1400"}), true,
         false},
        {"success", test::kTwoLegPlan, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingWindow counting;
        // The context is rebuilt around the counting window, so BuildWaypointTable reports to it
        // instead of the fixture's window.
        Context counted{state, user, counting, dialogs, system};
        UsePlan("plan.txt", c.text);
        // BuildWaypointTable is called directly with the tree and tab fakes, bypassing the command
        // layer.
        EXPECT_EQ(BuildWaypointTable(counted, tree, tabs), c.built);
        // The animation starts once the file has proved to be a plan.
        EXPECT_EQ(counting.shows, c.scanned ? 1 : 0);
        EXPECT_FALSE(counting.busy);
        EXPECT_FALSE(counting.waitCursor);
        EXPECT_EQ(counting.statusText, "");
        if (c.built) {
            // On success the building status must have been shown at some point, even though it is
            // cleared at the end.
            EXPECT_NE(std::find(counting.statusHistory.begin(), counting.statusHistory.end(),
                                std::string(kBuildingStatus)),
                      counting.statusHistory.end());
        }
    }
}

// A point of type U gets image 0 and the detail "Unknown". Southern and western coordinates print
// with S and W and without leading zeros in the minutes, so 03.50 becomes 3.50.
TEST_F(Build, UnknownPointTypeShowsBlankImageAndUnknown)
{
    UsePlan("unknown.txt", PlanText({
                               "FPL 1",
                               "FWP 0 A LSZH N 47 27.48 E 008 32.93 1400",
                               "FWP 0 U UNK01 S 05 03.50 W 077 00.25 -12",
                               "FWP 0 A LSGG N 46 14.28 E 006 06.54 1300",
                           }));
    ASSERT_TRUE(BuildCommand(context, views));
    const TreeItem point = PointItem(0, 1);
    EXPECT_EQ(tree.At(point).text, "UNK01");
    EXPECT_EQ(tree.At(point).image, 0);
    // The altitude is right-aligned in seven characters after "Alt.", so -12 prints as four blanks
    // followed by "-12", just as 800 does.
    EXPECT_EQ(tree.ChildTexts(point),
              (std::vector<std::string>{"Unknown", "LAT. S05* 3.50'", "LON. W077* 0.25'",
                                        "Alt.    -12"}));
}

// Expand opens the selected item, the siblings after it, and everything below them. With nothing
// selected it opens the whole tree. Collapse must close that same set.
TEST_F(Build, ExpandAndCollapseFromTheSelectedItem)
{
    UsePlan("two-legs.txt", test::kTwoLegPlan);
    ASSERT_TRUE(BuildCommand(context, views));
    const std::vector<TreeItem> legItems = Children(0);
    // An item with everything below it.
    const auto withBelow = [&](TreeItem item) {
        std::set<TreeItem> items = {item};
        for (const TreeItem child : Children(item)) {
            items.insert(child);
            for (const TreeItem detail : Children(child)) {
                items.insert(detail);
            }
        }
        return items;
    };
    const auto expandedItems = [&] {
        std::set<TreeItem> items;
        // Tree handles run from 1 to the item count, so this loop visits every item once.
        for (TreeItem i = 1; i <= tree.items.size(); ++i) {
            if (tree.At(i).expanded) {
                items.insert(i);
            }
        }
        return items;
    };
    std::set<TreeItem> everything;
    for (TreeItem i = 1; i <= tree.items.size(); ++i) {
        everything.insert(i);
    }
    // Selecting the third point of the first leg expands it and the fourth point, the last sibling
    // after it, but not the first two points.
    std::set<TreeItem> thirdToLast = withBelow(PointItem(0, 2));
    thirdToLast.merge(withBelow(PointItem(0, 3)));

    struct Case {
        const char* name;
        TreeItem selected;
        std::set<TreeItem> expanded;
    };
    const Case cases[] = {
        {"nothing selected", 0, everything},
        {"third point of the first leg", PointItem(0, 2), thirdToLast},
        {"second leg", legItems[1], withBelow(legItems[1])},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fully collapsed tree, so only the command's own effect is
        // measured.
        for (auto& item : tree.items) {
            item.expanded = false;
        }
        tree.selected = c.selected;
        std::intptr_t result = 0;
        ASSERT_TRUE(RunRouteCommand(context, views, IDC_EXPAND, result));
        EXPECT_EQ(expandedItems(), c.expanded);

        // Collapse closes the same items again, from everything open.
        for (auto& item : tree.items) {
            item.expanded = true;
        }
        ASSERT_TRUE(RunRouteCommand(context, views, IDC_COLLAPSE, result));
        std::set<TreeItem> stillOpen;
        // Collapse should leave open exactly the items that Expand did not reach.
        std::set_difference(everything.begin(), everything.end(), c.expanded.begin(),
                            c.expanded.end(), std::inserter(stillOpen, stillOpen.end()));
        EXPECT_EQ(expandedItems(), stillOpen);
    }
}

class OpenCommandTest : public test::RouteCommandTest {};

// A cancelled file dialog leaves the destination path, the window texts and the enabled commands
// untouched, posts no Build and runs no probe.
TEST_F(OpenCommandTest, CancelChangesNothing)
{
    state.destPath = "/plans/kept.pln";
    window.routeCommandsEnabled = true;
    dialogs.QueueCancel();
    EXPECT_EQ(OpenCommand(context, views), OpenOutcome::Cancelled);
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(window.posted.empty());
    EXPECT_TRUE(window.texts.empty());
    EXPECT_TRUE(window.routeCommandsEnabled);
    EXPECT_EQ(state.destPath, "/plans/kept.pln");
    EXPECT_EQ(probes, 0);
}

// The .fcf extension, in any case, takes the probe path and its message. Any other name posts a
// Build, and the destination becomes the dest folder plus the source name with its extension
// replaced by ".pln", or the name unchanged when it has no dot. Autogen 3 leaves the destination
// path as it was.
TEST_F(OpenCommandTest, PlanFileProbeOrBuild)
{
    struct Case {
        const char* fileName;
        int autogen;
        OpenOutcome outcome;
        std::vector<int> messages;
        std::string destPath;  // afterwards; "" where the field is not set
    };
    const std::string kept = "/plans/kept.pln";
    const Case cases[] = {
        {"PLAN.FCF", 0, OpenOutcome::Probed, {IDS_FCF_NOT_SUPPORTED}, ""},
        {"plan.fcf", 0, OpenOutcome::Probed, {IDS_FCF_NOT_SUPPORTED}, ""},
        {"zurich.txt", 0, OpenOutcome::BuildPosted, {}, In("dest/zurich.pln")},
        // A name without a dot is a plan too.
        {"zurich", 0, OpenOutcome::BuildPosted, {}, In("dest/zurich")},
        {"zurich.txt", 3, OpenOutcome::BuildPosted, {}, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " Autogen " + std::to_string(c.autogen));
        window = test::FakeMainWindow();
        // The route commands start enabled, to prove Open disables them on both outcomes.
        window.routeCommandsEnabled = window.routeToolbarEnabled = true;
        user.shown.clear();
        probes = 0;
        state.settings.Startup.Autogen = c.autogen;
        state.destPath = kept;
        state.route.RouteUnsaved = 0;
        const std::string path = In(std::string("source/") + c.fileName);
        dialogs.QueueChoice(path, c.fileName);

        EXPECT_EQ(OpenCommand(context, views), c.outcome);
        EXPECT_EQ(MessageIds(), c.messages);
        EXPECT_EQ(window.Text(IDC_SOURCE_PATH), path);
        EXPECT_EQ(state.sourceTitle, c.fileName);
        EXPECT_FALSE(window.routeCommandsEnabled);
        EXPECT_FALSE(window.routeToolbarEnabled);
        if (c.outcome == OpenOutcome::Probed) {
            EXPECT_EQ(probes, 1);
            EXPECT_TRUE(window.posted.empty());
            // On the probe path the destination field is never written at all.
            EXPECT_EQ(window.texts.count(IDC_DEST_PATH), 0u);
            EXPECT_EQ(state.destPath, kept);
        } else {
            EXPECT_EQ(probes, 0);
            EXPECT_EQ(window.posted, std::vector<int>{IDC_BUILD});
            EXPECT_EQ(state.destPath, c.destPath);
            EXPECT_EQ(window.Text(IDC_DEST_PATH), c.destPath);
        }
    }
    // Every queued file choice must have been used by one of the cases.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// The unsaved-plan question before an action that drops the route: Yes
// saves, and the action goes on only when every plan switched on was written.
class UnsavedRoute : public test::RouteCommandTest {
protected:
    // Each test starts from a built route with the MSFS format on and Quietmode set. The unsaved
    // question then names two-legs.pln.
    void SetUp() override
    {
        RouteCommandTest::SetUp();
        RunSentCommands();
        UsePlan("two-legs.txt", test::kTwoLegPlan);
        ASSERT_TRUE(BuildCommand(context, views));
        state.destTitle = "two-legs.pln";
        window.SetText(IDC_DEST_PATH, In("dest/two-legs.pln"));
        state.settings.Startup.MSFS = 1;
        state.settings.Startup.Quietmode = 1;
    }
};

TEST_F(UnsavedRoute, MayDropRouteByTheAnswerAndTheSave)
{
    struct Case {
        const char* name;
        int unsaved;
        std::vector<Answer> answers;
        bool msfsFolderExists;
        bool mayDrop;
        bool written;
    };
    // The route may be dropped when it was already saved, on No, or on Yes when the plan was
    // actually written. Cancel and a failed write both keep it.
    const Case cases[] = {
        {"saved already", 0, {}, true, true, false},
        {"No", 1, {Answer::No}, true, true, false},
        {"Cancel", 1, {Answer::Cancel}, true, false, false},
        {"Yes, every plan written", 1, {Answer::Yes}, true, true, true},
        {"Yes, a plan not written", 1, {Answer::Yes}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.shown.clear();
        // Removing the MSFS folder makes the save after Yes fail in the case that leaves it
        // missing.
        std::filesystem::remove_all(folder / "msfs");
        if (c.msfsFolderExists) {
            std::filesystem::create_directories(folder / "msfs");
        }
        state.settings.DefMSFSDir.Pathname = In("msfs");
        state.route.RouteUnsaved = c.unsaved;
        // A save named after the source plan changes the title; each case asks afresh.
        state.destTitle = "two-legs.pln";
        for (const Answer a : c.answers) {
            user.QueueAnswer(a);
        }

        EXPECT_EQ(MayDropRoute(context), c.mayDrop);
        EXPECT_TRUE(user.AllAnswersUsed());
        if (c.unsaved) {
            ASSERT_FALSE(user.shown.empty());
            EXPECT_EQ(user.shown[0].textId, IDS_PLAN_NOT_SAVED);
            EXPECT_EQ(user.shown[0].insert, "two-legs.pln");
        } else {
            EXPECT_TRUE(user.shown.empty());
        }
        EXPECT_EQ(std::filesystem::exists(folder / "msfs" / "two-legs.pln"), c.written);
        // RouteUnsaved is cleared only when the plan was written. Otherwise it keeps its earlier
        // value.
        EXPECT_EQ(state.route.RouteUnsaved, c.written ? 0 : c.unsaved);
    }
}

TEST_F(UnsavedRoute, OpenStopsAfterYesWhenTheSaveFailed)
{
    // The MSFS folder does not exist, so Yes cannot save and Open returns before showing its file
    // dialog.
    state.settings.DefMSFSDir.Pathname = In("missing");
    user.QueueAnswer(Answer::Yes);
    EXPECT_EQ(OpenCommand(context, views), OpenOutcome::Cancelled);
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(state.route.RouteUnsaved, 1);

    std::filesystem::create_directories(folder / "msfs");
    state.settings.DefMSFSDir.Pathname = In("msfs");
    user.QueueAnswer(Answer::Yes);
    dialogs.QueueCancel();
    // With the folder present the save succeeds, the file dialog opens, and cancelling it then
    // ends the command.
    EXPECT_EQ(OpenCommand(context, views), OpenOutcome::Cancelled);
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder / "msfs" / "two-legs.pln"));
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// An unbuilt route gets an exclamation message and a posted Build instead of a printout. Once
// RouteBuilt is set, the print callback runs and nothing new is shown or posted.
TEST(PrintCommandTest, PrintsABuiltRouteAndBuildsFirstOtherwise)
{
    test::FakeContext fake;
    int printed = 0;
    PrintCommand(fake.context, [&] { ++printed; });
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(fake.MessageIds(), std::vector<int>{IDS_NOT_BUILT});
    EXPECT_EQ(fake.user.shown.at(0).icon, MessageIcon::Exclamation);
    EXPECT_EQ(fake.window.posted, std::vector<int>{IDC_BUILD});

    fake.state.route.RouteBuilt = 1;
    PrintCommand(fake.context, [&] { ++printed; });
    EXPECT_EQ(printed, 1);
    // The message and post from the first call are still the only ones recorded.
    EXPECT_EQ(fake.user.shown.size(), 1u);
    EXPECT_EQ(fake.window.posted.size(), 1u);
}

}  // namespace
}  // namespace rw
