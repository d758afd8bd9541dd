// The two read-only views of the current leg as plain texts and numbers: the
// nine cells of the details list, and the lines and pages of the print-out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/help_viewer.h"
#include "app/route_store.h"

namespace rw {

enum class ColumnAlign { Left, Centre, Right };

struct DetailsColumn {
    const char* header;
    ColumnAlign align;
};

inline constexpr std::size_t kDetailsColumnCount = 9;
extern const std::array<DetailsColumn, kDetailsColumnCount> kDetailsColumns;

// The cells of the point at index (from 0) of its leg, column by column.
std::array<std::string, kDetailsColumnCount> DetailsCells(const RoutePoint& point, int index);

// The width of a capital letter of a font: its average width for a fixed
// pitch, three halves of it for a variable pitch.
int CapitalWidth(int averageWidth, bool fixedPitch);
// A column is as wide as its header's characters in capital letters.
int ColumnWidth(const DetailsColumn& column, int capitalWidth);

// "Route Details first -> last" of the current leg, shown after the
// program's name.
std::string DetailsTitle(const RouteStore& route);

// The row's background as 0xRRGGBB: white, and lavender every second row.
std::uint32_t RowBackground(int row);
inline constexpr std::uint32_t kRowText = 0x080808;

// The print-out: a header line and a line per point, tab-separated.
std::string PrintHeaderLine();
std::string PrintPointLine(const RoutePoint& point);

// How many point lines a page holds, and how many pages the leg takes.
int LinesPerPage(int pageHeight, int lineHeight);
int PageCount(int points, int linesPerPage);
// The pages to print, in order: with collate every copy of the whole route
// after the other, without it each page as many times as copies.
std::vector<int> PageOrder(int pages, int copies, bool collate);

// The details list's one control with help, ended by a pair of zeros.
const HelpTopic* RouteDetailsHelpTable();

}  // namespace rw
