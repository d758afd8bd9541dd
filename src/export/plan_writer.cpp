// The writer frame and the sinks.
#include "export/plan_writer.h"

#include <chrono>
#include <cmath>
#include <cstdarg>
#include <string>
#include <string_view>

#include "common/quick_format.h"
#include "common/texts.h"
#include "export/naming.h"
#include "export/plan_formats.h"
#include "resources/resource.h"

namespace rw {

void PlanSink::Print(const char* format, ...)
{
    // A plan's line fits here: formatted once, with nothing allocated. A
    // longer text, or one the quick formatting does not take, is formatted
    // by the C library.
    char line[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const std::size_t quick = QuickFormat(line, sizeof line, format, copy);
    va_end(copy);
    std::string longer;
    std::string_view text;
    if (quick == kNotQuick) {
        longer = FormatPrintfV(format, args);
        text = longer;
    } else {
        text = std::string_view(line, quick);
    }
    va_end(args);

    // The count, not a terminator, ends the text: "%c" of a zero byte
    // writes one.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            PutBytes(text.data(), text.size());
            break;
        }
        PutBytes(text.data(), end);
        PutBytes("\r\n", 2);
        text.remove_prefix(end + 1);
    }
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

constexpr std::size_t kGroupFiles = 1000;
constexpr auto kGroupAge = std::chrono::milliseconds(500);

// Puts the finished files of plans on the disk and in their places, in the
// order written, telling planWritten of each only once its name is on the
// disk; a plan that fails gets its format's message. Answers how many
// failed.
int PlacePlans(Context& context, std::vector<FinishedFile>& files,
               const std::vector<PendingPlan>& plans)
{
    System& system = context.system;
    const auto tell = [&](const PendingPlan& plan, bool naming) {
        const ExportFormat& format = ExportFormatOf(static_cast<ExportKind>(plan.kind));
        if (naming) {
            context.user.ShowMessage(format.createFailedText, plan.name, MessageIcon::Exclamation,
                                     MessageButtons::Ok);
        } else {
            context.user.ShowMessage(format.writeErrorText, plan.name, MessageIcon::Stop,
                                     MessageButtons::Ok);
        }
    };
    if (!SyncFinishedData(system, files)) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            DropFinishedFile(system, files[i]);
            tell(plans[i], false);
        }
        return static_cast<int>(files.size());
    }
    int failed = 0;
    // The placed files move to the front, with the index of their plans.
    std::vector<std::size_t> placed;
    placed.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Placing placing = PlaceFinishedFile(system, files[i]);
        if (placing != Placing::Done) {
            tell(plans[i], placing == Placing::NameFailed);
            ++failed;
            continue;
        }
        if (placed.size() != i) {
            files[placed.size()] = std::move(files[i]);
        }
        placed.push_back(i);
    }
    files.resize(placed.size());
    const bool named = SyncPlacedNames(system, files);
    for (std::size_t k = 0; k < placed.size(); ++k) {
        if (!named) {
            DropFinishedFile(system, files[k]);
            tell(plans[placed[k]], false);
            ++failed;
        } else if (context.state.exports.planWritten) {
            context.state.exports.planWritten(files[k].target);
        }
    }
    files.clear();
    return failed;
}

// The most plans a group holds, each keeping its file open.
std::size_t GroupLimit(System& system)
{
    const std::size_t open = system.OutputFileLimit();
    return open < kGroupFiles ? (open == 0 ? 1 : open) : kGroupFiles;
}

}  // namespace

void CommitPlans(Context& context)
{
    ExportState& exports = context.state.exports;
    if (exports.pendingFiles.empty()) {
        return;
    }
    std::vector<FinishedFile> files = std::move(exports.pendingFiles);
    std::vector<PendingPlan> plans = std::move(exports.pendingPlans);
    exports.pendingFiles.clear();
    exports.pendingPlans.clear();
    exports.waitingTargets.clear();
    exports.pendingFailed += PlacePlans(context, files, plans);
}

bool WritePlanFile(Context& context, PathText& path, PathText& name, ExportKind kind,
                   PlanContent content, std::size_t byteLimit, std::size_t bufferSize)
{
    const ExportFormat& format = ExportFormatOf(kind);
    User& user = context.user;
    ReplaceExtension(name, format.extension);
    ReplaceExtension(path, format.extension);

    if (path.empty()) {
        user.ShowMessage(format.noNameText, name.view(), MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    ExportState& exports = context.state.exports;
    if (exports.distinctNames && exports.runPaths.count(path.str()) != 0) {
        if (!NumberPlanName(path, name, exports.runPaths)) {
            user.ShowMessage(IDS_PATH_TOO_LONG, name.view(), MessageIcon::Exclamation,
                             MessageButtons::Ok);
            return false;
        }
        user.ShowMessage(IDS_PLAN_RENUMBERED, name.view(), MessageIcon::Information,
                         MessageButtons::Ok);
    }
    // A plan of the batch waiting to take the target's name counts as
    // there, even when the target has gone meanwhile.
    const bool waiting =
        !exports.waitingTargets.empty() && exports.waitingTargets.count(path.str()) != 0;
    if (!context.state.settings.Startup.Overwrite && (PlanFileExists(path.c_str()) || waiting)) {
        if (user.ShowMessage(format.existsText, name.view(), MessageIcon::Exclamation,
                             MessageButtons::YesNo) != Answer::Yes) {
            return false;
        }
    }
    if (exports.distinctNames) {
        exports.runPaths.insert(path.str());
    }
    const std::string_view folder = path.view().substr(0, FileNameStart(path.view()));
    if (exports.tidiedFolders.insert(std::string(folder)).second) {
        context.system.RemoveStaleTemporaries(folder.empty() ? "." : std::string(folder),
                                              kTemporaryPrefix);
    }

    FileSink sink(context.system, bufferSize);
    // Never a new file under the target's name then: the waiting plan is
    // put in place first, and this one over it.
    if (!sink.File().Create(path.view(), kTemporaryPrefix, /*linkAsNew=*/!waiting)) {
        user.ShowMessage(format.createFailedText, name.view(), MessageIcon::Exclamation,
                         MessageButtons::Ok);
        return false;
    }
    sink.FailAfter(byteLimit);
    if (!content(context, sink, name.view())) {
        sink.File().Abandon();
        return false;
    }
    if (sink.Failed() || !sink.File().Finish()) {
        user.ShowMessage(format.writeErrorText, name.view(), MessageIcon::Stop, MessageButtons::Ok);
        sink.File().Abandon();
        return false;
    }
    if (!exports.groupPlans) {
        std::vector<FinishedFile> files;
        files.push_back(sink.File().Release());
        if (PlacePlans(context, files, {{std::string(name.view()), static_cast<int>(kind)}}) != 0) {
            return false;
        }
        context.state.route.RouteUnsaved = 0;
        return true;
    }
    if (exports.pendingFiles.empty()) {
        exports.pendingSince = std::chrono::steady_clock::now();
    }
    ++exports.waitingTargets[path.str()];
    exports.pendingFiles.push_back(sink.File().Release());
    exports.pendingPlans.push_back({std::string(name.view()), static_cast<int>(kind)});
    context.state.route.RouteUnsaved = 0;
    // A group stays small and young, so a run that is stopped loses little
    // and few files are open at once.
    if (exports.pendingFiles.size() >= GroupLimit(context.system) ||
        std::chrono::steady_clock::now() - exports.pendingSince >= kGroupAge) {
        CommitPlans(context);
    }
    return true;
}

}  // namespace rw
