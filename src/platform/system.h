// What the logic asks of the system itself.
#pragma once

#include <cstdint>
#include <string>

namespace rw {

// What tells whether a file changed since it was last read, without reading
// it. Each time is in the finest unit the system keeps (nanoseconds natively,
// 100 ns on Windows).
struct FileStamp {
    bool regular = false;  // a regular file, not a folder, FIFO or device
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // the last write
    // Natively the last change of the file's status (a write, a chmod, a
    // rename onto its name); on Windows its creation time, which a file put
    // in another's place brings along.
    std::int64_t changed = 0;
    // The file system and the file's number in it, where the system gives
    // them cheaply (natively): a file replaced by another has another number.
    std::uint64_t device = 0;
    std::uint64_t file = 0;

    bool operator==(const FileStamp&) const = default;
};

class System {
public:
    virtual ~System() = default;

    // Full path of the program's own executable file.
    virtual std::string ProgramPath() = 0;
    // The process's current folder.
    virtual std::string CurrentFolder() = 0;
    // The date of that moment (seconds since 1970, UTC) in the user's time
    // zone, in the long date format of the user's locale.
    virtual std::string LongDate(std::int64_t unixSeconds) = 0;
    // Renames the file from to to, replacing a file that to names; the
    // names are taken as the C library's file functions take them.
    [[nodiscard]] virtual bool RenameOver(const std::string& from, const std::string& to) = 0;
    // The name under which the file system stores the file at path (its
    // long name, where a short one was given); false when there is no file.
    [[nodiscard]] virtual bool StoredFileName(const std::string& path, std::string& name) = 0;
    // The stamp of the file at path; false when there is nothing there.
    [[nodiscard]] virtual bool ReadFileStamp(const char* path, FileStamp& stamp) = 0;
};

}  // namespace rw
