// A file written under a name of its own beside the file it replaces, and
// put in that file's place only when every byte of it is on the disk: a
// failure at any step leaves the earlier file as it was and no stray file.
// A target that does not exist yet has no earlier file to keep: it is made
// under its own name, which spares the file system a name and a rename, and
// removed again when anything fails.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace rw {

class ReplacingFile {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Bytes are gathered in a buffer of bufferSize and written when it is
    // full or the file is finished.
    explicit ReplacingFile(System& system, std::size_t bufferSize = kBufferSize);
    // A file neither finished nor put in place is removed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates target itself when no file has its name (and makeTarget is
    // true); otherwise the temporary file in target's folder, named prefix,
    // this process's number and a counter. Only a free name is taken, so two
    // writers never share one, an earlier file is never opened for writing,
    // and files left by a killed run never run the names out. False when no
    // file could be made.
    [[nodiscard]] bool Create(std::string_view target, std::string_view prefix,
                              bool makeTarget = true);

    // False once any write failed; later bytes are dropped.
    [[nodiscard]] bool Write(const char* data, std::size_t size);

    // Writes what the buffer holds, puts the file on the disk (unless sync
    // is false: the caller syncs it later) and closes it; false when any
    // write, the sync or the close failed (the temporary file is removed
    // then).
    [[nodiscard]] bool Finish(bool sync = true);

    // The finished file's path (the target's when it was made in place),
    // which is the caller's to put in place or remove from now on.
    std::string Release();

    // Puts the finished file in the target's place; false (and the
    // temporary file removed) when the rename failed.
    [[nodiscard]] bool Replace();

    // Closes and removes the file being written, if there is one.
    void Abandon();

    const std::string& TemporaryPath() const { return temporary_; }
    // Whether the file is written under the target's own name.
    bool InPlace() const { return !temporary_.empty() && temporary_ == target_; }

private:
    bool WriteBuffer();

    System& system_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    OutputFile file_ = kNoOutputFile;
    bool failed_ = false;
    std::string target_;
    std::string temporary_;  // the file being written; empty when there is none
};

}  // namespace rw
