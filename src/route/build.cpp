// The Build of the main window.
#include "route/build.h"

#include "airports/airport_cache.h"
#include "airports/leg_display.h"
#include "resources/resource.h"
#include "route/plan_reader.h"
#include "route/route_tree_text.h"
#include "app/busy_display.h"

namespace rw {
namespace {

// The user as the Build's showings of a leg see them: everything passed on,
// and counted, so that a showing that told nothing is known.
class CountedUser : public User {
public:
    explicit CountedUser(User& user) : user_(user) {}
    Answer ShowMessage(int textId, std::string_view insert, MessageIcon icon,
                       MessageButtons buttons) override
    {
        ++told;
        return user_.ShowMessage(textId, insert, icon, buttons);
    }
    Answer ShowText(std::string_view text, MessageIcon icon, MessageButtons buttons) override
    {
        ++told;
        return user_.ShowText(text, icon, buttons);
    }

    int told = 0;

private:
    User& user_;
};

}  // namespace

bool BuildWaypointTable(Context& context, RouteTree& tree, LegTabs& tabs)
{
    MainWindow& window = context.window;
    window.ClearList(IDC_DEPARTURE_RUNWAYS);
    window.ClearList(IDC_LANDING_RUNWAYS);
    tree.DeleteAllItems();
    tabs.DeleteAllTabs();
    window.SetText(IDC_ROUTE_TEXT, "");
    window.SetText(IDC_CRUISE_ALTITUDE, "N/A");
    // The airports too: after a failure the window shows nothing of the plan
    // before under the new plan's title.
    for (const int field : {IDC_DEPARTURE_ID, IDC_DEPARTURE_NAME, IDC_DESTINATION_ID,
                            IDC_DESTINATION_NAME}) {
        window.SetText(field, "N/A");
    }
    // Details and Print come back with the first completed leg.
    window.EnableRouteCommands(false, context.state.settings.Startup.Toolbar != 0);

    RouteStore& route = context.state.route;
    route.Reset();
    // One opening of the file serves the scan and the point passes.
    PlanFile file;
    if (!ScanLegs(context, file)) {
        return false;
    }

    const BusyDisplay busy(window, kBuildingStatus);
    // Every leg's airports from the same airport files, their stamps read once.
    const AirportCache::HeldStamps stamps(AirportCacheOf(context.state), context.system,
                                          context.state.settings.AirpFile.Pathname.view());
    const bool toolbar = context.state.settings.Startup.Toolbar != 0;
    // Each leg read shows the current leg again. Shown once from the same
    // airport files with nothing told, showing it again changes nothing: its
    // points, the files and the window's fields for it are as they were,
    // unless the leg just read is the one shown.
    CountedUser counted(context.user);
    Context showing{context.state, counted, context.window, context.dialogs, context.system};
    bool shownQuietly = false;
    std::uint32_t shownLeg = 0;
    for (std::uint32_t leg = 0; leg < route.legCount && leg < kMaxLegs; ++leg) {
        if (!ReadLegPoints(context, file, leg)) {
            return false;
        }
        CompleteLeg(route, leg);
        if (!shownQuietly || shownLeg != route.currentLeg || shownLeg == leg) {
            const int told = counted.told;
            ShowLegAirports(showing, route.currentLeg, false);
            shownQuietly = counted.told == told;
            shownLeg = route.currentLeg;
        }
        // Showing the leg clears the status text; the Build is not done yet.
        window.SetStatusText(kBuildingStatus);
        AddLegBranch(tree, route, leg);
        tree.Repaint();
        route.RouteUnsaved = 1;
        window.EnableRouteCommands(true, toolbar);
    }
    FillLegTabs(tabs, route);
    return true;
}

}  // namespace rw
