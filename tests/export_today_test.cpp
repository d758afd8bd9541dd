// The writers of today's simulators and maps: their golden plans, every XML
// plan parsed, the X-Plane plan read back line by line, the Garmin waypoint
// table, the KML line along the great circle, the shared position and name
// texts, the AIRAC cycle, and Save as and Save with the new types.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "export/naming.h"
#include "export/plan_formats.h"
#include "export/plan_text.h"
#include "export/save.h"
#include "export_test_support.h"

namespace rw {
namespace {

using test::ExportTest;
using test::ReadBytes;
using test::ShownIds;

// Golden plans are named by the formats' stems, with "south-" in front for the southern leg.
const std::string kGoldenFolder = std::string(RW_TEST_DATA_DIR) + "/plans/today/";

// A moment in AIRAC cycle 2401 (1 February 2024): the golden X-Plane plans'.
constexpr const char* kGoldenEpoch = "1706745600";

// Sets SOURCE_DATE_EPOCH for its lifetime, then restores the earlier value, or removes the
// variable, when it ends, so one test's moment cannot leak into another. The read-back test shows
// the .fms plan's cycle line following it.
class ScopedEpoch {
public:
    explicit ScopedEpoch(const char* value)
    {
        // getenv's text is copied at once, because a later setenv may overwrite the storage it
        // points to.
        if (const char* old = std::getenv("SOURCE_DATE_EPOCH")) {
            old_ = old;
            hadOld_ = true;
        }
        // The third argument, 1, replaces any value already set.
        setenv("SOURCE_DATE_EPOCH", value, 1);
    }
    ~ScopedEpoch()
    {
        if (hadOld_) {
            setenv("SOURCE_DATE_EPOCH", old_.c_str(), 1);
        } else {
            unsetenv("SOURCE_DATE_EPOCH");
        }
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

// Each entry holds a format's kind, which finds its registered writer, plus the function writing
// its content into a sink, the golden file name and whether the text is XML.
struct TodayFormat {
    ExportKind kind;
    PlanContent content;
    const char* stem;  // of the golden files
    bool xml;
};
// Tests index this table directly, [2] for the .fms plan, [3] for the .fpl plan and [5] for KML,
// so its order must stay.
const TodayFormat kTodayFormats[] = {
    {ExportKind::Msfs2020, WriteMsfs2020Lines, "msfs2020.pln", true},
    {ExportKind::Fsx, WriteFsxLines, "fsx.pln", true},
    {ExportKind::XPlane, WriteXPlaneLines, "xplane.fms", false},
    {ExportKind::Garmin, WriteGarminLines, "garmin.fpl", true},
    {ExportKind::Gpx, WriteGpxLines, "route.gpx", true},
    {ExportKind::Kml, WriteKmlLines, "route.kml", true},
};

// The departure's name as the data file holds it: code page 1252, "_" for
// a space, and the characters XML must escape.
constexpr const char* kSpecialName = "Z\xFCrich_&_<Kloten>_\"Intl\"_Airport";
// The same name as a parser reports it: in UTF-8, with '_' turned into spaces and the XML escapes
// undone.
constexpr const char* kSpecialNameUtf8 = "Z\xC3\xBCrich & <Kloten> \"Intl\" Airport";

// A leg wholly in the southern and western hemispheres, with a departure
// runway; its airports were found in the data file.
void FillSouthernLeg(AppState& state)
{
    // Each point gives its place both as hemisphere, degrees and minutes and in signed decimal
    // degrees, and the two must agree. For example, 33 degrees 23.58 minutes south is -(33 + 23.58
    // / 60) = -33.393.
    static constexpr test::FixturePoint kSouth[] = {
        {'A', "SCEL", "Comodoro_Arturo_Merino_Ben\xEDtez_Intl", 'S', 33, 23.58, 'W', 70, 47.17,
         -33.393, -70.78616666666667, 1555, 0, 0},
        {'V', "DOZ", "DOZ", 'S', 32, 49.8, 'W', 68, 47.6, -32.83, -68.79333333333334, 33000, 70,
         106.4},
        {'N', "SRA", "SRA", 'S', 33, 40.0, 'W', 65, 25.0, -33.666666666666664, -65.41666666666667,
         33000, 107, 176.2},
        {'A', "SAEZ", "Ministro_Pistarini", 'S', 34, 49.32, 'W', 58, 32.12, -34.822,
         -58.535333333333334, 67, 100, 320.9},
    };
    RouteStore& route = state.route;
    route.Reset();
    test::FillFixtureLeg(route, 0, 1, kSouth, 4);
    route.legInfo[0].cruiseAltitude = 33000;
    // The text holds two runways; the .fms plan takes the first, writing DEPRWY RW17L.
    route.legInfo[0].depRunway = "17L 35R ";
    // One leg only, and it is the current one. The route is marked built, which the save commands
    // require.
    route.legCount = 1;
    route.currentLeg = 0;
    route.RouteBuilt = 1;
    route.RouteUnsaved = 1;
}

// Checks the newer formats against golden plans and against their parsed structure.
class TodayWriters : public ExportTest {
protected:
    // The fixture's long leg with the departure's special name.
    void UseLongLeg() { state.route.legs[test::kLongLeg].points[0].name = kSpecialName; }

    // Runs a format's content function into memory. It must report success and leave the sink
    // unfailed, and the bytes come back for parsing.
    std::string Content(const TodayFormat& format)
    {
        test::MemorySink sink;
        EXPECT_TRUE(format.content(context, sink, "plan"));
        EXPECT_FALSE(sink.Failed());
        return sink.bytes;
    }

    // The legs the golden plans are made of: the file-name suffix and how
    // the state gets there.
    struct GoldenLeg {
        const char* suffix;
        // A pointer to a member function, called on this fixture, so each leg's setup can use the
        // fixture's state and window.
        void (TodayWriters::*fill)();
    };
    void FillLong() { UseLongLeg(); }
    void FillSouth()
    {
        FillSouthernLeg(state);
        // The southern golden plans were made with these boxes set; the XML checks on the long leg
        // expect IFR and HighAlt.
        window.SetChecked(IDC_IFR, false);
        window.SetChecked(IDC_VFR, true);
        window.SetChecked(IDC_HIGH_AIRWAYS, false);
        window.SetChecked(IDC_DIRECT_GPS, true);
    }
    // Order matters. FillSouth resets the route and sets the boxes, and both persist, so the long
    // leg, which only renames a point of the fixture's route, must come first.
    static constexpr GoldenLeg kGoldenLegs[] = {{"", &TodayWriters::FillLong},
                                                {"south-", &TodayWriters::FillSouth}};
};

TEST_F(TodayWriters, WriteTheGoldenPlansByteForByte)
{
    const ScopedEpoch epoch(kGoldenEpoch);
    for (const GoldenLeg& leg : kGoldenLegs) {
        (this->*leg.fill)();
        for (const TodayFormat& format : kTodayFormats) {
            const std::string fileName = std::string(leg.suffix) + format.stem;
            SCOPED_TRACE(fileName);
            PathText path(In(fileName));
            PathText name(fileName);
            // Each format is reached through the registry by its kind number, the same lookup the
            // save commands use, and each writes a real file.
            EXPECT_TRUE(FindExportFormat(static_cast<int>(format.kind))->writer(context, path, name));
            const std::string written = ReadBytes(path.str());
            const std::string golden = ReadBytes(kGoldenFolder + fileName);
            EXPECT_FALSE(golden.empty()) << "no golden file";
            // On a mismatch the written file stays in the test folder so it can be compared with
            // the golden one.
            EXPECT_EQ(written, golden) << "the plan written is left at " << path.str();
        }
    }
    // Calling the writers directly shows no messages.
    EXPECT_TRUE(user.shown.empty());
}

// --- Every XML plan parsed ------------------------------------------------

struct XmlDocument {
    // NONET keeps the parser from fetching anything over the network, and the two other flags keep
    // broken input from printing. A failed parse leaves doc null, which callers check.
    explicit XmlDocument(const std::string& bytes)
        : doc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "plan.xml", nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING))
    {
        if (doc != nullptr) {
            context = xmlXPathNewContext(doc);
            // XPath 1.0 cannot match elements in a default namespace without a prefix, so these
            // namespaces get the prefixes g, x and k used in the checks.
            xmlXPathRegisterNs(context, BAD_CAST "g", BAD_CAST "http://www8.garmin.com/xmlschemas/FlightPlan/v1");
            xmlXPathRegisterNs(context, BAD_CAST "x", BAD_CAST "http://www.topografix.com/GPX/1/1");
            xmlXPathRegisterNs(context, BAD_CAST "k", BAD_CAST "http://www.opengis.net/kml/2.2");
        }
    }
    // The XPath context is freed before the document it was made for.
    ~XmlDocument()
    {
        if (context != nullptr) xmlXPathFreeContext(context);
        if (doc != nullptr) xmlFreeDoc(doc);
    }
    // Copying would free the same libxml2 objects twice, so copies are refused.
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The texts of the nodes the path selects, in document order.
    std::vector<std::string> Texts(const char* path) const
    {
        std::vector<std::string> texts;
        xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST path, context);
        if (result != nullptr && result->nodesetval != nullptr) {
            for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
                // xmlNodeGetContent returns the text of the node and all its descendants as a new
                // string, which the caller frees.
                xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
                texts.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
                xmlFree(text);
            }
        }
        xmlXPathFreeObject(result);
        return texts;
    }
    std::string Text(const char* path) const
    {
        const std::vector<std::string> texts = Texts(path);
        // Any count other than one comes back as "<N nodes>", so a failed expectation shows how
        // many nodes matched.
        return texts.size() == 1 ? texts[0] : "<" + std::to_string(texts.size()) + " nodes>";
    }

    xmlDocPtr doc = nullptr;
    xmlXPathContextPtr context = nullptr;
};

TEST_F(TodayWriters, EveryXmlPlanIsWellFormedWithItsElements)
{
    UseLongLeg();
    const CurrentLeg leg(state.route);
    // Every format writes one route entry per point of the current leg.
    const std::string count = std::to_string(leg.Count());
    struct Check {
        ExportKind kind;
        const char* path;  // an XPath whose text is expected
        std::string expected;
    };
    // Values agree across formats. -5.058333 is 5 + 3.5 / 60 degrees south, the 3' 30.00" of
    // UNK01's position, and -3.66 is that position's -12 ft times 0.3048, in metres. The .fpl
    // comment is the name folded to capitals and cut to 25 characters. KML has one Placemark per
    // point plus one ahead of them, since the second holds the departure.
    const Check checks[] = {
        {ExportKind::Msfs2020, "/SimBase.Document/FlightPlan.FlightPlan/AppVersion/AppVersionMajor", "11"},
        {ExportKind::Msfs2020, "count(//ATCWaypoint)", count},
        {ExportKind::Msfs2020, "//DepartureName", kSpecialNameUtf8},
        {ExportKind::Msfs2020, "//DestinationName", "LSGG"},
        {ExportKind::Msfs2020, "//ATCWaypoint[@id='UNK01']/ATCWaypointType", "User"},
        {ExportKind::Msfs2020, "//ATCWaypoint[@id='UNK01']/WorldPosition",
         "S5\xC2\xB0 3' 30.00\",W77\xC2\xB0 0' 15.00\",-000012.00"},
        {ExportKind::Msfs2020, "//ATCWaypoint[@id='GLA']/ATCWaypointType", "NDB"},
        {ExportKind::Msfs2020, "//ATCWaypoint[@id='ELMOS']/ATCWaypointType", "Intersection"},
        {ExportKind::Msfs2020, "//RouteType", "HighAlt"},
        {ExportKind::Msfs2020, "//FPType", "IFR"},
        {ExportKind::Fsx, "//AppVersionMajor", "10"},
        {ExportKind::Fsx, "count(//ATCWaypoint/ICAO/ICAOIdent)", count},
        {ExportKind::Garmin, "count(/g:flight-plan/g:route/g:route-point)", count},
        {ExportKind::Garmin, "/g:flight-plan/g:waypoint-table/g:waypoint[1]/g:comment",
         "ZURICH KLOTEN INTL AIRPOR"},
        {ExportKind::Garmin, "//g:waypoint[g:identifier='UNK01']/g:type", "USER WAYPOINT"},
        {ExportKind::Garmin, "//g:route-name", "LSZH LSGG"},
        {ExportKind::Gpx, "count(/x:gpx/x:rte/x:rtept)", count},
        {ExportKind::Gpx, "/x:gpx/x:rte/x:rtept[1]/x:desc", kSpecialNameUtf8},
        {ExportKind::Gpx, "/x:gpx/x:rte/x:rtept[6]/@lat", "-5.058333"},
        {ExportKind::Gpx, "/x:gpx/x:rte/x:rtept[6]/x:ele", "-3.66"},
        {ExportKind::Kml, "count(//k:Placemark)", std::to_string(leg.Count() + 1)},
        {ExportKind::Kml, "//k:Placemark[2]/k:description",
         std::string("Airport ") + kSpecialNameUtf8 + "; altitude 1416 ft"},
    };
    for (const TodayFormat& format : kTodayFormats) {
        if (!format.xml) {
            continue;
        }
        SCOPED_TRACE(format.stem);
        // A non-null doc also proves the text is well-formed XML.
        const XmlDocument xml(Content(format));
        ASSERT_NE(xml.doc, nullptr) << "not well-formed";
        for (const Check& check : checks) {
            if (check.kind != format.kind) {
                continue;
            }
            SCOPED_TRACE(check.path);
            // count() yields a number rather than nodes, so it is read from floatval instead of
            // through Text.
            if (std::string(check.path).rfind("count(", 0) == 0) {
                xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST check.path, xml.context);
                ASSERT_NE(result, nullptr);
                EXPECT_EQ(std::to_string(static_cast<int>(result->floatval)), check.expected);
                xmlXPathFreeObject(result);
            } else {
                EXPECT_EQ(xml.Text(check.path), check.expected);
            }
        }
    }
}

// Readers that sniff a file read its first lines: the declaration first,
// and every element on a line of its own.
TEST_F(TodayWriters, XmlPlansHaveOneElementALineAndTheDeclarationFirst)
{
    UseLongLeg();
    for (const TodayFormat& format : kTodayFormats) {
        if (!format.xml) {
            continue;
        }
        SCOPED_TRACE(format.stem);
        std::string text = Content(format);
        const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
        // Only the two .pln formats start with a UTF-8 byte order mark.
        EXPECT_EQ(bom, format.kind == ExportKind::Msfs2020 || format.kind == ExportKind::Fsx);
        if (bom) {
            text.erase(0, 3);
        }
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u);
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            ASSERT_FALSE(line.empty());
            // getline splits at '\n', so every line must keep its '\r'; the plans end each line
            // with CR LF.
            EXPECT_EQ(line.back(), '\r');
            // At most one opening tag a line.
            std::size_t opens = 0;
            for (std::size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1)) {
                // A '<' not followed by '/' opens something, the declaration included. A closing
                // tag on the same line, as in <a>text</a>, is still allowed.
                opens += line[at + 1] != '/' ? 1 : 0;
            }
            EXPECT_LE(opens, 1u) << line;
        }
    }
}

// --- X-Plane read back ----------------------------------------------------

std::vector<std::string> Fields(const std::string& line)
{
    // Splits on any run of whitespace, so the number of blanks between fields does not matter.
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (in >> field) {
        fields.push_back(field);
    }
    return fields;
}

TEST_F(TodayWriters, XPlanePlanReadBackLineByLine)
{
    // The cycle line depends on the moment; at the golden epoch it reads CYCLE 2401.
    const ScopedEpoch epoch(kGoldenEpoch);
    for (const GoldenLeg& goldenLeg : kGoldenLegs) {
        (this->*goldenLeg.fill)();
        SCOPED_TRACE(goldenLeg.suffix);
        const CurrentLeg leg(state.route);
        std::istringstream in(Content(kTodayFormats[2]));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            ASSERT_FALSE(line.empty());
            ASSERT_EQ(line.back(), '\r');
            line.pop_back();
            lines.push_back(line);
        }
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "I");
        EXPECT_EQ(lines[1], "1100 Version");
        EXPECT_EQ(lines[2], "CYCLE 2401");
        // The departure was found in the data file; the long leg's destination was not.
        const bool destinationFound = AirportFound(leg.Last());
        std::size_t at = 3;
        EXPECT_EQ(lines[at++], "ADEP " + std::string(leg.First().ident.view()));
        if (std::string(goldenLeg.suffix) == "south-") {
            EXPECT_EQ(lines[at++], "DEPRWY RW17L");
        }
        // A destination found in the data file is written as ADES, one not found as DES.
        EXPECT_EQ(lines[at++], (destinationFound ? "ADES " : "DES ") + std::string(leg.Last().ident.view()));
        const std::vector<std::string> numenr = Fields(lines[at++]);
        ASSERT_EQ(numenr.size(), 2u);
        EXPECT_EQ(numenr[0], "NUMENR");
        // NUMENR must count exactly the lines left after it, and there must be one per point of
        // the leg.
        ASSERT_EQ(std::stoul(numenr[1]), lines.size() - at);
        ASSERT_EQ(static_cast<int>(lines.size() - at), leg.Count());
        const std::map<char, std::string> codes = {{'A', "1"}, {'N', "2"}, {'V', "3"}, {'I', "11"}};
        for (int i = 0; i < leg.Count(); ++i, ++at) {
            SCOPED_TRACE(lines[at]);
            const RoutePoint& p = leg.Point(i);
            const std::vector<std::string> f = Fields(lines[at]);
            ASSERT_EQ(f.size(), 6u);
            EXPECT_EQ(f[0], codes.count(p.type) ? codes.at(p.type) : "28");
            EXPECT_EQ(f[1], std::string(p.ident.view()));
            // The first point's route field is ADEP, the last matches its header line, and the
            // points between are DRCT.
            const std::string via = i == 0 ? "ADEP" : i + 1 == leg.Count() ? (destinationFound ? "ADES" : "DES") : "DRCT";
            EXPECT_EQ(f[2], via);
            EXPECT_DOUBLE_EQ(std::stod(f[3]), p.altitude);
            // Coordinates are written with six decimals, so they may differ from the stored value
            // by up to half of 1e-6.
            EXPECT_NEAR(std::stod(f[4]), p.latitude, 5e-7);
            EXPECT_NEAR(std::stod(f[5]), p.longitude, 5e-7);
        }
    }
}

// --- Garmin waypoint table ------------------------------------------------

TEST_F(TodayWriters, GarminTableIsUniqueAndTheRouteRefersToIt)
{
    // A round trip: the departure again at the end (one entry), and an
    // intersection of the same name elsewhere (an entry of its own).
    UseLongLeg();
    RouteStore& route = state.route;
    RoutePoint* points = route.legs[test::kLongLeg].points;
    // Point 7 becomes a copy of the departure, and point 6 takes the intersection's name ELMOS, so
    // eight route points share seven distinct places.
    points[7] = points[0];
    points[6].ident = "ELMOS";
    const XmlDocument xml(Content(kTodayFormats[3]));
    ASSERT_NE(xml.doc, nullptr);
    const std::vector<std::string> ids = xml.Texts("//g:waypoint/g:identifier");
    const std::vector<std::string> types = xml.Texts("//g:waypoint/g:type");
    ASSERT_EQ(ids.size(), types.size());
    std::set<std::pair<std::string, std::string>> table;
    const std::regex identifier("[A-Z0-9]{1,12}");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_TRUE(std::regex_match(ids[i], identifier)) << ids[i];
        // No identifier and type pair may appear twice in the table.
        EXPECT_TRUE(table.insert({ids[i], types[i]}).second) << ids[i] << " twice";
    }
    EXPECT_EQ(table.size(), 7u);
    // Point 6 is another kind of place with a name already taken, so it enters the table under a
    // numbered identifier, ELMOS1.
    EXPECT_EQ(table.count({"ELMOS1", "USER WAYPOINT"}), 1u);
    const std::vector<std::string> routeIds = xml.Texts("//g:route-point/g:waypoint-identifier");
    const std::vector<std::string> routeTypes = xml.Texts("//g:route-point/g:waypoint-type");
    ASSERT_EQ(routeIds.size(), 8u);
    for (std::size_t i = 0; i < routeIds.size(); ++i) {
        // Each route point refers to exactly one table entry by identifier and type.
        EXPECT_EQ(table.count({routeIds[i], routeTypes[i]}), 1u) << routeIds[i];
    }
    EXPECT_EQ(routeIds.front(), "LSZH");
    EXPECT_EQ(routeIds.back(), "LSZH");
    EXPECT_TRUE(std::regex_match(xml.Text("//g:route-name"), std::regex("[A-Z0-9 /]{1,25}")));
}

// --- KML line along the great circle ---------------------------------------

double CentralAngle(double lat1, double lon1, double lat2, double lon2)
{
    // k is pi / 180, which turns degrees into radians.
    const double k = 0.017453292519943295;
    // Spherical law of cosines. Rounding can push x just past 1 or -1, where acos would give NaN,
    // so it is clamped. The result is in radians.
    const double x = std::sin(lat1 * k) * std::sin(lat2 * k) +
                     std::cos(lat1 * k) * std::cos(lat2 * k) * std::cos((lon2 - lon1) * k);
    return std::acos(std::min(1.0, std::max(-1.0, x)));
}

TEST_F(TodayWriters, KmlLineFollowsTheGreatCircleInShortSteps)
{
    UseLongLeg();
    const CurrentLeg leg(state.route);
    const XmlDocument xml(Content(kTodayFormats[5]));
    ASSERT_NE(xml.doc, nullptr);
    // KML coordinates are whitespace-separated "lon,lat" tuples, and each is stored as (lat, lon).
    std::istringstream tuples(xml.Text("//k:LineString/k:coordinates"));
    std::vector<std::pair<double, double>> line;  // lat, lon
    for (std::string tuple; tuples >> tuple;) {
        const std::size_t comma = tuple.find(',');
        ASSERT_NE(comma, std::string::npos);
        ASSERT_EQ(tuple.find(',', comma + 1), std::string::npos) << "lon,lat only";
        line.emplace_back(std::stod(tuple.substr(comma + 1)), std::stod(tuple.substr(0, comma)));
    }
    // Every point of the leg is on the line in order, with points between
    // them on their great circle, none more than 25 nm from the next.
    std::size_t at = 0;
    for (int i = 0; i < leg.Count(); ++i) {
        const RoutePoint& p = leg.Point(i);
        // Leg points are matched to tuples within 1e-6 degrees, scanning forward only, so they
        // must appear in order.
        while (at < line.size() && (std::fabs(line[at].first - p.latitude) > 1e-6 ||
                                    std::fabs(line[at].second - p.longitude) > 1e-6)) {
            ++at;
        }
        ASSERT_LT(at, line.size()) << "point " << i << " is not on the line";
        if (i > 0) {
            const RoutePoint& q = leg.Point(i - 1);
            const double whole = CentralAngle(q.latitude, q.longitude, p.latitude, p.longitude);
            for (std::size_t j = 0; j < at; ++j) {
                // Only the points since the previous leg point.
                if (std::fabs(line[j].first - q.latitude) < 1e-6 && std::fabs(line[j].second - q.longitude) < 1e-6) {
                    for (std::size_t m = j + 1; m < at; ++m) {
                        const double a = CentralAngle(q.latitude, q.longitude, line[m].first, line[m].second);
                        const double b = CentralAngle(line[m].first, line[m].second, p.latitude, p.longitude);
                        // A point on the great circle between q and p splits the arc exactly: its
                        // distance from q plus its distance to p equals the whole.
                        EXPECT_NEAR(a + b, whole, 1e-7);
                    }
                    for (std::size_t m = j; m < at; ++m) {
                        // 3437.7468 nm is one radian of arc (60 nm per degree times 180 / pi), so
                        // each step is checked in nautical miles against 25.
                        EXPECT_LE(CentralAngle(line[m].first, line[m].second, line[m + 1].first,
                                               line[m + 1].second) * 3437.7468, 25.0 + 1e-3);
                    }
                }
            }
        }
    }
    // The line ends exactly at the leg's last point.
    EXPECT_EQ(at, line.size() - 1);
    // The leg crosses to Peru and back: far more points than the leg has.
    EXPECT_GT(line.size(), 300u);
}

// --- Shared texts ---------------------------------------------------------

TEST(PlanText, DegreesMinutesSeconds)
{
    struct Case {
        char hemisphere;
        std::int32_t degrees;
        double minutes;
        const char* text;
    };
    // Minutes split into whole minutes and seconds, so 27.48 gives 27' and 0.48 x 60 = 28.80".
    // Seconds round to hundredths and carry upward. 59.99999 minutes is 59' 59.9994", which rounds
    // to 60.00" and carries into the next degree, while 59.9998 gives 59.988", which stays 59.99".
    const Case cases[] = {
        {'N', 47, 27.48, "N47\xC2\xB0 27' 28.80\""},
        {'E', 8, 32.93, "E8\xC2\xB0 32' 55.80\""},
        {'S', 5, 3.5, "S5\xC2\xB0 3' 30.00\""},
        {'W', 120, 5.0, "W120\xC2\xB0 5' 0.00\""},
        {'E', 0, 0.0, "E0\xC2\xB0 0' 0.00\""},
        // Rounded to hundredths of a second and carried.
        {'N', 46, 30.125, "N46\xC2\xB0 30' 7.50\""},
        {'N', 10, 59.99999, "N11\xC2\xB0 0' 0.00\""},
        {'W', 10, 0.99999, "W10\xC2\xB0 1' 0.00\""},
        {'S', 10, 59.9998, "S10\xC2\xB0 59' 59.99\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DegreesMinutesSecondsText(c.hemisphere, c.degrees, c.minutes), c.text);
    }
}

TEST(PlanText, SignedDecimalDegrees)
{
    struct Case {
        double degrees;
        const char* text;
    };
    // Six decimals, with no minus sign on a value that prints as zero.
    const Case cases[] = {
        {47.458, "47.458000"},          {-77.00416666666666, "-77.004167"},
        {-0.0, "0.000000"},             {-0.0000001, "0.000000"},
        {180.0, "180.000000"},          {8.548833333333333, "8.548833"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SignedDegreesText(c.degrees), c.text);
    }
}

TEST(PlanText, NamesInUtf8AndFolded)
{
    struct Case {
        const char* windows;
        const char* utf8;
        const char* folded;
    };
    // Letters with marks fold to their plain letter, and characters with no ASCII form drop out of
    // the fold. A byte that comes out as '?' in UTF-8 also vanishes from the fold.
    const Case cases[] = {
        {"Z\xFCrich", "Z\xC3\xBCrich", "Zurich"},
        {"Gen\xE8ve", "Gen\xC3\xA8ve", "Geneve"},
        {"\x80 5", "\xE2\x82\xAC 5", " 5"},
        {"a\x81z", "a?z", "az"},
        {"\xC5land \xDF", "\xC3\x85land \xC3\x9F", "Aland s"},
        {"plain", "plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8FromWindowsText(c.windows), c.utf8);
        EXPECT_EQ(AsciiFoldedText(c.windows), c.folded);
    }
}

TEST(PlanText, AirportNamesAsReadersShowThem)
{
    RoutePoint p;
    p.type = 'A';
    p.ident = "LSZH";
    struct Case {
        char type;
        std::string_view name;
        bool found;
        const char* shown;
    };
    // An airport counts as found only for type 'A' with a name that is neither empty nor one of
    // the failure texts. Found names show '_' as a space; the others show the identifier.
    const Case cases[] = {
        {'A', "Z\xFCrich_Airport", true, "Z\xFCrich Airport"},
        {'A', NotFoundText, false, "LSZH"},
        {'A', ReadErrorText, false, "LSZH"},
        {'A', "", false, "LSZH"},
        {'V', "LSZH", false, "LSZH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        p.type = c.type;
        p.name = c.name;
        EXPECT_EQ(AirportFound(p), c.found);
        EXPECT_EQ(AirportDisplayName(p), c.shown);
    }
}

TEST(PlanText, AiracCycleOfAMoment)
{
    struct Case {
        std::int64_t seconds;
        int cycle;
    };
    // Cycles are 28 days long and numbered from 01 within each year. 1708560000 - 1706140800 =
    // 2,419,200 s, exactly 28 days, so it is one cycle on. Twelve cycles, 336 days, on from 2401
    // gives 2413.
    const Case cases[] = {
        {1706140800, 2401},  // 2024-01-25 00:00, its first moment
        {1706140799, 2313},  // the second before
        {1706745600, 2401},  // 2024-02-01
        {1708560000, 2402},  // 2024-02-22
        {1735171200, 2413},  // 2024-12-26
        {1737590400, 2501},  // 2025-01-23
        {1577923200, 2001},  // 2020-01-02
        {1609372800, 2014},  // 2020-12-31: a year of fourteen cycles
        {1611792000, 2101},  // 2021-01-28
        {0, 6913},           // 1970-01-01: the cycle of 11 December 1969
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(AiracCycle(c.seconds), c.cycle);
    }
}

TEST(PlanText, PlanIdentifiers)
{
    RoutePoint p;
    const struct {
        const char* ident;
        int index;
        const char* plan;
    } cases[] = {{"LSZH", 0, "LSZH"}, {"wil", 1, "WIL"}, {"A B", 2, "AB"}, {"", 3, "WP4"}, {"-*", 0, "WP1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ident);
        p.ident = c.ident;
        // Identifiers are upper-cased, with spaces and other non-alphanumerics dropped. One left
        // empty becomes WP plus its 1-based position, so index 3 gives WP4.
        EXPECT_EQ(PlanIdent(p, c.index), c.plan);
    }
}

// --- Save as and Save -----------------------------------------------------

class TodaySave : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        std::filesystem::create_directories(folder / "dest");
        // Only the destination folder is set; each test chooses types or switches bulk formats
        // itself.
        state.settings.DefDestDir.Pathname = In("dest");
    }
};

TEST_F(TodaySave, SaveAsWritesEachNewType)
{
    // The newer types save without the untested-type warning, each with its own saved message.
    const struct {
        int type;
        const char* written;
        int saved;
    } cases[] = {
        {8, "x.pln", IDS_MSFS2020_SAVED}, {9, "x.pln", IDS_FSX_SAVED},
        {10, "x.fms", IDS_XPLANE_SAVED},  {11, "x.fpl", IDS_GARMIN_SAVED},
        {12, "x.gpx", IDS_GPX_SAVED},     {13, "x.kml", IDS_KML_SAVED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        user.shown.clear();
        std::filesystem::remove_all(folder / "dest");
        std::filesystem::create_directories(folder / "dest");
        dialogs.QueueChoice(In("dest/x.typed"), "x.typed", c.type);
        EXPECT_TRUE(SaveAs(context));
        EXPECT_EQ(state.settings.Startup.FilterIndex, c.type);
        EXPECT_EQ(ShownIds(user), std::vector<int>{c.saved});
        EXPECT_EQ(FilesIn("dest"), std::vector<std::string>{c.written});
    }
}

TEST_F(TodaySave, SaveAsAllFilesTakesTheFormatFromTheExtensionOrAsks)
{
    // With the all-files type, the typed extension picks the format, ignoring letter case, and the
    // file is written with a lower-case extension. .sbp still warns that it is untested. An
    // extension shared by several formats, an unknown one or none leaves the choice open, so
    // nothing is written.
    const struct {
        const char* typed;
        const char* written;  // nullptr: nothing, the question to choose a type
        std::vector<int> messages;
    } cases[] = {
        {"x.fms", "x.fms", {IDS_XPLANE_SAVED}},
        {"x.FPL", "x.fpl", {IDS_GARMIN_SAVED}},
        {"x.kml", "x.kml", {IDS_KML_SAVED}},
        {"x.sbp", "x.sbp", {IDS_TYPE_NOT_TESTED, IDS_SQB_SAVED}},
        {"x.pln", nullptr, {IDS_CHOOSE_PLAN_TYPE}},  // five formats share it
        {"x.txt", nullptr, {IDS_CHOOSE_PLAN_TYPE}},
        {"x", nullptr, {IDS_CHOOSE_PLAN_TYPE}},
    };
    // Twice: the choice remembered does not make the next Save as silent.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            user.shown.clear();
            std::filesystem::remove_all(folder / "dest");
            std::filesystem::create_directories(folder / "dest");
            // The second round passes back the remembered index, which must have stayed 7.
            dialogs.QueueChoice(In(std::string("dest/") + c.typed), c.typed,
                                round == 0 ? 7 : state.settings.Startup.FilterIndex);
            EXPECT_EQ(SaveAs(context), c.written != nullptr);
            EXPECT_EQ(state.settings.Startup.FilterIndex, 7);
            EXPECT_EQ(ShownIds(user), c.messages);
            if (c.written != nullptr) {
                EXPECT_EQ(FilesIn("dest"), std::vector<std::string>{c.written});
            } else {
                EXPECT_TRUE(FilesIn("dest").empty());
                EXPECT_EQ(user.shown[0].insert, c.typed);
                EXPECT_EQ(user.shown[0].icon, MessageIcon::Exclamation);
            }
        }
    }
}

TEST_F(TodaySave, BulkSaveWritesTheNewFormatsSwitchedOn)
{
    AppSettings& settings = state.settings;
    settings.Startup.Autogen = 1;
    // Only the .fms, .fpl and KML switches are set. GPX has a folder but no switch, so nothing is
    // written there.
    settings.Startup.XPLANE = 1;
    settings.Startup.GARMIN = 1;
    settings.Startup.KML = 1;
    for (const char* sub : {"xp", "garmin", "kml", "gpx"}) {
        std::filesystem::create_directories(folder / sub);
    }
    settings.DefXPLANEDir.Pathname = In("xp");
    settings.DefGARMINDir.Pathname = In("garmin");
    settings.DefKMLDir.Pathname = In("kml");
    settings.DefGPXDir.Pathname = In("gpx");
    std::vector<std::string> written;
    // planWritten is called with each plan's path as it is written, which records the order.
    state.exports.planWritten = [&](const std::string& path) { written.push_back(path); };
    EXPECT_TRUE(SaveBulk(context));
    EXPECT_EQ(state.exports.bulkCount, 3);
    // Autogen 1 names each plan after the first and last identifiers of this fixture's route.
    EXPECT_EQ(written, (std::vector<std::string>{In("xp/LSZH-LSGG.fms"), In("garmin/LSZH-LSGG.fpl"),
                                                 In("kml/LSZH-LSGG.kml")}));
    EXPECT_EQ(ShownIds(user),
              (std::vector<int>{IDS_XPLANE_SAVED, IDS_GARMIN_SAVED, IDS_KML_SAVED}));
    EXPECT_TRUE(FilesIn("gpx").empty());
}

TEST(LegNumberInNames, BeforeTheExtensionOfTheFileName)
{
    // "-legN" goes before the last dot of the file-name part. A dot in a folder name is skipped,
    // and a trailing dot keeps its place after the number.
    const struct {
        const char* name;
        int leg;
        const char* numbered;
    } cases[] = {
        {"swiss-tour.pln", 2, "swiss-tour-leg2.pln"},
        {"out/LSZH-LSZB.fms", 1, "out/LSZH-LSZB-leg1.fms"},
        {"a.b/plan", 5, "a.b/plan-leg5"},
        {"plan.", 3, "plan-leg3."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PathText text(c.name);
        EXPECT_TRUE(AddLegNumber(text, c.leg));
        EXPECT_EQ(text, c.numbered);
    }
}

TEST(LegNumberInNames, ANameThatWouldNotFitIsRefusedNotCut)
{
    // full is exactly capacity characters, so "-leg2" cannot fit. The call fails and the text
    // stays whole, rather than losing its extension.
    const std::string full = std::string(PathText::capacity - 4, 'a') + ".pln";
    PathText text(full);
    EXPECT_FALSE(AddLegNumber(text, 2));
    EXPECT_EQ(text, full);
}

}  // namespace
}  // namespace rw
