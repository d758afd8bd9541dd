// Generated plan names and the extension rule.
#include "export/naming.h"

#include <algorithm>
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

void AddLegNumber(PathText& text, int legNumber)
{
    const std::string whole(text.view());
    const std::size_t dot = whole.find_last_of('.');
    const std::size_t at =
        dot == std::string::npos || dot < FileNameStart(whole) ? whole.size() : dot;
    text = whole.substr(0, at) + "-leg" + std::to_string(legNumber) + whole.substr(at);
}

void MakePlanFileName(Context& context, std::string_view folder, PathText& path, PathText& name,
                      int kind)
{
    AppState& state = context.state;
    // folder may be a view into path itself: take it before path changes.
    // (Room for a whole folder, its separator and a whole name; the path
    // keeps what fits.)
    char full[2 * (PathText::capacity + 1)];
    std::size_t length = folder.size() < PathText::capacity ? folder.size() : PathText::capacity;
    std::memcpy(full, folder.data(), length);
    if (length == 0 || !IsFolderSeparator(full[length - 1])) {
        full[length++] = kPathSeparator;
    }

    const RouteStore& route = state.route;
    const RoutePoint* first = route.DeparturePoint(route.currentLeg);
    const RoutePoint* last = route.DestinationPoint(route.currentLeg);
    const auto ident = [](const RoutePoint* p) { return p ? p->ident.view() : std::string_view(); };
    const auto airport = [](const RoutePoint* p) {
        return p ? p->name.view() : std::string_view();
    };
    switch (state.settings.Startup.Autogen) {
        case 0:
            // The source plan's name goes to destTitle, not to the name passed:
            // a bulk save keeps the name it took from the destination field.
            state.destTitle = state.sourceTitle.view();
            break;
        case 1: name = std::string(ident(first)) + "-" + std::string(ident(last)) + "."; break;
        case 2:
            name = std::string(airport(first)) + " to " + std::string(airport(last)) + ".";
            break;
        default: break;
    }

    ReplaceExtension(name, PlanExtension(kind));
    const std::string_view nameText = name.view();
    std::memcpy(full + length, nameText.data(), nameText.size());
    length += nameText.size();
    path = std::string_view(full, length);
}

void NameDestinationPlan(Context& context)
{
    AppState& state = context.state;
    if (state.settings.Startup.Autogen != kAutogenNone) {
        MakePlanFileName(context, state.settings.DefDestDir.Pathname.view(), state.destPath,
                         state.destTitle, state.settings.Startup.FilterIndex);
        // Until a folder is chosen the plan is named alone, under no folder.
        if (IsPlaceholderFolder(state.settings.DefDestDir.Pathname.view())) {
            state.destPath = state.destTitle.view();
        }
    }
    context.window.SetText(IDC_DEST_PATH, state.destPath.view());
}

}  // namespace rw
