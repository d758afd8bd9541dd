// The airport/runway data file and its index.
#include "airports/airport_data.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>

#include "airports/airport_cache.h"
#include "airports/file_bytes.h"
#include "airports/runways.h"
#include "common/file_kind.h"
#include "common/field_scanner.h"
#include "common/paths.h"
#include "resources/resource.h"
#include "settings/folders.h"
#include "settings/settings.h"

namespace rw {
namespace {

// "%ld" of an index line's offset: a byte offset the data file can be
// positioned at. Offsets beyond the 32-bit long of the Windows program are
// refused on every platform alike.
bool ParseOffset(std::string_view text, std::int32_t& offset)
{
    std::size_t at = 0;
    const bool negative = TakeSign(text, at);
    const std::size_t digits = at;
    std::int64_t value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        ++at;
    }
    if (at == digits || (negative && value != 0)) {
        return false;
    }
    offset = static_cast<std::int32_t>(value);
    return true;
}

// The data file of the settings will not open: the one beside the program,
// when there is one, becomes the data file. False when there is none, or it
// is the one that would not open.
bool UseDataFileBesideProgram(Context& context)
{
    AppSettings& settings = context.state.settings;
    if (!context.state.dataFileBesideProgram) {
        return false;
    }
    const std::string beside = DataFileBesideProgram(context.system);
    if (beside.size() > PathText::capacity || beside == settings.AirpFile.Pathname.view() ||
        !IsRegularFile(beside.c_str())) {
        return false;
    }
    settings.AirpFile.Pathname = beside;
    settings.AirpFile.Filename = FileNamePart(beside);
    return true;
}

}  // namespace

WholeRead ReadWholeFile(const char* path, std::string& bytes, std::uint64_t expectedSize)
{
    bytes.clear();
    FileBytes read;
    const WholeRead result = read.Read(path, expectedSize);
    try {
        bytes.assign(read.View());
    } catch (const std::exception&) {
        // A file larger than the memory can hold cannot be read.
        return WholeRead::ReadFailed;
    }
    return result;
}

std::string_view ExaminedLine(std::string_view line)
{
    const std::size_t zero = line.find('\0');
    if (zero != std::string_view::npos) {
        line = line.substr(0, zero);
    }
    if (line.size() > kDataLineLength) {
        const bool fieldGoesOn = !IsSpace(line[kDataLineLength]);
        line = line.substr(0, kDataLineLength);
        // A field that runs past the limit is not read at all.
        while (fieldGoesOn && !line.empty() && !IsSpace(line.back())) {
            line.remove_suffix(1);
        }
    }
    return line;
}

std::string_view LineIdent(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && IsSpace(line[at])) {
        ++at;
    }
    const std::size_t start = at;
    while (at < line.size() && !IsSpace(line[at]) && line[at] != '\0') {
        ++at;
    }
    // A field cut by the line limit is not read, so it matches nothing.
    if (at > kDataLineLength) {
        return {};
    }
    return line.substr(start, at - start);
}

bool LineHasIdent(std::string_view line, std::string_view ident)
{
    return !ident.empty() && EqualsIgnoringCase(LineIdent(line), ident);
}

AirportLine ParseAirportLine(std::string_view line)
{
    AirportLine parsed;
    FieldScanner scanner(ExaminedLine(line));
    std::string_view word;
    // The identifier was compared whole when the line was found; one longer
    // than 5 characters never equals a route point's.
    if (!scanner.Word(word)) {
        return parsed;
    }
    parsed.fieldCount = 1;
    if (!scanner.Word(word)) {
        return parsed;
    }
    parsed.name = word;  // cut to 50 characters
    parsed.fieldCount = 2;
    if (!scanner.Int(parsed.elevationFt) || parsed.elevationFt > kMaxAltitudeFt ||
        parsed.elevationFt < -kMaxAltitudeFt) {
        // An elevation no airport has stands for none: the plan keeps its own.
        parsed.elevationFt = 0;
        return parsed;
    }
    parsed.fieldCount = 3;
    // Fields 4 and 5 are read and not used.
    for (int i = 0; i < 2; ++i) {
        if (!scanner.Word(word)) {
            return parsed;
        }
        ++parsed.fieldCount;
    }
    while (parsed.runwayCount < static_cast<int>(kMaxRunwayFields) && scanner.Word(word)) {
        parsed.runways[parsed.runwayCount++] = word;  // cut to 50 characters
        ++parsed.fieldCount;
    }
    return parsed;
}

std::string_view DataFileName(const AppSettings& settings)
{
    return FileNamePart(settings.AirpFile.Pathname.view());
}

bool IndexPathFor(std::string_view dataPath, PathText& indexPath)
{
    constexpr std::string_view kIndexExtension = ".idx";
    const std::size_t dot = dataPath.rfind('.');
    if (dot == std::string_view::npos || dot + kIndexExtension.size() > PathText::capacity) {
        return false;
    }
    std::string path(dataPath.substr(0, dot));
    path += kIndexExtension;
    indexPath = path;
    return true;
}

IndexOffsets ParseIndex(std::string_view bytes)
{
    IndexOffsets offsets{};
    std::array<bool, 256> seen{};
    ForEachLine(bytes, [&](std::size_t, std::string_view line) {
        FieldScanner scanner(ExaminedLine(line));
        std::string_view key;
        if (!scanner.Word(key)) {
            return;
        }
        const auto initial = static_cast<unsigned char>(key[0]);
        if (seen[initial]) {
            return;
        }
        seen[initial] = true;
        // The first key with the character decides; an offset that cannot
        // be used there starts the search at the beginning, which never
        // misses an airport.
        std::string_view offsetText;
        std::int32_t offset = 0;
        if (scanner.Word(offsetText) && ParseOffset(offsetText, offset)) {
            offsets[initial] = offset;
        }
    });
    return offsets;
}

std::int32_t IndexOffset(std::string_view dataPath, std::string_view ident)
{
    PathText indexPath;
    std::string bytes;
    if (ident.empty() || !IndexPathFor(dataPath, indexPath) || !IsRegularFile(indexPath.c_str()) ||
        ReadWholeFile(indexPath.c_str(), bytes) != WholeRead::Done) {
        return 0;
    }
    return ParseIndex(bytes)[static_cast<unsigned char>(ident[0])];
}

bool HoldsAirportData(std::string_view bytes)
{
    if (bytes.empty()) {
        return false;
    }
    // A text file may hold a stray zero or control byte, which a line's
    // reading passes over; a binary file holds them by the dozen. Its first
    // 64 KiB tell.
    const std::string_view head = bytes.substr(0, 64 * 1024);
    std::size_t control = 0;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        control += (byte < 0x20 && (byte < '\t' || byte > '\r')) || byte == 0x7f ? 1 : 0;
    }
    if (control > head.size() / 32) {
        return false;
    }
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* newline = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const std::size_t end = newline == nullptr
                                    ? bytes.size()
                                    : static_cast<std::size_t>(static_cast<const char*>(newline) -
                                                               bytes.data());
        if (end - start <= kDataLineLength) {
            const std::string_view line = bytes.substr(start, end - start);
            if (!LineIdent(line).empty() && ParseAirportLine(line).fieldCount >= 2) {
                return true;
            }
        }
        start = end + 1;
    }
    return false;
}

AirportName LookupLegAirport(Context& context, std::uint32_t leg, std::string_view ident,
                             AirportEnd end)
{
    AppSettings& settings = context.state.settings;
    AirportCache& cache = AirportCacheOf(context.state);
    const AirportCache::HeldStamps stamps(cache, context.system, settings.AirpFile.Pathname.view());
    const AirportLines* lines = nullptr;
    AirportCache::DataState data;
    while ((data = cache.Data(context.system, settings.AirpFile.Pathname.c_str(), lines)) ==
           AirportCache::DataState::OpenFailed) {
        if (UseDataFileBesideProgram(context)) {
            cache.ForgetStamps();
            continue;
        }
        // No holds for the rest of the command: one Build asks once, not
        // once for every airport of every leg.
        CommandAnswers& answers = context.state.commandAnswers;
        if (answers.dataFileDeclined) {
            return ReadErrorText;
        }
        const Answer answer = context.user.ShowMessage(
            IDS_DATA_OPEN_FAILED, DataFileName(settings), MessageIcon::Exclamation,
            MessageButtons::YesNo);
        // While the question was up the files may have been put right.
        cache.ForgetStamps();
        if (answer != Answer::Yes) {
            answers.dataFileDeclined = true;
            return ReadErrorText;
        }
        // A cancelled dialog leaves the path as it was: the same question follows.
        (void)BrowseAirportDataFile(context);
    }
    if (data == AirportCache::DataState::ReadFailed) {
        context.user.ShowMessage(IDS_DATA_READ_ERROR, DataFileName(settings), MessageIcon::Stop,
                                 MessageButtons::Ok);
        cache.ForgetStamps();
        return ReadErrorText;
    }

    const std::int32_t offset = cache.Offset(context.system, settings.AirpFile.Pathname.view(), ident);
    std::string_view line;
    if (!lines->Find(static_cast<std::size_t>(offset), ident, line)) {
        return NotFoundText;
    }
    const AirportLine airport = ParseAirportLine(line);
    RouteStore& route = context.state.route;
    if (airport.fieldCount >= 3 && leg < kMaxLegs) {
        const std::uint32_t count = route.legInfo[leg].pointCount;
        RoutePoint* point =
            count == 0 ? nullptr : route.PointAt(leg, end == AirportEnd::Departure ? 0 : count - 1);
        if (point != nullptr) {
            point->altitude = static_cast<double>(airport.elevationFt);
        }
    }
    // Without a converted elevation the point keeps the altitude of the
    // source plan.
    FillRunwayList(context, end, airport.runways, airport.runwayCount);
    ApplyPreferredRunways(context, leg, ident, end);
    return airport.name;
}

AirportName LookupAirport(Context& context, std::string_view ident, AirportEnd end)
{
    return LookupLegAirport(context, context.state.route.currentLeg, ident, end);
}

}  // namespace rw
