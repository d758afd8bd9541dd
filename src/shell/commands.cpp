// The main window's route commands.
#include "shell/commands.h"

#include "airports/leg_display.h"
#include "export/naming.h"
#include "export/save.h"
#include "resources/resource.h"
#include "route/build.h"
#include "route/plan_reader.h"
#include "route/route_tree_text.h"
#include "app/messages.h"

namespace rw {

bool MayDropRoute(Context& context)
{
    AppState& state = context.state;
    // The short-circuit asks only while the route is unsaved; any answer except Cancel lets the
    // action go on.
    return !state.route.RouteUnsaved ||
           AskToSavePlan(context.user, context.window, state.destTitle.view()) != Answer::Cancel;
}

OpenOutcome OpenCommand(Context& context, RouteViews& views)
{
    // The question comes before the open dialog. Cancelling either one leaves the current route
    // and its unsaved flag untouched.
    if (!MayDropRoute(context) || !OpenSourceDialog(context)) {
        return OpenOutcome::Cancelled;
    }
    AppState& state = context.state;
    // The new source replaces the route, so the unsaved flag is cleared and the route commands are
    // disabled until a Build succeeds.
    state.route.RouteUnsaved = 0;
    context.window.EnableRouteCommands(false, state.settings.Startup.Toolbar != 0);
    context.window.SetText(IDC_SOURCE_PATH, state.sourcePath.view());
    // An ".fcf" source is only probed: no Build is posted and the destination is not named again.
    if (HasFcfExtension(state.sourceTitle.view())) {
        if (views.probeFcfFile) {
            views.probeFcfFile();
        }
        return OpenOutcome::Probed;
    }
    // The Build is posted rather than sent, so it runs after this command returns, while the
    // destination is named from the new source right away.
    context.window.PostCommand(IDC_BUILD);
    NameDestinationPlan(context);
    return OpenOutcome::BuildPosted;
}

bool BuildCommand(Context& context, RouteViews& views)
{
    RouteStore& route = context.state.route;
    // RouteBuilt is stored as 1 or 0; Print reads it later.
    route.RouteBuilt = BuildWaypointTable(context, views.tree, views.tabs) ? 1 : 0;
    if (!route.RouteBuilt) {
        context.user.ShowMessage(IDS_BUILD_FAILED, context.state.sourceTitle.view(),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
    }
    return route.RouteBuilt != 0;
}

std::intptr_t SaveCommand(Context& context)
{
    return SaveBulk(context) ? 1 : 0;
}

void PrintCommand(Context& context, const std::function<void()>& print)
{
    // Without a built route, the user sees the message and a Build is posted, but nothing prints
    // afterwards until Print is chosen again.
    if (context.state.route.RouteBuilt) {
        print();
        return;
    }
    context.user.ShowMessage(IDS_NOT_BUILT, "", MessageIcon::Exclamation, MessageButtons::Ok);
    context.window.PostCommand(IDC_BUILD);
}

void SelectLeg(Context& context, int tabIndex)
{
    RouteStore& route = context.state.route;
    // Negative indexes are rejected before the unsigned comparison, so they cannot wrap around.
    // With legCount 3, index 3 is ignored.
    if (tabIndex < 0 || static_cast<std::uint32_t>(tabIndex) >= route.legCount) {
        return;
    }
    route.currentLeg = static_cast<std::uint32_t>(tabIndex);
    const CommandScope command(context.state);
    ShowLegAirports(context, route.currentLeg, true);
}

void ExpandCommand(RouteViews& views, bool expand)
{
    TreeItem item = views.tree.SelectedItem();
    if (item == 0) {
        item = views.tree.FirstRootItem();
    }
    if (expand) {
        ExpandBranch(views.tree, item);
    } else {
        CollapseBranch(views.tree, item);
    }
}

void DestinationChanged(Context& context) { context.state.exports.destinationEdited = true; }

void CheckDefaultRadios(MainWindow& window, const AppSettings& settings)
{
    constexpr int kFlightRules[] = {IDC_VFR, IDC_IFR};
    constexpr int kRouteTypes[] = {IDC_DIRECT_GPS, IDC_VOR_TO_VOR, IDC_LOW_AIRWAYS,
                                   IDC_HIGH_AIRWAYS};
    // The setting value indexes the array directly: Flighttype 1 checks IDC_IFR and Routetype 2
    // checks IDC_LOW_AIRWAYS; an out-of-range value checks no button.
    const int flightType = settings.DefFlightType.Flighttype;
    if (flightType >= 0 && flightType < 2) {
        window.SetChecked(kFlightRules[flightType], true);
    }
    const int routeType = settings.DefRouteType.Routetype;
    if (routeType >= 0 && routeType < 4) {
        window.SetChecked(kRouteTypes[routeType], true);
    }
}

bool RunRouteCommand(Context& context, RouteViews& views, int id, std::intptr_t& result)
{
    // Open, Save as, Expand and Collapse leave the answer at 0.
    result = 0;
    const CommandScope command(context.state);
    // Each button and its menu item share one handler.
    switch (id) {
        case IDC_OPEN:
        case IDM_OPEN: (void)OpenCommand(context, views); return true;
        case IDC_BUILD:
        case IDM_BUILD: result = BuildCommand(context, views) ? 1 : 0; return true;
        case IDC_SAVE:
        case IDM_SAVE: result = SaveCommand(context); return true;
        case IDC_SAVE_AS:
        case IDM_SAVE_AS: (void)SaveAs(context); return true;
        case IDC_EXPAND: ExpandCommand(views, true); return true;
        case IDC_COLLAPSE: ExpandCommand(views, false); return true;
        default: return false;
    }
}

}  // namespace rw
