// Batch conversion: dropped files and the files named on the command line,
// each built and saved in every format switched on, behind a progress
// window, with overwriting and quiet mode forced on for the time it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/progress.h"
#include "app/context.h"

namespace rw {

// The file-name part of a path: the text after its last folder separator
// (or, on Windows, a drive's colon); the whole text when it has neither.
std::string_view FileTitleOf(std::string_view path);

struct BatchResult {
    bool ran = false;   // false: refused, or stopped at the unsaved-plan question
    int converted = 0;  // files built and written in at least one format
    int failed = 0;     // files skipped, not built, or not written in every format switched on
    int plansConverted = 0;  // legs built and saved in every format switched on
    std::vector<std::string> withoutChosenLeg;  // built files that have none of the legs chosen
};

// The legs a batch converts of each file, by number from 1; empty: the
// current leg only, as the window saves it.
using LegChoice = std::vector<int>;

// Each file's failure is told once: a file that does not build is not
// saved (no "not built" message, no Build left for after the batch), and
// leaves no plan for the unsaved-plan question. The closing message counts
// the files converted. Between files the windows read their messages.
//
// Files dropped on the main window. The unsaved-plan question is asked once,
// before the first; each path is shown under the name the file system
// stores. A drop while a batch is running is refused.
BatchResult RunDropBatch(Context& context, BatchProgress& progress,
                         const std::vector<std::string>& paths);

// Files named on the command line: the question before every file, paths
// taken as they stand. The caller closes the main window afterwards unless
// the batch did not run.
// tellSummary false leaves the closing message to the caller. legs: every
// leg of the list that a file has is saved; when that is more than one leg,
// each plan's name gets its leg's number.
BatchResult RunCommandLineBatch(Context& context, BatchProgress& progress,
                                const std::vector<std::string>& paths, bool tellSummary = true,
                                const LegChoice& legs = {});

}  // namespace rw
