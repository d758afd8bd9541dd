// The writer frame and the sinks.
#include "export/plan_writer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <string>

#if defined(_WIN32)
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include "common/texts.h"
#include "export/naming.h"
#include "export/plan_formats.h"

namespace rw {

void PlanSink::Print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatPrintfV(format, args);
    va_end(args);

    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    PutBytes(out.data(), out.size());
}

void PlanSink::PutBytes(const void* data, std::size_t size)
{
    if (failed_ || size == 0) {
        return;
    }
    const char* bytes = static_cast<const char*>(data);
    const std::size_t taken = size < room_ ? size : room_;
    if (room_ != kNoLimit) {
        room_ -= taken;
    }
    if (taken != 0 && !Take(bytes, taken)) {
        failed_ = true;
        return;
    }
    if (taken < size) {
        failed_ = true;
    }
}

void PlanSink::PutUint32(std::uint32_t value)
{
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    PutBytes(bytes, sizeof bytes);
}

FileSink::~FileSink()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool FileSink::Create(const std::string& path)
{
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        return false;
    }
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

bool FileSink::CreateNew(const std::string& path, bool& exists)
{
    exists = false;
#if defined(_WIN32)
    const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
    if (fd < 0) {
        exists = errno == EEXIST;
        return false;
    }
#if defined(_WIN32)
    file_ = _fdopen(fd, "wb");
#else
    file_ = ::fdopen(fd, "wb");
#endif
    if (file_ == nullptr) {
#if defined(_WIN32)
        _close(fd);
#else
        ::close(fd);
#endif
        return false;
    }
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

bool FileSink::Close()
{
    if (file_ == nullptr) {
        return false;
    }
    bool written = !Failed() && std::ferror(file_) == 0 && std::fflush(file_) == 0;
    // On the disk before it replaces a plan: a power cut after the rename
    // must not find an empty file in the plan's place.
#if defined(_WIN32)
    written = written && _commit(_fileno(file_)) == 0;
#else
    written = written && ::fsync(::fileno(file_)) == 0;
#endif
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return written && closed;
}

bool FileSink::Take(const char* data, std::size_t size)
{
    return file_ != nullptr && std::fwrite(data, 1, size, file_) == size;
}

bool PlanFileExists(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

int CutToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return 2147483647;
    }
    if (value <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<int>(value);
}

CurrentLeg::CurrentLeg(const RouteStore& route)
{
    static const LegInfo kNoLeg;
    if (route.currentLeg >= kMaxLegs) {
        info_ = &kNoLeg;
        return;
    }
    points_ = route.legs[route.currentLeg].points;
    info_ = &route.legInfo[route.currentLeg];
    count_ =
        static_cast<int>(info_->pointCount < kMaxLegPoints ? info_->pointCount : kMaxLegPoints);
}

const RoutePoint& CurrentLeg::Point(int index) const
{
    static const RoutePoint kNoPoint;
    return index >= 0 && index < count_ ? points_[index] : kNoPoint;
}

namespace {

int ProcessNumber()
{
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

// Creates a temporary file in the folder of target, named after this
// process and a counter and created only when the name is free, so that two
// writers of one folder never share it and files left by a run that was
// killed never run out the names; its path goes to temporary.
bool CreateBeside(std::string_view target, FileSink& sink, std::string& temporary)
{
    static std::atomic<unsigned> counter{0};
    const std::string folder(target.substr(0, FileNameStart(target)));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string candidate = folder + std::string(kTemporaryPrefix) +
                                std::to_string(ProcessNumber()) + "-" + std::to_string(counter++) +
                                ".tmp";
        bool exists = false;
        if (sink.CreateNew(candidate, exists)) {
            temporary = std::move(candidate);
            return true;
        }
        if (!exists) {
            return false;
        }
    }
    return false;
}

}  // namespace

bool WritePlanFile(Context& context, PathText& path, PathText& name, ExportKind kind,
                   PlanContent content, std::size_t byteLimit)
{
    const ExportFormat& format = ExportFormatOf(kind);
    User& user = context.user;
    ReplaceExtension(name, format.extension);
    ReplaceExtension(path, format.extension);

    if (path.empty()) {
        user.ShowMessage(format.noNameText, name.view(), MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    if (!context.state.settings.Startup.Overwrite && PlanFileExists(path.c_str())) {
        if (user.ShowMessage(format.existsText, name.view(), MessageIcon::Exclamation,
                             MessageButtons::YesNo) != Answer::Yes) {
            return false;
        }
    }

    FileSink sink;
    std::string temporary;
    if (!CreateBeside(path.view(), sink, temporary)) {
        user.ShowMessage(format.createFailedText, name.view(), MessageIcon::Exclamation,
                         MessageButtons::Ok);
        return false;
    }
    sink.FailAfter(byteLimit);
    if (!content(context, sink, name.view())) {
        (void)sink.Close();
        std::remove(temporary.c_str());
        return false;
    }
    // Bytes the writes took may still fail to reach the disk when the file
    // is closed: a plan is written only when that succeeds too.
    if (!sink.Close()) {
        user.ShowMessage(format.writeErrorText, name.view(), MessageIcon::Stop, MessageButtons::Ok);
        std::remove(temporary.c_str());
        return false;
    }
    if (!context.system.RenameOver(temporary, path.str())) {
        std::remove(temporary.c_str());
        user.ShowMessage(format.createFailedText, name.view(), MessageIcon::Exclamation,
                         MessageButtons::Ok);
        return false;
    }
    context.state.route.RouteUnsaved = 0;
    if (context.state.exports.planWritten) {
        context.state.exports.planWritten(path.str());
    }
    return true;
}

}  // namespace rw
