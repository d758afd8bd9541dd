// The batch conversion of dropped and command-line files.
#include "shell/batch.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/texts.h"
#include "export/export_kind.h"
#include "export/naming.h"
#include "resources/resource.h"
#include "shell/commands.h"
#include "app/messages.h"

namespace rw {
namespace {

// Overwrite and Quietmode on while a batch runs, put back on every way out.
class ForcedBatchSettings {
public:
    explicit ForcedBatchSettings(AppState& state)
        : state_(state), overwrite_(state.settings.Startup.Overwrite),
          quietmode_(state.settings.Startup.Quietmode)
    {
        state_.settings.Startup.Overwrite = 1;
        state_.settings.Startup.Quietmode = 1;
        state_.batchRunning = true;
    }
    ~ForcedBatchSettings() { Restore(); }
    ForcedBatchSettings(const ForcedBatchSettings&) = delete;
    ForcedBatchSettings& operator=(const ForcedBatchSettings&) = delete;

    void Restore()
    {
        if (state_.batchRunning) {
            state_.settings.Startup.Overwrite = overwrite_;
            state_.settings.Startup.Quietmode = quietmode_;
            state_.batchRunning = false;
        }
    }

private:
    AppState& state_;
    int overwrite_;
    int quietmode_;
};

// The progress window for the time of the batch, if it could be made.
class ProgressWindow {
public:
    ProgressWindow(BatchProgress& progress, int fileCount)
        : progress_(progress), exists_(progress.Create(fileCount))
    {
    }
    ~ProgressWindow() { Destroy(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void ShowFile(int number, int count, std::string_view title)
    {
        if (exists_) {
            progress_.ShowFile(FormatPrintf("%d of %d", number, count), title);
        }
    }
    void Step()
    {
        if (exists_) {
            progress_.Step();
        }
    }
    void Destroy()
    {
        if (exists_) {
            progress_.Destroy();
            exists_ = false;
        }
    }

private:
    BatchProgress& progress_;
    bool exists_;
};

// A path that does not fit the source path is not cut into another file's
// name: it is shown, named and skipped.
bool FitsSourcePath(Context& context, ProgressWindow& window, int number, int count,
                    const std::string& path)
{
    if (path.size() <= PathText::capacity) {
        return true;
    }
    window.ShowFile(number, count, FileTitleOf(path));
    context.user.ShowMessage(IDS_PATH_TOO_LONG, path, MessageIcon::Exclamation,
                             MessageButtons::Ok);
    window.Step();
    return false;
}

// How one file of a batch went.
struct FileOutcome {
    bool converted = false;  // built, and at least one plan written
    bool complete = false;   // built, and every plan switched on written
};

// The Save of each chosen leg the built route has, as the user would choose
// its tab and save; complete when every plan switched on was written.
// Without a chosen leg that the route has, the file goes to withoutChosenLeg.
FileOutcome SaveChosenLegs(Context& context, const LegChoice& legs, std::string_view path,
                           BatchResult& result)
{
    AppState& state = context.state;
    const int legCount = static_cast<int>(state.route.legCount);
    const auto has = [legCount](int leg) { return leg >= 1 && leg <= legCount; };
    // One leg keeps the name the source gives, as a Save of the window does.
    const bool numbered = std::count_if(legs.begin(), legs.end(), has) > 1;
    FileOutcome outcome{false, true};
    bool any = false;
    for (const int leg : legs) {
        if (!has(leg)) {
            continue;
        }
        any = true;
        SelectLeg(context, leg - 1);
        state.exports.legInName = numbered ? leg : 0;
        const bool legSaved = context.window.SendCommand(IDM_SAVE) != 0;
        state.exports.legInName = 0;
        result.plansConverted += legSaved ? 1 : 0;
        outcome.converted = outcome.converted || state.exports.bulkWritten > 0;
        outcome.complete = legSaved && outcome.complete;
    }
    if (!any) {
        // Nothing of it was to be written: not a plan left unsaved.
        state.route.RouteUnsaved = 0;
        result.withoutChosenLeg.emplace_back(path);
        return {};
    }
    return outcome;
}

// Build and Save of one file, as the user would give them.
FileOutcome ConvertFile(Context& context, ProgressWindow& window, int number, int count,
                        std::string_view path, std::string_view title, const LegChoice& legs,
                        BatchResult& result)
{
    AppState& state = context.state;
    MainWindow& main = context.window;
    state.route.RouteUnsaved = 0;
    main.EnableRouteCommands(false, state.settings.Startup.Toolbar != 0);
    state.sourcePath = path;
    state.sourceTitle = title;
    window.ShowFile(number, count, state.sourceTitle.view());
    main.SetText(IDC_SOURCE_PATH, state.sourcePath.view());

    const bool built = main.SendCommand(IDC_BUILD) != 0;
    NameDestinationPlan(context);
    SetDialogTitle(main, state.appName.view(), state.sourceTitle.view());
    if (!built) {
        // The Build has told why. A Save would tell that nothing is built
        // and post a Build that runs after the batch, on whichever file is
        // the source then; and a route that did not build cannot be saved,
        // so nothing is left unsaved to ask about.
        state.route.RouteUnsaved = 0;
        window.Step();
        return {};
    }
    // With no format switched on, one Save tells so once for the file.
    bool anyFormat = false;
    for (int kind = 1; kind <= kLastExportKind; ++kind) {
        const ExportFormat* format = FindExportFormat(kind);
        anyFormat = anyFormat || (format != nullptr && BulkSwitchOn(state.settings, *format));
    }
    if (!legs.empty() && anyFormat) {
        const FileOutcome outcome = SaveChosenLegs(context, legs, path, result);
        window.Step();
        return outcome;
    }
    const bool saved = main.SendCommand(IDM_SAVE) != 0;
    result.plansConverted += saved ? 1 : 0;
    window.Step();
    return {state.exports.bulkWritten > 0, saved};
}

void Count(BatchResult& result, FileOutcome outcome)
{
    result.converted += outcome.converted ? 1 : 0;
    result.failed += outcome.complete ? 0 : 1;
}

void ShowBatchDone(Context& context, int converted)
{
    context.user.ShowText(FormatPrintf(LoadText(IDS_BATCH_DONE), converted),
                          MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace

std::string_view FileTitleOf(std::string_view path) { return path.substr(FileNameStart(path)); }

namespace {

// Two plans of one batch never land on one file: the later one is numbered.
class DistinctRunNames {
public:
    explicit DistinctRunNames(ExportState& exports) : exports_(exports)
    {
        exports_.distinctNames = true;
        exports_.runPaths.clear();
    }
    ~DistinctRunNames()
    {
        exports_.distinctNames = false;
        exports_.runPaths.clear();
    }
    DistinctRunNames(const DistinctRunNames&) = delete;
    DistinctRunNames& operator=(const DistinctRunNames&) = delete;

private:
    ExportState& exports_;
};

}  // namespace

BatchResult RunDropBatch(Context& context, BatchProgress& progress,
                         const std::vector<std::string>& paths)
{
    BatchResult result;
    // A drop arriving while a message box of a batch is open would start a
    // second batch inside the first.
    if (context.state.batchRunning) {
        return result;
    }
    const CommandScope command(context.state);
    ForcedBatchSettings forced(context.state);
    if (!MayDropRoute(context)) {
        return result;
    }
    const DistinctRunNames names(context.state.exports);
    result.ran = true;
    const int count = static_cast<int>(paths.size());
    if (count >= 1) {
        ProgressWindow window(progress, count);
        for (int i = 0; i < count; ++i) {
            std::string path = paths[static_cast<std::size_t>(i)];
            std::string stored;
            if (context.system.StoredFileName(path, stored)) {
                path = path.substr(0, path.size() - FileTitleOf(path).size()) + stored;
            }
            Count(result, FitsSourcePath(context, window, i + 1, count, path)
                              ? ConvertFile(context, window, i + 1, count, path, FileTitleOf(path),
                                            {}, result)
                              : FileOutcome{});
            progress.ReadMessages();
        }
    }
    forced.Restore();
    ShowBatchDone(context, result.converted);
    return result;
}

BatchResult RunCommandLineBatch(Context& context, BatchProgress& progress,
                                const std::vector<std::string>& paths, bool tellSummary,
                                const LegChoice& legs)
{
    BatchResult result;
    const CommandScope command(context.state);
    ForcedBatchSettings forced(context.state);
    const DistinctRunNames names(context.state.exports);
    const int count = static_cast<int>(paths.size());
    ProgressWindow window(progress, count);
    for (int i = 0; i < count; ++i) {
        const std::string& path = paths[static_cast<std::size_t>(i)];
        if (!MayDropRoute(context)) {
            return result;
        }
        Count(result, FitsSourcePath(context, window, i + 1, count, path)
                          ? ConvertFile(context, window, i + 1, count, path, FileTitleOf(path),
                                        legs, result)
                          : FileOutcome{});
        progress.ReadMessages();
    }
    window.Destroy();
    forced.Restore();
    result.ran = true;
    if (tellSummary) {
        ShowBatchDone(context, result.converted);
    }
    return result;
}

}  // namespace rw
