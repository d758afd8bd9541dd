// The Save as and Save commands: one plan in the format chosen in the
// save dialog, or a bulk of plans, one per format switched on for it.
#pragma once

#include "common/fixed_text.h"
#include "app/context.h"

namespace rw {

// The Save-as dialog, proposing path; true when the user confirmed it:
// path and name then hold the chosen file and FilterIndex the chosen type.
[[nodiscard]] bool ChoosePlanFile(Context& context, PathText& path, PathText& name);

// Save as: without a built route, message 40019 and a posted Build;
// otherwise the dialog, then the writer of the chosen type into destPath
// and its message. With "All files" the extension typed chooses the format
// when only one format has it; otherwise the user is told to choose a type.
// True when a plan was written.
[[nodiscard]] bool SaveAs(Context& context);

// Save: a plan for each format whose bulk switch is on, in the order MS
// Flight Simulator, ACS-GPS, SquawkBox, Radar Contact, Super Flight Planner,
// Nav, MSFS 2020/2024, FSX/Prepar3D, X-Plane, Garmin, GPX, KML, each in its
// default folder, each with its message; 40032 when no switch is on. A format
// whose folder is none (IsPlaceholderFolder) is not written: the formats
// without a folder are named in one message, once a command. True when at
// least one plan was handled and every one was
// written.
[[nodiscard]] bool SaveBulk(Context& context);

}  // namespace rw
