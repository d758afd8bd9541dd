// Files written whole and on the disk before they take their names.
#include "app/replacing_file.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "common/paths.h"

namespace rw {
namespace {

// A temporary name in folder that this process has not used before.
std::string TemporaryName(System& system, std::string_view folder, std::string_view prefix)
{
    // Shared by every call, so each name in the process gets a new number. Example: folder "out/",
    // prefix "p" and counter 7 give "out/p", the tag, then ".7.tmp".
    static std::atomic<unsigned long long> counter{0};
    std::string name(folder);
    name += prefix;
    name += system.TemporaryTag();
    name += '.';
    name += std::to_string(counter++);
    name += ".tmp";
    return name;
}

// The folder keeps its separator, so a name can be appended directly; a bare file name gives an
// empty folder.
std::string_view FolderOf(std::string_view path) { return path.substr(0, FileNameStart(path)); }

}  // namespace

// A zero size is made 1: with no room, Write would call WriteBuffer and copy nothing forever.
ReplacingFile::ReplacingFile(System& system, std::size_t bufferSize)
    : system_(system),
      buffer_(new char[bufferSize == 0 ? 1 : bufferSize]),
      capacity_(bufferSize == 0 ? 1 : bufferSize)
{
}

ReplacingFile::~ReplacingFile() { Abandon(); }

bool ReplacingFile::Create(std::string_view target, std::string_view prefix, bool linkAsNew)
{
    // Anything an earlier Create left is dropped first, and the error state and buffer start
    // fresh.
    Abandon();
    file_ = FinishedFile{};
    file_.target = target;
    file_.prefix = prefix;
    file_.linkAsNew = linkAsNew;
    failed_ = false;
    used_ = 0;
    const std::string folder(FolderOf(target));
    // First an output without a name, in "." when the target has no folder; it gets its name only
    // when placed.
    switch (system_.CreateUnnamedOutput(folder.empty() ? std::string(".") : folder, file_.file)) {
        case CreateOutcome::Created: return true;
        case CreateOutcome::Failed: file_.file = kNoOutputFile; return false;
        case CreateOutcome::NameTaken: break;
    }
    // Names taken (by a file that stays, or by a writer elsewhere) are
    // passed over; a few hundred in a row is no coincidence.
    for (int attempt = 0; attempt < 256; ++attempt) {
        // When a nameless output is not possible, the output takes a temporary name, with up to
        // 256 tries.
        std::string candidate = TemporaryName(system_, folder, prefix);
        switch (system_.CreateOutput(candidate, file_.file)) {
            case CreateOutcome::Created: file_.temporary = std::move(candidate); return true;
            case CreateOutcome::NameTaken: continue;
            case CreateOutcome::Failed: file_.file = kNoOutputFile; return false;
        }
    }
    file_.file = kNoOutputFile;
    return false;
}

bool ReplacingFile::WriteBuffer()
{
    if (used_ != 0 && !failed_) {
        failed_ = !system_.WriteOutput(file_.file, buffer_.get(), used_);
    }
    // Emptied even on failure, so Write's loop always finds room.
    used_ = 0;
    return !failed_;
}

bool ReplacingFile::Write(const char* data, std::size_t size)
{
    // failed_ stays set until the next Create; nothing written after a failure is kept.
    if (failed_ || file_.file == kNoOutputFile) {
        failed_ = true;
        return false;
    }
    // Example: capacity 4 and 10 bytes: 4 copied and written out, 4 more and written out, 2 left
    // in the buffer for Finish.
    while (size != 0) {
        if (used_ == capacity_ && !WriteBuffer()) {
            return false;
        }
        const std::size_t room = capacity_ - used_;
        const std::size_t taken = size < room ? size : room;
        std::memcpy(buffer_.get() + used_, data, taken);
        used_ += taken;
        data += taken;
        size -= taken;
    }
    return true;
}

bool ReplacingFile::Finish()
{
    if (file_.file == kNoOutputFile) {
        return false;
    }
    // A failed flush drops the file and its temporary; success leaves it open, not yet under the
    // target's name.
    if (!WriteBuffer()) {
        Abandon();
        return false;
    }
    return true;
}

FinishedFile ReplacingFile::Release()
{
    // The caller now owns the file and must place or drop it; this object's Abandon no longer
    // touches it.
    FinishedFile file = std::move(file_);
    file_ = FinishedFile{};
    used_ = 0;
    return file;
}

bool ReplacingFile::Commit()
{
    if (!Finish()) {
        return false;
    }
    // Data is synced before the name is placed, so the target never names unsynced data; the name
    // is synced after.
    FinishedFile file = Release();
    const std::span<const FinishedFile> one(&file, 1);
    if (!SyncFinishedData(system_, one)) {
        DropFinishedFile(system_, file);
        return false;
    }
    if (PlaceFinishedFile(system_, file) != Placing::Done) {
        return false;
    }
    if (!SyncPlacedNames(system_, one)) {
        // A target this file newly linked is removed again; a target replaced by rename stays.
        DropFinishedFile(system_, file);
        return false;
    }
    return true;
}

void ReplacingFile::Abandon()
{
    DropFinishedFile(system_, file_);
    file_ = FinishedFile{};
    used_ = 0;
}

bool SyncFinishedData(System& system, std::span<const FinishedFile> files)
{
    std::vector<OutputFile> open;
    open.reserve(files.size());
    for (const FinishedFile& file : files) {
        if (file.file == kNoOutputFile) {
            return false;
        }
        open.push_back(file.file);
    }
    return open.empty() || system.SyncOutputs(open);
}

Placing PlaceFinishedFile(System& system, FinishedFile& file)
{
    if (file.file == kNoOutputFile) {
        return Placing::CloseFailed;
    }
    if (file.temporary.empty()) {
        // A file without a name: the target's name when it is free, which
        // leaves nothing to rename.
        if (file.linkAsNew) {
            // A nameless file takes the target's name only while it is free; a taken name falls
            // back to a temporary and rename.
            switch (system.LinkOutput(file.file, file.target)) {
                case CreateOutcome::Created: {
                    file.madeNew = true;
                    // The stamp lets a later drop remove the target only while it is still this
                    // file; without it the target is never removed.
                    file.identityKnown = system.ReadOutputStamp(file.file, file.identity);
                    const bool closed = system.CloseOutput(file.file);
                    file.file = kNoOutputFile;
                    if (!closed) {
                        DropFinishedFile(system, file);
                        return Placing::CloseFailed;
                    }
                    return Placing::Done;
                }
                case CreateOutcome::NameTaken: break;
                case CreateOutcome::Failed: DropFinishedFile(system, file); return Placing::NameFailed;
            }
        }
        // Else a temporary name of its own, to be renamed over the target.
        const std::string folder(FolderOf(file.target));
        for (int attempt = 0; attempt < 256 && file.temporary.empty(); ++attempt) {
            std::string candidate = TemporaryName(system, folder, file.prefix);
            switch (system.LinkOutput(file.file, candidate)) {
                case CreateOutcome::Created: file.temporary = std::move(candidate); break;
                case CreateOutcome::NameTaken: continue;
                case CreateOutcome::Failed: attempt = 256; break;
            }
        }
        if (file.temporary.empty()) {
            DropFinishedFile(system, file);
            return Placing::NameFailed;
        }
    }
    // A close failure drops the temporary and leaves the target untouched.
    const bool closed = system.CloseOutput(file.file);
    file.file = kNoOutputFile;
    if (!closed) {
        DropFinishedFile(system, file);
        return Placing::CloseFailed;
    }
    if (!system.RenameOver(file.temporary, file.target)) {
        DropFinishedFile(system, file);
        return Placing::NameFailed;
    }
    // Cleared so a later drop does not remove a file by the old temporary name.
    file.temporary.clear();
    return Placing::Done;
}

bool SyncPlacedNames(System& system, std::span<const FinishedFile> files)
{
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const FinishedFile& file : files) {
        paths.push_back(file.target);
    }
    return paths.empty() || system.SyncNames(paths);
}

void DropFinishedFile(System& system, FinishedFile& file)
{
    if (file.file != kNoOutputFile) {
        (void)system.CloseOutput(file.file);
        file.file = kNoOutputFile;
    }
    if (!file.temporary.empty()) {
        system.RemoveOutput(file.temporary);
        file.temporary.clear();
    }
    // Only a target this file made new, whose stamp was read, is removed, and only if it is still
    // the same file.
    if (file.madeNew && file.identityKnown) {
        system.RemoveOutputIfSame(file.target, file.identity);
    }
    file.madeNew = false;
    file.identityKnown = false;
}

}  // namespace rw
