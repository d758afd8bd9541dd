// The process-wide state of the program in one object: main() or WinMain()
// owns it and hands it to the flows, so a test can start from a fresh one.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/fixed_text.h"
#include "app/route_store.h"
#include "app/app_settings.h"
#include "app/replacing_file.h"

namespace rw {

// The airport data files as last read (airports/airport_cache.h).
class AirportCache;

// What Save and Save as keep from one command to the next.
// A plan's finished file waiting for its group's sync: what its messages
// name.
struct PendingPlan {
    std::string name;  // the plan's file name
    int kind = 0;      // its export format
};

struct ExportState {
    // The destination field's text changed since the bulk save last took it
    // (set by the field's change notification, also when the program writes
    // the field).
    bool destinationEdited = false;
    PathText bulkPath;  // path and file name the bulk save forms per format
    PathText bulkName;
    int bulkCount = 0;  // formats switched on for the current bulk save
    int bulkWritten = 0;        // of them, the plans written
    int bulkWithoutFolder = 0;  // of them, those not written for want of a folder
    // The number of the leg the bulk save adds to its plans' names (a
    // source of several legs converted leg by leg), or 0 for none.
    int legInName = 0;
    // Told the path of every plan written, when set.
    std::function<void(const std::string& path)> planWritten;

    // In a batch of many plans the finished files are put on the disk
    // together and only then given their names: one sync for many plans
    // instead of one each.
    bool groupPlans = false;
    std::vector<FinishedFile> pendingFiles;
    std::vector<PendingPlan> pendingPlans;  // beside pendingFiles, one each
    // The targets of the waiting plans, with how many plans wait for each.
    std::unordered_map<std::string, int> waitingTargets;
    std::chrono::steady_clock::time_point pendingSince;
    // Folders whose stale temporary files were looked for in this run.
    std::unordered_set<std::string> tidiedFolders;
    // Two plans of one run never share a file: the later one takes a
    // numbered name. The paths this run has written or is writing.
    bool distinctNames = false;
    std::unordered_set<std::string> runPaths;
    int pendingFailed = 0;  // plans of groups that could not be put in place
};

// What the user was asked or told once for the whole of a command (a batch
// is one command, with every Build and Save it sends): it holds until the
// next command.
struct CommandAnswers {
    bool dataFileDeclined = false;  // No to looking for the airport data file
    bool foldersTold = false;       // the formats without a folder were named
};

struct AppState {
    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // Shell texts, loaded from the string table at start.
    PathText appName;         // caption of every message box and window
    PathText configFileName;  // the configuration file: its path, or a bare name for the Windows folder
    PathText helpFile;        // path of the help file

    AppSettings settings;
    SettingsPageFlags settingsPages;

    // The source plan and the plan to be created are the recent files of
    // the settings: one place, loaded and saved with them.
    PathText& sourcePath = settings.SrceFile.Pathname;
    PathText& sourceTitle = settings.SrceFile.Filename;
    PathText& destPath = settings.DestFile.Pathname;
    PathText& destTitle = settings.DestFile.Filename;

    // The route read from the source plan, with its flags.
    RouteStore route;

    ExportState exports;

    // The airport data file, its index and the preferred runways, kept for
    // the run and read again when they change. Made by the first lookup; a
    // shared_ptr so that the state need not know its type.
    std::shared_ptr<AirportCache> airportCache;

    // When the data file of the settings cannot be opened, the one beside the
    // program takes its place before the user is asked (after a reinstall
    // the old path may name a folder that has gone).
    bool dataFileBesideProgram = true;

    // A batch conversion is under way (its message boxes run their own loops).
    bool batchRunning = false;

    CommandAnswers commandAnswers;
    int commandDepth = 0;  // commands running, one inside another when sent
};

// A command from the user for as long as it runs: the outermost one starts
// with fresh answers; commands it sends (or message boxes' loops run) inside
// it keep them.
class CommandScope {
public:
    explicit CommandScope(AppState& state) : state_(state)
    {
        if (state_.commandDepth++ == 0) {
            state_.commandAnswers = CommandAnswers{};
        }
    }
    ~CommandScope() { --state_.commandDepth; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    AppState& state_;
};

}  // namespace rw
