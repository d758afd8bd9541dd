// The six plan writers: the golden plans of the fixture route byte for byte,
// the examples of each format, the binary layouts at their offsets, the
// printed ties, the Radar Contact date, and the writer frame: its messages,
// the overwrite question, and write errors that leave an earlier plan as it was.
#include "export/plan_formats.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "common/paths.h"
#include "console/console_platform.h"
#include "export/naming.h"
#include "export_test_support.h"

namespace rw {
namespace {

using test::ExportTest;
using test::kFixturePlans;
using test::MemorySink;
using test::ReadBytes;
using test::ShownIds;
using test::WriteBytes;

// Golden plans are read from the plans folder under the test data directory, with the fixture
// plan's file name appended.
const std::string kGoldenFolder = std::string(RW_TEST_DATA_DIR) + "/plans/";

// Maps a format to its content function, which writes the plan's lines into a sink. Kinds not
// listed give a null function, and callers call the result directly, so only listed kinds may be
// passed.
PlanContent ContentOf(ExportKind kind)
{
    switch (kind) {
        case ExportKind::Msfs: return WriteMsfsLines;
        case ExportKind::AcsGps: return WriteAcsGpsLines;
        case ExportKind::RadarContact: return WriteRadarContactLines;
        case ExportKind::SquawkBox: return WriteSquawkBoxLines;
        case ExportKind::Sfp: return WriteSfpLines;
        case ExportKind::Nav: return WriteNavLines;
        case ExportKind::Msfs2020: return WriteMsfs2020Lines;
        case ExportKind::Fsx: return WriteFsxLines;
        case ExportKind::XPlane: return WriteXPlaneLines;
        case ExportKind::Garmin: return WriteGarminLines;
        case ExportKind::Gpx: return WriteGpxLines;
        case ExportKind::Kml: return WriteKmlLines;
        default: break;
    }
    return nullptr;
}

bool IsTextFormat(ExportKind kind)
{
    // Super Flight Planner and Nav plans are binary; every other kind is treated as text with CR
    // LF line ends.
    return kind != ExportKind::Sfp && kind != ExportKind::Nav;
}

// Reads four bytes at the offset as a little-endian unsigned integer. The highest byte, at
// offset+3, is taken first and shifted up. For example, bytes 80 0F 02 00 give 0x00020F80, which
// is 135040. bytes.at throws if the record is shorter than expected, and gtest reports that as a
// failure.
std::uint32_t Uint32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

// Reads eight little-endian bytes into a 64-bit pattern and copies that pattern into a double with
// memcpy. The value read is the bit pattern stored, not a conversion of the integer.
double DoubleAt(const std::string& bytes, std::size_t at)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = bits << 8 | static_cast<unsigned char>(bytes.at(at + i));
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The lines of a text with CR LF line ends.
std::vector<std::string> Lines(const std::string& text)
{
    // Splits only on CR LF, so a bare LF stays inside a line. A final CR LF adds no empty last
    // line: "a\r\n\r\n" gives {"a", ""}, and empty text gives no lines.
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos) {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

bool HasLine(const std::string& text, const std::string& line)
{
    const std::vector<std::string> lines = Lines(text);
    // Matches whole lines only, so a line that merely starts with the expected text does not
    // count.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Test fixture on top of ExportTest; the tests below use its context, state, window and user
// through it.
class PlanWriters : public ExportTest {
protected:
    // The format's lines of the current leg, in memory.
    std::string Content(ExportKind kind)
    {
        MemorySink sink;
        // The file name "plan" passed here is what Radar Contact prints in its title, as in
        // "(filename: plan)". A failing content function is recorded, but its bytes are still
        // returned.
        EXPECT_TRUE(ContentOf(kind)(context, sink, "plan"));
        return sink.bytes;
    }

    // The plan written by the format's writer into the test's folder.
    std::string Written(ExportKind kind, const std::string& fileName)
    {
        PathText path(In(fileName));
        PathText name(fileName);
        // Goes through the registered format's writer, so the extension handling and file frame
        // are exercised too. The file is then read at the path as the writer left it, since a
        // writer may change the extension.
        EXPECT_TRUE(FindExportFormat(static_cast<int>(kind))->writer(context, path, name));
        return ReadBytes(path.str());
    }
};

TEST_F(PlanWriters, WriteTheGoldenPlansByteForByte)
{
    // Each fixture plan is written to the test folder and compared with its golden copy of the
    // same name.
    for (const test::FixturePlan& plan : kFixturePlans) {
        SCOPED_TRACE(plan.fileName);
        const std::string written = Written(plan.kind, plan.fileName);
        const std::string golden = ReadBytes(kGoldenFolder + plan.fileName);
        // An empty read is taken as a missing golden file. The written plan stays in the test
        // folder, so it can be inspected or taken as the golden copy.
        if (golden.empty()) {
            ADD_FAILURE() << "no golden file; the plan written is left at " << In(plan.fileName);
            continue;
        }
        if (IsTextFormat(plan.kind)) {
            EXPECT_EQ(written, golden) << "the plan written is left at " << In(plan.fileName);
        } else {
            // Binary plans are compared with EXPECT_TRUE, so a mismatch is reported without gtest
            // printing the raw bytes.
            EXPECT_TRUE(written == golden) << "the plan written is left at " << In(plan.fileName);
        }
    }
    // A successful run shows no message and clears the route's unsaved flag.
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(state.route.RouteUnsaved, 0);
}

TEST_F(PlanWriters, TextPlansEndEveryLineWithCarriageReturnAndLineFeed)
{
    for (const test::FixturePlan& plan : kFixturePlans) {
        // Only text formats are checked; in binary plans the bytes 0x0A and 0x0D are ordinary
        // data.
        if (!IsTextFormat(plan.kind)) {
            continue;
        }
        SCOPED_TRACE(plan.fileName);
        const std::string bytes = Content(plan.kind);
        ASSERT_FALSE(bytes.empty());
        // Every LF must follow a CR and every CR must precede an LF. The first violation stops the
        // format's check, and its offset is reported.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a bare line feed at " << i;
            }
            if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a bare CR at " << i;
            }
        }
    }
}

TEST_F(PlanWriters, PrintTheFormatsExamples)
{
    struct Case {
        ExportKind kind;
        const char* line;
    };
    // Each case pairs a format with one line that must appear somewhere in its output for the
    // current leg. The cruise of 8499.9 appears cut toward zero in three forms:
    // cruising_altitude=8499, FL84 (divided by 100) and filed_altitude = 849 (divided by 10).
    // HOLD_ID is the point just before the destination, which is FAR on this leg.
    const Case cases[] = {
        {ExportKind::Msfs, "title=LSZH to LSGG"},
        {ExportKind::Msfs, "description=LSZH, LSGG"},
        {ExportKind::Msfs, "cruising_altitude=8499"},
        {ExportKind::Msfs, "departure_id=LSZH, N47* 27.48', E008* 32.93', +001416.00"},
        {ExportKind::Msfs, "departure_position="},
        {ExportKind::Msfs, "destination_id=LSGG, N46* 14.28', E006* 6.54', +001411.00"},
        {ExportKind::Msfs, "alternate_id=LSGG, N46* 14.28', E006* 6.54', +001411.00"},
        {ExportKind::Msfs, "departure_name=Zurich-Kloten International Airport of Switzerland"},
        {ExportKind::Msfs, "destination_name=Not found in Airport/Runway Data file!"},
        {ExportKind::Msfs, "alternate_name=Not found in Airport/Runway Data file!"},
        {ExportKind::Msfs, "waypoint.0=LSZH, A, N47* 27.48', E008* 32.93', +001416.00,"},
        {ExportKind::Msfs, "waypoint.2=GLA, N, N46* 30.12', E008* 0.12', +008499.90,"},
        {ExportKind::Msfs, "waypoint.5=UNK01, U, S05* 3.50', W077* 0.25', -000012.00,"},
        {ExportKind::Msfs, "waypoint.7=LSGG, A, N46* 14.28', E006* 6.54', +001411.00,"},
        {ExportKind::AcsGps, "E 07* 54.27m"},
        {ExportKind::AcsGps, "N 46* 30.12m"},
        {ExportKind::AcsGps, "E 08* 00.12m"},
        {ExportKind::AcsGps, "S 05* 03.50m"},
        {ExportKind::AcsGps, "W 120* 05.00m"},
        {ExportKind::AcsGps, "Not found in Airport/Runway Data file!"},
        {ExportKind::SquawkBox, "LSZH:LSGG:0"},
        {ExportKind::SquawkBox, "V:WIL:47.178667:7.904500:0:9000:8500:243"},
        {ExportKind::SquawkBox, "N:GLA:46.502083:8.002083:0:8500:2500:180"},
        {ExportKind::SquawkBox, "I:ELMOS:46.750000:7.508333:0:2500:1675:315"},
        {ExportKind::SquawkBox, "U:UNK01:-5.058333:-77.004167:0:-12:3000:200"},
        // The last point line carries the destination's altitude.
        {ExportKind::SquawkBox, "I:FAR:45.000000:-120.083333:0:3000:1411:270"},
        {ExportKind::RadarContact,
         "; Generated by Routewright for Radar Contact on "
         "Thursday, 1 February 2024"},
        {ExportKind::RadarContact, "ARRIVAL_ID = \"LSGG\""},
        {ExportKind::RadarContact, "HOLD_ID = \"FAR\""},
        {ExportKind::RadarContact, "DEPARTURE_ID = \"LSZH\""},
        {ExportKind::RadarContact, "    Title \"!RC LSZH to LSGG (filename: plan)\""},
        {ExportKind::RadarContact,
         "    Description \"Zurich-Kloten International Airport of Switzerland to Not found in "
         "Airport/Runway Data file!, 202 nm at FL84\""},
        {ExportKind::RadarContact, "    filed_altitude = 849"},
        {ExportKind::RadarContact, "    departure_elevation = 1416"},
        {ExportKind::RadarContact, "    arrival_elevation = 1411"},
        {ExportKind::RadarContact, "    number_of_checkpoints = 6"},
        {ExportKind::RadarContact, "    departure_latitude = 47.458000"},
        {ExportKind::RadarContact, "    arrival_longitude = 6.109000"},
        {ExportKind::RadarContact, "    checkpoint_1_freq = 0.00"},
        {ExportKind::RadarContact, "    checkpoint_2_freq = 0.00"},
        {ExportKind::RadarContact, "    checkpoint_3_altitude = 250"},
        {ExportKind::RadarContact, "    checkpoint_5_altitude = -1"},
        {ExportKind::RadarContact, "    checkpoint_5_longitude = -77.004167"},
        {ExportKind::RadarContact, "    checkpoint_6_heading = 270"},
    };
    // Each line is looked for in freshly generated content, so no case depends on another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(HasLine(Content(c.kind), c.line));
    }
}

TEST_F(PlanWriters, MsfsHeaderHasOneLinePerCheckedRadioButtonInTheirOrder)
{
    struct Case {
        std::vector<int> checked;
        std::vector<std::string> lines;
    };
    // Each case lists the radio buttons checked and the type and routetype lines expected, in the
    // order the writer prints them. With none checked, no such line is printed. With all four
    // checked, VFR comes before IFR and routetype 0 before routetype 3, whatever order they were
    // set in.
    const Case cases[] = {
        {{IDC_IFR, IDC_HIGH_AIRWAYS}, {"type=IFR", "routetype=3"}},
        {{IDC_VFR, IDC_DIRECT_GPS}, {"type=VFR", "routetype=0"}},
        {{IDC_VFR, IDC_VOR_TO_VOR}, {"type=VFR", "routetype=1"}},
        {{IDC_IFR, IDC_LOW_AIRWAYS}, {"type=IFR", "routetype=2"}},
        {{}, {}},
        {{IDC_IFR, IDC_VFR, IDC_HIGH_AIRWAYS, IDC_DIRECT_GPS},
         {"type=VFR", "type=IFR", "routetype=0", "routetype=3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.checked));
        // Clears the fixture's checked buttons, and those of the previous case, before this case's
        // buttons are set.
        window.checked.clear();
        for (const int id : c.checked) {
            window.SetChecked(id, true);
        }
        MemorySink sink;
        WriteMsfsHeader(context, sink);
        std::vector<std::string> typeLines;
        for (const std::string& line : Lines(sink.bytes)) {
            // rfind with position 0 tests for a prefix: only lines starting with "type=" or
            // "routetype=" are collected.
            if (line.rfind("type=", 0) == 0 || line.rfind("routetype=", 0) == 0) {
                typeLines.push_back(line);
            }
        }
        EXPECT_EQ(typeLines, c.lines);
        const std::vector<std::string> lines = Lines(sink.bytes);
        ASSERT_GE(lines.size(), 4u);
        // Three header lines come before the type lines, and the cruise line follows them
        // directly. With two type lines, for example, it is at index 5.
        EXPECT_EQ(lines[3 + c.lines.size()], "cruising_altitude=8499");
    }
}

TEST_F(PlanWriters, MsfsDeparturePositionIsTheFirstWordOfTheRunwayEntry)
{
    struct Case {
        const char* runway;
        const char* line;
    };
    // The value is the runway entry's first word: leading blanks are skipped, the word ends at a
    // blank, and an empty or all-blank entry gives an empty value.
    const Case cases[] = {
        {"16 34 ", "departure_position=16"},     {"28", "departure_position=28"},
        {"  10L 28R", "departure_position=10L"}, {"", "departure_position="},
        {"   ", "departure_position="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runway);
        // The departure runway is set on the long leg, the leg whose plan Content prints in these
        // tests.
        state.route.legInfo[test::kLongLeg].depRunway = c.runway;
        EXPECT_TRUE(HasLine(Content(ExportKind::Msfs), c.line));
    }
}

TEST_F(PlanWriters, MsfsPositionsAndAltitudes)
{
    struct Case {
        char latHemisphere;
        int latDegrees;
        double latMinutes;
        char lonHemisphere;
        int lonDegrees;
        double lonMinutes;
        double altitude;
        const char* line;
    };
    // Latitude degrees take two digits and longitude degrees three. Minutes take two decimals
    // without padding, and altitude takes a sign, zero padding and two decimals. 59.999 minutes
    // prints as 60.00 with no carry into the degrees. 30.125 and 0.125 are exact binary ties and
    // print as 30.12 and 0.12. -0.5 keeps its minus sign, and 123456.789 widens the field to
    // +123456.79.
    const Case cases[] = {
        {'N', 47, 27.48, 'E', 8, 32.93, 1416,
         "waypoint.1=WIL, V, N47* 27.48', E008* 32.93', +001416.00,"},
        {'S', 5, 3.5, 'W', 77, 0.25, 0, "waypoint.1=WIL, V, S05* 3.50', W077* 0.25', +000000.00,"},
        {'N', 0, 0, 'W', 120, 59.999, -12,
         "waypoint.1=WIL, V, N00* 0.00', W120* 60.00', -000012.00,"},
        {'N', 52, 18.5, 'E', 4, 45.82, -0.5, "waypoint.1=WIL, V, N52* 18.50', E004* 45.82', -000000.50,"},
        {'N', 1, 30.125, 'E', 0, 0.125, 8499.9,
         "waypoint.1=WIL, V, N01* 30.12', E000* 0.12', +008499.90,"},
        {'N', 1, 1, 'E', 1, 1, 123456.789,
         "waypoint.1=WIL, V, N01* 1.00', E001* 1.00', +123456.79,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Point 1 of the long leg is WIL, printed with type V; only its position and altitude
        // change from case to case.
        RoutePoint& p = state.route.legs[test::kLongLeg].points[1];
        p.latHemisphere = c.latHemisphere;
        p.latDegrees = c.latDegrees;
        p.latMinutes = c.latMinutes;
        p.lonHemisphere = c.lonHemisphere;
        p.lonDegrees = c.lonDegrees;
        p.lonMinutes = c.lonMinutes;
        p.altitude = c.altitude;
        EXPECT_TRUE(HasLine(Content(ExportKind::Msfs), c.line));
    }
    // An airport below sea level keeps its sign in the airport lines too.
    state.route.legs[test::kLongLeg].points[0].altitude = -11;
    const std::string plan = Content(ExportKind::Msfs);
    EXPECT_TRUE(HasLine(plan, "departure_id=LSZH, N47* 27.48', E008* 32.93', -000011.00"));
    EXPECT_TRUE(HasLine(plan, "waypoint.0=LSZH, A, N47* 27.48', E008* 32.93', -000011.00,"));
}

TEST_F(PlanWriters, WholeNumbersAreCutTowardZero)
{
    struct Case {
        double cruise;
        const char* msfs;
        const char* description;
        const char* filed;
    };
    // Altitudes are cut toward zero, and the flight level and filed altitude come from the value
    // already cut. For -150.5: -150, then -150/100 = FL-1 and -150/10 = -15. 1e12 is clamped to
    // 2147483647, giving FL21474836 and 214748364. NaN prints as 0.
    const Case cases[] = {
        {8499.9, "cruising_altitude=8499", "202 nm at FL84\"", "    filed_altitude = 849"},
        {8500, "cruising_altitude=8500", "202 nm at FL85\"", "    filed_altitude = 850"},
        {0, "cruising_altitude=0", "202 nm at FL0\"", "    filed_altitude = 0"},
        {-150.5, "cruising_altitude=-150", "202 nm at FL-1\"", "    filed_altitude = -15"},
        {1e12, "cruising_altitude=2147483647", "202 nm at FL21474836\"",
         "    filed_altitude = 214748364"},
        {std::numeric_limits<double>::quiet_NaN(), "cruising_altitude=0", "202 nm at FL0\"",
         "    filed_altitude = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msfs);
        // The same cruise feeds both the MS FS header and the Radar Contact description and filed
        // altitude, so each case checks both formats.
        state.route.legInfo[test::kLongLeg].cruiseAltitude = c.cruise;
        EXPECT_TRUE(HasLine(Content(ExportKind::Msfs), c.msfs));
        const std::string rc = Content(ExportKind::RadarContact);
        EXPECT_NE(rc.find(c.description), std::string::npos);
        EXPECT_TRUE(HasLine(rc, c.filed));
    }
}

TEST_F(PlanWriters, TwoPointLegs)
{
    // On a leg of only departure and destination there are no waypoints between, which each format
    // handles in its own way below.
    state.route.currentLeg = test::kTwoPointLeg;

    const std::vector<std::string> msfs = Lines(Content(ExportKind::Msfs));
    ASSERT_GE(msfs.size(), 2u);
    EXPECT_EQ(msfs[msfs.size() - 2], "waypoint.0=LSZH, A, N47* 27.48', E008* 32.93', +001416.00,");
    EXPECT_EQ(msfs.back(), "waypoint.1=LSZA, A, N46* 0.24', E008* 54.63', +000915.00,");
    EXPECT_TRUE(HasLine(Content(ExportKind::Msfs), "departure_position=16"));

    // For ACS-GPS, the two-point leg's output is only the destination's block: ident, name,
    // longitude, latitude, then an empty line.
    EXPECT_EQ(Content(ExportKind::AcsGps),
              "LSZA\r\nLugano\r\nE 08* 54.63m\r\nN 46* 00.24m\r\n\r\n");
    EXPECT_EQ(Content(ExportKind::SquawkBox), "LSZH:LSZA:0\r\n");

    const std::string rc = Content(ExportKind::RadarContact);
    // With no checkpoints, the hold falls on the point before the destination, which here is the
    // departure LSZH.
    EXPECT_TRUE(HasLine(rc, "HOLD_ID = \"LSZH\""));
    EXPECT_TRUE(HasLine(rc, "    number_of_checkpoints = 0"));
    EXPECT_EQ(rc.find("checkpoint_"), std::string::npos);
    // The plan ends with the arrival longitude and then RETURN, with no line end after RETURN.
    const std::string tail = "    arrival_longitude = 8.910500\r\nRETURN";
    ASSERT_GE(rc.size(), tail.size());
    EXPECT_EQ(rc.substr(rc.size() - tail.size()), tail);
}

TEST_F(PlanWriters, RadarContactCheckpoints)
{
    RoutePoint* points = state.route.legs[test::kLongLeg].points;
    // An altitude of 4999.9 is printed divided by 10 and cut toward zero, as 499. The frequency of
    // 114.25 keeps its two decimals.
    points[3].altitude = 4999.9;
    points[1].frequency = 114.25;
    const std::string rc = Content(ExportKind::RadarContact);
    EXPECT_TRUE(HasLine(rc, "    checkpoint_3_altitude = 499"));
    EXPECT_TRUE(HasLine(rc, "    checkpoint_1_freq = 114.25"));
    // Only VORs and NDBs have a frequency line.
    for (const int i : {3, 4, 5, 6}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rc.find("checkpoint_" + std::to_string(i) + "_freq"), std::string::npos);
    }
    // Within a checkpoint's group the lines come in this order: latitude, longitude, altitude,
    // frequency (when printed), heading. Then the next checkpoint starts.
    const std::string group =
        "    checkpoint_1_latitude = 47.178667\r\n"
        "    checkpoint_1_longitude = 7.904500\r\n"
        "    checkpoint_1_altitude = 900\r\n"
        "    checkpoint_1_freq = 114.25\r\n"
        "    checkpoint_1_heading = 243\r\n"
        "    checkpoint_2_latitude = ";
    EXPECT_NE(rc.find(group), std::string::npos);
}

TEST_F(PlanWriters, SquawkBoxKeepsTheRoutesTotal)
{
    // The fixture route has a positive total distance, yet the SquawkBox header prints 0 in its
    // last field. Neither writer may change the stored total.
    const double total = state.route.routeDistance;
    ASSERT_GT(total, 0.0);
    EXPECT_TRUE(HasLine(Content(ExportKind::SquawkBox), "LSZH:LSGG:0"));
    (void)Content(ExportKind::RadarContact);
    EXPECT_EQ(state.route.routeDistance, total);
}

TEST_F(PlanWriters, NamesArePrintedWhole)
{
    // Assigning a longer name stores only kNameLength characters, as the next check shows, and MS
    // FS prints all of them.
    const std::string longest(kNameLength, 'n');
    state.route.legs[test::kLongLeg].points[0].name = longest + "cut";
    EXPECT_EQ(state.route.legs[test::kLongLeg].points[0].name, longest);
    EXPECT_TRUE(HasLine(Content(ExportKind::Msfs), "departure_name=" + longest));
}

TEST(PlanText, TiesPrintAsTheExactBinaryValueRoundsHalfToEven)
{
    // Each tie of kFormatTies is printed through the sink's Print. The result must be the exact
    // binary value rounded, with exact halves going to the even digit.
    for (const test::FormatTie& tie : test::kFormatTies) {
        SCOPED_TRACE(std::string(tie.format) + " of " + std::to_string(tie.value));
        MemorySink sink;
        sink.Print(tie.format, tie.value);
        EXPECT_EQ(sink.bytes, tie.printed);
    }
}

TEST(PlanText, EveryLineEndIsCrLfAndAZeroCharacterAByte)
{
    MemorySink sink;
    // A zero passed with %c becomes one zero byte in the output instead of ending the text, and
    // "\n" becomes CR LF.
    sink.Print("%c:%s\n", '\0', "x");
    EXPECT_EQ(sink.bytes, std::string("\0:x\r\n", 5));
    // A text longer than a line, line ends at its start, end and across it.
    const std::string wide(700, 'w');
    MemorySink longer;
    // A 700-character argument, with line ends at its start, at its end and after "end", checks
    // that LF translation covers long texts and consecutive line ends.
    longer.Print("\n%s\n%s", wide.c_str(), "end\n\n");
    EXPECT_EQ(longer.bytes, "\r\n" + wide + "\r\nend\r\n\r\n");
}

TEST(PlanSink, FailsAfterItsLimitAndDropsLaterBytes)
{
    MemorySink sink;
    // The sink accepts five bytes in all. "abc" fits; of "defg" only "de" is kept and the sink is
    // marked failed; "h" is dropped.
    sink.FailAfter(5);
    sink.PutBytes("abc", 3);
    EXPECT_FALSE(sink.Failed());
    sink.PutBytes("defg", 4);
    EXPECT_TRUE(sink.Failed());
    sink.PutBytes("h", 1);
    EXPECT_EQ(sink.bytes, "abcde");
}

TEST(PlanSink, WritesLittleEndianIntegers)
{
    MemorySink sink;
    // 0x00020F80 (135040) is stored low byte first; the same value appears as the first field of
    // the Super Flight Planner plans below.
    sink.PutUint32(0x00020F80);
    EXPECT_EQ(sink.bytes, std::string("\x80\x0F\x02\x00", 4));
}

TEST(WaypointRecord, FieldsAtTheirOffsets)
{
    // Each field gets a distinct value, so reading at the wrong offset shows up as a wrong value.
    RoutePoint p;
    p.type = 'V';
    p.latitude = -46.5;
    p.longitude = 8.25;
    p.altitude = -12;
    p.frequency = 114.25;
    p.ident = "WIL";
    p.name = std::string(80, 'x');
    p.track = 243;
    p.distance = 30.25;
    p.cumulativeDistance = 70.75;
    // The second argument is stored as the record's first field, at offset 0; the binary plans
    // below pass the format's type code there.
    const WaypointRecord record = MakeWaypointRecord(p, 3);
    const std::string bytes(record.begin(), record.end());
    // Layout of the 197-byte record: code at 0; latitude, longitude, altitude and frequency as
    // doubles at 4, 12, 20 and 28; a six-byte zero-padded ident at 36; a 71-byte name at 42;
    // track, distance and cumulative distance at 113, 121 and 129; 60 zero bytes from 137 to the
    // end.
    ASSERT_EQ(bytes.size(), 197u);
    EXPECT_EQ(Uint32At(bytes, 0), 3u);
    EXPECT_EQ(DoubleAt(bytes, 4), -46.5);
    EXPECT_EQ(DoubleAt(bytes, 12), 8.25);
    EXPECT_EQ(DoubleAt(bytes, 20), -12.0);
    EXPECT_EQ(DoubleAt(bytes, 28), 114.25);
    EXPECT_EQ(bytes.substr(36, 6), std::string("WIL\0\0\0", 6));
    // The name field holds the store's 70 characters and a terminator.
    EXPECT_EQ(bytes.substr(42, 70), std::string(70, 'x'));
    EXPECT_EQ(bytes[112], '\0');
    EXPECT_EQ(DoubleAt(bytes, 113), 243.0);
    EXPECT_EQ(DoubleAt(bytes, 121), 30.25);
    EXPECT_EQ(DoubleAt(bytes, 129), 70.75);
    EXPECT_EQ(bytes.substr(137), std::string(60, '\0'));
    // IEEE 754 little-endian: 1.0 is 00 .. 00 F0 3F.
    p.latitude = 1.0;
    const WaypointRecord one = MakeWaypointRecord(p, 3);
    EXPECT_EQ(std::string(one.begin() + 4, one.begin() + 12),
              std::string("\0\0\0\0\0\0\xF0\x3F", 8));
}

TEST(WaypointRecord, TypeCodes)
{
    struct Case {
        char type;
        std::uint32_t sfp;
        std::uint32_t nav;
    };
    const Case cases[] = {{'A', 4, 4}, {'N', 1, 1}, {'V', 3, 3}, {'I', 9, 13},
                          {'U', 9, 9}, {'v', 9, 9}, {'\0', 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(SfpTypeCode(c.type), c.sfp);
        EXPECT_EQ(NavTypeCode(c.type), c.nav);
    }
}

TEST_F(PlanWriters, BinaryPlansOfTwoPoints)
{
    // Two points give the smallest binary plans: one record for the departure and one for the
    // destination.
    state.route.currentLeg = test::kTwoPointLeg;

    const std::string sfp = Written(ExportKind::Sfp, "two.pln");
    // 402 bytes is the 8-byte header plus two 197-byte records. The header holds 135040 at offset
    // 0 and the file's own size at offset 4.
    ASSERT_EQ(sfp.size(), 402u);
    EXPECT_EQ(Uint32At(sfp, 0), 135040u);
    EXPECT_EQ(Uint32At(sfp, 4), 402u);
    EXPECT_EQ(Uint32At(sfp, 8), 4u);
    EXPECT_EQ(DoubleAt(sfp, 8 + 4), 47.458);
    EXPECT_EQ(sfp.substr(8 + 36, 6), std::string("LSZH\0\0", 6));
    // The name field is 71 bytes, so "Zurich" is followed by 65 zero bytes.
    EXPECT_EQ(sfp.substr(8 + 42, 71), "Zurich" + std::string(65, '\0'));
    EXPECT_EQ(Uint32At(sfp, 8 + 197), 4u);
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 + 20), 915.0);
    // The second record is the destination LSZA, with altitude 915 and track 162. Distance and
    // cumulative distance are both 88.25 because it is the only leg.
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 + 113), 162.0);
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 + 121), 88.25);
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 + 129), 88.25);

    const std::string nav = Written(ExportKind::Nav, "two-nav.pln");
    // A Nav plan has a header of 10020 and the point count (not the file size), then 453 bytes per
    // point: 8 + 2 × 453 = 914.
    ASSERT_EQ(nav.size(), 914u);
    EXPECT_EQ(Uint32At(nav, 0), 10020u);
    EXPECT_EQ(Uint32At(nav, 4), 2u);
    for (const std::size_t record : {std::size_t{8}, std::size_t{8 + 453}}) {
        SCOPED_TRACE(record);
        // A Nav block starts with the same 197-byte waypoint record as Super Flight Planner and
        // adds a 256-byte field holding "no file" padded with zeros. The ternary maps Nav's second
        // block, at 461, to the Super Flight Planner record at 205.
        EXPECT_EQ(nav.substr(record, 197), sfp.substr(record == 8 ? 8 : 8 + 197, 197));
        EXPECT_EQ(nav.substr(record + 197, 256), "no file" + std::string(249, '\0'));
    }
}

TEST_F(PlanWriters, BinaryPlansOfTheLongLeg)
{
    const std::string sfp = Written(ExportKind::Sfp, "long.pln");
    const std::string nav = Written(ExportKind::Nav, "long-nav.pln");
    // The long leg has eight points: 8 + 197 × 8 = 1584 bytes in Super Flight Planner and 8 + 453
    // × 8 = 3632 in Nav.
    ASSERT_EQ(sfp.size(), 8u + 197 * 8);
    ASSERT_EQ(nav.size(), 8u + 453 * 8);
    struct Case {
        int point;
        std::uint32_t sfp;
        std::uint32_t nav;
    };
    // Points 3 and 6 are intersections, so their codes differ between the formats (9 and 13).
    // Point 5 is unknown, 9 in both; airports, the VOR and the NDB share their codes.
    const Case cases[] = {{0, 4, 4}, {1, 3, 3}, {2, 1, 1},  {3, 9, 13},
                          {4, 4, 4}, {5, 9, 9}, {6, 9, 13}, {7, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(Uint32At(sfp, 8 + 197 * c.point), c.sfp);
        EXPECT_EQ(Uint32At(nav, 8 + 453 * c.point), c.nav);
    }
    // A three-letter identifier: bytes 36 to 38, then a zero.
    EXPECT_EQ(sfp.substr(8 + 197 + 36, 4), std::string("WIL\0", 4));
    EXPECT_EQ(sfp.substr(8 + 197 * 7 + 42, 39),
              "Not found in Airport/Runway Data file!" + std::string(1, '\0'));
    // Point 5 is stored in decimal degrees: S 5° 3.50' is -(5 + 3.5/60) = -5.058333…, and W 77°
    // 0.25' is -77.004166…. The destination's cumulative 202.5 nm shows as "202 nm" in the Radar
    // Contact description.
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 * 5 + 4), -5.058333333333334);
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 * 5 + 12), -77.00416666666666);
    EXPECT_EQ(DoubleAt(sfp, 8 + 197 * 7 + 129), 202.5);
}

TEST_F(PlanWriters, SuperFlightPlannerPlanOf32Points)
{
    RouteStore& route = state.route;
    // Fills every slot up to kMaxLegPoints with copies of point 1, then makes the last slot the
    // destination.
    for (std::uint32_t i = 2; i < kMaxLegPoints; ++i) {
        route.legs[test::kLongLeg].points[i] = route.legs[test::kLongLeg].points[1];
    }
    route.legs[test::kLongLeg].points[31] = route.legs[test::kLongLeg].points[7];
    route.legInfo[test::kLongLeg].pointCount = kMaxLegPoints;
    const std::string sfp = Written(ExportKind::Sfp, "full.pln");
    // 6312 bytes is 8 + 197 × 32, and the size field at offset 4 repeats it. Nav gives 8 + 453 ×
    // 32.
    EXPECT_EQ(sfp.size(), 6312u);
    EXPECT_EQ(Uint32At(sfp, 4), 6312u);
    EXPECT_EQ(Written(ExportKind::Nav, "full-nav.pln").size(), 8u + 453 * 32);
}

TEST_F(PlanWriters, ACountBeyondTheSlotsStaysInsideThem)
{
    // A point count of 40 still yields 6312 bytes, that is 32 records, the number of slots.
    state.route.legInfo[test::kLongLeg].pointCount = 40;
    EXPECT_EQ(Content(ExportKind::Sfp).size(), 6312u);
    // With current leg 9, only the 8-byte header is written and no record.
    state.route.currentLeg = 9;
    EXPECT_EQ(Content(ExportKind::Sfp).size(), 8u);
    state.route.currentLeg = 2;
    // Leg 2's SquawkBox header has empty departure and destination idents, so only the separators
    // and the 0 remain.
    EXPECT_EQ(Content(ExportKind::SquawkBox), "::0\r\n");
}

TEST(PlanDate, SourceDateEpochIsADecimalNumberOfSeconds)
{
    struct Case {
        const char* text;
        bool valid;
        std::int64_t seconds;
    };
    // Only plain decimal digits are accepted, up to 253402300799; one more, a sign, blanks, a
    // fraction, trailing letters, an empty text, an overflowing number and a null pointer are all
    // rejected.
    const Case cases[] = {
        {"1706745600", true, 1706745600},
        {"0", true, 0},
        {"253402300799", true, 253402300799},
        {"253402300800", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"-5", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(none)");
        // Starts at -1, so the check below shows that a rejected text leaves the output untouched.
        std::int64_t seconds = -1;
        EXPECT_EQ(ParseSourceDateEpoch(c.text, seconds), c.valid);
        EXPECT_EQ(seconds, c.valid ? c.seconds : -1);
    }
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // The earlier value, if any, is copied now, because the pointer getenv returned may not
        // stay valid after setenv.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
        // tzset makes a change of TZ take effect for later local-time conversions; the destructor
        // calls it again after restoring.
        tzset();
    }
    ~ScopedEnvironment()
    {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
        tzset();
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlanDate, IsTheMomentOfSourceDateEpochElseNow)
{
    // The fake system records in dateMoments each moment it is asked to format, so the test can
    // see which moment PlanDate chose.
    test::FakeSystem system;
    {
        ScopedEnvironment epoch("SOURCE_DATE_EPOCH", test::kFixtureEpoch);
        // With a valid SOURCE_DATE_EPOCH, the date is the fixture epoch's long form.
        EXPECT_EQ(PlanDate(system), system.longDate);
    }
    // A text that is not a number and an unset variable both fall back to the current time, which
    // must lie between the two clock readings around the call.
    for (const char* text : {"junk", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(text ? text : "(none)");
        ScopedEnvironment epoch("SOURCE_DATE_EPOCH", text);
        const std::int64_t before = std::time(nullptr);
        (void)PlanDate(system);
        const std::int64_t after = std::time(nullptr);
        ASSERT_FALSE(system.dateMoments.empty());
        EXPECT_GE(system.dateMoments.back(), before);
        EXPECT_LE(system.dateMoments.back(), after);
    }
    // Three moments in all: the fixture epoch first, then one for each fallback.
    ASSERT_EQ(system.dateMoments.size(), 3u);
    EXPECT_EQ(system.dateMoments[0], 1706745600);
}

TEST(PlanDate, CommandLineProgramGivesTheLocalesLongForm)
{
    // UTC and the C locale give fixed long dates, independent of the machine's time zone and
    // language.
    ScopedEnvironment zone("TZ", "UTC");
    ScopedEnvironment locale("LC_ALL", "C");
    ConsoleSystem system;
    EXPECT_EQ(system.LongDate(1706745600), "Thursday, 1 February 2024");
    EXPECT_EQ(system.LongDate(0), "Thursday, 1 January 1970");
    EXPECT_EQ(system.LongDate(1700000000), "Tuesday, 14 November 2023");
}

// The command line's files: one without a name shows in its folder only
// once linked there, takes only a free name, and a file is removed by its
// path only while the path still names it.
TEST(CommandLineFiles, AnUnnamedFileShowsOnlyOnceLinkedUnderAFreeName)
{
    namespace fs = std::filesystem;
    // The folder is named after the process id, so concurrent runs do not share it; anything left
    // there from before is removed first.
    const fs::path root = fs::path(testing::TempDir()) / ("rw_files_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    ConsoleSystem system;
    OutputFile file = kNoOutputFile;
    const CreateOutcome made = system.CreateUnnamedOutput(root.string(), file);
    // A NameTaken result from creating an unnamed file is taken to mean that this file system
    // cannot make such files, so the test is skipped.
    if (made == CreateOutcome::NameTaken) {
        fs::remove_all(root);
        GTEST_SKIP() << "the file system of " << root << " makes no files without a name";
    }
    ASSERT_EQ(made, CreateOutcome::Created);
    ASSERT_TRUE(system.WriteOutput(file, "plan", 4));
    // Written but not yet linked, the file does not appear in its folder.
    EXPECT_TRUE(fs::is_empty(root));
    const OutputFile files[] = {file};
    EXPECT_TRUE(system.SyncOutputs(files));

    WriteBytes((root / "taken.pln").string(), "another plan");
    // Linking onto a name that is in use fails with NameTaken and leaves the existing file's bytes
    // as they were.
    EXPECT_EQ(system.LinkOutput(file, (root / "taken.pln").string()), CreateOutcome::NameTaken);
    EXPECT_EQ(ReadBytes((root / "taken.pln").string()), "another plan");
    const std::string path = (root / "trip.pln").string();
    ASSERT_EQ(system.LinkOutput(file, path), CreateOutcome::Created);
    FileStamp identity;
    // The file's stamp is read while it is still open, so removals later can tell this file from
    // another one given the same path.
    ASSERT_TRUE(system.ReadOutputStamp(file, identity));
    EXPECT_TRUE(system.CloseOutput(file));
    const std::string names[] = {path};
    EXPECT_TRUE(system.SyncNames(names));
    EXPECT_EQ(ReadBytes(path), "plan");

    // A file put in its place by someone else stays; the file itself goes.
    fs::rename(path, root / "moved.pln");
    WriteBytes(path, "someone else's plan");
    system.RemoveOutputIfSame(path, identity);
    EXPECT_EQ(ReadBytes(path), "someone else's plan");
    system.RemoveOutputIfSame((root / "moved.pln").string(), identity);
    EXPECT_FALSE(fs::exists(root / "moved.pln"));
    fs::remove_all(root);
}

// Temporary files of the plans' prefix left by runs that are gone are
// removed: at once when their run was of this machine and its process is
// gone, else once they are old; never one a running writer holds open,
// never a file of another name.
TEST(CommandLineFiles, OnlyTheTemporaryFilesOfDeadRunsAreRemoved)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / ("rw_stale_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    ConsoleSystem system;
    // The first eight characters of a temporary tag identify this machine; otherHost is any
    // eight-character tag that differs from it.
    const std::string host = system.TemporaryTag().substr(0, 8);
    const std::string otherHost = host == "00000000" ? "11111111" : "00000000";
    // The child exits at once and is reaped, so its process id names a run that is gone.
    const pid_t dead = ::fork();
    if (dead == 0) {
        ::_exit(0);
    }
    ASSERT_GT(dead, 0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string deadRun = std::to_string(dead) + "-0123456789abcdef.";
    // The parent process is alive while the test runs, so its id stands for a live run on this
    // machine.
    const std::string liveRun = std::to_string(::getppid()) + "-0123456789abcdef.";
    struct Case {
        std::string label;
        std::string name;
        bool old;
        bool held;  // open and locked by a writer
        bool removed;
    };
    // Each case is a file created in the folder, whether it is made two hours old, whether a
    // writer holds it open under a lock, and whether the sweep must remove it. Files of this
    // machine go as soon as their process is gone, others only once old; held files and files of
    // other names always stay.
    const Case cases[] = {
        {"a dead run of this machine", "~rwplan" + host + "-" + deadRun + "1.tmp", false, false, true},
        {"a live run of this machine", "~rwplan" + host + "-" + liveRun + "2.tmp", false, false, false},
        {"a dead run's file held open", "~rwplan" + host + "-" + deadRun + "3.tmp", true, true, false},
        {"another machine's run, recent", "~rwplan" + otherHost + "-" + deadRun + "4.tmp", false,
         false, false},
        {"another machine's run, old", "~rwplan" + otherHost + "-" + deadRun + "5.tmp", true, false,
         true},
        {"an earlier version's name, old", "~rwplan4242-7.tmp", true, false, true},
        {"an earlier version's name, recent", "~rwplan4242-8.tmp", false, false, false},
        {"a plan", "trip.pln", true, false, false},
        {"the prefix without the ending", "~rwplan" + host + "-" + deadRun + "9.pln", true, false,
         false},
        {"the configuration's temporary file", "~Routewright.cfg.x.tmp", true, false, false},
    };
    std::vector<int> held;
    for (const Case& c : cases) {
        const std::string path = (root / c.name).string();
        WriteBytes(path, "plan");
        if (c.old) {
            // Access and modification times are both set two hours back.
            const timespec times[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
        if (c.held) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            // LOCK_NB makes the lock attempt fail at once instead of waiting, and the descriptor
            // is kept open until after the sweep.
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            held.push_back(fd);
        }
    }
    // A FIFO of the pattern is no file of a writer: neither opened (which
    // would wait for a writer) nor removed.
    const std::string fifo = (root / ("~rwplan" + host + "-" + deadRun + "10.tmp")).string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One sweep of the folder for the plans' temporary prefix.
    system.RemoveStaleTemporaries(root.string(), kTemporaryPrefix);
    EXPECT_TRUE(fs::exists(fifo));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(fs::exists(root / c.name), !c.removed);
    }
    // The held files are closed only after the checks, so they were still locked during the sweep.
    for (const int fd : held) {
        ::close(fd);
    }
    fs::remove_all(root);
}

// A temporary name of the command line tells this machine, the process and
// 64 random bits, so that no other run here or elsewhere makes the same.
TEST(CommandLineFiles, TemporaryNamesTellTheMachineTheProcessAndRandomBits)
{
    ConsoleSystem one;
    ConsoleSystem two;
    // The tag is fixed for one ConsoleSystem object: eight machine characters, a separator, the
    // process id, a separator, then 16 random characters.
    const std::string tag = one.TemporaryTag();
    EXPECT_EQ(tag, one.TemporaryTag());
    ASSERT_EQ(tag.size(), 8 + 1 + std::to_string(::getpid()).size() + 1 + 16) << tag;
    EXPECT_EQ(tag.substr(9, std::to_string(::getpid()).size()), std::to_string(::getpid()));
    // A second object in the same process draws different random bits but shares the machine part.
    EXPECT_NE(tag, two.TemporaryTag());
    EXPECT_EQ(tag.substr(0, 8), two.TemporaryTag().substr(0, 8));
}

// The frame's messages of each format, reached through its writer.
struct FrameTexts {
    ExportKind kind;
    int noName;
    int exists;
    int createFailed;
    int writeError;
};
constexpr FrameTexts kFrameTexts[] = {
    {ExportKind::Msfs, 40047, 40048, 40049, 40050},
    {ExportKind::AcsGps, 40051, 40052, 40053, 40054},
    {ExportKind::SquawkBox, 40055, 40056, 40057, 40058},
    {ExportKind::RadarContact, 40059, 40060, 40061, 40062},
    {ExportKind::Sfp, 40063, 40064, 40065, 40066},
    {ExportKind::Nav, 40067, 40068, 40069, 40070},
    {ExportKind::Msfs2020, 40102, 40103, 40104, 40105},
    {ExportKind::Fsx, 40112, 40113, 40114, 40115},
    {ExportKind::XPlane, 40122, 40123, 40124, 40125},
    {ExportKind::Garmin, 40132, 40133, 40134, 40135},
    {ExportKind::Gpx, 40142, 40143, 40144, 40145},
    {ExportKind::Kml, 40152, 40153, 40154, 40155},
};

class WriterFrame : public ExportTest {
protected:
    // Unlike Written, this passes path and name by reference and returns the writer's result, so
    // tests can see any extension change the writer makes.
    bool Write(ExportKind kind, PathText& path, PathText& name)
    {
        return FindExportFormat(static_cast<int>(kind))->writer(context, path, name);
    }
};

TEST_F(WriterFrame, WithoutAPathTheNoNameMessage)
{
    // An empty path makes every writer show its own no-name message, with the stop icon and an OK
    // button, and return false.
    for (const FrameTexts& t : kFrameTexts) {
        SCOPED_TRACE(static_cast<int>(t.kind));
        user.shown.clear();
        PathText path;
        PathText name;
        EXPECT_FALSE(Write(t.kind, path, name));
        ASSERT_EQ(ShownIds(user), std::vector<int>{t.noName});
        EXPECT_EQ(user.shown[0].icon, MessageIcon::Stop);
        EXPECT_EQ(user.shown[0].buttons, MessageButtons::Ok);
    }
    // Since no plan was written, the route stays marked unsaved.
    EXPECT_EQ(state.route.RouteUnsaved, 1);
}

TEST_F(WriterFrame, AsksBeforeOverwritingAndNoLeavesTheFile)
{
    for (const FrameTexts& t : kFrameTexts) {
        SCOPED_TRACE(static_cast<int>(t.kind));
        // The writer replaces the given ".txt" extension with the format's own, so the earlier
        // plan is made under that name.
        const std::string extension(PlanExtension(static_cast<int>(t.kind)));
        WriteBytes(In("trip" + extension), "earlier plan");
        user.shown.clear();
        // The queued No answers the overwrite question; the file must keep its bytes and the route
        // stays unsaved.
        user.QueueAnswer(Answer::No);
        PathText path(In("trip.txt"));
        PathText name("trip.txt");
        EXPECT_FALSE(Write(t.kind, path, name));
        ASSERT_EQ(ShownIds(user), std::vector<int>{t.exists});
        // The question names the file with the format's extension, not with the ".txt" name given.
        EXPECT_EQ(user.shown[0].insert, "trip" + extension);
        EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(user.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(ReadBytes(In("trip" + extension)), "earlier plan");
        EXPECT_EQ(state.route.RouteUnsaved, 1);

        user.shown.clear();
        // Yes makes the writer replace the file, return true and clear the unsaved flag, which is
        // set again for the next format.
        user.QueueAnswer(Answer::Yes);
        EXPECT_TRUE(Write(t.kind, path, name));
        EXPECT_EQ(ShownIds(user), std::vector<int>{t.exists});
        EXPECT_NE(ReadBytes(In("trip" + extension)), "earlier plan");
        EXPECT_EQ(state.route.RouteUnsaved, 0);
        state.route.RouteUnsaved = 1;
    }
    // Every queued answer was used, so each write asked the question exactly once.
    EXPECT_TRUE(user.AllAnswersUsed());
}

TEST_F(WriterFrame, OverwriteOnReplacesWithoutAsking)
{
    // With the overwrite setting on, an existing plan is replaced without a question, and no
    // temporary file is left beside it.
    state.settings.Startup.Overwrite = 1;
    WriteBytes(In("trip.sbp"), "earlier plan");
    PathText path(In("trip.sbp"));
    PathText name("trip.sbp");
    EXPECT_TRUE(Write(ExportKind::SquawkBox, path, name));
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(ReadBytes(In("trip.sbp")).substr(0, 12), "LSZH:LSGG:0\r");
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"trip.sbp"});
}

TEST_F(WriterFrame, AFolderThatCannotHoldThePlanGivesTheCreateFailedMessage)
{
    for (const FrameTexts& t : kFrameTexts) {
        SCOPED_TRACE(static_cast<int>(t.kind));
        user.shown.clear();
        // The folder "missing" does not exist, so the plan cannot be created there; the message
        // names the file with the format's extension.
        PathText path(In("missing/trip.x"));
        PathText name("trip.x");
        EXPECT_FALSE(Write(t.kind, path, name));
        ASSERT_EQ(ShownIds(user), std::vector<int>{t.createFailed});
        EXPECT_EQ(user.shown[0].insert,
                  "trip" + std::string(PlanExtension(static_cast<int>(t.kind))));
        EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
    }
    // No file, temporary or plan, is left in the test folder.
    EXPECT_TRUE(FilesIn().empty());
    EXPECT_EQ(state.route.RouteUnsaved, 1);
}

TEST_F(WriterFrame, ExtensionIsNeverLookedForInAFolder)
{
    // A folder whose name contains a dot must not be mistaken for a file name with an extension.
    std::filesystem::create_directories(folder / "fs.2002");
    PathText path(In("fs.2002/mytrip"));
    PathText name("mytrip");
    // For MS FS, a name without an extension is kept as given and the file is created inside the
    // folder.
    EXPECT_TRUE(Write(ExportKind::Msfs, path, name));
    EXPECT_EQ(path, In("fs.2002/mytrip"));
    EXPECT_EQ(name, "mytrip");
    EXPECT_EQ(FilesIn("fs.2002"), std::vector<std::string>{"mytrip"});
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"fs.2002"});

    path = In("fs.2002/mytrip.txt");
    name = "mytrip.txt";
    // An extension in the file name itself is replaced by the format's own: ".txt" becomes ".prg"
    // for ACS-GPS.
    EXPECT_TRUE(Write(ExportKind::AcsGps, path, name));
    EXPECT_EQ(path, In("fs.2002/mytrip.prg"));
    EXPECT_EQ(name, "mytrip.prg");
}

// Temporary files left by runs that were killed, under every name an
// earlier version used and under this process's next names, never stop a
// save and are never touched.
TEST_F(WriterFrame, LeftTemporaryFilesNeitherBlockNorSufferASave)
{
    std::vector<std::string> left;
    // Names with the temporary prefix: 100 numbered ones, and 50 that carry this process's id with
    // a number.
    for (int n = 0; n < 100; ++n) {
        left.push_back(std::string(kTemporaryPrefix) + std::to_string(n) + ".tmp");
    }
    for (int n = 0; n < 50; ++n) {
        left.push_back(std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                       std::to_string(n) + ".tmp");
    }
    for (const std::string& file : left) {
        WriteBytes(In(file), "someone else's");
    }
    for (const char* plan : {"trip.apl", "trip.pln"}) {
        PathText path(In(plan));
        PathText name(plan);
        // The character at index 5 tells "trip.apl" ('a') from "trip.pln" ('p'), choosing Radar
        // Contact or MS FS.
        EXPECT_TRUE(Write(plan[5] == 'a' ? ExportKind::RadarContact : ExportKind::Msfs, path, name));
    }
    std::vector<std::string> expected = left;
    expected.push_back("trip.apl");
    expected.push_back("trip.pln");
    std::sort(expected.begin(), expected.end());
    // The folder afterwards holds exactly the left files and the two plans, each left file with
    // its bytes unchanged.
    EXPECT_EQ(FilesIn(), expected);
    for (const std::string& file : left) {
        EXPECT_EQ(ReadBytes(In(file)), "someone else's") << file;
    }
}

// A write that fails part-way: the earlier plan stays, no temporary file is
// left, the write-error message is shown and the result is false.
TEST_F(WriterFrame, AWriteErrorLeavesTheEarlierPlan)
{
    struct Case {
        const char* label;
        ExportKind kind;
        std::uint32_t leg;
        std::size_t bytesBeforeEnd;  // the sink fails this many bytes before the plan's end
        std::vector<int> messages;
    };
    // bytesBeforeEnd set to npos makes the sink fail after five bytes, inside the header;
    // otherwise it fails that many bytes before the complete plan's end. Each case lists the
    // messages expected in order.
    const Case cases[] = {
        // The header's error is told, then the first waypoint's test tells it again.
        {"MS FS header", ExportKind::Msfs, test::kLongLeg, std::string::npos, {40050, 40050}},
        {"MS FS last waypoint", ExportKind::Msfs, test::kLongLeg, 3, {40050}},
        {"ACS-GPS first block", ExportKind::AcsGps, test::kLongLeg, std::string::npos, {40054}},
        {"ACS-GPS last block", ExportKind::AcsGps, test::kLongLeg, 1, {40054}},
        {"SquawkBox header", ExportKind::SquawkBox, test::kLongLeg, std::string::npos, {40058}},
        {"SquawkBox last line", ExportKind::SquawkBox, test::kLongLeg, 2, {40058}},
        {"Radar Contact header",
         ExportKind::RadarContact,
         test::kLongLeg,
         std::string::npos,
         {40062, 40062}},
        {"Radar Contact last checkpoint", ExportKind::RadarContact, test::kLongLeg, 10, {40062}},
        // "RETURN" comes after the last test of the format; the frame's
        // close catches it.
        {"Radar Contact RETURN", ExportKind::RadarContact, test::kLongLeg, 3, {40062}},
        // Without checkpoints the header's error is told, and the frame's
        // close tells it again: the plan is not reported written.
        {"Radar Contact header of two points",
         ExportKind::RadarContact,
         test::kTwoPointLeg,
         std::string::npos,
         {40062, 40062}},
        {"Super Flight Planner header",
         ExportKind::Sfp,
         test::kLongLeg,
         std::string::npos,
         {40066}},
        {"Super Flight Planner last record", ExportKind::Sfp, test::kLongLeg, 100, {40066}},
        {"Nav header", ExportKind::Nav, test::kLongLeg, std::string::npos, {40070}},
        {"Nav last block", ExportKind::Nav, test::kLongLeg, 1, {40070}},
    };
    // Overwrite is on, so no question is asked and only write errors show messages.
    state.settings.Startup.Overwrite = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.route.currentLeg = c.leg;
        state.route.RouteUnsaved = 1;
        MemorySink whole;
        // The complete content is generated into memory first, to learn its length and place the
        // failure point from its end.
        ASSERT_TRUE(ContentOf(c.kind)(context, whole, "x"));
        // For example, with 3 bytes before the end, the limit is the plan's size minus 3, which
        // falls inside MS FS's last waypoint line.
        const std::size_t limit =
            c.bytesBeforeEnd == std::string::npos ? 5 : whole.bytes.size() - c.bytesBeforeEnd;

        const std::string fileName = "trip" + std::string(PlanExtension(static_cast<int>(c.kind)));
        WriteBytes(In(fileName), "earlier plan");
        user.shown.clear();
        PathText path(In(fileName));
        PathText name(fileName);
        // WritePlanFile is called directly with the sink limit, so the failure happens in the
        // middle of the frame's own file write.
        EXPECT_FALSE(WritePlanFile(context, path, name, c.kind, ContentOf(c.kind), limit));
        EXPECT_EQ(ShownIds(user), c.messages);
        // Every message shown names the plan's file and uses the stop icon.
        for (const test::ShownMessage& m : user.shown) {
            EXPECT_EQ(m.insert, fileName);
            EXPECT_EQ(m.icon, MessageIcon::Stop);
        }
        // After a failure, only the earlier plan remains, unchanged, and the route stays unsaved.
        EXPECT_EQ(ReadBytes(In(fileName)), "earlier plan");
        EXPECT_EQ(FilesIn(), std::vector<std::string>{fileName});
        EXPECT_EQ(state.route.RouteUnsaved, 1);
        // The plan is removed, so the next case starts from its own earlier plan.
        std::filesystem::remove(In(fileName));
    }
}

TEST_F(WriterFrame, AFailedReplacementLeavesTheEarlierPlan)
{
    state.settings.Startup.Overwrite = 1;
    // The fake system fails the rename that would put the new plan in place, and the frame reports
    // this as Nav's create-failed message.
    system.renameFails = true;
    WriteBytes(In("trip.pln"), "earlier plan");
    PathText path(In("trip.pln"));
    PathText name("trip.pln");
    EXPECT_FALSE(Write(ExportKind::Nav, path, name));
    EXPECT_EQ(ShownIds(user), std::vector<int>{40069});
    EXPECT_EQ(ReadBytes(In("trip.pln")), "earlier plan");
    EXPECT_EQ(FilesIn(), std::vector<std::string>{"trip.pln"});
    EXPECT_EQ(state.route.RouteUnsaved, 1);
}

// Every output call of a plan fails in turn, as a full disk and as an I/O
// error, and every write takes a write-back error that only the sync tells,
// in every format, saved alone and in a batch's group, over an earlier plan
// and as a new one, with files without a name and with named temporary
// files: the earlier plan stays byte for byte, a new one leaves no file,
// nothing is left beside them, the format's message is shown and the plan
// is not written. Only once the names are given can a failed sync of the
// names leave the new plan, whole, in the earlier one's place. A small
// buffer makes the plan several writes.
TEST_F(WriterFrame, EveryFailingOutputCallLeavesTheEarlierPlan)
{
    // A 64-byte buffer splits every plan into several writes, so failures can fall between writes.
    constexpr std::size_t kBuffer = 64;
    state.settings.Startup.Overwrite = 1;
    state.route.currentLeg = test::kLongLeg;
    std::vector<std::string> written;
    // Each path reported as written is recorded, so a plan counts as written only if it is
    // reported after the group is committed.
    state.exports.planWritten = [&written](const std::string& path) { written.push_back(path); };
    const auto count = [](const std::vector<std::string>& calls, const char* call) {
        return std::count(calls.begin(), calls.end(), call);
    };
    // Every combination is run: files without a name or with a named temporary, over an earlier
    // plan or new, saved alone or in a group, for every format.
    for (const bool unnamed : {true, false}) {
        system.unnamedFiles = unnamed;
        for (const bool earlier : {true, false}) {
            for (const bool grouped : {false, true}) {
                state.exports.groupPlans = grouped;
                for (const FrameTexts& t : kFrameTexts) {
                    SCOPED_TRACE(std::to_string(static_cast<int>(t.kind)) +
                                 (grouped ? " grouped" : "") + (earlier ? " earlier" : " new") +
                                 (unnamed ? " unnamed" : " named"));
                    const std::string fileName =
                        "trip" + std::string(PlanExtension(static_cast<int>(t.kind)));
                    // Puts the earlier plan in place, or removes any file of the plan's name,
                    // before each attempt.
                    const auto setUp = [&] {
                        if (earlier) {
                            WriteBytes(In(fileName), "earlier plan");
                        } else {
                            std::filesystem::remove(In(fileName));
                        }
                    };
                    // The plan's result, and whether it is written once the group is.
                    const auto write = [&] {
                        PathText path(In(fileName));
                        PathText name(fileName);
                        written.clear();
                        const bool result =
                            WritePlanFile(context, path, name, t.kind, ContentOf(t.kind),
                                          PlanSink::kNoLimit, kBuffer);
                        // CommitPlans finishes a group; the result counts as success only if the
                        // writer returned true and this path was reported exactly once.
                        CommitPlans(context);
                        return result && written == std::vector<std::string>{In(fileName)};
                    };
                    // A clean run first records the sequence of output calls, which the fault loop
                    // below then breaks one call at a time.
                    setUp();
                    system.outputCalls.clear();
                    system.failAt = -1;
                    ASSERT_TRUE(write());
                    const std::string whole = ReadBytes(In(fileName));
                    const std::vector<std::string> calls = system.outputCalls;
                    ASSERT_GT(count(calls, "write"), 2);
                    // A new plan without a name is linked under its own: nothing to rename.
                    ASSERT_EQ(count(calls, "rename"), unnamed && !earlier ? 0 : 1);
                    // An unnamed file is linked once when the plan is new and twice over an
                    // earlier plan, and there is one rename except for an unnamed new plan. Named
                    // temporaries use one rename and no link.
                    ASSERT_EQ(count(calls, "link"), unnamed ? (earlier ? 2 : 1) : 0);
                    ASSERT_EQ(count(calls, "sync data"), 1);
                    ASSERT_EQ(count(calls, "sync names"), 1);

                    // Each call fails in turn with a full disk and with an I/O error. A write-back
                    // fault applies to writes only: the write succeeds and only the data sync
                    // reports the error.
                    for (const test::OutputFault fault :
                         {test::OutputFault::NoSpace, test::OutputFault::IoError,
                          test::OutputFault::WriteBack}) {
                        for (std::size_t at = 0; at < calls.size(); ++at) {
                            if (fault == test::OutputFault::WriteBack && calls[at] != "write") {
                                continue;
                            }
                            SCOPED_TRACE(calls[at] + " " + std::to_string(at) +
                                         (fault == test::OutputFault::NoSpace   ? " no space"
                                          : fault == test::OutputFault::IoError ? " I/O error"
                                                                                : " write-back"));
                            setUp();
                            user.shown.clear();
                            state.exports.pendingFailed = 0;
                            system.outputCalls.clear();
                            // failAt is an index into the clean run's call sequence, so the fake
                            // system fails the call at that position.
                            system.failAt = static_cast<int>(at);
                            system.fault = fault;
                            EXPECT_FALSE(write());
                            // Failures of create, link or rename are naming failures and show the
                            // create-failed message; every other failure, including a write-back
                            // on create's index, shows the write-error message.
                            const bool naming = (calls[at] == "create" && fault != test::OutputFault::WriteBack) ||
                                                calls[at] == "link" || calls[at] == "rename";
                            const int expected = naming ? t.createFailed : t.writeError;
                            const std::vector<int> shown = ShownIds(user);
                            ASSERT_FALSE(shown.empty());
                            // Every message shown must be the expected one; a message may repeat,
                            // but no other may appear.
                            EXPECT_EQ(std::count(shown.begin(), shown.end(), expected),
                                      static_cast<std::ptrdiff_t>(shown.size()));
                            const std::vector<std::string> files = FilesIn();
                            // Once the names are synced, the new plan already has its name. It is
                            // either there whole, or absent only when it was an unnamed new plan
                            // made there.
                            if (calls[at] == "sync names") {
                                // Named already: whole, or gone where it was
                                // surely the new file made there.
                                ASSERT_LE(files.size(), 1u);
                                if (!files.empty()) {
                                    EXPECT_EQ(files[0], fileName);
                                    EXPECT_EQ(ReadBytes(In(fileName)), whole);
                                }
                                EXPECT_EQ(files.empty(), unnamed && !earlier);
                            } else if (earlier) {
                                EXPECT_EQ(ReadBytes(In(fileName)), "earlier plan");
                                EXPECT_EQ(files, std::vector<std::string>{fileName});
                            } else {
                                EXPECT_TRUE(files.empty());
                            }
                            // Failures of create, and plain write failures, are caught while the
                            // plan is written. Any later failure, including a write-back error, is
                            // caught at commit, where a grouped plan is counted in pendingFailed.
                            const bool late = calls[at] != "create" &&
                                              (calls[at] != "write" ||
                                               fault == test::OutputFault::WriteBack);
                            EXPECT_EQ(state.exports.pendingFailed, grouped && late ? 1 : 0);
                        }
                    }
                    system.failAt = -1;
                    std::filesystem::remove(In(fileName));
                }
            }
        }
    }
    // The loops leave unnamedFiles as their last value set it, so it is set back to true.
    system.unnamedFiles = true;
}

// A batch's group: all its data is synced before any plan takes its name,
// the names are synced before any plan is told written, and the plans take
// their places in the order written. A plan waiting in the group counts as
// there (a second plan of its name asks first), and the last one written
// wins.
TEST_F(WriterFrame, AGroupsDataIsOnTheDiskBeforeItsNamesAndItsNamesBeforeItIsListed)
{
    state.exports.groupPlans = true;
    // Reports of written plans go into the same call log as the output calls, so their order
    // relative to the syncs can be checked.
    state.exports.planWritten = [this](const std::string& path) {
        system.outputCalls.push_back("listed " + std::string(FileNamePart(path)));
    };
    const auto write = [&](const char* file, std::uint32_t leg) {
        state.route.currentLeg = leg;
        PathText path(In(file));
        PathText name(file);
        return Write(ExportKind::SquawkBox, path, name);
    };
    // Generates the plan expected for a leg into memory; it also changes the current leg.
    const auto content = [&](std::uint32_t leg) {
        state.route.currentLeg = leg;
        MemorySink sink;
        EXPECT_TRUE(ContentOf(ExportKind::SquawkBox)(context, sink, "trip.sbp"));
        return sink.bytes;
    };
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        system.unnamedFiles = unnamed;
        system.outputCalls.clear();
        WriteBytes(In("trip.sbp"), "earlier plan");
        // Each Yes answers the question for trip.sbp. The second question shows that a plan still
        // waiting in the group counts as existing.
        user.QueueAnswer(Answer::Yes);
        ASSERT_TRUE(write("trip.sbp", test::kLongLeg));
        ASSERT_TRUE(write("new.sbp", test::kLongLeg));
        user.QueueAnswer(Answer::Yes);
        ASSERT_TRUE(write("trip.sbp", test::kTwoPointLeg));
        EXPECT_EQ(ShownIds(user), (std::vector<int>{40056, 40056}));
        user.shown.clear();
        // Nothing has a plan's name yet.
        EXPECT_EQ(ReadBytes(In("trip.sbp")), "earlier plan");
        EXPECT_FALSE(std::filesystem::exists(In("new.sbp")));

        CommitPlans(context);
        const std::vector<std::string>& calls = system.outputCalls;
        // first returns the index of the first call with the prefix, or the call count if none
        // matches. last returns the index of the last such call, or -1, so a check on a call kind
        // that never happened passes trivially.
        const auto first = [&](const char* prefix) {
            return std::find_if(calls.begin(), calls.end(),
                                [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }) -
                   calls.begin();
        };
        const auto last = [&](const char* prefix) {
            return calls.rend() -
                   std::find_if(calls.rbegin(), calls.rend(),
                                [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }) -
                   1;
        };
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "sync data"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "sync names"), 1);
        // Links or renames come only after the single data sync, and all of them before the single
        // names sync.
        EXPECT_GT(first(unnamed ? "link" : "rename"), last("sync data"));
        EXPECT_GT(first("rename"), last("sync data"));
        EXPECT_LT(last("rename"), first("sync names"));
        EXPECT_LT(last("link"), first("sync names"));
        EXPECT_GT(first("listed"), first("sync names"));
        // Reports follow the names sync, one per plan in write order, trip.sbp twice.
        EXPECT_EQ(std::vector<std::string>(calls.begin() + first("listed"), calls.end()),
                  (std::vector<std::string>{"listed trip.sbp", "listed new.sbp",
                                            "listed trip.sbp"}));
        // The later write to trip.sbp, the two-point leg, is the one that remains.
        EXPECT_EQ(ReadBytes(In("trip.sbp")), content(test::kTwoPointLeg));
        EXPECT_EQ(ReadBytes(In("new.sbp")), content(test::kLongLeg));
        EXPECT_EQ(FilesIn(), (std::vector<std::string>{"new.sbp", "trip.sbp"}));
        std::filesystem::remove(In("new.sbp"));
    }
    EXPECT_TRUE(user.AllAnswersUsed());
    system.unnamedFiles = true;
}

// A group keeps its files open until they have their names, so it is no
// larger than the files the process may hold open; a folder's stale
// temporary files are looked for once a run.
TEST_F(WriterFrame, AGroupHoldsNoMoreFilesThanMayBeOpen)
{
    state.exports.groupPlans = true;
    // With two files allowed open, the third write must first commit the two files already
    // waiting.
    system.openFileLimit = 2;
    std::vector<std::string> written;
    state.exports.planWritten = [&written](const std::string& path) {
        written.push_back(std::string(FileNamePart(path)));
    };
    for (const char* file : {"a.sbp", "b.sbp", "c.sbp"}) {
        PathText path(In(file));
        PathText name(file);
        ASSERT_TRUE(Write(ExportKind::SquawkBox, path, name));
    }
    // One sync of two files means a and b were committed and reported when the limit was reached,
    // while c waits for CommitPlans.
    ASSERT_EQ(system.syncs.size(), 1u);
    EXPECT_EQ(system.syncs[0].size(), 2u);
    EXPECT_EQ(written, (std::vector<std::string>{"a.sbp", "b.sbp"}));
    CommitPlans(context);
    EXPECT_EQ(written, (std::vector<std::string>{"a.sbp", "b.sbp", "c.sbp"}));
    // Stale temporary files were looked for once, although the group was committed twice.
    EXPECT_EQ(system.tidied.size(), 1u);
}

TEST_F(WriterFrame, SuccessLeavesOnlyThePlanAndClearsUnsaved)
{
    // Each fixture plan, written through its format's writer, leaves only its own file, clears the
    // unsaved flag and shows no message.
    for (const test::FixturePlan& plan : kFixturePlans) {
        SCOPED_TRACE(plan.fileName);
        state.route.RouteUnsaved = 1;
        PathText path(In(plan.fileName));
        PathText name(plan.fileName);
        EXPECT_TRUE(Write(plan.kind, path, name));
        EXPECT_EQ(state.route.RouteUnsaved, 0);
        EXPECT_EQ(FilesIn(), std::vector<std::string>{plan.fileName});
        std::filesystem::remove(In(plan.fileName));
    }
    EXPECT_TRUE(user.shown.empty());
}

}  // namespace
}  // namespace rw
