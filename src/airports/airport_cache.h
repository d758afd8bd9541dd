// The airport data file, its index and the preferred-runway file, read once
// and kept for the run, with what the lookups need of them ready: lines by
// identifier, offsets by initial, preferred runways by airport. Every use
// checks the file's stamp first, so a changed or replaced file is read again;
// the lookups of one Build share the stamps read at its start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "airports/airport_data.h"
#include "airports/file_bytes.h"
#include "airports/runways.h"
#include "app/app_state.h"
#include "platform/system.h"

namespace rw {

// The lines of a data file, found by their first field as the lookup's scan
// finds them.
class AirportLines {
public:
    AirportLines() = default;
    explicit AirportLines(FileBytes bytes);
    explicit AirportLines(std::string_view bytes);  // a copy of them

    // The first line of a scan from offset on whose first field is ident,
    // ignoring case, as the scan reads it: up to its "\n", at most
    // kKeptLineLength characters. An offset inside a line starts with the
    // rest of that line; one at or beyond the end finds nothing.
    [[nodiscard]] bool Find(std::size_t offset, std::string_view ident,
                            std::string_view& line) const;

    // The file's bytes, which the lines found lie in.
    std::string_view Bytes() const { return bytes_.View(); }

private:
    // The lines with one first field, up to case.
    struct Group {
        std::uint32_t hash;
        std::uint32_t keyAt;  // where the field stands in its first line
        std::uint32_t keyLength;
        std::uint32_t begin;  // its line starts in starts, in file order
        std::uint32_t count;
    };
    // The lines whose first field begins with one character, up to case.
    // They are sorted out from the file's end down to the lowest offset a
    // lookup started from, and their table by field is made at the first
    // lookup that needs it: a run mostly looks up airports of a few
    // initials, each from its place in the index on.
    struct Initial {
        std::vector<std::uint32_t> lines;  // line starts, in file order
        bool built = false;
        std::vector<Group> groups;
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> slots;  // open addressing: a group's number + 1, 0 when free
    };

    std::string_view LineAt(std::size_t start) const;
    bool HoldsKey(const Group& group, std::uint32_t hash, std::string_view key) const;
    void Build(Initial& initial) const;
    // Sorts out the lines from the first line start at or after offset up
    // to scannedFrom_.
    void ScanFrom(std::size_t offset) const;
    const Group* GroupOf(std::string_view ident) const;

    FileBytes bytes_;
    mutable std::size_t scannedFrom_ = 0;  // the lines starting here or later are sorted out
    mutable std::array<Initial, 256> initials_;
};

// The preferred-runway lines by airport: the first line of each, ignoring case.
class PreferredRunways {
public:
    PreferredRunways() = default;
    explicit PreferredRunways(FileBytes bytes);
    PreferredRunways(const PreferredRunways&) = delete;
    PreferredRunways& operator=(const PreferredRunways&) = delete;
    PreferredRunways(PreferredRunways&&) = delete;
    PreferredRunways& operator=(PreferredRunways&&) = delete;

    const PreferredRunwayLine* Find(std::string_view ident) const;

private:
    FileBytes bytes_;  // the identifiers of lines_ point into it
    std::unordered_map<std::string, PreferredRunwayLine> lines_;
};

class AirportCache {
public:
    enum class DataState { Ready, OpenFailed, ReadFailed };

    // The lines of the data file at dataPath, read again when it changed.
    // A path that names no regular file, or a file that will not open, is
    // OpenFailed; a read error ReadFailed.
    [[nodiscard]] DataState Data(System& system, const char* dataPath, const AirportLines*& lines);

    // Where the scan for ident starts: the offset the index beside the data
    // file gives ident's initial, 0 without index.
    std::int32_t Offset(System& system, std::string_view dataPath, std::string_view ident);

    // The preferred-runway line for ident in the file beside the data file;
    // null without file or line.
    const PreferredRunwayLine* Preferred(System& system, std::string_view dataPath,
                                         std::string_view ident);

    // The stamps of the data file, its index and the preferred runways,
    // read together when the outermost of these scopes opens, serve every
    // check of those files until it closes: the lookups of one Build see
    // the files as they were when it began, so a plan's legs never come part
    // from a file and part from its replacement. Scopes within it read
    // nothing, unless the stamps were forgotten.
    class HeldStamps {
    public:
        HeldStamps(AirportCache& cache, System& system, std::string_view dataPath);
        ~HeldStamps();
        HeldStamps(const HeldStamps&) = delete;
        HeldStamps& operator=(const HeldStamps&) = delete;

    private:
        AirportCache& cache_;
    };

    // After the user was asked about the files (and may have changed them
    // or chosen others), the next checks read the stamps again.
    void ForgetStamps() { stampCount_ = 0; }

private:
    // Which file a kept content came from, and its stamp then.
    struct Source {
        std::string path;
        FileStamp stamp;
        bool kept = false;
    };
    enum class Refresh { Unchanged, Changed, Missing, ReadFailed };
    // Checks the file at path against source; when it changed, reads it into
    // bytes and source takes its path and stamp.
    Refresh Check(System& system, const char* path, Source& source, FileBytes& bytes);
    // The stamp of path: the one held, else the system's.
    bool ReadStamp(System& system, const char* path, FileStamp& stamp);

    // The paths whose stamps are held, made again when the data path
    // changes.
    struct LookupPaths {
        std::string data;
        PathText index;
        PathText preferred;
        bool hasIndex = false;
        bool hasPreferred = false;
    };
    LookupPaths lookupPaths_;
    // The paths for dataPath; a new data path forgets the stamps held.
    const LookupPaths& PathsFor(std::string_view dataPath);
    // The stamps held, and how many scopes hold them.
    std::array<StampQuery, 3> stamps_{};
    std::size_t stampCount_ = 0;
    int holders_ = 0;

    Source data_;
    AirportLines lines_;
    Source index_;
    IndexOffsets offsets_{};
    Source preferred_;
    std::unique_ptr<PreferredRunways> preferredLines_;
};

// The state's cache, made on first use.
AirportCache& AirportCacheOf(AppState& state);

}  // namespace rw
