// Route tree texts, leg completion and the tree's branches.
#include "route/route_tree_text.h"

#include <algorithm>
#include <string>

#include "common/texts.h"
#include "route/geodesy.h"

namespace rw {
namespace {

// Walks item and each later sibling, recursing into the first child of each, so the item's whole
// subtree and every later sibling's subtree end up in the same state. An item of 0 ends the walk
// at once. The recursion goes as deep as the tree.
void SetExpanded(RouteTree& tree, TreeItem item, bool expand)
{
    for (; item != 0; item = tree.NextSibling(item)) {
        tree.Expand(item, expand);
        if (const TreeItem child = tree.FirstChild(item)) {
            SetExpanded(tree, child, expand);
        }
    }
}

// Caps the stored count at kMaxLegPoints, so every loop over a leg's points stops there even when
// legInfo holds a larger count.
std::uint32_t PointCount(const RouteStore& route, std::uint32_t leg)
{
    return std::min(route.legInfo[leg].pointCount, kMaxLegPoints);
}

}  // namespace

// Only the upper-case letters match; any other value, including 0, gets image 0.
int TypeImage(char type)
{
    switch (type) {
    case 'A': return 4;
    case 'I': return 5;
    case 'N': return 3;
    case 'V': return 2;
    default: return 0;
    }
}

std::string TypeText(char type)
{
    switch (type) {
    case 'A': return "Airport";
    case 'I': return "Intersection";
    case 'N': return "NDB";
    case 'V': return "VOR";
    default: return "Unknown";
    }
}

// The degrees are cast to int to match %d. Unlike the details list's %05.2f, %4.2f pads only to
// width 4, so 7.5 minutes prints as "7.50", not "07.50". The hemisphere letter is printed as
// stored, without filtering.
std::string LatitudeText(const RoutePoint& p)
{
    return FormatPrintf("LAT. %c%02d* %4.2f'", p.latHemisphere, static_cast<int>(p.latDegrees),
                        p.latMinutes);
}

std::string LongitudeText(const RoutePoint& p)
{
    return FormatPrintf("LON. %c%03d* %4.2f'", p.lonHemisphere, static_cast<int>(p.lonDegrees),
                        p.lonMinutes);
}

std::string AltitudeText(const RoutePoint& p) { return FormatPrintf("Alt. %6.0f", p.altitude); }

// If either end point is missing, neither ident is shown and the result is " -> ". FillLegTabs
// instead keeps whichever end it has.
std::string LegTitle(const RouteStore& route, std::uint32_t leg)
{
    const RoutePoint* first = route.DeparturePoint(leg);
    const RoutePoint* last = route.DestinationPoint(leg);
    if (first == nullptr || last == nullptr) {
        return " -> ";
    }
    return first->ident.str() + " -> " + last->ident.str();
}

// Resets the leg's own totals but only adds to route.routeDistance. The caller must therefore
// clear the route total before completing the legs, and must complete each leg only once.
void CompleteLeg(RouteStore& route, std::uint32_t leg)
{
    LegInfo& info = route.legInfo[leg];
    RoutePoint* points = route.legs[leg].points;
    info.cruiseAltitude = 0.0;
    info.legDistance = 0.0;
    // Each point's position serves the segment it ends and the one it starts.
    GeoPosition previous;
    for (std::uint32_t i = 0; i < PointCount(route, leg); ++i) {
        RoutePoint& p = points[i];
        // Airports are left out, so the cruising altitude is the highest altitude among the other
        // points. A leg made only of airports keeps 0.
        if (p.type != 'A' && p.altitude > info.cruiseAltitude) {
            info.cruiseAltitude = p.altitude;
        }
        const GeoPosition position = ToGeoPosition(p.latitude, p.longitude);
        // The first point starts no segment, so its track, distance and cumulativeDistance are not
        // written. For each later point, the distance is GreatCircleDistance's result divided by
        // 1852, so 3704 gives 2.0. cumulativeDistance is the leg's running total up to and
        // including this point.
        if (i != 0) {
            p.track = TrueCourse(previous, position);
            p.distance = GreatCircleDistance(previous, position) / 1852.0;
            info.legDistance += p.distance;
            route.routeDistance += p.distance;
            p.cumulativeDistance = info.legDistance;
        }
        // The next point's segment starts here.
        previous = position;
    }
}

// While the tree is hidden this does nothing, and nothing here adds the branch later. Each call
// appends a new top-level item under parent 0. Point items get their type image; the four detail
// items get image 0.
void AddLegBranch(RouteTree& tree, const RouteStore& route, std::uint32_t leg)
{
    if (!tree.Shown()) {
        return;
    }
    tree.UseRouteImages();
    const TreeItem legItem = tree.InsertTreeItem(0, LegTitle(route, leg), kLegImage);
    for (std::uint32_t i = 0; i < PointCount(route, leg); ++i) {
        const RoutePoint& p = route.legs[leg].points[i];
        const TreeItem pointItem = tree.InsertTreeItem(legItem, p.ident.view(), TypeImage(p.type));
        tree.InsertTreeItem(pointItem, TypeText(p.type), 0);
        tree.InsertTreeItem(pointItem, LatitudeText(p), 0);
        tree.InsertTreeItem(pointItem, LongitudeText(p), 0);
        tree.InsertTreeItem(pointItem, AltitudeText(p), 0);
    }
}

// The tab index equals the leg index, and legs beyond kMaxLegs get no tab. A missing end point
// leaves that side blank, for example "EGLL -> ".
void FillLegTabs(LegTabs& tabs, const RouteStore& route)
{
    tabs.UseLegIcon();
    for (std::uint32_t leg = 0; leg < std::min(route.legCount, kMaxLegs); ++leg) {
        const RoutePoint* first = route.DeparturePoint(leg);
        const RoutePoint* last = route.DestinationPoint(leg);
        std::string title;
        if (first != nullptr) {
            title += first->ident.view();
        }
        title += " -> ";
        if (last != nullptr) {
            title += last->ident.view();
        }
        tabs.InsertTab(static_cast<int>(leg), title);
    }
}

// Besides item's own subtree, every sibling after item changes too.
void ExpandBranch(RouteTree& tree, TreeItem item) { SetExpanded(tree, item, true); }
void CollapseBranch(RouteTree& tree, TreeItem item) { SetExpanded(tree, item, false); }

}  // namespace rw
