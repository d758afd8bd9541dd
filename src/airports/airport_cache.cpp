// The airport data files kept for the run.
#include "airports/airport_cache.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/field_scanner.h"

namespace rw {
namespace {

// FNV-1a of the text's upper case: equal for texts equal but for case.
std::uint32_t FoldedHash(std::string_view text)
{
    // Uses FNV-1a's 32-bit offset basis and prime, folding each byte to upper case first, so that
    // HoldsKey can compare hashes of keys that differ only in case.
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(ToUpperAscii(c))) * 16777619u;
    }
    return hash;
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        c = ToUpperAscii(c);
    }
    return upper;
}

// Gives a bucket 0 to 255 from the folded first byte. The key must not be empty: Find rejects an
// empty ident, and ScanFrom skips empty keys.
std::size_t InitialOf(std::string_view key)
{
    return static_cast<unsigned char>(ToUpperAscii(key[0]));
}

}  // namespace

AirportLines::AirportLines(std::string_view bytes) : AirportLines(FileBytes(bytes)) {}

// Starting scannedFrom_ at the end means nothing is sorted yet. Lines are sorted lazily as Find
// asks for earlier offsets.
AirportLines::AirportLines(FileBytes bytes)
    : bytes_(std::move(bytes)), scannedFrom_(bytes_.View().size())
{
}

// Only the bytes between the first line start and scannedFrom_ are read, and scannedFrom_ only
// moves down, so each line is sorted into a bucket at most once however many lookups follow.
void AirportLines::ScanFrom(std::size_t offset) const
{
    // The lines a scan from offset reads start at the first line start at or
    // after it; those from scannedFrom_ on are sorted already.
    const std::string_view bytes = bytes_.View();
    std::size_t first = offset;
    // An offset inside a line moves to the next line start. If no newline lies before
    // scannedFrom_, there is nothing new to sort.
    if (first > 0 && bytes[first - 1] != '\n') {
        const auto* newline =
            static_cast<const char*>(std::memchr(bytes.data() + first, '\n', scannedFrom_ - first));
        first = newline == nullptr ? scannedFrom_
                                   : static_cast<std::size_t>(newline - bytes.data()) + 1;
    }
    if (first >= scannedFrom_) {
        return;
    }
    std::array<std::vector<std::uint32_t>, 256> found;
    const auto sortOut = [&](std::size_t start, std::string_view line) {
        // A line within the limit that begins with a character of a field
        // has its identifier there: no need to look for it.
        const bool plain =
            !line.empty() && line.size() <= kDataLineLength && !IsSpace(line[0]) && line[0] != '\0';
        const std::string_view key = plain ? line.substr(0, 1) : LineIdent(line);
        if (!key.empty()) {
            // Positions are absolute offsets held in 32 bits. Data refuses files larger than that,
            // so they fit.
            found[InitialOf(key)].push_back(static_cast<std::uint32_t>(first + start));
        }
    };
    ForEachLine(bytes.substr(first, scannedFrom_ - first), sortOut);
    // The lines found come before those sorted earlier.
    for (std::size_t c = 0; c < found.size(); ++c) {
        if (found[c].empty()) {
            continue;
        }
        Initial& initial = initials_[c];
        if (initial.lines.empty()) {
            // The new lines all precede the ones already held, so prepending them keeps each
            // bucket in file order. Swapping into an empty bucket avoids a copy.
            initial.lines.swap(found[c]);
        } else {
            initial.lines.insert(initial.lines.begin(), found[c].begin(), found[c].end());
        }
        // Its table by field is made again, with them.
        initial.built = false;
        initial.groups.clear();
        initial.starts.clear();
        initial.slots.clear();
    }
    scannedFrom_ = first;
}

void AirportLines::Build(Initial& initial) const
{
    initial.built = true;
    // The slot count is a power of two, so mask works, and it is at least twice the line count, so
    // the table is at most half full. For example, 20 lines give 64 slots.
    std::size_t slotCount = 16;
    while (slotCount < 2 * initial.lines.size()) {
        slotCount *= 2;
    }
    initial.slots.assign(slotCount, 0);

    // Each line in its group of equal fields: a table at most half full
    // finds the group.
    std::vector<std::uint32_t> groupOfLine;
    groupOfLine.reserve(initial.lines.size());
    const std::size_t mask = slotCount - 1;
    for (const std::uint32_t start : initial.lines) {
        const std::string_view key = LineIdent(LineAt(start));
        const std::uint32_t hash = FoldedHash(key);
        std::size_t slot = hash & mask;
        // Linear probing: a slot of 0 is empty, so a slot holds a group index plus one.
        while (initial.slots[slot] != 0 &&
               !HoldsKey(initial.groups[initial.slots[slot] - 1], hash, key)) {
            slot = (slot + 1) & mask;
        }
        if (initial.slots[slot] == 0) {
            const auto keyAt = static_cast<std::uint32_t>(key.data() - bytes_.View().data());
            initial.groups.push_back({hash, keyAt, static_cast<std::uint32_t>(key.size()), 0, 0});
            initial.slots[slot] = static_cast<std::uint32_t>(initial.groups.size());
        }
        const std::uint32_t group = initial.slots[slot] - 1;
        ++initial.groups[group].count;
        groupOfLine.push_back(group);
    }

    // Each group's line starts side by side, in file order.
    std::uint32_t next = 0;
    for (Group& g : initial.groups) {
        g.begin = next;
        next += g.count;
        g.count = 0;
    }
    initial.starts.resize(initial.lines.size());
    for (std::size_t i = 0; i < initial.lines.size(); ++i) {
        Group& g = initial.groups[groupOfLine[i]];
        // Lines are visited in file order, so each group's slice is ascending, which the
        // lower_bound in Find relies on.
        initial.starts[g.begin + g.count++] = initial.lines[i];
    }
}

bool AirportLines::HoldsKey(const Group& group, std::uint32_t hash, std::string_view key) const
{
    // The hash is compared first. The length and a comparison ignoring case settle any collision.
    return group.hash == hash && group.keyLength == key.size() &&
           EqualsIgnoringCase(bytes_.View().substr(group.keyAt, group.keyLength), key);
}

std::string_view AirportLines::LineAt(std::size_t start) const
{
    const std::string_view rest = bytes_.View().substr(start);
    // A last line without a newline gets npos from find, so min keeps the length limit.
    return rest.substr(0, std::min(rest.find('\n'), kKeptLineLength));
}

const AirportLines::Group* AirportLines::GroupOf(std::string_view ident) const
{
    // An initial's table is built on its first lookup, and again after ScanFrom has cleared it.
    Initial& initial = initials_[InitialOf(ident)];
    if (initial.lines.empty()) {
        return nullptr;
    }
    if (!initial.built) {
        Build(initial);
    }
    const std::uint32_t hash = FoldedHash(ident);
    const std::size_t mask = initial.slots.size() - 1;
    // The probe ends at an empty slot, which a table at most half full always has.
    for (std::size_t slot = hash & mask; initial.slots[slot] != 0; slot = (slot + 1) & mask) {
        const Group& g = initial.groups[initial.slots[slot] - 1];
        if (HoldsKey(g, hash, ident)) {
            return &g;
        }
    }
    return nullptr;
}

// Answers the first line at or after offset whose identifier equals ident ignoring case, as a scan
// from offset would find it.
bool AirportLines::Find(std::size_t offset, std::string_view ident, std::string_view& line) const
{
    const std::string_view bytes = bytes_.View();
    if (offset >= bytes.size() || ident.empty()) {
        return false;
    }
    // An offset inside a line: the scan reads the rest of it as a line.
    if (offset > 0 && bytes[offset - 1] != '\n') {
        // This partial line is never among the sorted lines, because ScanFrom starts at the next
        // line start.
        const std::string_view rest = LineAt(offset);
        if (LineHasIdent(rest, ident)) {
            line = rest;
            return true;
        }
    }
    if (offset < scannedFrom_) {
        ScanFrom(offset);
    }
    const Group* group = GroupOf(ident);
    if (group == nullptr) {
        return false;
    }
    const std::vector<std::uint32_t>& starts = initials_[InitialOf(ident)].starts;
    const auto first = starts.begin() + group->begin;
    const auto last = first + group->count;
    // The first start at or after offset. For example, starts 10, 200 and 900 with offset 150 give
    // 200, and offset 1000 finds nothing.
    const auto at = std::lower_bound(first, last, offset);
    if (at == last) {
        return false;
    }
    line = LineAt(*at);
    return true;
}

// try_emplace keeps the first valid line of an identifier and ignores later duplicates. Keys are
// upper case, so Find ignores case.
PreferredRunways::PreferredRunways(FileBytes bytes) : bytes_(std::move(bytes))
{
    ForEachLine(bytes_.View(), [&](std::size_t, std::string_view line) {
        const PreferredRunwayLine preferred = ParsePreferredRunwayLine(line);
        if (preferred.valid) {
            lines_.try_emplace(UpperCase(preferred.ident), preferred);
        }
    });
}

const PreferredRunwayLine* PreferredRunways::Find(std::string_view ident) const
{
    const auto it = lines_.find(UpperCase(ident));
    return it == lines_.end() ? nullptr : &it->second;
}

// Reads the file again only when its stamp or path differs from the last good read. On any failure
// source is cleared, so the next call reads again.
AirportCache::Refresh AirportCache::Check(System& system, const char* path, Source& source,
                                          FileBytes& bytes)
{
    FileStamp stamp;
    if (!ReadStamp(system, path, stamp) || !stamp.regular) {
        source = Source{};
        return Refresh::Missing;
    }
    if (source.kept && source.stamp == stamp && source.path == path) {
        return Refresh::Unchanged;
    }
    source = Source{};
    const WholeRead read = bytes.Read(path, stamp.size);
    if (read != WholeRead::Done) {
        // A file that cannot be opened counts as missing, and every other read failure as
        // ReadFailed.
        return read == WholeRead::OpenFailed ? Refresh::Missing : Refresh::ReadFailed;
    }
    source = {path, stamp, true};
    return Refresh::Changed;
}

const AirportCache::LookupPaths& AirportCache::PathsFor(std::string_view dataPath)
{
    // Paths are worked out again only when the data path changes.
    if (lookupPaths_.data != dataPath) {
        // The stamps held point into the paths, and are of the old files.
        ForgetStamps();
        lookupPaths_.data = dataPath;
        lookupPaths_.hasIndex = IndexPathFor(dataPath, lookupPaths_.index);
        lookupPaths_.hasPreferred = PreferredRunwayPath(dataPath, lookupPaths_.preferred);
    }
    return lookupPaths_;
}

bool AirportCache::ReadStamp(System& system, const char* path, FileStamp& stamp)
{
    // While a HeldStamps lives, the stamps read in one batch answer here instead of asking the
    // system for each file.
    for (std::size_t i = 0; i < stampCount_; ++i) {
        if (std::strcmp(stamps_[i].path, path) == 0) {
            stamp = stamps_[i].stamp;
            return stamps_[i].found;
        }
    }
    return system.ReadFileStamp(path, stamp);
}

// Holders nest. Only the first reads the stamps of up to three files (data, index, preferred
// runways), and the last one's destructor drops them. The stamp paths point into lookupPaths_,
// which is why PathsFor forgets them on a change.
AirportCache::HeldStamps::HeldStamps(AirportCache& cache, System& system, std::string_view dataPath)
    : cache_(cache)
{
    ++cache_.holders_;
    if (cache_.stampCount_ != 0) {
        return;
    }
    const LookupPaths& paths = cache_.PathsFor(dataPath);
    std::size_t count = 0;
    cache_.stamps_[count++].path = paths.data.c_str();
    if (paths.hasIndex) {
        cache_.stamps_[count++].path = paths.index.c_str();
    }
    if (paths.hasPreferred) {
        cache_.stamps_[count++].path = paths.preferred.c_str();
    }
    system.ReadFileStamps(std::span<StampQuery>(cache_.stamps_.data(), count));
    cache_.stampCount_ = count;
}

AirportCache::HeldStamps::~HeldStamps()
{
    if (--cache_.holders_ == 0) {
        cache_.stampCount_ = 0;
    }
}

AirportCache::DataState AirportCache::Data(System& system, const char* dataPath,
                                           const AirportLines*& lines)
{
    FileBytes bytes;
    const Refresh refresh = Check(system, dataPath, data_, bytes);
    // Positions are kept in 32 bits, as the memory of the Windows program
    // holds them.
    const bool tooLarge = refresh == Refresh::Changed &&
                          static_cast<std::uint64_t>(bytes.size()) >
                              std::numeric_limits<std::uint32_t>::max();
    // An empty or binary file, or one without a line of the data format, is
    // no data file: every airport would be "not found" without a word.
    const bool noData = refresh == Refresh::Changed && !tooLarge && !HoldsAirportData(bytes.View());
    // Every failure drops both the source and the lines, so the next call reads afresh. Only a
    // missing file answers OpenFailed; too large or no data answer ReadFailed.
    if (refresh == Refresh::Missing || refresh == Refresh::ReadFailed || tooLarge || noData) {
        data_ = Source{};
        lines_ = AirportLines();
        return refresh == Refresh::Missing ? DataState::OpenFailed : DataState::ReadFailed;
    }
    // An unchanged file keeps lines_ with its sorted buckets and tables from earlier calls.
    if (refresh == Refresh::Changed) {
        lines_ = AirportLines(std::move(bytes));
    }
    lines = &lines_;
    return DataState::Ready;
}

std::int32_t AirportCache::Offset(System& system, std::string_view dataPath, std::string_view ident)
{
    const LookupPaths& paths = PathsFor(dataPath);
    if (ident.empty() || !paths.hasIndex) {
        return 0;
    }
    FileBytes bytes;
    const Refresh refresh = Check(system, paths.index.c_str(), index_, bytes);
    if (refresh == Refresh::Missing || refresh == Refresh::ReadFailed) {
        // Without an index the search starts at the beginning.
        offsets_ = IndexOffsets{};
        return 0;
    }
    if (refresh == Refresh::Changed) {
        offsets_ = ParseIndex(bytes.View());
    }
    // The offset is chosen by the first byte exactly as given, without folding case, unlike the
    // search in AirportLines.
    return offsets_[static_cast<unsigned char>(ident[0])];
}

const PreferredRunwayLine* AirportCache::Preferred(System& system, std::string_view dataPath,
                                                   std::string_view ident)
{
    const LookupPaths& paths = PathsFor(dataPath);
    if (!paths.hasPreferred) {
        return nullptr;
    }
    FileBytes bytes;
    const Refresh refresh = Check(system, paths.preferred.c_str(), preferred_, bytes);
    if (refresh == Refresh::Missing || refresh == Refresh::ReadFailed) {
        // A missing or unreadable file is not told: it prefers nothing.
        preferredLines_.reset();
        return nullptr;
    }
    if (refresh == Refresh::Changed) {
        preferredLines_ = std::make_unique<PreferredRunways>(std::move(bytes));
    }
    return preferredLines_ == nullptr ? nullptr : preferredLines_->Find(ident);
}

AirportCache& AirportCacheOf(AppState& state)
{
    // Created on the first call and then reused through the state for every later lookup.
    if (state.airportCache == nullptr) {
        state.airportCache = std::make_shared<AirportCache>();
    }
    return *state.airportCache;
}

}  // namespace rw
