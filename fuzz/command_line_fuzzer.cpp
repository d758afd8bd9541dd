// The command line of routewright: the options parsed and put over the
// settings of one run.
//
// The input is argv[1] onwards, the arguments separated by zero bytes (an
// argument can hold any other byte). An output folder is made inside a
// folder of this input's own: an absolute path or one that climbs with
// ".." is read below it with its ".." as "up", so that a run makes nothing
// elsewhere; the folder is removed afterwards.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_settings.h"
#include "console/command_line.h"
#include "export/export_kind.h"
#include "fuzz_support.h"

namespace {

std::vector<std::string> SplitArguments(std::string_view input)
{
    std::vector<std::string> args;
    if (input.empty()) {
        return args;
    }
    for (std::size_t start = 0;;) {
        const std::size_t zero = input.find('\0', start);
        args.emplace_back(input.substr(start, zero - start));
        if (zero == std::string_view::npos) {
            return args;
        }
        start = zero + 1;
    }
}

std::string Confined(const std::string& folder, std::string_view dir)
{
    std::string confined = folder;
    for (std::size_t start = 0; start <= dir.size();) {
        const std::size_t slash = std::min(dir.find('/', start), dir.size());
        const std::string_view part = dir.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        confined += '/';
        confined += part == ".." ? std::string_view("up") : part;
    }
    if (dir.back() == '/') {
        confined += '/';
    }
    return confined;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rw::fuzz::Check;
    const std::vector<std::string> args = SplitArguments(rw::fuzz::AsText(data, size));
    rw::CommandLine line;
    std::string error;
    const rw::CommandLineAction action = rw::ParseCommandLine(args, line, error);
    if (action == rw::CommandLineAction::UsageError) {
        Check(!error.empty(), "a usage error says what is wrong");
    }
    if (action != rw::CommandLineAction::Run) {
        return 0;
    }
    Check(!line.plans.empty(), "a run has plans");
    Check(!line.formats || !line.formats->empty(), "a format list names a format");

    static unsigned long inputNumber = 0;
    const std::string folder = rw::fuzz::PrivateFolder() + "/run" + std::to_string(++inputNumber);
    if (!line.outputDir.empty()) {
        line.outputDir = Confined(folder, line.outputDir);
    }
    const auto settings = std::make_unique<rw::AppSettings>();
    if (rw::ApplyCommandLine(line, *settings, error)) {
        if (!line.dataFile.empty()) {
            Check(settings->AirpFile.Pathname == line.dataFile, "the data file is the one named");
        }
        if (line.formats) {
            for (const rw::ExportKind kind : *line.formats) {
                const rw::ExportFormat& format = rw::ExportFormatOf(kind);
                Check(rw::BulkSwitchOn(*settings, format), "a format named is written");
                if (!line.outputDir.empty()) {
                    const std::string made = (settings.get()->*format.defaultFolder).Pathname.str();
                    Check(std::filesystem::is_directory(made), "a format's folder is made");
                }
            }
        }
    } else {
        Check(!error.empty(), "a failure says what failed");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
