// The route details list's cells and the print-out's lines and pages.
#include "route/route_details.h"

#include <gtest/gtest.h>

#include "platform/help_viewer.h"

namespace rw {
namespace {

// A point with every field set, used as the base that the other tests change.
RoutePoint SydneyPoint()
{
    RoutePoint p;
    p.type = 'A';
    p.ident = "YSSY";
    p.name = "Sydney Kingsford Smith";
    p.latHemisphere = 'S';
    p.latDegrees = 33;
    p.latMinutes = 56.5;
    p.lonHemisphere = 'E';
    p.lonDegrees = 151;
    p.lonMinutes = 10.0;
    p.altitude = 21;
    p.track = 87.0;
    p.distance = 12.34;
    p.cumulativeDistance = 100.0;
    return p;
}

TEST(RouteDetails, CellsOfAPoint)
{
    // Row 2 shows as "3", so the index cell is one-based. The distance 12.34 is shown with one
    // decimal in five characters, and the track 87 is shown in three digits.
    const auto cells = DetailsCells(SydneyPoint(), 2);
    const std::array<std::string, 9> expected = {
        "3", "YSSY ", "Apt", "S33*  56.50'", "E151*  10.00'", "    21", "087", " 12.3", "100.0"};
    EXPECT_EQ(cells, expected);
}

TEST(RouteDetails, TypeColumnNamesEveryKind)
{
    const std::pair<char, const char*> cases[] = {
        {'A', "Apt"}, {'I', "INT"}, {'N', "NDB"}, {'V', "VOR"}, {'U', "UNK"}, {'a', "UNK"}};
    // Letters are matched by case, so the lowercase 'a' falls to "UNK" like any unknown letter.
    for (const auto& [type, text] : cases) {
        RoutePoint p = SydneyPoint();
        p.type = type;
        EXPECT_EQ(DetailsCells(p, 0)[2], text) << type;
    }
}

TEST(RouteDetails, ColumnsAndWidths)
{
    const char* headers[] = {"Index", "ID    ", "Type", "Latitude", "Longitude",
                             "Altitude", "Track", "Dist", "Total"};
    // headers holds nine entries, one for each of the nine cells a point gives.
    for (std::size_t i = 0; i < kDetailsColumnCount; ++i) {
        EXPECT_STREQ(kDetailsColumns[i].header, headers[i]);
    }
    EXPECT_EQ(kDetailsColumns[2].align, ColumnAlign::Centre);
    EXPECT_EQ(kDetailsColumns[5].align, ColumnAlign::Right);
    // Without the flag the width is taken as three halves and cut: 5 * 3 / 2 = 7.5, which becomes
    // 7.
    EXPECT_EQ(CapitalWidth(5, false), 7);  // three halves, cut
    EXPECT_EQ(CapitalWidth(5, true), 5);
    // The header "ID    " has six characters, trailing blanks included, and at 7 each they give
    // 42.
    EXPECT_EQ(ColumnWidth(kDetailsColumns[1], 7), 42);  // "ID" and four blanks
}

TEST(RouteDetails, TitleAndRowColours)
{
    RouteStore route;
    // The title comes from the current leg's first point and its last point, at index pointCount -
    // 1 = 2.
    route.legCount = 2;
    route.currentLeg = 1;
    route.legInfo[1].pointCount = 3;
    route.legs[1].points[0].ident = "LSZB";
    route.legs[1].points[2].ident = "LSGS";
    EXPECT_EQ(DetailsTitle(route), "Route Details LSZB -> LSGS");
    // Even rows are white and odd rows take the other colour, so row 4 is white again.
    EXPECT_EQ(RowBackground(0), 0xFFFFFFu);
    EXPECT_EQ(RowBackground(1), 0xE6E6FAu);
    EXPECT_EQ(RowBackground(4), 0xFFFFFFu);
}

TEST(RouteDetails, PrintedLines)
{
    EXPECT_EQ(PrintHeaderLine(),
              "WP-Id.\t Facility Name       \t T\t Latitude       \t Longitude      \t "
              "Altitude        Track      Dist       Total     ");
    // The altitude 21 prints with a sign, zero-filled to ten characters with two decimals.
    EXPECT_EQ(PrintPointLine(SydneyPoint()),
              "YSSY \t Sydney Kingsford Smith\t A\t  S33*  56.50'\t E151* 10.00'\t  +000021.00\t "
              "087\t  12.3\t 100.0");
    // Below sea level the altitude keeps its own sign.
    RoutePoint amsterdam = SydneyPoint();
    amsterdam.altitude = -11;
    EXPECT_NE(PrintPointLine(amsterdam).find("\t  -000011.00\t"), std::string::npos);
}

TEST(RouteDetails, PagesAndTheirOrder)
{
    // 6600 / 100 = 66 lines. A line height of zero gives zero lines instead of a division.
    EXPECT_EQ(LinesPerPage(6600, 100), 66);
    EXPECT_EQ(LinesPerPage(6600, 0), 0);
    EXPECT_EQ(PageCount(5, 66), 1);
    // The page count rounds up, so 32 lines at 10 per page need 4 pages, while 30 need exactly 3.
    EXPECT_EQ(PageCount(32, 10), 4);
    EXPECT_EQ(PageCount(30, 10), 3);
    EXPECT_EQ(PageCount(5, 0), 0);
    struct Case {
        int pages, copies;
        bool collate;
        std::vector<int> order;
    };
    // Collated copies repeat the whole page run, and uncollated copies repeat each page in turn. A
    // single page comes out the same either way.
    const Case cases[] = {
        {1, 2, true, {0, 0}},
        {1, 2, false, {0, 0}},
        {3, 2, true, {0, 1, 2, 0, 1, 2}},
        {3, 2, false, {0, 0, 1, 1, 2, 2}},
        {2, 1, false, {0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageOrder(c.pages, c.copies, c.collate), c.order)
            << c.pages << " pages, " << c.copies << " copies, collate " << c.collate;
    }
}

TEST(RouteDetails, TheListHasItsHelpTopic)
{
    // The table holds one entry, followed by an entry whose control id is zero.
    const HelpTopic* table = RouteDetailsHelpTable();
    EXPECT_EQ(table[0].controlId, 1032u);
    EXPECT_EQ(table[0].topic, 0xFFFF0408u);
    EXPECT_EQ(table[1].controlId, 0u);
}

}  // namespace
}  // namespace rw
