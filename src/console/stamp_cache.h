// The stamps of files read together again and again (the airport data, its
// index and the preferred runways at every Build and every lookup outside
// one), for less than a walk of each path.
//
// One stat of their folder stands for the walk to each name in it: while
// the folder's stamp stays what it was, no name in it was added, removed or
// pointed elsewhere, so each file is the one held open from before, and a
// stat of that open file tells whether it was written. The folder's path is
// still walked every time, so a folder moved or replaced is seen as well.
//
// A folder's stamp only stands for its names once it is older than the
// margin: a change within the same tick of a coarse clock could leave it as
// it was. A folder changed a moment ago, a file system whose changes may
// come from elsewhere (a network share) and a name that is a symbolic link
// are read path by path, as ReadFileStamp does.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"

namespace rw {

// What stat says of a file, as a stamp.
FileStamp StampOf(const struct stat& info);

class StampCache {
public:
    explicit StampCache(std::int64_t marginNs = 2'000'000'000) : marginNs_(marginNs) {}
    ~StampCache();
    StampCache(const StampCache&) = delete;
    StampCache& operator=(const StampCache&) = delete;

    void Read(std::span<StampQuery> queries);

private:
    struct Name {
        std::string name;
        int file = -1;       // held open (O_PATH); -1 when the name named nothing
        bool link = false;   // a symbolic link: read by its path each time
    };
    struct Folder {
        std::string path;
        bool local = false;  // on a file system that reports every change here
        bool known = false;
        FileStamp stamp;
        std::int64_t seenSince = 0;  // when the stamp was first seen (wall clock, ns)
        bool trusted = false;        // this read: the names below stand
        bool checked = false;        // this read: the folder was stat'ed
        std::vector<Name> names;
    };

    Folder& FolderOf(std::string_view path);
    void Check(Folder& folder);
    static void Forget(Folder& folder);
    bool Answer(Folder& folder, std::string_view name, StampQuery& query);

    std::int64_t marginNs_;
    std::vector<Folder> folders_;
};

}  // namespace rw
