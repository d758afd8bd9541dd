// The output formats by number, as the Save-as dialog lists them, with all
// that depends on the number: extension, folder, bulk switch, writer, texts.
#pragma once

#include <string_view>

#include "common/fixed_text.h"
#include "app/app_settings.h"

namespace rw {

struct Context;

// The position in the Save-as dialog's type list and the FilterIndex value.
enum class ExportKind : int {
    Msfs = 1,
    AcsGps = 2,
    RadarContact = 3,
    SquawkBox = 4,
    Sfp = 5,
    Nav = 6,
    AllFiles = 7,  // the format named by the extension typed
    // Appended after "All files", so a stored FilterIndex keeps its meaning.
    Msfs2020 = 8,
    Fsx = 9,
    XPlane = 10,
    Garmin = 11,
    Gpx = 12,
    Kml = 13,
};

// The last kind that names a format.
inline constexpr int kLastExportKind = static_cast<int>(ExportKind::Kml);

// The contract of the writers: path and name are the plan's full path
// and file name, both given their format's extension in place; the current
// leg is written, and the result says whether the plan was.
using PlanWriter = bool (*)(Context& context, PathText& path, PathText& name);

struct ExportFormat {
    ExportKind kind;
    std::string_view extension;  // with the dot
    AppSettings::FolderSection AppSettings::*defaultFolder;
    int AppSettings::StartupSection::*bulkSwitch;
    PlanWriter writer;
    int savedText;  // the commands' messages after the writer returned
    int failedText;
    int noNameText;  // the writer frame's messages
    int existsText;
    int createFailedText;
    int writeErrorText;
};

// The format of kind, or null for "All files" and any number that names none.
const ExportFormat* FindExportFormat(int kind);
const ExportFormat& ExportFormatOf(ExportKind kind);  // kind is one of the formats

// The format a file name's extension names, when only one format has it
// (".pln" is shared by five); null otherwise.
const ExportFormat* FormatOfExtension(std::string_view fileName);

// The extension a generated name takes for kind: ".pln" also for 0, 7 and
// any number that names no format.
std::string_view PlanExtension(int kind);

// The format's default folder and bulk switch in the settings.
const PathText& DefaultFolder(const AppSettings& settings, const ExportFormat& format);
bool BulkSwitchOn(const AppSettings& settings, const ExportFormat& format);

}  // namespace rw
