// File stamps read together, one folder check for the walk of each path.
#include "console/stamp_cache.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace rw {
namespace {

// A handful of folders and names are checked over and over; more are not
// worth holding files open for.
constexpr std::size_t kMostFolders = 4;
// Answer falls back to a path stat once a folder holds this many names, and FolderOf drops a
// folder at four, so at most 4 × 8 = 32 descriptors are open at once.
constexpr std::size_t kMostNames = 8;

// Nanoseconds since the epoch on the real-time clock, the clock file times are kept on, so Check
// can compare it with a folder's mtime and ctime.
std::int64_t WallClockNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// File systems whose every change passes through this kernel and updates
// the folder's times then. Network and user-space file systems are left out.
bool IsLocalFileSystem(const char* folder)
{
    struct statfs info {};
    // A failed statfs counts as not local, so every name in that folder is then read by its path.
    if (::statfs(folder, &info) != 0) {
        return false;
    }
    // Only the types listed here are local; any other type sends each name in the folder to
    // ReadByPath.
    switch (static_cast<unsigned long>(info.f_type)) {
        case EXT4_SUPER_MAGIC:  // also ext2 and ext3
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case F2FS_SUPER_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

// Any failed stat reports the file as not found with an empty stamp; stat follows symbolic links,
// so a link reports its target.
void ReadByPath(StampQuery& query)
{
    struct stat info {};
    query.found = ::stat(query.path, &info) == 0;
    query.stamp = query.found ? StampOf(info) : FileStamp{};
}

}  // namespace

// Times become signed 64-bit nanoseconds: 1,700,000,000 s gives 1.7e18, well below the limit near
// 9.2e18. Only S_IFREG counts as regular, so a folder or link is not.
FileStamp StampOf(const struct stat& info)
{
    constexpr std::int64_t kNanoseconds = 1000000000;
    FileStamp stamp;
    stamp.regular = (info.st_mode & S_IFMT) == S_IFREG;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNanoseconds + info.st_mtim.tv_nsec;
    stamp.changed = static_cast<std::int64_t>(info.st_ctim.tv_sec) * kNanoseconds + info.st_ctim.tv_nsec;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.file = static_cast<std::uint64_t>(info.st_ino);
    return stamp;
}

StampCache::~StampCache()
{
    for (Folder& folder : folders_) {
        Forget(folder);
    }
}

// Closes each held descriptor and drops the names, but leaves path, stamp and trust alone; Check
// resets those itself.
void StampCache::Forget(Folder& folder)
{
    for (const Name& name : folder.names) {
        if (name.file >= 0) {
            ::close(name.file);
        }
    }
    folder.names.clear();
}

// Matches the path as exact text, so "a/b" and "a//b" are two entries. When four are held, the
// first one added is dropped and its names are closed. Erasing and push_back move elements, so a
// Folder reference from an earlier call must not be kept across this one.
StampCache::Folder& StampCache::FolderOf(std::string_view path)
{
    for (Folder& folder : folders_) {
        if (folder.path == path) {
            return folder;
        }
    }
    if (folders_.size() == kMostFolders) {
        Forget(folders_.front());
        folders_.erase(folders_.begin());
    }
    Folder folder;
    folder.path = path;
    // Whether the file system is local is decided once, when the entry is made, and kept until the
    // entry is dropped.
    folder.local = IsLocalFileSystem(folder.path.c_str());
    folders_.push_back(std::move(folder));
    return folders_.back();
}

void StampCache::Check(Folder& folder)
{
    folder.checked = true;
    const bool wasTrusted = folder.trusted;
    // The clock before the stat: a change after this moment gets a time
    // after it.
    const std::int64_t now = wasTrusted ? 0 : WallClockNs();
    struct stat info {};
    // A folder that is not local, is gone, or is no longer a folder loses its names and trust, so
    // each name goes by path and the next check starts from unknown.
    if (!folder.local || ::stat(folder.path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        Forget(folder);
        folder.known = folder.trusted = false;
        return;
    }
    const FileStamp stamp = StampOf(info);
    // Trusted last time and stamped the same: it was already older than the margin, so it stays
    // trusted without reading the clock.
    if (wasTrusted && stamp == folder.stamp) {
        return;  // as it was, and old enough before
    }
    folder.trusted = false;
    // A new or changed stamp means a held name may now lead elsewhere, so all names are closed and
    // the wait starts from this check's clock.
    if (!folder.known || !(stamp == folder.stamp)) {
        Forget(folder);
        folder.known = true;
        folder.stamp = stamp;
        folder.seenSince = now != 0 ? now : WallClockNs();
    }
    // A folder's times must be more than the margin older than seenSince. Example with a 2 s
    // margin and times at 99.5 s: the check at 100 s fails and sets seenSince to 100; the check at
    // 102 s compares 99.5 < 98, fails and moves it to 102; the check at 105 s passes, since 99.5 <
    // 100.
    folder.trusted = folder.stamp.changed < folder.seenSince - marginNs_ &&
                     folder.stamp.modified < folder.seenSince - marginNs_;
    if (!folder.trusted) {
        // Not yet old enough: names found now could change unseen, so none
        // is held, and the wait starts again from here.
        Forget(folder);
        folder.seenSince = now != 0 ? now : WallClockNs();
    }
}

// Returns false when the caller must read by path: the name table is full, open failed with
// anything but ENOENT, fstat failed, or the name is a link. A name that was absent is held with
// file -1 and answered as not found without any call.
bool StampCache::Answer(Folder& folder, std::string_view name, StampQuery& query)
{
    Name* held = nullptr;
    for (Name& candidate : folder.names) {
        if (candidate.name == name) {
            held = &candidate;
            break;
        }
    }
    if (held == nullptr) {
        if (folder.names.size() == kMostNames) {
            return false;
        }
        Name opened;
        opened.name = name;
        // O_PATH needs no read permission. With O_NOFOLLOW, a link yields a descriptor of the link
        // itself, which fstat then shows as S_IFLNK.
        opened.file = ::open(query.path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (opened.file < 0 && errno != ENOENT) {
            return false;
        }
        if (opened.file >= 0) {
            struct stat info {};
            if (::fstat(opened.file, &info) != 0) {
                ::close(opened.file);
                return false;
            }
            // The name is kept as a link, so later reads skip the open and go straight to the
            // path, which follows it.
            if (S_ISLNK(info.st_mode)) {
                ::close(opened.file);
                opened.file = -1;
                opened.link = true;
            }
        }
        folder.names.push_back(std::move(opened));
        // push_back may reallocate names, so held is taken from back() only after it.
        held = &folder.names.back();
    }
    if (held->link) {
        return false;
    }
    if (held->file < 0) {
        query.found = false;
        query.stamp = FileStamp{};
        return true;
    }
    struct stat info {};
    if (::fstat(held->file, &info) != 0) {
        return false;
    }
    query.found = true;
    query.stamp = StampOf(info);
    return true;
}

// checked is cleared first, so each folder is stat'ed once per call while it stays held, however
// many queries share it.
void StampCache::Read(std::span<StampQuery> queries)
{
    for (Folder& folder : folders_) {
        folder.checked = false;
    }
    for (StampQuery& query : queries) {
        const std::string_view path(query.path);
        // "data/airports.dat" gives folder "data" and name "airports.dat"; "/x" gives folder "/";
        // a bare name uses "."; an empty name, ".", or ".." goes by path.
        const std::size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (name.empty() || name == "." || name == "..") {
            ReadByPath(query);
            continue;
        }
        Folder& folder = FolderOf(slash == std::string_view::npos ? std::string_view(".")
                                  : slash == 0                    ? std::string_view("/")
                                                                  : path.substr(0, slash));
        if (!folder.checked) {
            Check(folder);
        }
        // An untrusted folder or a false Answer falls back to stat by path, so every query gets an
        // answer.
        if (!folder.trusted || !Answer(folder, name, query)) {
            ReadByPath(query);
        }
    }
}

}  // namespace rw
