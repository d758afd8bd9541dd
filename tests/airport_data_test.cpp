// The airport lookup: where the search starts, what a match stores, the
// data-file messages and the browse loop, bounded fields and long lines, the
// lines by identifier against a plain scan, and the files kept for the run.
#include "airports/airport_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <chrono>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "airport_fixture.h"
#include "airports/airport_cache.h"
#include "airports/file_bytes.h"
#include "common/field_scanner.h"
#include "resources/resource.h"
#include "settings/folders.h"

namespace rw {
namespace {

using test::AirportFiles;
using test::MakeAirportFiles;

// Lines longer than the blocks that readers of large files take at a time.
constexpr std::size_t kLongLine = 64 * 1024;

const AirportFiles kSmallWorld = MakeAirportFiles({
    "EDDF Frankfurt_Main 364 N50.03 E008.57 07C_25C 07L_25R 07R_25L 18_36",
    "LFSB Basel_Mulhouse 885 N47.59 E007.53 08_26 15_33",
    "LSGG Geneve_Cointrin 1411 N46.23 E006.10 05_23 04_22-grass",
    "LSZB Bern_Belp 1674 N46.91 E007.49",
    "LSZH Zurich 1416 N47.46 E008.54 16_34 10_28 14_32",
    "MMMX Mexico_City 7316 N19.43 W099.07 05L_23R 05R_23L",
});

class Lookup : public test::AirportTest {
protected:
    void SetUp() override
    {
        AirportTest::SetUp();
        SetLeg(0, {"LSZH", "WIL", "LSGG"});
    }

    // The list the caller left, which a failed lookup must not touch.
    void LeaveListAsCallerLeftIt(int listId)
    {
        ASSERT_EQ(window.AddListEntry(listId, "left "), 0);
    }
};

// Where the search starts, and whether it finds the airport from there.
TEST_F(Lookup, FindsTheAirportWhereverTheSearchStarts)
{
    enum class Index { Normal, None, PastAirport };
    struct Case {
        const char* what;
        const char* ident;
        Index index;
        bool found;
    };
    const Case cases[] = {
        {"through the index", "LSZH", Index::Normal, true},
        {"lower case: the index misses, the scan from 0 finds it", "lszh", Index::Normal, true},
        {"mixed case", "lsZh", Index::Normal, true},
        {"no index file", "LSZH", Index::None, true},
        {"an index offset past the airport's line", "LSZH", Index::PastAirport, false},
        {"absent, first character in the index", "LSZX", Index::Normal, false},
        {"absent, first character not in the index", "KJFK", Index::Normal, false},
        {"absent, no index file", "KJFK", Index::None, false},
        {"a longer identifier whose start is an airport's", "LSZHX", Index::Normal, false},
        {"a shorter one", "LSZ", Index::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Path("Fsb_apts.idx"));
        WriteAirportFiles(kSmallWorld, c.index == Index::Normal);
        if (c.index == Index::PastAirport) {
            const std::size_t mexico = kSmallWorld.data.find("MMMX");
            WriteFile(Path("Fsb_apts.idx"), "L " + std::to_string(mexico) + "\n");
        }
        window.lists.clear();
        LeaveListAsCallerLeftIt(IDC_DEPARTURE_RUNWAYS);
        state.route.legs[0].points[0].altitude = 500.0;

        const AirportName name = LookupAirport(context, c.ident, AirportEnd::Departure);

        if (c.found) {
            EXPECT_EQ(name, "Zurich");
            EXPECT_EQ(state.route.legs[0].points[0].altitude, 1416.0);
            EXPECT_EQ(window.Entries(IDC_DEPARTURE_RUNWAYS),
                      (std::vector<std::string>{"10 28 ", "14 32 ", "16 34 "}));
        } else {
            EXPECT_EQ(name, NotFoundText);
            EXPECT_EQ(state.route.legs[0].points[0].altitude, 500.0);
            EXPECT_EQ(window.Entries(IDC_DEPARTURE_RUNWAYS), std::vector<std::string>{"left "});
        }
        EXPECT_TRUE(user.shown.empty());
        EXPECT_TRUE(window.Entries(IDC_LANDING_RUNWAYS).empty());
        EXPECT_EQ(state.route.legs[0].points[2].altitude, 500.0);
    }
}

// A line for the airport before the index offset is never seen: the
// search reads from the offset on, and from the start only without index.
TEST_F(Lookup, SearchStartsAtTheIndexOffset)
{
    const std::string decoy = "LSZH Not_This_One 1 x y 01_19\n";
    const std::string rest = "LFSB Basel_Mulhouse 885 N47.59 E007.53 08_26\n"
                             "LSZH Zurich 1416 N47.46 E008.54 16_34\n";
    WriteFile(Path("Fsb_apts.txt"), decoy + rest);
    WriteFile(Path("Fsb_apts.idx"), "LFSB " + std::to_string(decoy.size()) + "\n");
    EXPECT_EQ(IndexOffset(state.settings.AirpFile.Pathname.view(), "LSZH"),
              static_cast<std::int32_t>(decoy.size()));
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), "Zurich");

    std::filesystem::remove(Path("Fsb_apts.idx"));
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), "Not_This_One");
}

// The scan does not stop when the first character changes: it runs on to
// the end of the file.
TEST_F(Lookup, ScanGoesOnPastOtherInitials)
{
    WriteFile(Path("Fsb_apts.txt"), "LFSB Basel 885 a b\nMMMX Mexico 7316 a b\nLSZH Zurich 1416 a b\n");
    WriteFile(Path("Fsb_apts.idx"), "L 0\nM 19\n");
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), "Zurich");
}

TEST_F(Lookup, MatchStoresTheElevationAtTheEndOfTheCurrentLeg)
{
    WriteAirportFiles(kSmallWorld);
    SetLeg(1, {"LSGG", "FRI", "WIL", "EDDF"}, 7000.0);
    state.route.currentLeg = 1;
    struct Case {
        AirportEnd end;
        const char* ident;
        std::uint32_t point;
        double elevation;
        int listId;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {AirportEnd::Departure, "LSGG", 0, 1411.0, IDC_DEPARTURE_RUNWAYS, {"04 22 ", "05 23 "}},
        {AirportEnd::Destination, "EDDF", 3, 364.0, IDC_LANDING_RUNWAYS,
         {"07C 25C ", "07L 25R ", "07R 25L ", "18 36 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        window.lists.clear();
        (void)LookupAirport(context, c.ident, c.end);
        EXPECT_EQ(state.route.legs[1].points[c.point].altitude, c.elevation);
        EXPECT_EQ(window.Entries(c.listId), c.entries);
        EXPECT_TRUE(window.lists[c.listId].redraw);
        const int other = c.listId == IDC_DEPARTURE_RUNWAYS ? IDC_LANDING_RUNWAYS : IDC_DEPARTURE_RUNWAYS;
        EXPECT_TRUE(window.Entries(other).empty());
    }
    // The other points and the other leg keep their altitudes.
    EXPECT_EQ(state.route.legs[1].points[1].altitude, 7000.0);
    EXPECT_EQ(state.route.legs[1].points[2].altitude, 7000.0);
    EXPECT_EQ(state.route.legs[0].points[0].altitude, 500.0);
    EXPECT_EQ(state.route.legs[0].points[2].altitude, 500.0);
}

TEST_F(Lookup, LineWithOnlyFiveFieldsIsFoundWithoutRunways)
{
    WriteAirportFiles(kSmallWorld);
    ASSERT_EQ(window.AddListEntry(IDC_DEPARTURE_RUNWAYS, "old "), 0);
    window.lists[IDC_DEPARTURE_RUNWAYS].redraw = false;

    EXPECT_EQ(LookupAirport(context, "LSZB", AirportEnd::Departure), "Bern_Belp");
    EXPECT_EQ(state.route.legs[0].points[0].altitude, 1674.0);
    EXPECT_TRUE(window.Entries(IDC_DEPARTURE_RUNWAYS).empty());
    EXPECT_TRUE(window.lists[IDC_DEPARTURE_RUNWAYS].redraw);
    EXPECT_TRUE(user.shown.empty());
}

// A line whose elevation is not a number is still the airport's; the point
// keeps the altitude of the source plan, and no runways are read past it.
TEST_F(Lookup, ElevationThatIsNoNumberLeavesTheAltitude)
{
    WriteFile(Path("Fsb_apts.txt"), "LSZH Zurich high a b 16_34\n");
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), "Zurich");
    EXPECT_EQ(state.route.legs[0].points[0].altitude, 500.0);
    EXPECT_TRUE(window.Entries(IDC_DEPARTURE_RUNWAYS).empty());
}

TEST_F(Lookup, IndexOfADataPathWithoutDotInItsName)
{
    const std::string folder = Path("world.v2");
    std::filesystem::create_directories(folder);
    UseDataFile(folder + "/airports");
    WriteFile(folder + "/airports", kSmallWorld.data);
    // Formed at the folder's "." : the index beside the folder.
    PathText indexPath;
    ASSERT_TRUE(IndexPathFor(state.settings.AirpFile.Pathname.view(), indexPath));
    EXPECT_EQ(indexPath, Path("world.idx"));

    // An offset there past the airport shows that this index is the one read.
    const std::size_t mexico = kSmallWorld.data.find("MMMX");
    WriteFile(Path("world.idx"), "L " + std::to_string(mexico) + "\n");
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), NotFoundText);
    std::filesystem::remove(Path("world.idx"));
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), "Zurich");
}

TEST(IndexPath, EverythingFromTheLastDotBecomesIdx)
{
    struct Case {
        std::string data;
        bool formed;
        std::string index;
    };
    const Case cases[] = {
        {"/data/Fsb_apts.txt", true, "/data/Fsb_apts.idx"},
        {"Fsb_apts.txt", true, "Fsb_apts.idx"},
        {"/data/world.tar.txt", true, "/data/world.tar.idx"},
        {"/data.v2/airports", true, "/data.idx"},
        {"/data/airports.", true, "/data/airports.idx"},
        {"/data/airports", false, ""},
        {"", false, ""},
        // The index path would not fit 259 characters.
        {std::string(257, 'a') + ".t", false, ""},
        {std::string(255, 'a') + ".txt", true, std::string(255, 'a') + ".idx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        PathText index("unchanged");
        EXPECT_EQ(IndexPathFor(c.data, index), c.formed);
        EXPECT_EQ(index, c.formed ? c.index : "unchanged");
    }
}

class IndexOffsetTest : public test::AirportTest {};

TEST_F(IndexOffsetTest, FirstKeyWithTheInitialGivesTheOffset)
{
    struct Case {
        const char* what;
        std::string index;
        const char* ident;
        std::int32_t offset;
    };
    const Case cases[] = {
        {"the key's first character", "E 0\nL 120\nM 300\n", "LSZH", 120},
        {"only the first character of a key counts", "EDDF 0\nLFSB 120\n", "LSZH", 120},
        {"the first matching line wins", "L 120\nL 500\n", "LSZH", 120},
        {"compared exactly", "L 120\n", "lszh", 0},
        {"no line for the character", "E 0\nM 300\n", "LSZH", 0},
        {"an empty index", "", "LSZH", 0},
        {"blank and tab separated, CR LF", "\r\n\tL\t\t120\r\n", "LSZH", 120},
        {"digits then more", "L 120abc\n", "LSZH", 120},
        {"a negative offset starts at 0", "L -5\n", "LSZH", 0},
        {"an offset beyond 32 bits starts at 0", "L 4294967416\n", "LSZH", 0},
        {"no offset starts at 0", "L\nL 120\n", "LSZH", 0},
        {"a key of 60 characters", std::string(60, 'L') + " 77\n", "LSZH", 77},
        {"an empty identifier", "L 120\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Path("Fsb_apts.idx"), c.index);
        EXPECT_EQ(IndexOffset(state.settings.AirpFile.Pathname.view(), c.ident), c.offset);
    }
}

TEST_F(IndexOffsetTest, IndexThatCannotBeReadStartsAtZero)
{
    std::filesystem::create_directories(Path("Fsb_apts.idx"));
    EXPECT_EQ(IndexOffset(state.settings.AirpFile.Pathname.view(), "LSZH"), 0);
    std::filesystem::remove(Path("Fsb_apts.idx"));
    EXPECT_EQ(IndexOffset(state.settings.AirpFile.Pathname.view(), "LSZH"), 0);
}

TEST_F(Lookup, DataFileThatWillNotOpenAsksToSearchForIt)
{
    UseDataFile(Path("missing/Fsb_apts.txt"));
    system.currentFolder = "/home/pilot/plans";
    // Yes, then the dialog is cancelled: the question comes again; then No.
    user.QueueAnswer(Answer::Yes);
    dialogs.QueueCancel();
    user.QueueAnswer(Answer::No);
    LeaveListAsCallerLeftIt(IDC_LANDING_RUNWAYS);

    EXPECT_EQ(LookupAirport(context, "LSGG", AirportEnd::Destination), ReadErrorText);

    ASSERT_EQ(user.shown.size(), 2u);
    for (const test::ShownMessage& m : user.shown) {
        EXPECT_EQ(m.textId, IDS_DATA_OPEN_FAILED);
        EXPECT_EQ(m.insert, "Fsb_apts.txt");
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        EXPECT_EQ(m.text, "Failed to open Airport/Runway Data file Fsb_apts.txt!\n"
                          "Do you want to search for it?");
    }
    EXPECT_TRUE(user.AllAnswersUsed());
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const OpenFileRequest& r = dialogs.openRequests[0];
    EXPECT_EQ(r.title, "Open Airport/Runway data file");
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].description, "Airport/Runway files (*.TXT)");
    EXPECT_EQ(r.filters[0].pattern, "*.TXT");
    EXPECT_EQ(r.filters[1].description, "All files (*.*)");
    EXPECT_EQ(r.filters[1].pattern, "*.*");
    EXPECT_EQ(r.initialFileName, "Fsb_apts.txt");
    EXPECT_EQ(r.initialFolder, "/home/pilot/plans");
    EXPECT_EQ(r.defaultExtension, "txt");
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_TRUE(r.fileMustExist);

    // Nothing changed: the path stays, the list and the altitude too.
    EXPECT_EQ(state.settings.AirpFile.Pathname, Path("missing/Fsb_apts.txt"));
    EXPECT_EQ(window.Entries(IDC_LANDING_RUNWAYS), std::vector<std::string>{"left "});
    EXPECT_EQ(state.route.legs[0].points[2].altitude, 500.0);
}

TEST_F(Lookup, FileChosenAfterTheQuestionIsSearched)
{
    std::filesystem::create_directories(Path("elsewhere"));
    WriteFile(Path("elsewhere/World.txt"), kSmallWorld.data);
    UseDataFile(Path("Fsb_apts.txt"));
    user.QueueAnswer(Answer::Yes);
    dialogs.QueueChoice(Path("elsewhere/World.txt"), "World.txt");

    EXPECT_EQ(LookupAirport(context, "LSGG", AirportEnd::Destination), "Geneve_Cointrin");
    EXPECT_EQ(MessageIds(), std::vector<int>{IDS_DATA_OPEN_FAILED});
    EXPECT_EQ(state.settings.AirpFile.Pathname, Path("elsewhere/World.txt"));
    EXPECT_EQ(state.settings.AirpFile.Filename, "World.txt");
    EXPECT_EQ(DataFileName(state.settings), "World.txt");
    EXPECT_EQ(state.route.legs[0].points[2].altitude, 1411.0);
}

TEST_F(Lookup, BrowseThatIsCancelledChangesNothing)
{
    dialogs.QueueCancel();
    EXPECT_FALSE(BrowseAirportDataFile(context));
    EXPECT_EQ(state.settings.AirpFile.Pathname, Path("Fsb_apts.txt"));
    EXPECT_EQ(state.settings.AirpFile.Filename, "Fsb_apts.txt");
}

TEST_F(Lookup, AFolderInTheDataFilesPlaceIsRefusedBeforeItIsRead)
{
    // Read, a folder (like a FIFO or a device) would fail or never end.
    const std::string folder = Path("Fsb_apts.d");
    std::filesystem::create_directories(folder);
    UseDataFile(folder);
    LeaveListAsCallerLeftIt(IDC_DEPARTURE_RUNWAYS);
    user.QueueAnswer(Answer::No);

    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), ReadErrorText);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].textId, IDS_DATA_OPEN_FAILED);
    EXPECT_EQ(user.shown[0].insert, "Fsb_apts.d");
    EXPECT_EQ(window.Entries(IDC_DEPARTURE_RUNWAYS), std::vector<std::string>{"left "});
    EXPECT_EQ(state.route.legs[0].points[0].altitude, 500.0);
}

TEST(DataFileNameTest, IsTheFileNamePartOfThePath)
{
    AppSettings settings;
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/opt/routewright/Fsb_apts.txt", "Fsb_apts.txt"}, {"World.txt", "World.txt"}, {"", ""},
                 {"/data/", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        settings.AirpFile.Pathname = c.path;
        EXPECT_EQ(DataFileName(settings), c.name);
    }
}

// Fields as the format reads them, each cut to its limit.
TEST(AirportLineTest, FieldsAreBoundedToTheirLimits)
{
    const std::string longName(60, 'N');
    const std::string longRunway(70, '1');
    std::string manyRunways = "LSZH Zurich 1416 a b";
    for (int i = 1; i <= 22; ++i) {
        manyRunways += " R" + std::to_string(i);
    }
    struct Case {
        std::string what;
        std::string line;
        int fields;
        std::string name;
        int elevation;
        std::vector<std::string> runways;
    };
    const Case cases[] = {
        {"all fields", "LSZH Zurich 1416 N47 E008 16_34 10_28", 7, "Zurich", 1416, {"16_34", "10_28"}},
        {"tabs, leading blanks and CR", " \tLSZH\tZurich\t-12\ta\tb\t16_34\r", 6, "Zurich", -12, {"16_34"}},
        {"a name cut to 50", "LSZH " + longName + " 1416 a b 16", 6, longName.substr(0, 50), 1416, {"16"}},
        {"a runway cut to 50", "LSZH Z 1 a b " + longRunway, 6, "Z", 1, {longRunway.substr(0, 50)}},
        {"at most 20 runway fields", manyRunways, 25, "Zurich", 1416,
         {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13", "R14",
          "R15", "R16", "R17", "R18", "R19", "R20"}},
        {"digits then letters: the letters are the next field", "LSZH Z 1416ft b 16", 6, "Z", 1416, {"16"}},
        {"an elevation that is no number", "LSZH Z high a b 16", 2, "Z", 0, {}},
        {"an elevation beyond int", "LSZH Z 99999999999 a b 16", 2, "Z", 0, {}},
        // Beyond 99,999 ft either way an elevation is a fault, not a height.
        {"the lowest int", "LSZH Z -2147483648 a b", 2, "Z", 0, {}},
        {"an elevation beyond 99,999 ft", "LSZH Z 100000 a b 16", 2, "Z", 0, {}},
        {"the highest and lowest elevations", "LSZH Z -99999 a b", 5, "Z", -99999, {}},
        {"only the identifier", "LSZH", 1, "", 0, {}},
        {"nothing after a zero byte", std::string("LSZH Zurich 1416 a b 16\0 34", 27), 6, "Zurich", 1416, {"16"}},
        {"an empty line", "", 0, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AirportLine parsed = ParseAirportLine(c.line);
        EXPECT_EQ(parsed.fieldCount, c.fields);
        EXPECT_EQ(parsed.name, c.name);
        if (c.fields >= 3) {
            EXPECT_EQ(parsed.elevationFt, c.elevation);
        }
        std::vector<std::string> runways;
        for (int i = 0; i < parsed.runwayCount; ++i) {
            runways.push_back(parsed.runways[i].str());
        }
        EXPECT_EQ(runways, c.runways);
    }
}

TEST(AirportLineTest, IdentifierIsComparedWholeIgnoringCase)
{
    struct Case {
        std::string line;
        const char* ident;
        bool match;
    };
    const Case cases[] = {
        {"LSZH Zurich 1416", "LSZH", true},
        {"lszh Zurich 1416", "LSZH", true},
        {"LSZH Zurich 1416", "lSzH", true},
        {"  \tLSZH Zurich", "LSZH", true},
        {"LSZH", "LSZH", true},
        {"LSZH\r", "LSZH", true},
        {"LSZHX Zurich", "LSZH", false},
        {"LSZ Zurich", "LSZH", false},
        {"LSGG Geneva", "LSZH", false},
        {"", "LSZH", false},
        {"LSZH Zurich", "", false},
        {std::string("LS\0ZH", 5), "LS", true},
        {std::string(1023, ' ') + "LSZH", "LSZH", false},
        {std::string(1018, ' ') + "LSZH ", "LSZH", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40) + " / " + c.ident);
        EXPECT_EQ(LineHasIdent(c.line, c.ident), c.match);
    }
}

TEST(AirportLineTest, FieldRunningPastTheLineLimitIsNotRead)
{
    // Fields end just before, at and after character 1023.
    const std::string head = "LSZH Zurich 1416 a b ";
    const std::string fill(1023 - head.size() - 6, 'x');  // a runway field up to 1017
    struct Case {
        std::string what;
        std::string tail;
        std::vector<std::string> lastRunways;
    };
    const Case cases[] = {
        {"a line of exactly 1023 characters", " 16_34", {"16_34"}},
        {"a field ending at the limit, more after a blank", " 16_34 10_28", {"16_34"}},
        {"a field running past the limit", " 16_34X", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = head + fill + c.tail;
        const AirportLine parsed = ParseAirportLine(line);
        ASSERT_GE(parsed.runwayCount, 1);
        EXPECT_EQ(parsed.runways[0].view(), std::string_view(fill).substr(0, 50));
        std::vector<std::string> after;
        for (int i = 1; i < parsed.runwayCount; ++i) {
            after.push_back(parsed.runways[i].str());
        }
        EXPECT_EQ(after, c.lastRunways);
    }
}

// A data line of more than 1023 characters is read whole: what lies beyond
// the limit is neither a field of it nor a line of its own.
TEST_F(Lookup, LongLineIsNeverTakenForTheNextLine)
{
    struct Case {
        const char* what;
        std::size_t length;
    };
    const Case cases[] = {
        {"a little over the limit", 1500},
        {"longer than 64 KiB", kLongLine + 5000},
        {"several times 64 KiB", 3 * kLongLine + 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string longLine = "EDDF Frankfurt_Main 364 a b 07C_25C";
        while (longLine.size() < c.length - 40) {
            longLine += " 18_36";
        }
        // Beyond the limit the line holds what looks like another airport.
        longLine += " LSZH Fake_Zurich 9 a b 99_99";
        WriteFile(Path("Fsb_apts.txt"), longLine + "\nLSGG Geneve 1411 a b 05_23\n");

        EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), NotFoundText);
        EXPECT_EQ(LookupAirport(context, "LSGG", AirportEnd::Destination), "Geneve");
        EXPECT_EQ(window.Entries(IDC_LANDING_RUNWAYS), std::vector<std::string>{"05 23 "});
        window.lists.clear();
        EXPECT_EQ(LookupAirport(context, "EDDF", AirportEnd::Departure), "Frankfurt_Main");
        // Twenty runway fields lie within the limit.
        const std::vector<std::string> entries = window.Entries(IDC_DEPARTURE_RUNWAYS);
        ASSERT_EQ(entries.size(), 20u);
        EXPECT_EQ(entries.front(), "07C 25C ");
        EXPECT_EQ(entries.back(), "18 36 ");
        EXPECT_TRUE(user.shown.empty());
    }
}

// Every line of a file, and of a longer line its first 1024 characters.
TEST(Lines, EveryLineUpToItsNewlineAndTheLineLimit)
{
    std::vector<std::string> lines;
    std::string bytes;
    std::size_t length = 0;
    while (bytes.size() < 2 * kLongLine + 3000) {
        std::string line(length % 1700, static_cast<char>('a' + length % 26));
        if (length % 5 == 0) {
            line += '\r';
        }
        lines.push_back(line);
        bytes += line + "\n";
        length = (length * 7 + 13) & 0xFFFF;
    }
    lines.push_back(std::string(kLongLine * 2, 'z'));
    bytes += lines.back() + "\n";
    lines.push_back("");
    bytes += "\n";
    lines.push_back("last line without an end");
    bytes += lines.back();

    std::size_t i = 0;
    ForEachLine(bytes, [&](std::size_t start, std::string_view line) {
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(line, std::string_view(lines[i]).substr(0, kKeptLineLength)) << "line " << i;
        EXPECT_EQ(bytes.compare(start, line.size(), line), 0) << "line " << i;
        ++i;
    });
    EXPECT_EQ(i, lines.size());
}

// The first line a plain scan from offset on reads whose first field is
// ident: lines end at "\n", of a line its first 1024 characters count, a
// zero byte ends what is read, and a field running past character 1023 is
// not read.
std::optional<std::string_view> ScannedLine(std::string_view bytes, std::size_t offset,
                                            std::string_view ident)
{
    constexpr std::string_view kSpace = " \t\r\v\f";
    if (ident.empty()) {
        return std::nullopt;
    }
    for (std::size_t at = offset; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        const std::string_view line = bytes.substr(at, std::min<std::size_t>(end - at, 1024));
        const std::string_view read = line.substr(0, line.find('\0'));
        const std::size_t first = read.find_first_not_of(kSpace);
        if (first != std::string_view::npos) {
            const std::size_t last = std::min(read.find_first_of(kSpace, first), read.size());
            if (last <= 1023 && EqualsIgnoringCase(read.substr(first, last - first), ident)) {
                return line;
            }
        }
        at = end + 1;
    }
    return std::nullopt;
}

const char* const kScanIdents[] = {"LSZH", "lszh", "LsZh", "LS", "L", "LX", "A", "0", "Z", "LSZ",
                                   "LSZHX", "EDDF", "KJFK", "", "LS ZH"};

// A data file of random lines made to meet the scan's edge cases: first
// fields in mixed case and repeated, white space before them, zero bytes,
// CR LF, empty lines, fields at the line limit, long lines, and no final
// newline.
std::string RandomDataFile(std::mt19937& random, int lineCount, bool veryLongLines)
{
    const char* const firsts[] = {"LSZH", "lszh", "LSZHX", "LS", "L", "LX", "Ls", "A", "0", "Z",
                                  "LSZ",  "EDDF", "l",     "ZZ", "LSGG", "KJFK"};
    const char* const befores[] = {"", "", "", " ", "\t", "  \t", "\r", "\v"};
    std::string bytes;
    for (int i = 0; i < lineCount; ++i) {
        const unsigned kind = random() % 100;
        const std::string first = firsts[random() % std::size(firsts)];
        const std::string name = " N" + std::to_string(i) + " " + std::to_string(i % 3000) + " a b 16_34";
        if (veryLongLines && i % (lineCount / 3) == lineCount / 6) {
            // Three lines longer than 64 KiB.
            bytes += first + name + std::string(kLongLine + random() % kLongLine, 'y') + "\n";
        } else if (kind < 5) {
            bytes += "\n";
        } else if (kind < 8) {
            bytes += std::string(1, '\0') + first + name + "\n";
        } else if (kind < 11) {
            bytes += first + std::string(1, '\0') + "x" + name + "\n";
        } else if (kind < 16) {
            // The field ends a little before, at or after character 1023.
            const std::size_t end = 1021 + random() % 5;
            bytes += std::string(end - first.size(), random() % 2 ? ' ' : '\t') + first + name + "\n";
        } else if (kind < 19) {
            bytes += first + name + std::string(900 + random() % 400, 'x') + "\n";
        } else {
            bytes += befores[random() % std::size(befores)];
            bytes += first;
            bytes += kind % 2 ? name + "\n" : "\r\n";
        }
    }
    if (random() % 2) {
        bytes += std::string(firsts[random() % std::size(firsts)]) + " N_last 1 a b";
    }
    return bytes;
}

// What the lines by identifier of bytes find for each identifier, from each
// of the offsets, is what the scan finds: the same line at the same place.
void ExpectFoundAsScanned(const std::string& bytes, const std::vector<std::size_t>& offsets)
{
    const AirportLines lines(bytes);
    for (const char* ident : kScanIdents) {
        SCOPED_TRACE(ident);
        for (const std::size_t offset : offsets) {
            const std::optional<std::string_view> scanned = ScannedLine(bytes, offset, ident);
            std::string_view found;
            ASSERT_EQ(lines.Find(offset, ident, found), scanned.has_value()) << "offset " << offset;
            if (scanned) {
                ASSERT_EQ(found.data() - lines.Bytes().data(), scanned->data() - bytes.data())
                    << "offset " << offset;
                ASSERT_EQ(found.size(), scanned->size()) << "offset " << offset;
            }
        }
    }
}

// From any offset: a line start, inside a line, at a "\n", at and beyond
// the end; asked in rising, falling and mixed order, so that the lines are
// sorted out from the end in one go, a line at a time and in leaps.
TEST(AirportLinesTest, FindWhatTheScanFindsFromAnyOffset)
{
    std::mt19937 random(20240201);
    for (int file = 0; file < 20; ++file) {
        SCOPED_TRACE("file " + std::to_string(file));
        const std::string bytes = RandomDataFile(random, 8 + static_cast<int>(random() % 25), false);
        // Every offset next to a line's end, every fifth elsewhere.
        std::vector<std::size_t> offsets;
        for (std::size_t offset = 0; offset < bytes.size() + 3; ++offset) {
            const std::size_t from = offset < 2 ? 0 : offset - 2;
            if (offset % 5 == 0 || offset + 2 >= bytes.size() ||
                bytes.substr(from, 5).find('\n') != std::string::npos) {
                offsets.push_back(offset);
            }
        }
        ExpectFoundAsScanned(bytes, offsets);
        std::reverse(offsets.begin(), offsets.end());
        ExpectFoundAsScanned(bytes, offsets);
        std::shuffle(offsets.begin(), offsets.end(), random);
        ExpectFoundAsScanned(bytes, offsets);
    }
}

// In a larger file with lines longer than 64 KiB: from the line starts, the
// places next to them and some others.
TEST(AirportLinesTest, FindWhatTheScanFindsInALargeFile)
{
    std::mt19937 random(20240202);
    const std::string bytes = RandomDataFile(random, 1500, true);
    std::vector<std::size_t> offsets = {0, bytes.size() - 1, bytes.size(), bytes.size() + 1};
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
        if (random() % 16 == 0) {
            offsets.insert(offsets.end(), {at, at + 1, at + 2});
        }
    }
    for (int i = 0; i < 100; ++i) {
        offsets.push_back(random() % bytes.size());
    }
    ExpectFoundAsScanned(bytes, offsets);
}

// The whole lookup answers as the scan from the index offset does, whatever
// the index holds: offsets of line starts, inside lines, beyond the end, keys
// in the other case, initials without a key, no index at all.
TEST_F(Lookup, AnswersAsTheScanFromTheIndexOffset)
{
    std::mt19937 random(7);
    for (int file = 0; file < 12; ++file) {
        SCOPED_TRACE("file " + std::to_string(file));
        const std::string bytes = RandomDataFile(random, 300, file % 4 == 0);
        WriteFile(Path("Fsb_apts.txt"), bytes);
        std::string index;
        for (const char* key : {"L", "l", "A", "E", "0", "Z", "K"}) {
            const unsigned kind = random() % 5;
            if (kind == 0) {
                continue;  // no key for the initial
            }
            const std::size_t offset = kind == 1 ? bytes.size() + random() % 3
                                       : kind == 2 ? 0
                                                   : random() % bytes.size();
            index += std::string(key) + "KEY " + std::to_string(offset) + "\n";
        }
        if (file % 3 == 2) {
            std::filesystem::remove(Path("Fsb_apts.idx"));
        } else {
            WriteFile(Path("Fsb_apts.idx"), index);
        }
        for (const char* ident : kScanIdents) {
            SCOPED_TRACE(ident);
            const std::int32_t offset = IndexOffset(state.settings.AirpFile.Pathname.view(), ident);
            const std::optional<std::string_view> scanned =
                ScannedLine(bytes, static_cast<std::size_t>(offset), ident);
            state.route.legs[0].points[0].altitude = 500.0;
            const AirportName name = LookupAirport(context, ident, AirportEnd::Departure);
            if (!scanned) {
                EXPECT_EQ(name, NotFoundText) << "offset " << offset;
                EXPECT_EQ(state.route.legs[0].points[0].altitude, 500.0);
                continue;
            }
            const AirportLine line = ParseAirportLine(*scanned);
            EXPECT_EQ(name.str(), line.name.str()) << "offset " << offset;
            EXPECT_EQ(state.route.legs[0].points[0].altitude,
                      line.fieldCount >= 3 ? line.elevationFt : 500.0);
        }
        EXPECT_TRUE(user.shown.empty());
    }
}

// The three files are read once and kept; each lookup outside a Build
// checks every one of them and reads again one that was changed, replaced or
// removed.
TEST_F(Lookup, ChangedFilesAreReadAgain)
{
    const std::string first = "LSZH Zurich 1416 a b 10_28 14_32 16_34\n";
    const std::string second = "LSZH Second 1416 a b 10_28 14_32 16_34\n";
    auto padded = [](std::size_t offset) {
        const std::string digits = std::to_string(offset);
        return std::string(4 - digits.size(), '0') + digits;
    };
    struct File {
        const char* name;
        std::string before;
        std::string after;  // of the same size
        const char* answerBefore;
        const char* answerAfter;
        const char* answerRemoved;
        bool asks;  // a missing file asks to search for it
    };
    const File files[] = {
        {"Fsb_apts.txt", first + second, "LSZH Zurigo" + first.substr(11) + second,
         "Zurich 16 34 ", "Zurigo 16 34 ", "Error reading Airport/Runway Data file! 16 34 ", true},
        {"Fsb_apts.idx", "L " + padded(first.size()) + "\n", "L " + padded(0) + "\n",
         "Second 16 34 ", "Zurich 16 34 ", "Zurich 16 34 ", false},
        {"fsb_pref_rwy.txt", "LSZH 16 28\n", "LSZH 14 28\n", "Zurich 16 34 ", "Zurich 14 32 ",
         "Zurich 10 28 ", false},
    };
    enum class Change { Rewritten, RenamedOver, Removed, BehindAHeldStamp };
    const struct {
        const char* what;
        Change change;
    } changes[] = {
        {"rewritten with the same size", Change::Rewritten},
        {"replaced by a file renamed over it", Change::RenamedOver},
        {"removed", Change::Removed},
        {"changed behind a stamp held still", Change::BehindAHeldStamp},
    };
    for (const File& file : files) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(file.name) + " " + change.what);
            WriteFile(Path("Fsb_apts.txt"), first + second);
            WriteFile(Path("Fsb_apts.idx"), "L 0000\n");
            WritePreferredRunways("LSZH 16 28\n");
            WriteFile(Path(file.name), file.before);
            state.airportCache.reset();
            system.heldStamps.clear();
            const auto answer = [&] {
                // As a Build leaves the leg: the preferred runway decides, else the first.
                state.route.legInfo[0].depRunwayIndex = 0;
                const AirportName name = LookupAirport(context, "LSZH", AirportEnd::Departure);
                return name.str() + " " + state.route.legInfo[0].depRunway.str();
            };
            ASSERT_EQ(answer(), file.answerBefore);

            const std::string path = Path(file.name);
            const auto modified = std::filesystem::last_write_time(path);
            switch (change.change) {
            case Change::Rewritten:
                WriteFile(path, file.after);
                // A later time even where the file system's clock is coarse.
                std::filesystem::last_write_time(path, modified + std::chrono::nanoseconds(1));
                EXPECT_EQ(answer(), file.answerAfter);
                break;
            case Change::RenamedOver:
                // Another file with the same size and time: only its number differs.
                WriteFile(path + ".new", file.after);
                std::filesystem::last_write_time(path + ".new", modified);
                std::filesystem::rename(path + ".new", path);
                EXPECT_EQ(answer(), file.answerAfter);
                break;
            case Change::Removed:
                std::filesystem::remove(path);
                if (file.asks) {
                    user.QueueAnswer(Answer::No);
                }
                EXPECT_EQ(answer(), file.answerRemoved);
                break;
            case Change::BehindAHeldStamp: {
                FileStamp stamp;
                ASSERT_TRUE(system.ReadFileStamp(path.c_str(), stamp));
                system.heldStamps[path] = stamp;
                WriteFile(path, file.after);
                EXPECT_EQ(answer(), file.answerBefore);
                system.heldStamps.clear();
                EXPECT_EQ(answer(), file.answerAfter);
                break;
            }
            }
        }
    }
    // Only the removed data file was told, each time with its question.
    EXPECT_EQ(MessageIds(), std::vector<int>{IDS_DATA_OPEN_FAILED});
    EXPECT_TRUE(user.AllAnswersUsed());
}

std::string RandomBytes()
{
    std::mt19937 random(20261214);
    std::string bytes(100000, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// A file that cannot be a data file is told as one that cannot be read,
// not taken for one where no airport is found.
TEST_F(Lookup, AFileWithoutDataIsToldAsUnreadable)
{
    struct Case {
        const char* label;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"blank lines", "\n\n   \n"},
        {"binary", "LSZH Zurich 1416 0 0 14/32\n" + std::string(64, '\0')},
        {"one line beyond the limit", "LSZH Zurich 1416 0 0 " + std::string(2000, 'x')},
        {"no line of the format", "LSZH\nLSGG\n#\n"},
        {"random bytes", RandomBytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        user.shown.clear();
        WriteFile(Path("Fsb_apts.txt"), c.bytes);
        EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), ReadErrorText);
        EXPECT_EQ(MessageIds(), std::vector<int>{IDS_DATA_READ_ERROR});
    }
    // A stray zero byte in a text file is no binary file.
    user.shown.clear();
    WriteFile(Path("Fsb_apts.txt"),
              "LSZH Zurich 1416 0 0 14/32\n" + std::string(1, '\0') + "LSGG Geneva 1411 0 0 05/23\n" +
                  std::string(2000, '\n'));
    EXPECT_EQ(LookupAirport(context, "LSZH", AirportEnd::Departure), "Zurich");
    EXPECT_TRUE(user.shown.empty());
}

using FileBytesTest = Lookup;

// Files small and large (the large ones in huge pages), read with their
// size known, with a size that was smaller before (the file grew) and with
// none: always the whole file; a missing file is OpenFailed.
TEST_F(FileBytesTest, ReadsTheWholeFileWhateverItsSizeWasThought)
{
    std::mt19937 random(99);
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{65536},
                                   std::size_t{65537}, std::size_t{1500000}, std::size_t{2097152},
                                   std::size_t{3000001}}) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random());
        }
        WriteFile(Path("bytes.bin"), bytes);
        for (const std::uint64_t expected : {std::uint64_t{size}, std::uint64_t{size / 3}, std::uint64_t{0}}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, " << expected << " expected");
            FileBytes read;
            ASSERT_EQ(read.Read(Path("bytes.bin").c_str(), expected), WholeRead::Done);
            ASSERT_EQ(read.View(), bytes);
            // Moved, the bytes stay where they are.
            const char* at = read.View().data();
            FileBytes moved(std::move(read));
            EXPECT_EQ(moved.View().data(), at);
            EXPECT_TRUE(read.View().empty());
        }
    }
    FileBytes missing;
    EXPECT_EQ(missing.Read(Path("no-such-file").c_str(), 10), WholeRead::OpenFailed);
    EXPECT_TRUE(missing.View().empty());
}

}  // namespace
}  // namespace rw
