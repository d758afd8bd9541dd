// Writing a file beside the one it replaces.
#include "app/replacing_file.h"

#include <atomic>
#include <cstring>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

#include "common/paths.h"

namespace rw {
namespace {

int ProcessNumber()
{
#if defined(_WIN32)
    static const int number = _getpid();
#else
    static const int number = static_cast<int>(::getpid());
#endif
    return number;
}

}  // namespace

ReplacingFile::ReplacingFile(System& system, std::size_t bufferSize)
    : system_(system),
      buffer_(new char[bufferSize == 0 ? 1 : bufferSize]),
      capacity_(bufferSize == 0 ? 1 : bufferSize)
{
}

ReplacingFile::~ReplacingFile() { Abandon(); }

bool ReplacingFile::Create(std::string_view target, std::string_view prefix, bool makeTarget)
{
    static std::atomic<unsigned> counter{0};
    Abandon();
    target_ = target;
    failed_ = false;
    used_ = 0;
    const std::string folder(target.substr(0, FileNameStart(target)));
    // The target's own name first, when it may be made in place.
    for (int attempt = makeTarget ? -1 : 0; attempt < 1000; ++attempt) {
        std::string candidate = attempt < 0 ? target_
                                            : folder + std::string(prefix) +
                                                  std::to_string(ProcessNumber()) + "-" +
                                                  std::to_string(counter++) + ".tmp";
        switch (system_.CreateOutput(candidate, file_)) {
            case CreateOutcome::Created: temporary_ = std::move(candidate); return true;
            case CreateOutcome::NameTaken: continue;
            case CreateOutcome::Failed: file_ = kNoOutputFile; return false;
        }
    }
    file_ = kNoOutputFile;
    return false;
}

bool ReplacingFile::WriteBuffer()
{
    if (used_ != 0 && !failed_) {
        failed_ = !system_.WriteOutput(file_, buffer_.get(), used_);
    }
    used_ = 0;
    return !failed_;
}

bool ReplacingFile::Write(const char* data, std::size_t size)
{
    if (failed_ || file_ == kNoOutputFile) {
        failed_ = true;
        return false;
    }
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

bool ReplacingFile::Finish(bool sync)
{
    if (file_ == kNoOutputFile) {
        return false;
    }
    // On the disk before it replaces anything: a power cut after the
    // rename must not find an empty file in the earlier one's place.
    bool written = WriteBuffer() && (!sync || system_.SyncOutput(file_));
    written = system_.CloseOutput(file_) && written;
    file_ = kNoOutputFile;
    if (!written) {
        Abandon();
    }
    return written;
}

bool ReplacingFile::Replace()
{
    if (temporary_.empty() || file_ != kNoOutputFile || failed_) {
        return false;
    }
    if (InPlace()) {
        temporary_.clear();
        return true;
    }
    if (!system_.RenameOver(temporary_, target_)) {
        Abandon();
        return false;
    }
    temporary_.clear();
    return true;
}

std::string ReplacingFile::Release()
{
    std::string temporary = std::move(temporary_);
    temporary_.clear();
    return temporary;
}

void ReplacingFile::Abandon()
{
    if (file_ != kNoOutputFile) {
        (void)system_.CloseOutput(file_);
        file_ = kNoOutputFile;
    }
    if (!temporary_.empty()) {
        system_.RemoveOutput(temporary_);
        temporary_.clear();
    }
    used_ = 0;
}

}  // namespace rw
