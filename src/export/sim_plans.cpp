// The plans of today's simulators: the AceXML plan of MSFS 2020/2024 and of
// FSX/Prepar3D, which differ only by their version, and the X-Plane 11/12
// plan ("1100 Version").
#include <cctype>
#include <cmath>
#include <string>

#include "export/plan_formats.h"
#include "export/plan_text.h"
#include "export/xml_writer.h"
#include "resources/resource.h"

namespace rw {
namespace {

// The two strings written into AppVersionMajor and AppVersionBuild; this pair is all that differs
// between the MSFS 2020/2024 and FSX/Prepar3D writers.
struct AceXmlVersion {
    const char* major;
    const char* build;
};

// The versions the simulators write into the plans they save.
constexpr AceXmlVersion kMsfs2020Version = {"11", "282174"};
constexpr AceXmlVersion kFsxVersion = {"10", "61472"};

// Maps the point's type through KindOfPoint; a User kind, or any value the switch does not list,
// falls through to "User".
const char* AceXmlPointType(char type)
{
    switch (KindOfPoint(type)) {
        case PointKind::Airport: return "Airport";
        case PointKind::Vor: return "VOR";
        case PointKind::Ndb: return "NDB";
        case PointKind::Intersection: return "Intersection";
        case PointKind::User: break;
    }
    return "User";
}

// Direct GPS has no value of its own: the element is left out.
const char* AceXmlRouteType(const MainWindow& window)
{
    // The first checked button wins, in the order VOR-to-VOR, low airways, high airways; with none
    // of them checked the answer is nullptr and the caller leaves RouteType out.
    if (window.IsChecked(IDC_VOR_TO_VOR)) return "VOR";
    if (window.IsChecked(IDC_LOW_AIRWAYS)) return "LowAlt";
    if (window.IsChecked(IDC_HIGH_AIRWAYS)) return "HighAlt";
    return nullptr;
}

// Writes the whole document in one pass over the current leg. It never tests the sink's error
// indicator and always answers true.
bool WriteAceXmlLines(Context& context, PlanSink& sink, const AceXmlVersion& version)
{
    const CurrentLeg leg(context.state.route);
    const RoutePoint& first = leg.First();
    const RoutePoint& last = leg.Last();
    // PlanIdent gets the same indexes the waypoint loop uses, so DepartureID and DestinationID
    // match the ids of the first and last ATCWaypoint.
    const std::string firstId = PlanIdent(first, 0);
    const std::string lastId = PlanIdent(last, leg.Count() - 1);

    // Sim-saved plans carry a byte order mark.
    XmlWriter xml(sink, /*byteOrderMark=*/true);
    // Each Open here is matched by one Close further down, innermost first; XmlWriter closes the
    // element opened last.
    xml.Open("SimBase.Document", {{"Type", "AceXML"}, {"version", "1,0"}});
    xml.Element("Descr", "AceXML Document");
    xml.Open("FlightPlan.FlightPlan");
    xml.Element("Title", firstId + " to " + lastId);
    xml.Element("FPType", context.window.IsChecked(IDC_IFR) ? "IFR" : "VFR");
    if (const char* routeType = AceXmlRouteType(context.window)) {
        xml.Element("RouteType", routeType);
    }
    // CutToInt cuts toward zero, so a cruise altitude of 3500.9 is written as "3500", and NaN as
    // "0".
    xml.Element("CruisingAlt", std::to_string(CutToInt(leg.Info().cruiseAltitude)));
    xml.Element("DepartureID", firstId);
    // Literal keeps any quote characters of the position text as they are; the ampersand and angle
    // brackets are still escaped.
    xml.Element("DepartureLLA", WorldPositionText(first), Quotes::Literal);
    xml.Element("DestinationID", lastId);
    xml.Element("DestinationLLA", WorldPositionText(last), Quotes::Literal);
    xml.Element("Descr", firstId + ", " + lastId);
    // An empty runway text means no DeparturePosition element at all.
    const std::string runway = DepartureRunwayText(leg.Info());
    if (!runway.empty()) {
        xml.Element("DeparturePosition", runway);
    }
    // The airport names are converted to UTF-8, the encoding the declaration names.
    xml.Element("DepartureName", Utf8FromWindowsText(AirportDisplayName(first)));
    xml.Element("DestinationName", Utf8FromWindowsText(AirportDisplayName(last)));
    xml.Open("AppVersion");
    xml.Element("AppVersionMajor", version.major);
    xml.Element("AppVersionBuild", version.build);
    xml.Close();
    // One ATCWaypoint for every point of the leg, including the departure and the destination.
    for (int i = 0; i < leg.Count(); ++i) {
        const RoutePoint& p = leg.Point(i);
        const std::string id = PlanIdent(p, i);
        xml.Open("ATCWaypoint", {{"id", id}});
        xml.Element("ATCWaypointType", AceXmlPointType(p.type));
        xml.Element("WorldPosition", WorldPositionText(p), Quotes::Literal);
        // A user waypoint without an identifier lands at the pole in MSFS.
        xml.Open("ICAO");
        xml.Element("ICAOIdent", id);
        xml.Close();
        xml.Close();
    }
    // These close FlightPlan.FlightPlan, then SimBase.Document.
    xml.Close();
    xml.Close();
    return true;
}

int XPlaneTypeCode(char type)
{
    // The number goes in the first column of each waypoint row; User and any unlisted kind get 28.
    switch (KindOfPoint(type)) {
        case PointKind::Airport: return 1;
        case PointKind::Ndb: return 2;
        case PointKind::Vor: return 3;
        case PointKind::Intersection: return 11;
        case PointKind::User: break;
    }
    return 28;
}

// "RW05L" from a departure runway "5L": two digits and a side, else nothing.
std::string XPlaneRunway(const std::string& runway)
{
    // Counts the leading digits. "5L" gives 1 digit and side "L", so "RW05L"; "23" gives "RW23";
    // "123", "5X" and "" give "".
    std::size_t digits = 0;
    while (digits < runway.size() && std::isdigit(static_cast<unsigned char>(runway[digits]))) {
        ++digits;
    }
    const std::string side = runway.substr(digits);
    if (digits == 0 || digits > 2 || !(side.empty() || side == "L" || side == "R" || side == "C")) {
        return "";
    }
    return std::string("RW") + (digits == 1 ? "0" : "") + runway;
}

// Keeps NaN or infinity out of the %.6f altitude column: such a value prints as 0.000000.
double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

// The file name goes unused: the two AceXML writers differ only in the version they pass.
bool WriteMsfs2020Lines(Context& context, PlanSink& sink, std::string_view)
{
    return WriteAceXmlLines(context, sink, kMsfs2020Version);
}

bool WriteFsxLines(Context& context, PlanSink& sink, std::string_view)
{
    return WriteAceXmlLines(context, sink, kFsxVersion);
}

bool WriteXPlaneLines(Context& context, PlanSink& sink, std::string_view)
{
    const CurrentLeg leg(context.state.route);
    const RoutePoint& first = leg.First();
    const RoutePoint& last = leg.Last();
    // X-Plane refuses a plan whose ADEP or ADES it does not know: an
    // airport the data file did not have goes in as a plain point.
    const char* departure = AirportFound(first) ? "ADEP" : "DEP";
    const char* destination = AirportFound(last) ? "ADES" : "DES";

    // The cycle number is zero-padded to four digits.
    sink.Print("I\n1100 Version\nCYCLE %04d\n", AiracCycle(PlanMoment()));
    sink.Print("%s %s\n", departure, PlanIdent(first, 0).c_str());
    const std::string runway = XPlaneRunway(DepartureRunwayText(leg.Info()));
    // DEPRWY goes out only for a found departure airport whose runway XPlaneRunway accepted.
    if (AirportFound(first) && !runway.empty()) {
        sink.Print("DEPRWY %s\n", runway.c_str());
    }
    sink.Print("%s %s\n", destination, PlanIdent(last, leg.Count() - 1).c_str());
    // The count covers every point of the leg, departure and destination included.
    sink.Print("NUMENR %d\n", leg.Count());
    for (int i = 0; i < leg.Count(); ++i) {
        const RoutePoint& p = leg.Point(i);
        // The first row takes the departure keyword, the last row the destination keyword, and
        // every other row DRCT. A leg of one point takes the departure keyword.
        const char* via = i == 0 ? departure : i == leg.Count() - 1 ? destination : "DRCT";
        sink.Print("%d %s %s %.6f %s %s\n", XPlaneTypeCode(p.type), PlanIdent(p, i).c_str(), via,
                   FiniteOrZero(p.altitude), SignedDegreesText(PointLatitude(p)).c_str(),
                   SignedDegreesText(PointLongitude(p)).c_str());
    }
    return true;
}

// Each wrapper gives WritePlanFile its kind and its content function. The frame handles the name,
// the temporary file and the replacement of the target.
bool WriteMsfs2020Plan(Context& context, PathText& path, PathText& name)
{
    return WritePlanFile(context, path, name, ExportKind::Msfs2020, WriteMsfs2020Lines);
}

bool WriteFsxPlan(Context& context, PathText& path, PathText& name)
{
    return WritePlanFile(context, path, name, ExportKind::Fsx, WriteFsxLines);
}

bool WriteXPlanePlan(Context& context, PathText& path, PathText& name)
{
    return WritePlanFile(context, path, name, ExportKind::XPlane, WriteXPlaneLines);
}

}  // namespace rw
