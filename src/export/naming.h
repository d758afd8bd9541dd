// Names of the plans to be written: the generated file name and its folder,
// and the extension rule shared with the writers.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "app/context.h"

namespace rw {

// The Autogen setting that turns generated names off ("None (Let user
// choose)"): no plan is named for the user, and no dropped or command-line
// file is taken.
inline constexpr int kAutogenNone = 3;

// Sets path to the full path of the plan of ExportKind kind in folder and
// name to its file name, generated as the Autogen setting says: 0 the
// source plan's name (into destTitle, whichever name is passed), 1 the two
// airport identifiers, 2 the two airport names, 3 name as it is. A
// generated name is made safe first. False, with path empty, when the path
// would be longer than a path holds.
[[nodiscard]] bool MakePlanFileName(Context& context, std::string_view folder, PathText& path, PathText& name,
                      int kind);

// text as a file name that stays in its folder on every system: folder
// separators, the characters \ / : * ? " < > | and control characters
// become "_", and so do a leading "." and a "." after another; a Windows
// device name (CON, NUL, COM1, ...) before the first "." gets a "_" after
// it.
std::string SafeFileName(std::string_view text);

// Numbers path and name as NAME-2.EXT, NAME-3.EXT, ... with the first
// number whose path is not in taken. False when that path would not fit
// (name is the numbered name all the same).
[[nodiscard]] bool NumberPlanName(PathText& path, PathText& name,
                                  const std::unordered_set<std::string>& taken);

// The plan to be created, destPath and destTitle, named anew in the
// DefDestDir folder as the Save-as type FilterIndex (unless Autogen is 3)
// and shown in the destination field in every case. While DefDestDir is no
// folder (IsPlaceholderFolder) the path is the plan's name alone.
void NameDestinationPlan(Context& context);

// Replaces everything from the last "." of the file-name part of text with
// extension; a file-name part without "." is left as it is. A "." in a
// folder of the path never counts.
void ReplaceExtension(PathText& text, std::string_view extension);

// The separate step after the naming above for a source of several legs
// converted leg by leg: the leg's number before the extension of the
// file-name part of text ("swiss-tour.pln" of leg 2: "swiss-tour-leg2.pln"),
// so that no two legs' plans collide and they sort by leg. False, and text
// as it was, when the numbered text would not fit.
[[nodiscard]] bool AddLegNumber(PathText& text, int legNumber);

}  // namespace rw
