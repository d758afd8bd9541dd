// What the logic asks of the system itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

// A file being written through System: an open file, or none.
using OutputFile = std::intptr_t;
inline constexpr OutputFile kNoOutputFile = -1;

enum class CreateOutcome { Created, NameTaken, Failed };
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

// One of several files whose stamps are read together.
struct StampQuery {
    const char* path = nullptr;
    bool found = false;  // what ReadFileStamp would answer
    FileStamp stamp;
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
    // names are taken as the C library's file functions take them. The
    // rename reaches the disk before it answers where the system can say so.
    [[nodiscard]] virtual bool RenameOver(const std::string& from, const std::string& to) = 0;

    // The calls plans and the configuration file are written with, so that
    // every one of them can be made to fail (app/replacing_file.h puts them
    // in order). A file is created only when no file has its name yet
    // (NameTaken otherwise), for writing.
    [[nodiscard]] virtual CreateOutcome CreateOutput(const std::string& path, OutputFile& file) = 0;
    // A file without a name in folder, for writing, where the file system
    // makes one (NameTaken where it does not: the caller names one itself).
    [[nodiscard]] virtual CreateOutcome CreateUnnamedOutput(const std::string& folder,
                                                            OutputFile& file)
    {
        (void)folder;
        file = kNoOutputFile;
        return CreateOutcome::NameTaken;
    }
    // Gives the open file made without a name the name path, only when no
    // file has it yet (NameTaken otherwise).
    [[nodiscard]] virtual CreateOutcome LinkOutput(OutputFile file, const std::string& path)
    {
        (void)file;
        (void)path;
        return CreateOutcome::Failed;
    }
    // Takes every byte or answers false.
    [[nodiscard]] virtual bool WriteOutput(OutputFile file, const char* data, std::size_t size) = 0;
    // Puts what was written to the open files on the disk, all in one go
    // where the system can. It answers false also for a write-back error met
    // since the files were opened, which a later sync may no longer see.
    [[nodiscard]] virtual bool SyncOutputs(std::span<const OutputFile> files) = 0;
    // Puts the names of the files at paths on the disk (their folders).
    [[nodiscard]] virtual bool SyncNames(std::span<const std::string> paths) = 0;
    // Closes the file, whatever the answer.
    [[nodiscard]] virtual bool CloseOutput(OutputFile file) = 0;
    virtual void RemoveOutput(const std::string& path) = 0;
    // The device and file number of the open file (FileStamp's device and
    // file), where the system gives them; false otherwise.
    [[nodiscard]] virtual bool ReadOutputStamp(OutputFile file, FileStamp& stamp)
    {
        (void)file;
        (void)stamp;
        return false;
    }
    // Removes path only while it names the file of that device and number:
    // a file put there since by anyone else stays.
    virtual void RemoveOutputIfSame(const std::string& path, const FileStamp& stamp)
    {
        (void)path;
        (void)stamp;
    }
    // How many files a writer may hold open at once.
    virtual std::size_t OutputFileLimit() { return 1000; }
    // A text that no other process, here or on another machine writing the
    // same folder, puts into the names of its temporary files.
    virtual std::string TemporaryTag() = 0;
    // Removes the files in folder whose names start with prefix and end in
    // ".tmp" that a run now surely dead left behind; never one that a
    // running writer may still use.
    virtual void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix)
    {
        (void)folder;
        (void)prefix;
    }
    // The name under which the file system stores the file at path (its
    // long name, where a short one was given); false when there is no file.
    [[nodiscard]] virtual bool StoredFileName(const std::string& path, std::string& name) = 0;
    // The stamp of the file at path; false when there is nothing there.
    [[nodiscard]] virtual bool ReadFileStamp(const char* path, FileStamp& stamp) = 0;
    // The stamps of several files at once, each as ReadFileStamp gives it.
    // A system may read them more cheaply together than one by one.
    virtual void ReadFileStamps(std::span<StampQuery> queries)
    {
        for (StampQuery& query : queries) {
            query.found = ReadFileStamp(query.path, query.stamp);
        }
    }
};

}  // namespace rw
