// routewright's options and their effect on the settings of one run.
#include "console/command_line.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "common/paths.h"

namespace rw {
namespace {

// A command-line name paired with the export kind it stands for. kFormats holds one of these per
// kind; ParseFormats searches it by name and FormatName searches it by kind.
struct FormatChoice {
    std::string_view name;
    ExportKind kind;
};

// In the order "all" writes them, the Save-as dialog's.
constexpr FormatChoice kFormats[] = {
    {"msfs", ExportKind::Msfs},          {"acs-gps", ExportKind::AcsGps},
    {"radar-contact", ExportKind::RadarContact}, {"squawkbox", ExportKind::SquawkBox},
    {"sfp", ExportKind::Sfp},            {"nav", ExportKind::Nav},
    {"msfs2020", ExportKind::Msfs2020},  {"fsx", ExportKind::Fsx},
    {"xplane", ExportKind::XPlane},      {"garmin", ExportKind::Garmin},
    {"gpx", ExportKind::Gpx},            {"kml", ExportKind::Kml},
};

// The list quoted in error texts. It names every entry of kFormats plus "all" and is printed as it
// stands.
constexpr const char* kFormatNames =
    "msfs, acs-gps, squawkbox, radar-contact, sfp, nav, msfs2020, fsx, xplane, garmin, gpx, "
    "kml, all";

// Sizes the chosen array in ParseLegList and bounds the digit a leg may be, so legs are the single
// digits 1 to kLegCount.
constexpr int kLegCount = 5;  // the most legs a plan has

// Reads a comma-separated list of format names into kinds, in the order given and each kind once:
// "gpx,msfs,gpx" gives Gpx then Msfs. An empty name fails with error set, as in "msfs," or an
// empty list.
bool ParseFormats(std::string_view list, std::vector<ExportKind>& kinds, std::string& error)
{
    kinds.clear();
    std::size_t start = 0;
    // The "<=" runs one last pass for the text after the final comma. With no comma left, comma
    // becomes the list's size, so start ends at size + 1 and the loop stops.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view name = list.substr(start, comma - start);
        start = comma + 1;
        // "all" replaces what came before with every kind in kFormats order. Known names after it
        // are already present, so they add nothing; unknown ones still fail.
        if (name == "all") {
            kinds.clear();
            for (const FormatChoice& f : kFormats) {
                kinds.push_back(f.kind);
            }
            continue;
        }
        bool known = false;
        for (const FormatChoice& f : kFormats) {
            if (f.name == name) {
                known = true;
                if (std::find(kinds.begin(), kinds.end(), f.kind) == kinds.end()) {
                    kinds.push_back(f.kind);
                }
            }
        }
        if (!known) {
            error = "unknown format '" + std::string(name) + "' (valid: " + kFormatNames + ")";
            return false;
        }
    }
    return !kinds.empty();
}

// Options that take a value, by long and short name.
struct ValueOption {
    const char* longName;
    char shortName;
};
// The long names ParseCommandLine accepts as taking a value. route-type has shortName 0, so it is
// reachable only as --route-type.
constexpr ValueOption kValueOptions[] = {
    {"config", 'c'}, {"format", 'f'}, {"output-dir", 'o'}, {"data", 'd'}, {"name", 'n'},
    {"route-type", 0}, {"legs", 'l'},
};

// The position of value among names, which is the setting's number.
bool Choose(const std::string& value, std::initializer_list<std::string_view> names,
            const char* what, std::optional<int>& choice, std::string& error)
{
    // Example: value "low" with names {"direct", "vor", "low", "high"} sets choice to 2. On no
    // match choice is left as it was, and error lists every name, comma-separated.
    int number = 0;
    std::string valid;
    for (const std::string_view name : names) {
        if (value == name) {
            choice = number;
            return true;
        }
        valid += (number++ ? ", " : "") + std::string(name);
    }
    error = std::string("unknown ") + what + " '" + value + "' (valid: " + valid + ")";
    return false;
}

// Stores one option's value in line. naming, legs and route-type return their parser's answer
// directly, so only the other options reach the empty-value check below.
bool TakeValue(const std::string& option, const std::string& value, CommandLine& line,
               std::string& error)
{
    if (option == "config") {
        line.configPath = value;
    } else if (option == "format") {
        std::vector<ExportKind> kinds;
        if (!ParseFormats(value, kinds, error)) {
            if (error.empty()) {
                error = std::string("--format needs at least one of ") + kFormatNames;
            }
            return false;
        }
        line.formats = kinds;
    } else if (option == "output-dir") {
        line.outputDir = value;
    } else if (option == "data") {
        line.dataFile = value;
    } else if (option == "name") {
        return Choose(value, {"source", "icao", "airport"}, "naming", line.autogen, error);
    } else if (option == "legs") {
        return ParseLegList(value, line.legs, error);
    } else if (option == "route-type") {
        return Choose(value, {"direct", "vor", "low", "high"}, "route type", line.routeType, error);
    }
    // config may be empty, which keeps the default configuration file. An empty --output-dir or
    // --data is refused here, after the empty value has already been stored in line.
    if (value.empty() && option != "config") {
        error = "--" + option + " needs a value";
        return false;
    }
    return true;
}

}  // namespace

// On any bad item legs is left untouched, since it is cleared only after the whole list parses.
// Example: "5,1-2,2" marks 1, 2 and 5 and gives {1, 2, 5}; input order and repeats do not matter.
bool ParseLegList(std::string_view list, std::vector<int>& legs, std::string& error)
{
    const auto bad = [&](const std::string& why) {
        error = "--legs " + std::string(list) + ": " + why +
                " (valid: all, a leg number from 1 to 5, or a list such as 1,3-5)";
        return false;
    };
    if (list == "all") {
        legs = {1, 2, 3, 4, 5};
        return true;
    }
    // Indexed by leg number directly; element 0 is never set.
    bool chosen[kLegCount + 1] = {};
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        start = comma + 1;
        // An item without '-' is a single leg, read as a range from it to itself. With '-', the
        // text after the first dash is the end, so "1-2-3" fails because "2-3" is not one digit.
        const std::size_t dash = item.find('-');
        const std::string_view from = item.substr(0, dash);
        const std::string_view to = dash == std::string_view::npos ? from : item.substr(dash + 1);
        const auto number = [](std::string_view text, int& value) {
            // Exactly one digit from '1' to '0' + kLegCount. "0", "6", "01" and an empty text, as
            // in "3-" or "1,,2", are all refused.
            if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kLegCount) {
                return false;
            }
            value = text[0] - '0';
            return true;
        };
        int first = 0;
        int last = 0;
        if (!number(from, first) || !number(to, last)) {
            return bad("'" + std::string(item) + "' is no leg");
        }
        if (last < first) {
            return bad("the range " + std::string(item) + " runs backwards");
        }
        for (int leg = first; leg <= last; ++leg) {
            chosen[leg] = true;
        }
    }
    legs.clear();
    for (int leg = 1; leg <= kLegCount; ++leg) {
        if (chosen[leg]) {
            legs.push_back(leg);
        }
    }
    return true;
}

// Linear search of kFormats. A kind not listed there gives an empty name, which OutputFolderFor
// would append as nothing.
std::string_view FormatName(ExportKind kind)
{
    for (const FormatChoice& f : kFormats) {
        if (f.kind == kind) {
            return f.name;
        }
    }
    return "";
}

// Parses in one pass, left to right. Help and Version return as soon as they are met, before later
// arguments are checked and without needing a plan. Run needs at least one plan name.
CommandLineAction ParseCommandLine(const std::vector<std::string>& args, CommandLine& line,
                                   std::string& error)
{
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as a plan name, as does every argument after "--" and everything not
        // starting with '-'.
        if (!options || arg.size() < 2 || arg[0] != '-') {
            line.plans.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        std::string name;
        std::optional<std::string> value;
        if (arg[1] == '-') {
            const std::size_t equals = arg.find('=');
            // Splits at the first '=': "--format=msfs,gpx" gives name "format" and value
            // "msfs,gpx". "--legs=" gives an empty value, which is not the same as no value.
            name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            }
        } else {
            // A short option; its value may follow it directly ("-fmsfs").
            const char letter = arg[1];
            // -q and -h count only when the argument is exactly two characters, so "-qh" matches
            // nothing and is reported unknown.
            const char* flags[][2] = {{"q", "quiet"}, {"h", "help"}};
            for (const auto& f : flags) {
                if (letter == f[0][0] && arg.size() == 2) {
                    name = f[1];
                }
            }
            for (const ValueOption& o : kValueOptions) {
                if (o.shortName != 0 && letter == o.shortName) {
                    name = o.longName;
                    if (arg.size() > 2) {
                        value = arg.substr(2);
                    }
                }
            }
            if (name.empty()) {
                error = "unknown option " + arg;
                return CommandLineAction::UsageError;
            }
        }
        // These options exist only as switches. vfr and ifr set the flight type to 0 and 1, and
        // whichever of them is given last wins.
        if (name == "help" || name == "version" || name == "quiet" || name == "vfr" || name == "ifr") {
            if (value) {
                error = "--" + name + " takes no value";
                return CommandLineAction::UsageError;
            }
            if (name == "help") return CommandLineAction::Help;
            if (name == "version") return CommandLineAction::Version;
            if (name == "quiet") line.quiet = true;
            if (name == "vfr") line.flightType = 0;
            if (name == "ifr") line.flightType = 1;
            continue;
        }
        bool takesValue = false;
        for (const ValueOption& o : kValueOptions) {
            takesValue = takesValue || name == o.longName;
        }
        if (!takesValue) {
            error = "unknown option " + arg;
            return CommandLineAction::UsageError;
        }
        // Without "=" or an attached value, the next argument is taken whatever it looks like, so
        // "--format --quiet" passes "--quiet" to the format parser, which refuses it.
        if (!value) {
            if (i + 1 >= args.size()) {
                error = "--" + name + " needs a value";
                return CommandLineAction::UsageError;
            }
            value = args[++i];
        }
        if (!TakeValue(name, *value, line, error)) {
            return CommandLineAction::UsageError;
        }
    }
    if (line.plans.empty()) {
        error = "no flight plan named";
        return CommandLineAction::UsageError;
    }
    return CommandLineAction::Run;
}

// Example: "out" with three formats written gives "out" + kPathSeparator + "msfs" for Msfs; with
// one format it gives "out". A trailing separator on outputDir is not doubled, and an empty
// outputDir gives the bare format name.
std::string OutputFolderFor(const std::string& outputDir, ExportKind kind, std::size_t formatCount)
{
    if (formatCount <= 1) {
        return outputDir;
    }
    std::string folder = outputDir;
    if (!folder.empty() && folder.back() != kPathSeparator) {
        folder += kPathSeparator;
    }
    folder += FormatName(kind);
    return folder;
}

// Applies in a fixed order: format switches come first, because the output folders depend on how
// many formats end up switched on. A failure returns with the changes made so far left in
// settings.
bool ApplyCommandLine(const CommandLine& line, AppSettings& settings, std::string& error)
{
    // Every kind's bulk switch is cleared before the chosen ones are set, so --format replaces the
    // file's choice instead of adding to it.
    if (line.formats) {
        for (const FormatChoice& f : kFormats) {
            settings.Startup.*(ExportFormatOf(f.kind).bulkSwitch) = 0;
        }
        for (const ExportKind kind : *line.formats) {
            settings.Startup.*(ExportFormatOf(kind).bulkSwitch) = 1;
        }
    }
    if (!line.outputDir.empty()) {
        // The formats that will be written: those chosen, else those the file switches on.
        std::vector<ExportKind> written;
        for (const FormatChoice& f : kFormats) {
            if (BulkSwitchOn(settings, ExportFormatOf(f.kind))) {
                written.push_back(f.kind);
            }
        }
        // Every format's default folder is set, including those not written, all split by the
        // count written: with two or more written, each format gets its own subfolder.
        for (const FormatChoice& f : kFormats) {
            const std::string folder = OutputFolderFor(line.outputDir, f.kind, written.size());
            if (folder.size() > PathText::capacity) {
                error = "the output folder " + folder + " is too long";
                return false;
            }
            (settings.*(ExportFormatOf(f.kind).defaultFolder)).Pathname = folder;
        }
        // Folders are made only for the formats that will be written. An existing directory
        // passes, since is_directory is checked after create_directories.
        for (const ExportKind kind : written) {
            const std::string folder = OutputFolderFor(line.outputDir, kind, written.size());
            std::error_code failed;
            std::filesystem::create_directories(folder, failed);
            if (failed || !std::filesystem::is_directory(folder)) {
                error = "cannot make the folder " + folder;
                return false;
            }
        }
    }
    // The data file's name part is stored beside its full path.
    if (!line.dataFile.empty()) {
        if (line.dataFile.size() > PathText::capacity) {
            error = "the data file's path is too long";
            return false;
        }
        settings.AirpFile.Pathname = line.dataFile;
        settings.AirpFile.Filename = FileNamePart(line.dataFile);
    }
    // Options not given leave the file's settings as they are.
    if (line.autogen) settings.Startup.Autogen = *line.autogen;
    if (line.flightType) settings.DefFlightType.Flighttype = *line.flightType;
    if (line.routeType) settings.DefRouteType.Routetype = *line.routeType;
    return true;
}

}  // namespace rw
