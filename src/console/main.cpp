// routewright: the command-line program. Converts each plan named on its
// command line as the Windows program converts the files named on its own.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/file_kind.h"
#include "common/paths.h"
#include "common/texts.h"
#include "console/command_line.h"
#include "console/console_file_dialogs.h"
#include "console/console_main_window.h"
#include "console/console_platform.h"
#include "console/console_route_tree.h"
#include "console/console_user.h"
#include "console/ini_profile.h"
#include "export/naming.h"
#include "export/plan_writer.h"
#include "resources/resource.h"
#include "settings/settings.h"
#include "shell/batch.h"
#include "shell/commands.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* out)
{
    std::fprintf(out,
                 "Usage: routewright [OPTION]... PLAN...\n"
                 "Converts FliteStar/FliteMap \"Generic Text\" flight plans into flight plans\n"
                 "for MSFS 2020/2024, FSX/Prepar3D, X-Plane 11/12, Garmin GPS units, GPX and\n"
                 "Google Earth (KML) maps, MS Flight Simulator 2000/2002, ACS-GPS, SquawkBox,\n"
                 "Radar Contact, Super Flight Planner and Nav 3.x: one plan per leg and\n"
                 "format. Every plan written is listed on standard output, one path a line;\n"
                 "messages and the closing summary (which counts a plan per leg) go to\n"
                 "standard error. Options override the configuration file for this run only.\n"
                 "\n"
                 "  -f, --format LIST      formats to write, comma-separated: msfs2020 (.pln),\n"
                 "                         fsx (.pln), xplane (.fms), garmin (.fpl), gpx,\n"
                 "                         kml, msfs (FS2000/2002), acs-gps, squawkbox,\n"
                 "                         radar-contact, sfp, nav, or all\n"
                 "                           routewright -f msfs2020,xplane plan.txt\n"
                 "  -l, --legs LIST        the legs to convert: all (the default), a number,\n"
                 "                         or a list such as 1,3-5. When several legs of a\n"
                 "                         source are written, each plan's name ends in\n"
                 "                         -legN (tour-leg2.pln)\n"
                 "                           routewright -l 2,4 -f xplane tour.txt\n"
                 "  -o, --output-dir DIR   write into DIR; with several formats each gets\n"
                 "                         its own folder DIR/FORMAT (made when missing)\n"
                 "                           routewright -f all -o plans plan.txt\n"
                 "  -d, --data FILE        the airport/runway data file (its .idx index and\n"
                 "                         fsb_pref_rwy.txt beside it)\n"
                 "                           routewright -d /data/Fsb_apts.txt -f nav plan.txt\n"
                 "  -n, --name HOW         name plans after the source plan (source), the\n"
                 "                         airports' ICAO codes (icao) or their names (airport)\n"
                 "                           routewright -n icao -f msfs plan.txt\n"
                 "      --vfr, --ifr       the flight rules written into the plans\n"
                 "      --route-type TYPE  direct, vor, low or high\n"
                 "                           routewright --ifr --route-type high -f msfs plan.txt\n"
                 "  -c, --config FILE      settings to use (default: Routewright.cfg in\n"
                 "                         $XDG_CONFIG_HOME, else ~/.config)\n"
                 "  -q, --quiet            no closing summary\n"
                 "  -h, --help             show this text\n"
                 "      --version          show the program's version\n"
                 "\n"
                 "An option's value may follow as the next argument or after \"=\"\n"
                 "(--format=msfs, -fmsfs). Without --data and without a data file in the\n"
                 "configuration, Fsb_apts.txt is looked for beside the program, then in\n"
                 "../share/routewright/ from the program's folder.\n"
                 "\n"
                 "Exit status: 0 when every plan was built and every chosen format was\n"
                 "written, 1 when anything failed (an unreadable airport data file, or a\n"
                 "list that standard output could not take, too), 2 for a usage error.\n");
}

// Standard output that could not take the list (a full disk, a closed
// pipe) fails the run: a script reading the list would miss plans. A pipe
// closed by its reader ends the run quietly.
// listError: the error of a write that failed before, if any.
int CheckStandardOutput(int status, int listError = 0)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return status;
    }
    const int error = listError != 0 ? listError : errno;
    if (error != EPIPE) {
        std::fprintf(stderr, "routewright: %s\n",
                     rw::FormatText(IDS_LIST_WRITE_FAILED,
                                    error != 0 ? std::strerror(error) : std::strerror(EIO))
                         .c_str());
    }
    return status == kExitOk ? kExitFailed : status;
}

int UsageError(const char* what, const char* argument)
{
    std::fprintf(stderr, "routewright: %s%s\n", what, argument);
    std::fprintf(stderr, "Try 'routewright --help' for more information.\n");
    return kExitUsage;
}

// The progress window has no place on a terminal.
class NoProgress : public rw::BatchProgress {
public:
    bool Create(int) override { return false; }
    void ShowFile(std::string_view, std::string_view) override {}
    void Step() override {}
    void ReadMessages() override {}
    void Destroy() override {}
};

// The user of the command line: the program's own messages on standard
// error, with a hint after 40032 and a note of an unreadable data file.
class CommandLineUser : public rw::User {
public:
    CommandLineUser(rw::ConsoleUser& console, std::string configPath)
        : console_(console), configPath_(std::move(configPath))
    {
    }

    rw::Answer ShowMessage(int textId, std::string_view insert, rw::MessageIcon icon,
                           rw::MessageButtons buttons) override
    {
        const rw::Answer answer = console_.ShowMessage(textId, insert, icon, buttons);
        if (textId == IDS_DATA_OPEN_FAILED || textId == IDS_DATA_READ_ERROR) {
            dataUnreadable = true;
        }
        if (textId == IDS_NO_BULK_PLANS && !hinted_) {
            hinted_ = true;
            std::fprintf(stderr,
                         "routewright: choose formats with --format (for example -f msfs,squawkbox)"
                         " or switch them on in [Startup] of %s\n\n",
                         configPath_.c_str());
        }
        return answer;
    }
    rw::Answer ShowText(std::string_view text, rw::MessageIcon icon, rw::MessageButtons buttons) override
    {
        return console_.ShowText(text, icon, buttons);
    }

    bool dataUnreadable = false;

private:
    rw::ConsoleUser& console_;
    std::string configPath_;
    bool hinted_ = false;
};

bool FileExists(const std::string& path)
{
    std::error_code failed;
    return std::filesystem::is_regular_file(path, failed);
}

// Without a data file named anywhere: the one beside the program, else the
// one an installed package keeps in ../share/routewright/.
void FindDataFile(rw::AppSettings& settings, rw::Profile& profile, rw::System& system)
{
    if (profile.ReadString("AirpFile", "Pathname", rw::kDefaultDataFileMarker) !=
            rw::kDefaultDataFileMarker ||
        FileExists(settings.AirpFile.Pathname.str())) {
        return;
    }
    const std::filesystem::path shared =
        (std::filesystem::path(system.ProgramPath()).parent_path() / ".." / "share" /
         "routewright" / "Fsb_apts.txt")
            .lexically_normal();
    if (FileExists(shared.string()) && shared.string().size() <= rw::PathText::capacity) {
        settings.AirpFile.Pathname = shared.string();
        settings.AirpFile.Filename = rw::FileNamePart(settings.AirpFile.Pathname.view());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // A closed pipe is told by the write that fails, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    rw::CommandLine line;
    std::string error;
    switch (rw::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
    case rw::CommandLineAction::Help:
        PrintUsage(stdout);
        return CheckStandardOutput(kExitOk);
    case rw::CommandLineAction::Version:
        std::printf("%s %s\n", rw::LoadText(IDS_APP_NAME), RW_VERSION_TEXT);
        return CheckStandardOutput(kExitOk);
    case rw::CommandLineAction::UsageError:
        return UsageError(error.c_str(), "");
    case rw::CommandLineAction::Run:
        break;
    }

    std::string configPath = line.configPath;
    std::error_code failed;
    if (configPath.empty()) {
        configPath = rw::DefaultConfigPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
        // Absent is fine (the defaults); anything else must be a readable file.
        if (std::filesystem::exists(configPath, failed) && !rw::IsRegularFile(configPath.c_str())) {
            return UsageError("the configuration file is not a file: ", configPath.c_str());
        }
    } else if (!rw::IsRegularFile(configPath.c_str())) {
        // A file named on purpose and not there is a mistake, not a wish for
        // the defaults (which switch every format off).
        return UsageError("cannot read the configuration file ", configPath.c_str());
    } else if (std::FILE* file = std::fopen(configPath.c_str(), "r")) {
        std::fclose(file);
    } else {
        return UsageError("cannot read the configuration file ", configPath.c_str());
    }

    rw::AppState state;
    // The data file is found as --help tells (FindDataFile); one named with
    // --data is never swapped for another.
    state.dataFileBesideProgram = false;
    state.appName = rw::LoadText(IDS_APP_NAME);
    state.configFileName = configPath;
    rw::ConsoleSystem system;
    rw::IniProfile profile(configPath, system);
    rw::ConsoleRegistry registry;
    rw::LoadSettings(state.settings, profile, registry, system);
    FindDataFile(state.settings, profile, system);
    if (!rw::ApplyCommandLine(line, state.settings, error)) {
        std::fprintf(stderr, "routewright: %s\n", error.c_str());
        return kExitFailed;
    }
    if (state.settings.Startup.Autogen == rw::kAutogenNone) {
        std::fprintf(stderr,
                     "routewright: nothing converted: the setting Autogen in section [Startup]\n"
                     "of %s is 3 (None (Let user choose)), so plans get no names.\n"
                     "Set Autogen to 0 (the source plan's name), 1 (the airport identifiers)\n"
                     "or 2 (the airport names), or use --name, to convert plans.\n",
                     configPath.c_str());
        return kExitUsage;
    }

    rw::ConsoleUser console;
    CommandLineUser user(console, configPath);
    rw::ConsoleMainWindow window;
    rw::ConsoleFileDialogs dialogs;
    rw::Context context{state, user, window, dialogs, system};
    rw::ConsoleRouteTree tree;
    rw::ConsoleLegTabs tabs;
    rw::RouteViews views{tree, tabs, {}};
    window.SetCommandHandler([&](int id) {
        std::intptr_t result = 0;
        (void)rw::RunRouteCommand(context, views, id, result);
        return result;
    });
    window.SetChangeHandler([&](int id) {
        if (id == IDC_DEST_PATH) {
            rw::DestinationChanged(context);
        }
    });
    rw::CheckDefaultRadios(window, state.settings);
    window.SetText(IDC_SOURCE_PATH, state.sourcePath.view());
    window.SetText(IDC_DEST_PATH, state.destPath.view());
    int filesWritten = 0;
    int listError = 0;
    state.exports.planWritten = [&filesWritten, &listError](const std::string& path) {
        ++filesWritten;
        errno = 0;
        if (std::printf("%s\n", path.c_str()) < 0 && listError == 0) {
            listError = errno != 0 ? errno : EIO;
        }
    };

    // A plan is listed only once it is whole and on the disk under its
    // name; the plans of a batch get there in groups.
    state.exports.groupPlans = true;
    NoProgress progress;
    const rw::BatchResult result =
        rw::RunCommandLineBatch(context, progress, line.plans, /*tellSummary=*/false, line.legs);
    rw::CommitPlans(context);
    for (const std::string& path : result.withoutChosenLeg) {
        std::fprintf(stderr, "routewright: %s has none of the legs chosen with --legs\n",
                     path.c_str());
    }
    // A plan per leg converted.
    const int plans = result.plansConverted;
    if (!line.quiet) {
        std::fprintf(stderr, "%d plan%s converted, %d file%s written", plans,
                     plans == 1 ? "" : "s", filesWritten, filesWritten == 1 ? "" : "s");
        if (result.failed > 0) {
            std::fprintf(stderr, ", %d failed", result.failed);
        }
        if (state.exports.pendingFailed > 0) {
            std::fprintf(stderr, ", %d file%s not written", state.exports.pendingFailed,
                         state.exports.pendingFailed == 1 ? "" : "s");
        }
        std::fprintf(stderr, "\n");
    }
    // Builds posted by a Save without a built route would run after the
    // batch; the Windows program closes before they do, and so does this.
    // Plans written without the airport data lack every airport's name,
    // elevation and runways: the run failed.
    return CheckStandardOutput(result.ran && result.failed == 0 &&
                                       state.exports.pendingFailed == 0 && !user.dataUnreadable
                                   ? kExitOk
                                   : kExitFailed,
                               listError);
}
