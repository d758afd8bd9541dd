// Generated plan names and the extension rule.
#include "export/naming.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstring>
#include <string>

#include "common/paths.h"
#include "export/export_kind.h"
#include "resources/resource.h"

namespace rw {

void ReplaceExtension(PathText& text, std::string_view extension)
{
    const std::string_view whole = text.view();
    const std::size_t dot = whole.find_last_of('.');
    if (dot == std::string_view::npos || dot < FileNameStart(whole)) {
        return;
    }
    // Built beside the text, which it replaces: what passes the capacity is
    // cut off, as the assignment of the whole would cut it.
    char replaced[PathText::capacity + 1];
    const std::size_t kept = std::min(dot, PathText::capacity);
    std::memcpy(replaced, whole.data(), kept);
    const std::size_t added = std::min(extension.size(), PathText::capacity - kept);
    std::memcpy(replaced + kept, extension.data(), added);
    text = std::string_view(replaced, kept + added);
}

bool AddLegNumber(PathText& text, int legNumber)
{
    const std::string whole(text.view());
    const std::size_t dot = whole.find_last_of('.');
    const std::size_t at =
        dot == std::string::npos || dot < FileNameStart(whole) ? whole.size() : dot;
    std::string numbered = whole.substr(0, at);
    numbered += "-leg";
    numbered += std::to_string(legNumber);
    numbered += whole.substr(at);
    // Never cut: a plan under a cut name would be another file.
    if (numbered.size() > PathText::capacity) {
        return false;
    }
    text = numbered;
    return true;
}

std::string SafeFileName(std::string_view text)
{
    std::string safe(text);
    bool afterDot = false;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        const auto c = static_cast<unsigned char>(safe[i]);
        const bool dot = c == '.';
        // No "." first (hidden, or the folder above) and none after
        // another ("..").
        if (c < 0x20 || c == 0x7f || std::strchr("\\/:*?\"<>|", static_cast<char>(c)) != nullptr ||
            (dot && (i == 0 || afterDot))) {
            safe[i] = '_';
        }
        afterDot = dot;
    }
    // A device name before the first dot, however cased and with blanks
    // after it, names the device on Windows, not a file.
    const std::size_t stemEnd = std::min(safe.find('.'), safe.size());
    std::string stem = safe.substr(0, stemEnd);
    while (!stem.empty() && stem.back() == ' ') {
        stem.pop_back();
    }
    for (char& c : stem) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    static constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$",
                                                    "CONOUT$", "CLOCK$"};
    bool device = std::find(std::begin(kDevices), std::end(kDevices), stem) != std::end(kDevices);
    device = device || (stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 ||
                                             stem.compare(0, 3, "LPT") == 0) &&
                        stem[3] >= '0' && stem[3] <= '9');
    if (device) {
        safe.insert(stemEnd, 1, '_');
    }
    return safe;
}

namespace {

// A source file's title made safe, its extension kept apart so that its
// dot still marks where the plan's extension goes.
std::string SafeTitle(std::string_view title)
{
    const std::size_t dot = title.rfind('.');
    if (dot == std::string_view::npos) {
        return SafeFileName(title);
    }
    std::string stem = SafeFileName(title.substr(0, dot));
    // (Appended, not assigned: GCC 12 warns wrongly of overlapping copies.)
    if (stem.empty()) {
        stem += '_';
    }
    stem += '.';
    stem += SafeFileName(title.substr(dot + 1));
    return stem;
}

// Two texts and what stands between them, made safe, with the dot where the
// extension goes. (Appended, not added: GCC 12 warns wrongly of
// overlapping copies.)
std::string SafeJoined(std::string_view before, std::string_view between, std::string_view after)
{
    std::string text(before);
    text += between;
    text += after;
    std::string safe = SafeFileName(text);
    safe += '.';
    return safe;
}

}  // namespace

bool NumberPlanName(PathText& path, PathText& name, const std::unordered_set<std::string>& taken)
{
    const std::string whole(path.view());
    const std::size_t start = FileNameStart(whole);
    std::size_t dot = whole.find_last_of('.');
    if (dot == std::string::npos || dot < start) {
        dot = whole.size();
    }
    for (int number = 2; number < 100000; ++number) {
        std::string numbered = whole.substr(0, dot) + "-" + std::to_string(number) + whole.substr(dot);
        if (taken.count(numbered) != 0) {
            continue;
        }
        name = std::string_view(numbered).substr(start);
        if (numbered.size() > PathText::capacity) {
            return false;
        }
        path = numbered;
        return true;
    }
    return false;
}

bool MakePlanFileName(Context& context, std::string_view folder, PathText& path, PathText& name,
                      int kind)
{
    AppState& state = context.state;
    // folder may be a view into path itself: take it before path changes.
    std::string full(folder);
    if (full.empty() || !IsFolderSeparator(full.back())) {
        full += kPathSeparator;
    }

    const RouteStore& route = state.route;
    const RoutePoint* first = route.DeparturePoint(route.currentLeg);
    const RoutePoint* last = route.DestinationPoint(route.currentLeg);
    const auto ident = [](const RoutePoint* p) { return p ? p->ident.view() : std::string_view(); };
    const auto airport = [](const RoutePoint* p) {
        return p ? p->name.view() : std::string_view();
    };
    // Names made of the plan's contents are made safe before any path is
    // formed from them.
    switch (state.settings.Startup.Autogen) {
        case 0:
            // The source plan's name goes to destTitle, not to the name passed:
            // a bulk save keeps the name it took from the destination field.
            state.destTitle = SafeTitle(state.sourceTitle.view());
            break;
        case 1: name = SafeJoined(ident(first), "-", ident(last)); break;
        case 2: name = SafeJoined(airport(first), " to ", airport(last)); break;
        default: break;
    }

    ReplaceExtension(name, PlanExtension(kind));
    full += name.view();
    // A path that does not fit is refused, never cut: a cut one could name
    // another plan's file, or none with the format's extension.
    if (full.size() > PathText::capacity) {
        path = std::string_view();
        return false;
    }
    path = full;
    return true;
}

void NameDestinationPlan(Context& context)
{
    AppState& state = context.state;
    if (state.settings.Startup.Autogen != kAutogenNone) {
        // A path too long to hold is left empty: no plan is saved under a
        // cut one.
        (void)MakePlanFileName(context, state.settings.DefDestDir.Pathname.view(), state.destPath,
                               state.destTitle, state.settings.Startup.FilterIndex);
        // Until a folder is chosen the plan is named alone, under no folder.
        if (IsPlaceholderFolder(state.settings.DefDestDir.Pathname.view())) {
            state.destPath = state.destTitle.view();
        }
    }
    context.window.SetText(IDC_DEST_PATH, state.destPath.view());
}

}  // namespace rw
