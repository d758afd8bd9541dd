// Texts and page arithmetic of the route details list and the print-out.
#include "route/route_details.h"

#include "common/texts.h"
#include "resources/resource.h"

namespace rw {

const std::array<DetailsColumn, kDetailsColumnCount> kDetailsColumns = {{
    {"Index", ColumnAlign::Left},
    {"ID    ", ColumnAlign::Left},
    {"Type", ColumnAlign::Centre},
    {"Latitude", ColumnAlign::Left},
    {"Longitude", ColumnAlign::Left},
    {"Altitude", ColumnAlign::Right},
    {"Track", ColumnAlign::Right},
    {"Dist", ColumnAlign::Right},
    {"Total", ColumnAlign::Right},
}};

namespace {

const char* TypeAbbreviation(char type)
{
    switch (type) {
    case 'A': return "Apt";
    case 'I': return "INT";
    case 'N': return "NDB";
    case 'V': return "VOR";
    default: return "UNK";
    }
}

// A hemisphere letter that is no printable letter would end the text early
// or print nothing visible; such a point never leaves the reader, but a
// blank keeps the columns whatever the store holds.
char Printable(char c) { return c >= ' ' && c <= '~' ? c : ' '; }

}  // namespace

std::array<std::string, kDetailsColumnCount> DetailsCells(const RoutePoint& point, int index)
{
    return {
        FormatPrintf("%-d", index + 1),
        FormatPrintf("%-5s", point.ident.c_str()),
        TypeAbbreviation(point.type),
        FormatPrintf("%c%02d*  %05.2f'", Printable(point.latHemisphere), point.latDegrees,
                     point.latMinutes),
        FormatPrintf("%c%03d*  %05.2f'", Printable(point.lonHemisphere), point.lonDegrees,
                     point.lonMinutes),
        FormatPrintf("%6.0f", point.altitude),
        FormatPrintf("%03d", static_cast<int>(point.track)),
        FormatPrintf("%5.1f", point.distance),
        FormatPrintf("%5.1f", point.cumulativeDistance),
    };
}

int CapitalWidth(int averageWidth, bool fixedPitch)
{
    return fixedPitch ? averageWidth : averageWidth * 3 / 2;
}

int ColumnWidth(const DetailsColumn& column, int capitalWidth)
{
    return static_cast<int>(std::string_view(column.header).size()) * capitalWidth;
}

std::string DetailsTitle(const RouteStore& route)
{
    const RoutePoint* first = route.DeparturePoint(route.currentLeg);
    const RoutePoint* last = route.DestinationPoint(route.currentLeg);
    return FormatPrintf("%s %s -> %s", "Route Details", first ? first->ident.c_str() : "",
                        last ? last->ident.c_str() : "");
}

std::uint32_t RowBackground(int row) { return row % 2 == 0 ? 0xFFFFFF : 0xE6E6FA; }

std::string PrintHeaderLine()
{
    return FormatPrintf("%-6s\t %-20s\t %c\t %-15s\t %-15s\t %-15s %-10s %-10s %-10s", "WP-Id.",
                        "Facility Name", 'T', "Latitude", "Longitude", "Altitude", "Track", "Dist",
                        "Total");
}

std::string PrintPointLine(const RoutePoint& point)
{
    // The altitude carries its own sign: "+%09.2f" printed a plus before the
    // minus of an airport below sea level.
    return FormatPrintf(
        "%-5s\t %-20s\t %c\t  %c%02d*  %05.2f'\t %c%03d* %05.2f'\t  %+010.2f\t %03d\t %5.1f\t %5.1f",
        point.ident.c_str(), point.name.c_str(), Printable(point.type),
        Printable(point.latHemisphere), point.latDegrees, point.latMinutes,
        Printable(point.lonHemisphere), point.lonDegrees, point.lonMinutes, point.altitude,
        static_cast<int>(point.track), point.distance, point.cumulativeDistance);
}

int LinesPerPage(int pageHeight, int lineHeight)
{
    return lineHeight > 0 ? pageHeight / lineHeight : 0;
}

int PageCount(int points, int linesPerPage)
{
    // A page too small for one line prints nothing rather than dividing by 0.
    return linesPerPage > 0 ? (points + linesPerPage - 1) / linesPerPage : 0;
}

const HelpTopic* RouteDetailsHelpTable()
{
    static const HelpTopic table[] = {{IDC_DETAILS_LIST, 0xFFFF0408u}, {0, 0}};
    return table;
}

std::vector<int> PageOrder(int pages, int copies, bool collate)
{
    std::vector<int> order;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy) {
            for (int page = 0; page < pages; ++page) {
                order.push_back(page);
            }
        }
    } else {
        for (int page = 0; page < pages; ++page) {
            for (int copy = 0; copy < copies; ++copy) {
                order.push_back(page);
            }
        }
    }
    return order;
}

}  // namespace rw
