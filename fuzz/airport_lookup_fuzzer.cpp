// The airport lookups of a leg display: the data file searched from the
// offset its index gives, the runway lists filled from the airport's line,
// the preferred runways selected; then the user picks a runway and the leg
// is shown again, as switching leg tabs does.
//
// The input is split at each "\n%%\n" into up to four parts:
//   1. the data file (Fsb_apts.txt)
//   2. its index (Fsb_apts.idx); no index file when the input has no part 2
//   3. the preferred-runway file (fsb_pref_rwy.txt); none without a part 3
//   4. the identifiers of the leg's departure and destination, separated by
//      white space; missing ones are the first fields of the data file's
//      first and last lines.
// Every input gets a folder and file names of its own, removed afterwards,
// so no lookup can be answered from what an earlier input left behind.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "airports/leg_display.h"
#include "airports/runways.h"
#include "app/app_state.h"
#include "app/context.h"
#include "common/field_scanner.h"
#include "console/console_file_dialogs.h"
#include "console/console_main_window.h"
#include "fuzz_support.h"
#include "resources/resource.h"

namespace {

constexpr std::string_view kSeparator = "\n%%\n";

std::vector<std::string_view> SplitParts(std::string_view input)
{
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        const std::size_t at = input.find(kSeparator);
        if (at == std::string_view::npos) {
            break;
        }
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(input);
    return parts;
}

std::string_view FirstField(std::string_view line)
{
    rw::FieldScanner scanner(line);
    std::string_view word;
    return scanner.Word(word) ? word : std::string_view();
}

std::string_view LastLine(std::string_view text)
{
    while (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    const std::size_t newline = text.rfind('\n');
    return newline == std::string_view::npos ? text : text.substr(newline + 1);
}

// The departure and destination identifiers of the input.
void TakeIdents(const std::vector<std::string_view>& parts, std::string_view& departure,
                std::string_view& destination)
{
    const std::string_view data = parts[0];
    departure = FirstField(data.substr(0, data.find('\n')));
    destination = FirstField(LastLine(data));
    if (parts.size() == 4) {
        rw::FieldScanner scanner(parts[3]);
        std::string_view word;
        if (scanner.Word(word)) {
            departure = word;
            if (scanner.Word(word)) {
                destination = word;
            }
        }
    }
}

// A leg of departure, one VOR and destination, as a Build leaves it.
void SetLeg(rw::RouteStore& route, std::string_view departure, std::string_view destination)
{
    route.legCount = 1;
    route.currentLeg = 0;
    route.legInfo[0].pointCount = 3;
    const std::string_view idents[] = {departure, "WIL", destination};
    for (std::uint32_t i = 0; i < 3; ++i) {
        rw::RoutePoint& p = route.legs[0].points[i];
        p.type = i == 1 ? 'V' : 'A';
        p.ident = idents[i];
        p.name = p.type == 'A' ? "" : p.ident.view();
        p.altitude = 4500.0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static unsigned long inputNumber = 0;
    ++inputNumber;
    const std::string number = std::to_string(inputNumber);
    const std::string folder = rw::fuzz::PrivateFolder() + "/input" + number;
    std::filesystem::create_directory(folder);

    const std::vector<std::string_view> parts = SplitParts(rw::fuzz::AsText(data, size));
    const std::string dataPath = folder + "/apts" + number + ".txt";
    rw::fuzz::WriteBytes(dataPath, parts[0]);
    if (parts.size() >= 2) {
        rw::fuzz::WriteBytes(folder + "/apts" + number + ".idx", parts[1]);
    }
    if (parts.size() >= 3) {
        rw::fuzz::WriteBytes(folder + "/" + std::string(rw::kPreferredRunwayFileName), parts[2]);
    }
    std::string_view departure;
    std::string_view destination;
    TakeIdents(parts, departure, destination);

    {
        const auto state = std::make_unique<rw::AppState>();
        state->appName = "Routewright";
        state->settings.AirpFile.Pathname = dataPath;
        state->settings.AirpFile.Filename = "apts" + number + ".txt";
        state->settings.DefDestDir.Pathname = "/plans";
        state->settings.Startup.Autogen = 2;  // named after the airports found
        SetLeg(state->route, departure, destination);

        rw::fuzz::QuietUser user;
        rw::ConsoleMainWindow window;
        rw::ConsoleFileDialogs dialogs;
        rw::fuzz::QuietSystem system;
        rw::Context context{*state, user, window, dialogs, system};

        rw::ShowLegAirports(context, 0, false);
        // The user picks the last departure runway, then the leg is shown
        // again: the pick must survive the second lookup.
        const int count = window.ListCount(IDC_DEPARTURE_RUNWAYS);
        if (count > 0) {
            window.SelectListEntry(IDC_DEPARTURE_RUNWAYS, count - 1);
            rw::PickRunway(context, rw::AirportEnd::Departure);
            rw::ShowLegAirports(context, 0, false);
            rw::fuzz::Check(window.ListCount(IDC_DEPARTURE_RUNWAYS) == count &&
                                window.SelectedListEntry(IDC_DEPARTURE_RUNWAYS) == count - 1,
                            "the runway the user picked stays picked");
        }

        const rw::RouteStore& route = state->route;
        for (const std::uint32_t i : {0u, 2u}) {
            const rw::RoutePoint& p = route.legs[0].points[i];
            rw::fuzz::Check(std::fabs(p.altitude) <= rw::kMaxAltitudeFt,
                            "an airport's elevation within the limit");
        }
        for (const int list : {IDC_DEPARTURE_RUNWAYS, IDC_LANDING_RUNWAYS}) {
            const int entries = window.ListCount(list);
            const int selected = window.SelectedListEntry(list);
            rw::fuzz::Check(entries <= static_cast<int>(rw::kMaxRunwayFields),
                            "at most one entry a runway field");
            rw::fuzz::Check(selected < entries, "the selection is an entry of the list");
        }
    }

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
