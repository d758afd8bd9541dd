// The airport/runway data file and its index: the lookup of an airport's
// name, elevation and runways, and the reading of lines and fields that the
// lookup and the preferred runways share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "app/app_settings.h"
#include "app/context.h"

namespace rw {

// Which end of the leg a lookup is for: the first point and the departure
// runway list, or the last point and the landing runway list.
enum class AirportEnd { Departure, Destination };

inline constexpr std::size_t kDataLineLength = 1023;  // characters of a line that are read
inline constexpr std::size_t kAirportIdentLength = 5;
inline constexpr std::size_t kAirportNameLength = 50;
inline constexpr std::size_t kRunwayFieldLength = 50;
inline constexpr std::size_t kMaxRunwayFields = 20;

using AirportName = FixedText<kAirportNameLength>;
using RunwayField = FixedText<kRunwayFieldLength>;

// The two lookup results that stand in the place of a name (NotFoundText,
// ReadErrorText) are kept with the route store, whose writers tell them apart.

// Of a longer line only this many characters are kept: one more than a line
// is read, so that a field cut at the limit can be told apart.
inline constexpr std::size_t kKeptLineLength = kDataLineLength + 1;

// Reads the whole file at path into bytes; expectedSize, when known, spares
// growing the buffer.
enum class WholeRead { Done, OpenFailed, ReadFailed };
[[nodiscard]] WholeRead ReadWholeFile(const char* path, std::string& bytes,
                                      std::uint64_t expectedSize = 0);

// Calls visit(start, line) for each line of a file's bytes: the text up to
// its "\n" (a "\r" before it stays in the line, where it reads as white
// space), of a longer line its first kKeptLineLength characters, and a last
// line without "\n" too; start is the line's offset.
template <typename Visit>
void ForEachLine(std::string_view bytes, Visit&& visit)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* newline = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const std::size_t end = newline == nullptr
                                    ? bytes.size()
                                    : static_cast<std::size_t>(static_cast<const char*>(newline) -
                                                               bytes.data());
        visit(start, bytes.substr(start, std::min(end - start, kKeptLineLength)));
        start = end + 1;
    }
}

// The fields of a data line as the lookup uses them, each cut to its limit.
struct AirportLine {
    int fieldCount = 0;  // fields converted, up to 25
    AirportName name;
    int elevationFt = 0;  // valid when fieldCount is 3 or more
    RunwayField runways[kMaxRunwayFields];
    int runwayCount = 0;  // fieldCount - 5, at least 0
};

// What of a line is read: the text before its first zero byte and within
// the first kDataLineLength characters, without a field that the limit cuts.
std::string_view ExaminedLine(std::string_view line);

// The first field of a line as it is compared with an identifier: after
// white space, up to white space or a zero byte; empty when the line limit
// cuts it, since such a field is not read.
std::string_view LineIdent(std::string_view line);

// Whether the first field of a line equals ident, ignoring case.
bool LineHasIdent(std::string_view line, std::string_view ident);

// The 25 fields of a data line: identifier, name, elevation, two unused
// fields, up to 20 runway fields, read as the format
// "%5s %50s %d %s ... %s" reads them, except that a field longer than its
// limit is cut instead of running over into the next field.
AirportLine ParseAirportLine(std::string_view line);

// Whether bytes can be an airport data file at all: not empty, not binary
// (zero and other control bytes in more than one of 32 of its start), and
// at least one line of the data format (an identifier and a name) within
// the line limit.
bool HoldsAirportData(std::string_view bytes);

// The file-name part of the data file's path: what the data-file messages
// name. It always follows from the path.
std::string_view DataFileName(const AppSettings& settings);

// The index path of a data path: everything from its last "." replaced by
// ".idx". False when the path has no "." or the index path would not fit.
[[nodiscard]] bool IndexPathFor(std::string_view dataPath, PathText& indexPath);

// The offset the index gives each initial: that of the first line whose key
// begins with it (compared exactly); 0 for an initial without a line or
// whose offset cannot be used.
using IndexOffsets = std::array<std::int32_t, 256>;
IndexOffsets ParseIndex(std::string_view bytes);

// Where the search for ident starts: the offset of the first index line
// whose key begins with ident's first character (compared exactly), else 0.
// Reads the index each time; the lookup keeps it (airport_cache.h).
std::int32_t IndexOffset(std::string_view dataPath, std::string_view ident);

// Looks ident up for the given end of the current leg: on a match the runway
// list of that end is refilled, the end point's altitude becomes the
// elevation, and the result is the airport's name; otherwise NotFoundText or
// ReadErrorText, with the list and the altitudes left alone.
AirportName LookupAirport(Context& context, std::string_view ident, AirportEnd end);

// The same for the end points of leg.
AirportName LookupLegAirport(Context& context, std::uint32_t leg, std::string_view ident,
                             AirportEnd end);

}  // namespace rw
