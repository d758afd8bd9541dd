// The reader of the planner's exported text plan.
#include "route/plan_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/file_kind.h"
#include "common/field_scanner.h"
#include "resources/resource.h"
#include "route/geodesy.h"
#include "app/busy_display.h"
#include "app/messages.h"

namespace rw {
namespace {

constexpr std::string_view kHeaderLine = "# FliteStar/FliteMap generated flight plan.\n";
constexpr std::string_view kCheckingStatus = "Checking FliteStar/FliteMap Flightplan";

// A piece is examined as the C string functions would see it: up to its
// first zero byte.
std::string_view Examined(std::string_view piece)
{
    return piece.substr(0, piece.find('\0'));
}

void ShowStop(Context& context, int textId)
{
    context.user.ShowMessage(textId, context.state.sourceTitle.view(), MessageIcon::Stop,
                             MessageButtons::Ok);
}

void ShowWarning(Context& context, int textId)
{
    context.user.ShowMessage(textId, context.state.sourceTitle.view(), MessageIcon::Exclamation,
                             MessageButtons::Ok);
}

void StorePoint(const SourcePoint& source, RoutePoint& point)
{
    ClearPoint(point);
    point.type = source.type;
    point.ident = source.ident.view();
    point.altitude = source.altitude;
    point.latHemisphere = source.latHemisphere;
    point.latDegrees = source.latDegrees;
    point.latMinutes = source.latMinutes;
    point.lonHemisphere = source.lonHemisphere;
    point.lonDegrees = source.lonDegrees;
    point.lonMinutes = source.lonMinutes;
    point.latitude = ToSignedDegrees(source.latHemisphere, source.latDegrees, source.latMinutes);
    point.longitude = ToSignedDegrees(source.lonHemisphere, source.lonDegrees, source.lonMinutes);
    if (point.type != 'A') {
        point.name = point.ident.view();
    }
}

}  // namespace

bool HasFcfExtension(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    return dot != std::string_view::npos && EqualsIgnoringCase(fileName.substr(dot), ".fcf");
}

bool PlanFile::Open(const char* path)
{
    Close();
#if defined(_WIN32)
    // Binary, so that CR LF is handled alike on every platform and positions
    // are plain byte offsets.
    if (!IsRegularFile(path)) {
        return false;
    }
    file_ = std::fopen(path, "rb");
    if (file_ == nullptr) {
        return false;
    }
    // The blocks go straight into ours, not through a second buffer.
    std::setvbuf(file_, nullptr, _IONBF, 0);
#else
    // Not blocking, so that a FIFO is refused, not waited on; only a regular
    // file is read.
    fd_ = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        return false;
    }
    struct stat status;
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        Close();
        return false;
    }
    openedSize_ = static_cast<long>(status.st_size);
#endif
    if (!block_) {
        block_.reset(new char[kBlockSize]);
    }
    at_ = filled_ = 0;
    blockStart_ = 0;
    failed_ = false;
    ended_ = false;
    return true;
}

bool PlanFile::ReadBlock(char* to, std::size_t size, std::size_t& read)
{
#if defined(_WIN32)
    read = std::fread(to, 1, size, file_);
    return std::ferror(file_) == 0;
#else
    read = 0;
    while (read < size) {
        const ssize_t got = ::read(fd_, to + read, size - read);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        read += static_cast<std::size_t>(got);
        // A short read that reaches the size the file had is its end: no
        // second read to hear so.
        if (read < size && blockStart_ + static_cast<long>(read) >= openedSize_) {
            break;
        }
    }
    return true;
#endif
}

bool PlanFile::SeekTo(long position)
{
#if defined(_WIN32)
    std::clearerr(file_);
    return std::fseek(file_, position, SEEK_SET) == 0;
#else
    return ::lseek(fd_, static_cast<off_t>(position), SEEK_SET) == static_cast<off_t>(position);
#endif
}

int PlanFile::Peek()
{
    if (at_ == filled_) {
        if (failed_ || ended_) {
            return EOF;
        }
        blockStart_ += static_cast<long>(filled_);
        at_ = 0;
        failed_ = !ReadBlock(block_.get(), kBlockSize, filled_);
        // A short block is the file's last: no read needed to learn it.
        ended_ = filled_ < kBlockSize;
        if (filled_ == 0) {
            return EOF;
        }
    }
    return static_cast<unsigned char>(block_[at_]);
}

void PlanFile::Close()
{
#if defined(_WIN32)
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
#else
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
#endif
}

bool PlanFile::IsOpen() const
{
#if defined(_WIN32)
    return file_ != nullptr;
#else
    return fd_ >= 0;
#endif
}

PlanFile::Read PlanFile::ReadPiece(std::string_view& piece)
{
    if (!IsOpen()) {
        return Read::Error;
    }
    // The piece is copied a run at a time: up to its line end, or as much
    // as the block and the piece hold. Only a CR right before the LF is
    // special, and the piece holds the bytes in order, so it is found there.
    std::size_t n = 0;
    while (n < kPieceLength && Peek() != EOF) {
        const char* from = block_.get() + at_;
        const std::size_t span = std::min(filled_ - at_, kPieceLength - n);
        const void* lineEnd = std::memchr(from, '\n', span);
        const std::size_t take =
            lineEnd == nullptr ? span : static_cast<std::size_t>(static_cast<const char*>(lineEnd) - from) + 1;
        std::memcpy(buffer_ + n, from, take);
        n += take;
        at_ += take;
        if (lineEnd != nullptr) {
            if (n >= 2 && buffer_[n - 2] == '\r') {
                buffer_[n - 2] = '\n';  // CR LF ends a line as LF does
                --n;
            }
            break;
        }
    }
    // A CR in the last place of a full piece still takes the LF after it.
    if (n == kPieceLength && buffer_[n - 1] == '\r' && Peek() == '\n') {
        ++at_;
        buffer_[n - 1] = '\n';
    }
    if (failed_) {
        return Read::Error;
    }
    if (n == 0) {
        return Read::End;
    }
    buffer_[n] = '\0';
    piece = std::string_view(buffer_, n);
    return Read::Piece;
}

bool PlanFile::Tell(std::int32_t& position)
{
    if (!IsOpen()) {
        return false;
    }
    const long at = blockStart_ + static_cast<long>(at_);
    if (at < 0 || at > 2147483647L) {
        return false;
    }
    position = static_cast<std::int32_t>(at);
    return true;
}

bool PlanFile::Seek(std::int32_t position)
{
    if (!IsOpen() || position < 0) {
        return false;
    }
    // A place in the block read last is there already.
    if (!failed_ && position >= blockStart_ &&
        position <= blockStart_ + static_cast<long>(filled_)) {
        at_ = static_cast<std::size_t>(position - blockStart_);
        return true;
    }
    at_ = filled_ = 0;
    blockStart_ = position;
    failed_ = false;
    ended_ = false;
    return SeekTo(position);
}

bool ParseSectionLine(std::string_view line, std::int32_t& number)
{
    FieldScanner scanner(line);
    return scanner.Literal("FPL") && scanner.Int(number);
}

bool ParsePointLine(std::string_view line, SourcePoint& point)
{
    FieldScanner scanner(line);
    SourcePoint read;
    char unused = 0;
    char type = 0;
    if (!(scanner.Literal("FWP") && scanner.Char(unused) && scanner.Char(type) &&
          scanner.Token(read.ident) && scanner.Char(read.latHemisphere) &&
          scanner.Int(read.latDegrees) && scanner.Double(read.latMinutes) &&
          scanner.Char(read.lonHemisphere) && scanner.Int(read.lonDegrees) &&
          scanner.Double(read.lonMinutes))) {
        return false;
    }
    // Hemispheres are read without regard to case and kept in capitals, so
    // that every plan shows the letter the position was computed from; a
    // letter of the wrong axis makes the line unfit.
    read.latHemisphere = ToUpperAscii(read.latHemisphere);
    read.lonHemisphere = ToUpperAscii(read.lonHemisphere);
    if ((read.latHemisphere != 'N' && read.latHemisphere != 'S') ||
        (read.lonHemisphere != 'E' && read.lonHemisphere != 'W')) {
        return false;
    }
    // A position off the earth or an altitude no aircraft or airport has
    // would go into every plan as it stands: such a line is unfit too.
    const auto onEarth = [](std::int32_t degrees, double minutes, int limit) {
        const double whole = std::fabs(static_cast<double>(degrees)) + minutes / 60.0;
        return std::isfinite(minutes) && minutes >= 0.0 && minutes < 60.0 && whole <= limit;
    };
    if (!onEarth(read.latDegrees, read.latMinutes, 90) ||
        !onEarth(read.lonDegrees, read.lonMinutes, 180)) {
        return false;
    }
    // Without a tenth field that is a number, the line has nine fields.
    double altitude = 0.0;
    read.altitude = scanner.Double(altitude) ? altitude : 0.0;
    if (!(std::fabs(read.altitude) <= kMaxAltitudeFt)) {
        return false;
    }
    read.type = NormalisePointType(type);
    point = read;
    return true;
}

char NormalisePointType(char type)
{
    const char upper = ToUpperAscii(type);
    return upper == 'S' || upper == '?' ? 'I' : upper;
}

bool OpenSourceFile(Context& context, PlanFile& file)
{
    if (context.state.sourcePath.empty()) {
        ShowStop(context, IDS_NO_SOURCE_NAME);
        return false;
    }
    if (!file.Open(context.state.sourcePath.c_str())) {
        ShowStop(context, IDS_SOURCE_OPEN_FAILED);
        return false;
    }
    return true;
}

bool ScanLegs(Context& context)
{
    PlanFile file;
    return ScanLegs(context, file);
}

bool ScanLegs(Context& context, PlanFile& file)
{
    const BusyDisplay restorer(context.window);
    if (!OpenSourceFile(context, file)) {
        return false;
    }
    context.window.SetStatusText(kCheckingStatus);

    RouteStore& route = context.state.route;
    route.legCount = 0;
    std::string_view piece;
    switch (file.ReadPiece(piece)) {
        case PlanFile::Read::Error: ShowStop(context, IDS_SOURCE_READ_ERROR); return false;
        case PlanFile::Read::End: ShowStop(context, IDS_SOURCE_NOT_PLAN); return false;
        case PlanFile::Read::Piece:
            if (!EqualsIgnoringCase(Examined(piece), kHeaderLine)) {
                ShowStop(context, IDS_SOURCE_NOT_PLAN);
                return false;
            }
            break;
    }

    for (;;) {
        const PlanFile::Read read = file.ReadPiece(piece);
        if (read == PlanFile::Read::End) {
            break;
        }
        if (read == PlanFile::Read::Error) {
            ShowStop(context, IDS_SOURCE_READ_ERROR);
            return false;
        }
        std::int32_t number = 0;
        if (!ParseSectionLine(Examined(piece), number)) {
            continue;
        }
        if (route.legCount == kMaxLegs) {
            ShowWarning(context, IDS_TOO_MANY_LEGS);
            break;
        }
        std::int32_t position = 0;
        if (!file.Tell(position)) {
            ShowStop(context, IDS_SOURCE_READ_ERROR);
            return false;
        }
        LegInfo& info = route.legInfo[route.legCount];
        info.legNumber = number;
        info.filePos = position;
        ++route.legCount;
    }

    if (route.legCount == 0) {
        ShowStop(context, IDS_NO_LEGS);
        return false;
    }
    route.currentLeg = 0;
    return true;
}

bool ReadLegPoints(Context& context, PlanFile& file, std::uint32_t legIndex)
{
    RouteStore& route = context.state.route;
    // Only legs the scan found can be read; asking for another is the
    // caller's fault, not the file's.
    if (legIndex >= kMaxLegs || legIndex >= route.legCount) {
        return false;
    }
    if (!file.IsOpen()) {
        ShowStop(context, IDS_SOURCE_OPEN_FAILED);
        return false;
    }
    LegInfo& info = route.legInfo[legIndex];
    RouteLeg& leg = route.legs[legIndex];
    route.ClearLegPoints(legIndex);
    if (!file.Seek(info.filePos)) {
        ShowStop(context, IDS_SOURCE_READ_ERROR);
        return false;
    }

    std::string_view piece;
    for (;;) {
        const PlanFile::Read read = file.ReadPiece(piece);
        if (read == PlanFile::Read::End) {
            break;
        }
        if (read == PlanFile::Read::Error) {
            ShowStop(context, IDS_SOURCE_READ_ERROR);
            return false;
        }
        const std::string_view line = Examined(piece);
        std::int32_t number = 0;
        if (ParseSectionLine(line, number)) {
            if (number != info.legNumber) {
                break;
            }
            continue;
        }
        SourcePoint source;
        if (!ParsePointLine(line, source)) {
            continue;
        }
        if (info.pointCount == kMaxLegPoints) {
            ShowWarning(context, IDS_TOO_MANY_POINTS);
            break;
        }
        StorePoint(source, leg.points[info.pointCount]);
        ++info.pointCount;
    }

    if (info.pointCount == 0) {
        ShowStop(context, IDS_NO_POINTS);
        return false;
    }
    if (info.pointCount == 1) {
        ShowStop(context, IDS_ONE_POINT);
        return false;
    }
    if (leg.points[0].type != 'A' || leg.points[info.pointCount - 1].type != 'A') {
        ShowStop(context, IDS_ENDS_NOT_AIRPORTS);
        return false;
    }
    return true;
}

bool OpenSourceDialog(Context& context)
{
    OpenFileRequest request;
    request.title = "Open Flight plan file";
    request.filters = {
        {"Exported FliteStar Flightplan files (*.txt)", "*.txt"},
        {"FliteStar Flightplan files (*.fcf)", "*.fcf"},
        {"All files (*.*)", "*.*"},
    };
    request.initialFileName = "*.txt";
    request.initialFolder = context.state.settings.DefSrceDir.Pathname.view();
    request.defaultExtension = "txt";
    request.pathMustExist = true;
    request.fileMustExist = true;

    ChosenFile chosen;
    if (!context.dialogs.ShowOpenDialog(request, chosen)) {
        return false;
    }
    if (HasFcfExtension(chosen.fileName.view())) {
        context.user.ShowMessage(IDS_FCF_NOT_SUPPORTED, chosen.fileName.view(),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
    }
    context.state.sourcePath = chosen.path.view();
    context.state.sourceTitle = chosen.fileName.view();
    SetDialogTitle(context.window, context.state.appName.view(), context.state.sourceTitle.view());
    return true;
}

}  // namespace rw
