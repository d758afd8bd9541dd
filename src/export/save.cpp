// The Save as and Save commands.
#include "export/save.h"

#include <string>

#include "common/paths.h"
#include "common/texts.h"
#include "export/export_kind.h"
#include "export/naming.h"
#include "resources/resource.h"
#include "app/messages.h"

namespace rw {
namespace {

// The save commands run on a built route only; without one, the Build
// runs after the command and the user saves again.
bool RouteReady(Context& context)
{
    if (context.state.route.RouteBuilt) {
        return true;
    }
    context.user.ShowMessage(IDS_NOT_BUILT, "", MessageIcon::Exclamation, MessageButtons::Ok);
    context.window.PostCommand(IDC_BUILD);
    return false;
}

// Runs the format's writer and tells its result, naming name.
bool WriteAndTell(Context& context, const ExportFormat& format, PathText& path, PathText& name)
{
    const bool written = format.writer(context, path, name);
    if (written) {
        ShowSavedMessage(context.user, context.state.settings, name.view(), format.savedText);
    } else {
        ShowFailedMessage(context.user, name.view(), format.failedText);
    }
    return written;
}

// Once a command: a batch tells it for its first plan only. Outside a
// batch the settings sheet is offered, and opens once the command is done.
void TellFormatsWithoutFolder(Context& context, std::string_view plans)
{
    AppState& state = context.state;
    if (state.commandAnswers.foldersTold) {
        return;
    }
    state.commandAnswers.foldersTold = true;
    if (state.batchRunning) {
        context.user.ShowMessage(IDS_NO_FOLDER, plans, MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    if (context.user.ShowMessage(IDS_NO_FOLDER_ASK, plans, MessageIcon::Exclamation,
                                 MessageButtons::YesNo) == Answer::Yes) {
        context.window.PostCommand(IDM_SETTINGS);
    }
}

constexpr ExportKind kBulkOrder[] = {
    ExportKind::Msfs,     ExportKind::AcsGps, ExportKind::SquawkBox, ExportKind::RadarContact,
    ExportKind::Sfp,      ExportKind::Nav,    ExportKind::Msfs2020,  ExportKind::Fsx,
    ExportKind::XPlane,   ExportKind::Garmin, ExportKind::Gpx,       ExportKind::Kml};

// The format of the type chosen in the dialog; for "All files", the one the
// extension typed names, if any.
const ExportFormat* ChosenFormat(int filterIndex, std::string_view fileName)
{
    if (filterIndex == static_cast<int>(ExportKind::AllFiles)) {
        return FormatOfExtension(fileName);
    }
    return FindExportFormat(filterIndex);
}

}  // namespace

bool ChoosePlanFile(Context& context, PathText& path, PathText& name)
{
    AppSettings& settings = context.state.settings;
    SaveFileRequest request;
    request.title = "Save as... Flight plan";
    request.filters = {
        {"MS FS2000/2002 Flightplan Files (*.pln)", "*.pln"},
        {"ACS-GPS Flightplan Files (*.prg)", "*.prg"},
        {"Radar Contact Flightplan Files (*.apl)", "*.apl"},
        {"SquawkBox Flightplan Files (*.sbp)", "*.sbp"},
        {"SFP Flightplan Files (*.pln)", "*.pln"},
        {"Nav Flightplan Files (*.pln)", "*.pln"},
        {"All files (*.*)", "*.*"},
        // Appended after "All files": a stored FilterIndex keeps its type.
        {"MSFS 2020/2024 Flightplan Files (*.pln)", "*.pln"},
        {"FSX/Prepar3D Flightplan Files (*.pln)", "*.pln"},
        {"X-Plane 11/12 Flightplan Files (*.fms)", "*.fms"},
        {"Garmin Flightplan Files (*.fpl)", "*.fpl"},
        {"GPX Route Files (*.gpx)", "*.gpx"},
        {"Google Earth KML Files (*.kml)", "*.kml"},
    };
    request.filterIndex = settings.Startup.FilterIndex;
    request.initialFileName = path.view();
    if (!IsPlaceholderFolder(settings.DefDestDir.Pathname.view())) {
        request.initialFolder = settings.DefDestDir.Pathname.view();
    }
    request.defaultExtension = "pln";
    request.pathMustExist = true;
    // The writers ask before they overwrite.
    request.overwritePrompt = false;

    ChosenFile chosen;
    if (!context.dialogs.ShowSaveDialog(request, chosen)) {
        return false;
    }
    settings.Startup.FilterIndex = chosen.filterIndex;
    const ExportFormat* format = ChosenFormat(chosen.filterIndex, chosen.fileName.view());
    const int kind = format != nullptr ? static_cast<int>(format->kind) : 0;
    if (kind == static_cast<int>(ExportKind::AcsGps) ||
        kind == static_cast<int>(ExportKind::RadarContact) ||
        kind == static_cast<int>(ExportKind::SquawkBox)) {
        context.user.ShowMessage(IDS_TYPE_NOT_TESTED, "", MessageIcon::Exclamation,
                                 MessageButtons::Ok);
    }
    path = chosen.path.view();
    name = chosen.fileName.view();
    return true;
}

bool SaveAs(Context& context)
{
    if (!RouteReady(context)) {
        return false;
    }
    AppState& state = context.state;
    if (!ChoosePlanFile(context, state.destPath, state.destTitle)) {
        return false;
    }
    context.window.SetText(IDC_DEST_PATH, state.destPath.view());
    // With "All files" the name must tell the format; never a silent end.
    const ExportFormat* format =
        ChosenFormat(state.settings.Startup.FilterIndex, state.destTitle.view());
    if (format == nullptr) {
        context.user.ShowMessage(IDS_CHOOSE_PLAN_TYPE, state.destTitle.view(),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    return WriteAndTell(context, *format, state.destPath, state.destTitle);
}

bool SaveBulk(Context& context)
{
    AppState& state = context.state;
    ExportState& exports = state.exports;
    exports.bulkCount = 0;
    exports.bulkWritten = 0;
    exports.bulkWithoutFolder = 0;
    if (!RouteReady(context)) {
        return false;
    }
    if (exports.destinationEdited) {
        exports.bulkPath = context.window.Text(IDC_DEST_PATH);
        exports.bulkName = FileNamePart(exports.bulkPath.view());
        exports.destinationEdited = false;
    }

    bool allWritten = true;
    std::string withoutFolder;  // the failure text of each plan that has no folder
    for (const ExportKind kind : kBulkOrder) {
        const ExportFormat& format = ExportFormatOf(kind);
        if (!BulkSwitchOn(state.settings, format)) {
            continue;
        }
        // A failed format counts too, and does not stop the next one.
        ++exports.bulkCount;
        const PathText& folder = DefaultFolder(state.settings, format);
        bool named = MakePlanFileName(context, folder.view(), exports.bulkPath, exports.bulkName,
                                      static_cast<int>(kind));
        // A leg's number goes on copies: the next format starts from the
        // name without it.
        PathText legPath;
        PathText legName;
        if (exports.legInName > 0) {
            legPath = exports.bulkPath;
            legName = exports.bulkName;
            named = AddLegNumber(legPath, exports.legInName) && named;
            (void)AddLegNumber(legName, exports.legInName);
        }
        PathText& path = exports.legInName > 0 ? legPath : exports.bulkPath;
        PathText& name = exports.legInName > 0 ? legName : exports.bulkName;
        if (IsPlaceholderFolder(folder.view())) {
            withoutFolder += FormatText(format.failedText, name.view());
            ++exports.bulkWithoutFolder;
            continue;
        }
        if (!named) {
            // Never under a cut path: told with the plan's name.
            context.user.ShowMessage(IDS_PATH_TOO_LONG, name.view(), MessageIcon::Exclamation,
                                     MessageButtons::Ok);
            allWritten = false;
            continue;
        }
        if (WriteAndTell(context, format, path, name)) {
            ++exports.bulkWritten;
        } else {
            allWritten = false;
        }
    }
    if (exports.bulkCount == 0) {
        context.user.ShowMessage(IDS_NO_BULK_PLANS, "", MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return false;
    }
    if (!withoutFolder.empty()) {
        TellFormatsWithoutFolder(context, withoutFolder);
        return false;
    }
    return allWritten;
}

}  // namespace rw
