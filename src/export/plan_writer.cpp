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

// Waits for the sync of the group before and puts its plans in place.
void PlaceSyncedPlans(Context& context)
{
    ExportState& exports = context.state.exports;
    if (exports.syncingPlans.empty()) {
        return;
    }
    std::vector<PendingPlan> plans = std::move(exports.syncingPlans);
    exports.syncingPlans.clear();
    const bool onDisk = context.system.FinishSyncFiles();
    for (const PendingPlan& plan : plans) {
        if (plan.temporary != plan.path) {
            const auto waiting = exports.waitingTargets.find(plan.path);
            if (waiting != exports.waitingTargets.end() && --waiting->second == 0) {
                exports.waitingTargets.erase(waiting);
            }
        }
        const ExportFormat& format = ExportFormatOf(static_cast<ExportKind>(plan.kind));
        if (!onDisk) {
            context.system.RemoveOutput(plan.temporary);
            context.user.ShowMessage(format.writeErrorText, plan.name, MessageIcon::Stop,
                                     MessageButtons::Ok);
            ++exports.pendingFailed;
            continue;
        }
        if (plan.temporary != plan.path && !context.system.RenameOver(plan.temporary, plan.path)) {
            context.system.RemoveOutput(plan.temporary);
            context.user.ShowMessage(format.createFailedText, plan.name, MessageIcon::Exclamation,
                                     MessageButtons::Ok);
            ++exports.pendingFailed;
            continue;
        }
        if (exports.planWritten) {
            exports.planWritten(plan.path);
        }
    }
}

}  // namespace

// The group before is put in place first, so plans take their places in the
// order they were written.
void StartGroupSync(Context& context)
{
    ExportState& exports = context.state.exports;
    PlaceSyncedPlans(context);
    if (exports.pendingPlans.empty()) {
        return;
    }
    exports.syncingPlans = std::move(exports.pendingPlans);
    exports.pendingPlans.clear();
    std::vector<std::string> files;
    files.reserve(exports.syncingPlans.size());
    for (const PendingPlan& plan : exports.syncingPlans) {
        files.push_back(plan.temporary);
    }
    context.system.StartSyncFiles(std::move(files));
}

void CommitPlans(Context& context)
{
    StartGroupSync(context);
    PlaceSyncedPlans(context);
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
    // A plan of the batch waiting to replace the target counts as there,
    // even when the target has gone meanwhile.
    const bool waiting =
        !exports.waitingTargets.empty() && exports.waitingTargets.count(path.str()) != 0;
    if (!context.state.settings.Startup.Overwrite && (PlanFileExists(path.c_str()) || waiting)) {
        if (user.ShowMessage(format.existsText, name.view(), MessageIcon::Exclamation,
                             MessageButtons::YesNo) != Answer::Yes) {
            return false;
        }
    }

    FileSink sink(context.system, bufferSize);
    // Nor is it made in place then: the waiting plan would be put over it.
    if (!sink.File().Create(path.view(), kTemporaryPrefix, /*makeTarget=*/!waiting)) {
        user.ShowMessage(format.createFailedText, name.view(), MessageIcon::Exclamation,
                         MessageButtons::Ok);
        return false;
    }
    sink.FailAfter(byteLimit);
    if (!content(context, sink, name.view())) {
        sink.File().Abandon();
        return false;
    }
    // The buffer's bytes may still fail to reach the disk: a plan is written
    // only when they do.
    if (sink.Failed() || !sink.File().Finish(/*sync=*/!exports.groupPlans)) {
        user.ShowMessage(format.writeErrorText, name.view(), MessageIcon::Stop, MessageButtons::Ok);
        sink.File().Abandon();
        return false;
    }
    if (exports.groupPlans) {
        if (exports.pendingPlans.empty()) {
            exports.pendingSince = std::chrono::steady_clock::now();
        }
        if (!sink.File().InPlace()) {
            ++exports.waitingTargets[path.str()];
        }
        exports.pendingPlans.push_back(
            {sink.File().Release(), path.str(), std::string(name.view()), static_cast<int>(kind)});
        context.state.route.RouteUnsaved = 0;
        // A group stays small and young, so a run that is stopped leaves
        // few temporary files behind.
        if (exports.pendingPlans.size() >= kGroupFiles ||
            std::chrono::steady_clock::now() - exports.pendingSince >= kGroupAge) {
            StartGroupSync(context);
        }
        return true;
    }
    if (!sink.File().Replace()) {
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
