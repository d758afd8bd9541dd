// The table of the output formats.
#include "export/export_kind.h"

#include <iterator>

#include "common/paths.h"
#include "common/same_name.h"

#include "export/plan_formats.h"
#include "resources/resource.h"

namespace rw {
namespace {

using S = AppSettings;
using Startup = AppSettings::StartupSection;

// One row per format, in ExportKind order with kind 7 left out. Each row names its extension, its
// writer, its default folder and bulk switch as member pointers into AppSettings, and six message
// ids.
constexpr ExportFormat kFormats[] = {
    {ExportKind::Msfs, ".pln", &S::DefMSFSDir, &Startup::MSFS, WriteMsfsPlan, IDS_MSFS_SAVED,
     IDS_MSFS_NOT_SAVED, IDS_MSFS_NO_NAME, IDS_MSFS_EXISTS, IDS_MSFS_CREATE_FAILED,
     IDS_MSFS_WRITE_ERROR},
    {ExportKind::AcsGps, ".prg", &S::DefACSGPSDir, &Startup::ACS_GPS, WriteAcsGpsPlan,
     IDS_ACSGPS_SAVED, IDS_ACSGPS_NOT_SAVED, IDS_ACSGPS_NO_NAME, IDS_ACSGPS_EXISTS,
     IDS_ACSGPS_CREATE_FAILED, IDS_ACSGPS_WRITE_ERROR},
    {ExportKind::RadarContact, ".apl", &S::DefRC99Dir, &Startup::RC99, WriteRadarContactPlan,
     IDS_RC_SAVED, IDS_RC_NOT_SAVED, IDS_RC_NO_NAME, IDS_RC_EXISTS, IDS_RC_CREATE_FAILED,
     IDS_RC_WRITE_ERROR},
    {ExportKind::SquawkBox, ".sbp", &S::DefSQBDir, &Startup::SQB, WriteSquawkBoxPlan, IDS_SQB_SAVED,
     IDS_SQB_NOT_SAVED, IDS_SQB_NO_NAME, IDS_SQB_EXISTS, IDS_SQB_CREATE_FAILED,
     IDS_SQB_WRITE_ERROR},
    {ExportKind::Sfp, ".pln", &S::DefSFPDir, &Startup::SFP, WriteSfpPlan, IDS_SFP_SAVED,
     IDS_SFP_NOT_SAVED, IDS_SFP_NO_NAME, IDS_SFP_EXISTS, IDS_SFP_CREATE_FAILED,
     IDS_SFP_WRITE_ERROR},
    {ExportKind::Nav, ".pln", &S::DefNAVDir, &Startup::NAV, WriteNavPlan, IDS_NAV_SAVED,
     IDS_NAV_NOT_SAVED, IDS_NAV_NO_NAME, IDS_NAV_EXISTS, IDS_NAV_CREATE_FAILED,
     IDS_NAV_WRITE_ERROR},
    // "All files" has no row: FindExportFormat skips it.
    {ExportKind::Msfs2020, ".pln", &S::DefMSFS2020Dir, &Startup::MSFS2020, WriteMsfs2020Plan,
     IDS_MSFS2020_SAVED, IDS_MSFS2020_NOT_SAVED, IDS_MSFS2020_NO_NAME, IDS_MSFS2020_EXISTS,
     IDS_MSFS2020_CREATE_FAILED, IDS_MSFS2020_WRITE_ERROR},
    {ExportKind::Fsx, ".pln", &S::DefFSXDir, &Startup::FSX, WriteFsxPlan, IDS_FSX_SAVED,
     IDS_FSX_NOT_SAVED, IDS_FSX_NO_NAME, IDS_FSX_EXISTS, IDS_FSX_CREATE_FAILED,
     IDS_FSX_WRITE_ERROR},
    {ExportKind::XPlane, ".fms", &S::DefXPLANEDir, &Startup::XPLANE, WriteXPlanePlan,
     IDS_XPLANE_SAVED, IDS_XPLANE_NOT_SAVED, IDS_XPLANE_NO_NAME, IDS_XPLANE_EXISTS,
     IDS_XPLANE_CREATE_FAILED, IDS_XPLANE_WRITE_ERROR},
    {ExportKind::Garmin, ".fpl", &S::DefGARMINDir, &Startup::GARMIN, WriteGarminPlan,
     IDS_GARMIN_SAVED, IDS_GARMIN_NOT_SAVED, IDS_GARMIN_NO_NAME, IDS_GARMIN_EXISTS,
     IDS_GARMIN_CREATE_FAILED, IDS_GARMIN_WRITE_ERROR},
    {ExportKind::Gpx, ".gpx", &S::DefGPXDir, &Startup::GPX, WriteGpxPlan, IDS_GPX_SAVED,
     IDS_GPX_NOT_SAVED, IDS_GPX_NO_NAME, IDS_GPX_EXISTS, IDS_GPX_CREATE_FAILED,
     IDS_GPX_WRITE_ERROR},
    {ExportKind::Kml, ".kml", &S::DefKMLDir, &Startup::KML, WriteKmlPlan, IDS_KML_SAVED,
     IDS_KML_NOT_SAVED, IDS_KML_NO_NAME, IDS_KML_EXISTS, IDS_KML_CREATE_FAILED,
     IDS_KML_WRITE_ERROR},
};

// The one number inside the range that has no row; RowOfKind steps over it.
constexpr int kAllFiles = static_cast<int>(ExportKind::AllFiles);

// The row of kind in the table, which skips "All files".
constexpr int RowOfKind(int kind) { return kind < kAllFiles ? kind - 1 : kind - 2; }

// Kind 1 maps to row 0, and kind 8 maps to row 6 because 7 is skipped. The table must also have
// exactly kLastExportKind − 1 = 12 rows, so a new kind without a row, or a row out of place, stops
// the build.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        if (RowOfKind(static_cast<int>(kFormats[i].kind)) != static_cast<int>(i)) {
            return false;
        }
    }
    return std::size(kFormats) == static_cast<std::size_t>(kLastExportKind - 1);
}
static_assert(InKindOrder(), "the table is in kind order without \"All files\"");

}  // namespace

// The range is checked first: 0, negatives, 7 and anything above 13 give null, so RowOfKind only
// indexes inside the table. Example: 9 gives row 7.
const ExportFormat* FindExportFormat(int kind)
{
    if (kind < 1 || kind > kLastExportKind || kind == kAllFiles) {
        return nullptr;
    }
    return &kFormats[RowOfKind(kind)];
}

// There is no null check here; kind must be one that FindExportFormat finds, so never AllFiles.
const ExportFormat& ExportFormatOf(ExportKind kind)
{
    return *FindExportFormat(static_cast<int>(kind));
}

std::string_view PlanExtension(int kind)
{
    const ExportFormat* format = FindExportFormat(kind);
    // ".pln", the extension five rows share, also serves kinds that have no row.
    return format != nullptr ? format->extension : std::string_view(".pln");
}

const ExportFormat* FormatOfExtension(std::string_view fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    // A dot before the start of the file name belongs to a folder, so the name has no extension.
    if (dot == std::string_view::npos || dot < FileNameStart(fileName)) {
        return nullptr;
    }
    const std::string_view extension = fileName.substr(dot);
    const ExportFormat* found = nullptr;
    // Compares every row, ignoring case: ".GPX" finds the gpx row, while a second match, as ".pln"
    // gives, makes the answer null.
    for (const ExportFormat& format : kFormats) {
        if (SameNameIgnoringCase(format.extension, extension)) {
            if (found != nullptr) {
                return nullptr;
            }
            found = &format;
        }
    }
    return found;
}

const PathText& DefaultFolder(const AppSettings& settings, const ExportFormat& format)
{
    // The member pointer picks this format's folder section out of the settings; its Pathname is
    // the folder.
    return (settings.*format.defaultFolder).Pathname;
}

bool BulkSwitchOn(const AppSettings& settings, const ExportFormat& format)
{
    // Any non-zero value of the format's startup switch counts as on.
    return settings.Startup.*format.bulkSwitch != 0;
}

}  // namespace rw
