// The command line of routewright: GNU-style options, long and short, and
// what they change in the settings for one run (the file is never written).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/app_settings.h"
#include "export/export_kind.h"

namespace rw {

struct CommandLine {
    std::string configPath;  // empty: the default configuration file
    std::optional<std::vector<ExportKind>> formats;  // in the order of the names
    std::string outputDir;
    std::string dataFile;
    std::optional<int> autogen;
    std::optional<int> flightType;
    std::optional<int> routeType;
    std::vector<int> legs = {1, 2, 3, 4, 5};  // leg numbers, rising; default every leg
    bool quiet = false;
    std::vector<std::string> plans;
};

enum class CommandLineAction { Run, Help, Version, UsageError };

// Reads argv[1] onwards. A usage error leaves its text in error.
CommandLineAction ParseCommandLine(const std::vector<std::string>& args, CommandLine& line,
                                   std::string& error);

// A --legs list: "all", a number, or numbers and ranges such as "1,3-5";
// legs are numbered 1 to 5. The numbers rising, each once.
[[nodiscard]] bool ParseLegList(std::string_view list, std::vector<int>& legs, std::string& error);

// The folder name of a format on the command line ("msfs", "squawkbox", ...).
std::string_view FormatName(ExportKind kind);

// The folder each chosen format writes into: DIR itself for one format,
// DIR/NAME for each of several.
std::string OutputFolderFor(const std::string& outputDir, ExportKind kind, std::size_t formatCount);

// Puts the options over the settings read from the file. False with a
// message in error when an output folder cannot be made.
[[nodiscard]] bool ApplyCommandLine(const CommandLine& line, AppSettings& settings,
                                    std::string& error);

}  // namespace rw
