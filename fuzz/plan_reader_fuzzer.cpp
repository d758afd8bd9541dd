// The exported text plan as the source plan of a Build: the leg scan, the
// point passes and the completion of every leg, with its airports looked up
// in a small data file of our own, as the Build command of either program
// runs them.
//
// The input is the plan file, byte for byte.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/context.h"
#include "console/console_file_dialogs.h"
#include "console/console_main_window.h"
#include "console/console_route_tree.h"
#include "fuzz_support.h"
#include "shell/commands.h"

namespace {

// A few airports of the sample plans, with an index, so that a plan that
// names them gets names, elevations and runway lists. The file never
// changes, so a lookup may keep it in memory across inputs.
constexpr std::string_view kAirportData =
    "LFSB Basel_Mulhouse 885 N47.59 E007.53 08_26 15_33\n"
    "LSGG Geneve_Cointrin 1411 N46.23 E006.10 05_23 04_22-grass\n"
    "LSZA Lugano 915 N46.00 E008.91 01_19\n"
    "LSZH Zurich 1416 N47.46 E008.54 16_34 10_28 14_32\n";
constexpr std::string_view kAirportIndex = "LFSB 0\nLSGG 51\n";
constexpr std::string_view kPreferredRunways = "; departure and landing\nLSZH 16 14 x\nLSGG 23 05\n";

struct Files {
    std::string plan;
    std::string data;
};

const Files& TheFiles()
{
    static const Files files = [] {
        const std::string& folder = rw::fuzz::PrivateFolder();
        Files f{folder + "/plan.txt", folder + "/Fsb_apts.txt"};
        rw::fuzz::WriteBytes(f.data, kAirportData);
        rw::fuzz::WriteBytes(folder + "/Fsb_apts.idx", kAirportIndex);
        rw::fuzz::WriteBytes(folder + "/fsb_pref_rwy.txt", kPreferredRunways);
        return f;
    }();
    return files;
}

// What a completed route promises the plan writers.
void CheckBuiltRoute(const rw::RouteStore& route)
{
    using rw::fuzz::Check;
    Check(route.legCount >= 1 && route.legCount <= rw::kMaxLegs, "leg count");
    Check(route.currentLeg < route.legCount, "current leg");
    for (std::uint32_t leg = 0; leg < route.legCount; ++leg) {
        const rw::LegInfo& info = route.legInfo[leg];
        Check(info.pointCount >= 2 && info.pointCount <= rw::kMaxLegPoints, "point count");
        const rw::RoutePoint* points = route.legs[leg].points;
        Check(points[0].type == 'A' && points[info.pointCount - 1].type == 'A',
              "a leg ends at airports");
        double cumulative = 0.0;
        for (std::uint32_t i = 0; i < info.pointCount; ++i) {
            const rw::RoutePoint& p = points[i];
            Check(std::fabs(p.latitude) <= 90.0 && std::fabs(p.longitude) <= 180.0,
                  "a point on the earth");
            Check(std::fabs(p.altitude) <= rw::kMaxAltitudeFt, "an altitude within the limit");
            Check(!p.ident.empty() && p.ident.size() <= rw::kIdentLength, "an identifier");
            if (i == 0) {
                continue;
            }
            // Half the earth's circumference is the farthest a point can be.
            Check(std::isfinite(p.distance) && p.distance >= 0.0 && p.distance < 10900.0,
                  "a distance between two points");
            Check(std::isfinite(p.track), "a track");
            Check(p.cumulativeDistance >= cumulative, "distances add up");
            cumulative = p.cumulativeDistance;
        }
        Check(std::fabs(info.cruiseAltitude) <= rw::kMaxAltitudeFt, "the cruising altitude");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Files& files = TheFiles();
    rw::fuzz::WriteBytes(files.plan, rw::fuzz::AsText(data, size));

    const auto state = std::make_unique<rw::AppState>();
    state->appName = "Routewright";
    state->sourcePath = files.plan;
    state->sourceTitle = "plan.txt";
    state->settings.AirpFile.Pathname = files.data;
    state->settings.AirpFile.Filename = "Fsb_apts.txt";
    state->settings.DefDestDir.Pathname = "/plans";
    state->settings.Startup.Autogen = 1;  // named after the identifiers the plan gives
    state->settings.Startup.Toolbar = 1;

    rw::fuzz::QuietUser user;
    rw::ConsoleMainWindow window;
    rw::ConsoleFileDialogs dialogs;
    rw::fuzz::QuietSystem system;
    rw::Context context{*state, user, window, dialogs, system};
    rw::ConsoleRouteTree tree;
    rw::ConsoleLegTabs tabs;
    rw::RouteViews views{tree, tabs, {}};

    if (rw::BuildCommand(context, views)) {
        CheckBuiltRoute(state->route);
    } else {
        // A Build that fails tells the user so.
        rw::fuzz::Check(user.shown >= 1, "a failed Build is told");
    }
    return 0;
}
