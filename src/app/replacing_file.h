// How plans and the configuration file reach the disk. What it promises:
//
//   A file's data is on the disk before its name, and its name before the
//   caller is told the file is written.
//
// So a crash or a power cut at any moment leaves each target absent, as it
// was before, or whole with the new bytes: never empty, cut short, mixed or
// filled with zeros. The bytes go into a file without a name in the
// target's folder where the file system makes one, else into a temporary
// file whose name no other writer uses (the prefix, the system's tag, a
// counter); all of a group's data is synced; only then does each file get
// its name (linked under the target's name when that is free, renamed over
// the target otherwise); then the names are synced, and only then is the
// group told written. A failure removes only what is surely the writer's
// own: its temporary files, or a file at the target that is still the very
// file it made (same device and number). Temporary files of runs now dead
// are removed by the system's RemoveStaleTemporaries.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace rw {

// A file whose bytes are all written, on its way to its target.
struct FinishedFile {
    OutputFile file = kNoOutputFile;  // open until it has its name
    std::string temporary;            // its temporary name; empty while it has none
    std::string target;
    std::string prefix;          // of the temporary names it may take
    bool linkAsNew = true;       // may take the target's name when no file has it
    bool madeNew = false;        // took the target's name as a new file
    FileStamp identity;          // device and number, when madeNew and known
    bool identityKnown = false;
};

class ReplacingFile {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Bytes are gathered in a buffer of bufferSize and written when it is
    // full or the file is finished.
    explicit ReplacingFile(System& system, std::size_t bufferSize = kBufferSize);
    // A file not handed on is removed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the file that will become target: without a name where the
    // system makes one, else a temporary file named prefix, the system's tag
    // and a counter. linkAsNew false: never under the target's name as a
    // new file, even when it is free (a plan waiting to replace it would be
    // put over it). False when no file could be made.
    [[nodiscard]] bool Create(std::string_view target, std::string_view prefix,
                              bool linkAsNew = true);

    // False once any write failed; later bytes are dropped.
    [[nodiscard]] bool Write(const char* data, std::size_t size);

    // Writes what the buffer holds; false when any write failed (the file
    // is abandoned then). The file stays open for its sync.
    [[nodiscard]] bool Finish();

    // The finished file, which is the caller's from now on.
    FinishedFile Release();

    // Finishes the file and puts it on the disk and in the target's place
    // by itself, with its own syncs; false (and nothing left of it) when
    // any step failed.
    [[nodiscard]] bool Commit();

    // Closes and removes the file being written, if there is one.
    void Abandon();

private:
    bool WriteBuffer();

    System& system_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    bool failed_ = false;
    FinishedFile file_;
};

// The steps of a group of finished files, in this order: SyncFinishedData
// once for the group, PlaceFinishedFile for each in the order written,
// SyncPlacedNames once for those placed. A file whose step failed is
// dropped with DropFinishedFile (also one placed whose names' sync failed).
[[nodiscard]] bool SyncFinishedData(System& system, std::span<const FinishedFile> files);
// Gives the file its target's name and closes it; when either fails, the
// file is dropped and the answer says which.
enum class Placing { Done, CloseFailed, NameFailed };
[[nodiscard]] Placing PlaceFinishedFile(System& system, FinishedFile& file);
[[nodiscard]] bool SyncPlacedNames(System& system, std::span<const FinishedFile> files);
// Closes the file and removes what of it is surely the writer's own: its
// temporary file, or the target when it is still the new file made there.
void DropFinishedFile(System& system, FinishedFile& file);

}  // namespace rw
