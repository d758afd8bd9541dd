// Every setting of the configuration file in one record, each field named
// after its section and key, holding the default until the file is read.
#pragma once

#include <string_view>

#include "common/fixed_text.h"
#include "common/paths.h"

namespace rw {

// Stands in the path fields until the user chooses a file or folder.
inline constexpr std::string_view kSelectFilePlaceholder = "Please select a valid path and filename";
inline constexpr std::string_view kSelectFolderPlaceholder = "Please select a valid path";

// Whether a folder setting names no folder: empty or blank, or one of the
// texts above (as a user may have typed it into the file: any case, with
// blanks or a separator at its end). A plan is never written under it.
inline bool IsPlaceholderFolder(std::string_view folder)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!folder.empty() && blank(folder.front())) {
        folder.remove_prefix(1);
    }
    while (!folder.empty() && blank(folder.back())) {
        folder.remove_suffix(1);
    }
    if (folder.empty()) {
        return true;
    }
    // A root folder ("\" or "/") is a folder.
    while (folder.size() > 1 && IsFolderSeparator(folder.back())) {
        folder.remove_suffix(1);
    }
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto sameText = [&](std::string_view text) {
        if (folder.size() != text.size()) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (lower(folder[i]) != lower(text[i])) {
                return false;
            }
        }
        return true;
    };
    return sameText(kSelectFolderPlaceholder) || sameText(kSelectFilePlaceholder);
}

struct AppSettings {
    struct StartupSection {
        int Menuoption = 1;
        int Mouseoption = 1;
        int Statusbar = 1;
        int Toolbar = 1;
        int Tooltips = 1;
        int Quietmode = 0;
        int Overwrite = 0;
        int EnhancedUI = 1;
        int HtmlHelp = 1;
        int Autogen = 0;
        int FilterIndex = 1;
        int ACS_GPS = 0;  // key "ACS-GPS"
        int NAV = 0;
        int MSFS = 0;
        int RC99 = 0;
        int SQB = 0;
        int SFP = 0;
        // The formats of today's simulators and maps: off in a configuration
        // written before them.
        int MSFS2020 = 0;
        int FSX = 0;
        int XPLANE = 0;
        int GARMIN = 0;
        int GPX = 0;
        int KML = 0;
    };
    struct FlightTypeSection {
        int Flighttype = 0;
    };
    struct RouteTypeSection {
        int Routetype = 1;
    };
    struct DataSourceSection {
        int Datasource = 0;
    };
    struct FileSection {
        PathText Pathname;
        PathText Filename;
    };
    struct FolderSection {
        PathText Pathname;
    };

    StartupSection Startup;
    FlightTypeSection DefFlightType;
    RouteTypeSection DefRouteType;
    DataSourceSection DefDataSource;
    FileSection AirpFile;  // Filename is the data file's bare name
    FileSection SrceFile{kSelectFilePlaceholder, kSelectFilePlaceholder};
    FileSection DestFile{kSelectFilePlaceholder, kSelectFilePlaceholder};
    FolderSection DefSrceDir{kSelectFolderPlaceholder};
    FolderSection DefDestDir{kSelectFolderPlaceholder};
    FolderSection DefMSFSDir;
    FolderSection DefNAVDir;
    FolderSection DefACSGPSDir;
    FolderSection DefRC99Dir;
    FolderSection DefSQBDir;
    FolderSection DefSFPDir;
    FolderSection DefMSFS2020Dir;
    FolderSection DefFSXDir;
    FolderSection DefXPLANEDir;
    FolderSection DefGARMINDir;
    FolderSection DefGPXDir;
    FolderSection DefKMLDir;
};

// Set by any change made on a page of the settings sheet; they outlive the
// sheet and are not reset when it opens or is cancelled.
struct SettingsPageFlags {
    int optionsChanged = 0;
    int exportsChanged = 0;
    int moreFormatsChanged = 0;
};

}  // namespace rw
