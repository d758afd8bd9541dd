// The plans of GPS units and maps: the Garmin FlightPlan v1 (.fpl), a GPX 1.1
// route and a KML 2.2 document for Google Earth.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "export/plan_formats.h"
#include "export/plan_text.h"
#include "export/xml_writer.h"
#include "resources/resource.h"

namespace rw {
namespace {

// Whole metres with two decimals, as the map formats give heights.
std::string MetresText(double feet)
{
    char text[64];
    // A NaN or infinite height is written as 0.00; any other height is converted from feet with
    // kMetresPerFoot and printed with two decimals.
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(feet) ? feet * kMetresPerFoot : 0.0);
    return text;
}

std::string Title(const CurrentLeg& leg)
{
    // The first and last points take positions 0 and Count() − 1, the same positions PlanIdent
    // gets wherever the route is written.
    return PlanIdent(leg.First(), 0) + " to " + PlanIdent(leg.Last(), leg.Count() - 1);
}

// KindOfPoint's User kind falls out of the switch to "User waypoint", as does any type it maps
// there.
const char* PointKindName(char type)
{
    switch (KindOfPoint(type)) {
        case PointKind::Airport: return "Airport";
        case PointKind::Vor: return "VOR";
        case PointKind::Ndb: return "NDB";
        case PointKind::Intersection: return "Intersection";
        case PointKind::User: break;
    }
    return "User waypoint";
}

// The name a map shows beside the identifier: an airport's that the data
// file had, in UTF-8.
std::string PointDescription(const RoutePoint& point)
{
    // Empty unless an airport record was found, so callers leave out the description for other
    // points.
    return AirportFound(point) ? Utf8FromWindowsText(AirportDisplayName(point)) : std::string();
}

// --- Garmin ---------------------------------------------------------------

const char* GarminType(char type)
{
    switch (KindOfPoint(type)) {
        case PointKind::Airport: return "AIRPORT";
        case PointKind::Vor: return "VOR";
        case PointKind::Ndb: return "NDB";
        case PointKind::Intersection: return "INT";
        case PointKind::User: break;
    }
    // Points of the User kind get the schema's user type.
    return "USER WAYPOINT";
}

// Up to length of the characters the schema allows in a comment or a route
// name: capital letters, digits, space and "/".
std::string GarminText(std::string_view windowsText, std::size_t length)
{
    std::string out;
    // Folds to ASCII, then keeps capitals, digits, "/" and single spaces: "St. John's Intl"
    // becomes "ST JOHNS INTL".
    for (const char c : AsciiFoldedText(windowsText)) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const bool allowed = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') ||
                             upper == '/' || upper == ' ';
        // A leading space and a space after a space are dropped. Characters are added only while
        // out is shorter than length, so a long name is cut off, and a cut that ends in a space is
        // trimmed below.
        if (allowed && out.size() < length && !(upper == ' ' && (out.empty() || out.back() == ' '))) {
            out += upper;
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// lat and lon are kept as printed text, so two points count as the same place when they print the
// same; point supplies the comment and the elevation.
struct GarminWaypoint {
    std::string identifier;
    const char* type;
    std::string lat;
    std::string lon;
    const RoutePoint* point;
};

// The table's entries are unique by identifier and type; a point of the
// same identifier and type elsewhere becomes a user waypoint of a name of
// its own (the identifier and a number).
std::vector<std::size_t> GarminTable(const CurrentLeg& leg, std::vector<GarminWaypoint>& table)
{
    std::vector<std::size_t> route;
    for (int i = 0; i < leg.Count(); ++i) {
        const RoutePoint& p = leg.Point(i);
        // Identifiers are cut to 12 characters before they are compared.
        GarminWaypoint entry{PlanIdent(p, i).substr(0, 12), GarminType(p.type),
                             SignedDegreesText(PointLatitude(p)),
                             SignedDegreesText(PointLongitude(p)), &p};
        const auto taken = [&](const std::string& id, const char* type) -> const GarminWaypoint* {
            for (const GarminWaypoint& w : table) {
                if (w.identifier == id && std::string_view(w.type) == type) {
                    return &w;
                }
            }
            return nullptr;
        };
        const GarminWaypoint* same = taken(entry.identifier, entry.type);
        // Same identifier, type and printed position: the route reuses that entry's index, and no
        // new entry is added.
        if (same != nullptr && same->lat == entry.lat && same->lon == entry.lon) {
            route.push_back(static_cast<std::size_t>(same - table.data()));
            continue;
        }
        // Same identifier and type at another position: a second "ABC" intersection becomes "ABC1"
        // of type USER WAYPOINT, or "ABC2" if any entry is already named "ABC1". The base is cut
        // to 9 characters, so numbers up to 999 keep the name within 12.
        if (same != nullptr) {
            // A name of its own that no entry of any type has.
            entry.type = "USER WAYPOINT";
            const std::string base = entry.identifier.substr(0, 9);
            const auto named = [&](const std::string& id) {
                for (const GarminWaypoint& w : table) {
                    if (w.identifier == id) {
                        return true;
                    }
                }
                return false;
            };
            int n = 1;
            do {
                entry.identifier = base + std::to_string(n++);
            } while (named(entry.identifier));
        }
        table.push_back(entry);
        route.push_back(table.size() - 1);
    }
    return route;
}

// --- KML ------------------------------------------------------------------

struct UnitVector {
    double x, y, z;
};

// Places the point on the unit sphere, with z toward the north pole, so two points can be compared
// by their dot product.
UnitVector ToVector(double latitude, double longitude)
{
    const double phi = latitude * 0.017453292519943295;
    const double lambda = longitude * 0.017453292519943295;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

std::string Tuple(double latitude, double longitude)
{
    // Longitude comes before latitude in these coordinate tuples.
    return SignedDegreesText(longitude) + "," + SignedDegreesText(latitude);
}

// Between two points further apart than this the line gets points of its own.
constexpr double kMaxSegmentNm = 25.0;
constexpr double kEarthRadiusNm = 3437.7468;

// The coordinates of the line from a to b along the great circle, without a
// itself: the points between them, then b.
void AddGreatCircle(std::vector<std::string>& tuples, const RoutePoint& a, const RoutePoint& b)
{
    const double lat1 = PointLatitude(a), lon1 = PointLongitude(a);
    const double lat2 = PointLatitude(b), lon2 = PointLongitude(b);
    const UnitVector u = ToVector(lat1, lon1);
    const UnitVector v = ToVector(lat2, lon2);
    const double dot = u.x * v.x + u.y * v.y + u.z * v.z;
    // The dot product is clamped to [-1, 1], because rounding can push it just outside, where acos
    // gives NaN.
    const double angle = std::acos(dot > 1.0 ? 1.0 : dot < -1.0 ? -1.0 : dot);
    // Example: points 1° apart, an angle of about 0.01745, span about 60 nm, so steps = ceil(60 /
    // 25) = 3 and two points are added, at f = 1/3 and 2/3.
    const int steps = static_cast<int>(std::ceil(angle * kEarthRadiusNm / kMaxSegmentNm));
    const double sinAngle = std::sin(angle);
    // Opposite points have no one great circle: straight on.
    if (steps > 1 && sinAngle > 1e-9) {
        for (int k = 1; k < steps; ++k) {
            const double f = static_cast<double>(k) / steps;
            // These weights blend the two unit vectors so the result stays on the sphere; atan2
            // then turns it back into latitude and longitude.
            const double wa = std::sin((1.0 - f) * angle) / sinAngle;
            const double wb = std::sin(f * angle) / sinAngle;
            const double x = wa * u.x + wb * v.x, y = wa * u.y + wb * v.y, z = wa * u.z + wb * v.z;
            tuples.push_back(Tuple(std::atan2(z, std::sqrt(x * x + y * y)) * 57.29577951308232,
                                   std::atan2(y, x) * 57.29577951308232));
        }
    }
    // b is always added last, so each call adds steps points when it fills in between and one
    // point otherwise.
    tuples.push_back(Tuple(lat2, lon2));
}

// For example "VOR; altitude 3000 ft; track 270; distance 12.5 nm", with an airport's name after
// its kind when one was found.
std::string KmlDescription(const RoutePoint& p, int index)
{
    std::string text = PointKindName(p.type);
    const std::string name = PointDescription(p);
    if (!name.empty()) {
        text += " " + name;
    }
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "; altitude %d ft", CutToInt(p.altitude));
    text += numbers;
    // The first point has no leg before it, so it gets no track or distance.
    if (index > 0) {
        std::snprintf(numbers, sizeof numbers,
                      "; track %d\xC2\xB0; distance %.1f nm", CutToInt(p.track),
                      std::isfinite(p.distance) ? p.distance : 0.0);
        text += numbers;
    }
    return text;
}

}  // namespace

bool WriteGarminLines(Context& context, PlanSink& sink, std::string_view)
{
    // The table is built first: the format lists each waypoint once in waypoint-table, and the
    // route then refers to entries by identifier and type.
    const CurrentLeg leg(context.state.route);
    std::vector<GarminWaypoint> table;
    const std::vector<std::size_t> route = GarminTable(leg, table);

    XmlWriter xml(sink, /*byteOrderMark=*/false);
    xml.Open("flight-plan", {{"xmlns", "http://www8.garmin.com/xmlschemas/FlightPlan/v1"}});
    xml.Open("waypoint-table");
    for (const GarminWaypoint& w : table) {
        xml.Open("waypoint");
        xml.Element("identifier", w.identifier);
        xml.Element("type", w.type);
        xml.Element("country-code", "");
        xml.Element("lat", w.lat);
        xml.Element("lon", w.lon);
        xml.Element("comment", AirportFound(*w.point) ? GarminText(AirportDisplayName(*w.point), 25)
                                                      : std::string());
        // Only points of type 'A' get an elevation, taken from their altitude in metres.
        if (w.point->type == 'A') {
            xml.Element("elevation", MetresText(w.point->altitude));
        }
        xml.Close();
    }
    xml.Close();
    xml.Open("route");
    // The route name is the two end identifiers joined by a space, passed through GarminText with
    // the 25-character limit.
    xml.Element("route-name", GarminText(PlanIdent(leg.First(), 0) + " " +
                                             PlanIdent(leg.Last(), leg.Count() - 1),
                                         25));
    xml.Element("flight-plan-index", "1");
    for (const std::size_t at : route) {
        const GarminWaypoint& w = table[at];
        xml.Open("route-point");
        xml.Element("waypoint-identifier", w.identifier);
        xml.Element("waypoint-type", w.type);
        xml.Element("waypoint-country-code", "");
        xml.Close();
    }
    xml.Close();
    xml.Close();
    return true;
}

// Writes one rte with one rtept per point; each rtept always gets ele, name and type, and gets
// desc only for a found airport.
bool WriteGpxLines(Context& context, PlanSink& sink, std::string_view)
{
    const CurrentLeg leg(context.state.route);
    XmlWriter xml(sink, /*byteOrderMark=*/false);
    xml.Open("gpx", {{"xmlns", "http://www.topografix.com/GPX/1/1"},
                     {"version", "1.1"},
                     {"creator", "Routewright"}});
    xml.Open("rte");
    xml.Element("name", Title(leg));
    for (int i = 0; i < leg.Count(); ++i) {
        const RoutePoint& p = leg.Point(i);
        const std::string lat = SignedDegreesText(PointLatitude(p));
        const std::string lon = SignedDegreesText(PointLongitude(p));
        // Latitude and longitude are attributes of rtept, not child elements.
        xml.Open("rtept", {{"lat", lat}, {"lon", lon}});
        // The schema's order: ele, name, desc, type.
        xml.Element("ele", MetresText(p.altitude));
        xml.Element("name", Utf8FromWindowsText(p.ident.view()));
        const std::string description = PointDescription(p);
        if (!description.empty()) {
            xml.Element("desc", description);
        }
        xml.Element("type", PointKindName(p.type));
        xml.Close();
    }
    xml.Close();
    xml.Close();
    return true;
}

// Writes one Placemark holding the whole line, then one Placemark per point; tessellate 1 makes
// the line follow the ground.
bool WriteKmlLines(Context& context, PlanSink& sink, std::string_view)
{
    const CurrentLeg leg(context.state.route);
    const std::string title = Title(leg);
    XmlWriter xml(sink, /*byteOrderMark=*/false);
    xml.Open("kml", {{"xmlns", "http://www.opengis.net/kml/2.2"}});
    xml.Open("Document");
    xml.Element("name", title);
    xml.Open("Placemark");
    xml.Element("name", title);
    xml.Open("LineString");
    xml.Element("tessellate", "1");
    xml.Open("coordinates");
    std::vector<std::string> tuples;
    // An empty leg writes an empty coordinates element. The first point is written once, and each
    // AddGreatCircle adds only the points after its start, so no point repeats.
    if (leg.Count() > 0) {
        tuples.push_back(Tuple(PointLatitude(leg.First()), PointLongitude(leg.First())));
    }
    for (int i = 1; i < leg.Count(); ++i) {
        AddGreatCircle(tuples, leg.Point(i - 1), leg.Point(i));
    }
    for (const std::string& tuple : tuples) {
        // One coordinate tuple per line of text.
        xml.TextLine(tuple);
    }
    xml.Close();
    xml.Close();
    xml.Close();
    for (int i = 0; i < leg.Count(); ++i) {
        const RoutePoint& p = leg.Point(i);
        xml.Open("Placemark");
        xml.Element("name", Utf8FromWindowsText(p.ident.view()));
        xml.Element("description", KmlDescription(p, i));
        xml.Open("Point");
        // A point's coordinates have a third value, its altitude in metres.
        xml.Element("coordinates",
                    Tuple(PointLatitude(p), PointLongitude(p)) + "," + MetresText(p.altitude));
        xml.Close();
        xml.Close();
    }
    xml.Close();
    xml.Close();
    return true;
}

bool WriteGarminPlan(Context& context, PathText& path, PathText& name)
{
    // Each of the three plan writers passes its kind and its line writer to WritePlanFile.
    return WritePlanFile(context, path, name, ExportKind::Garmin, WriteGarminLines);
}

bool WriteGpxPlan(Context& context, PathText& path, PathText& name)
{
    return WritePlanFile(context, path, name, ExportKind::Gpx, WriteGpxLines);
}

bool WriteKmlPlan(Context& context, PathText& path, PathText& name)
{
    return WritePlanFile(context, path, name, ExportKind::Kml, WriteKmlLines);
}

}  // namespace rw
