// The settings sheet's Options and Exports pages, without their windows.
#include "settings/settings_pages.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "resources/resource.h"
#include "settings/folders.h"
#include "settings/settings.h"

namespace rw {
namespace {

// A radio button and the value it stands for.
struct Choice {
    int buttonId;
    int value;
};

// One option group: its buttons, its file key and an accessor returning a reference into
// AppSettings, so the same entry serves showing the page, reading the ticks and writing the file.
struct RadioGroup {
    const char* section;
    const char* key;  // as Apply writes it
    int& (*field)(AppSettings&);
    std::vector<Choice> choices;
};

// In the order Apply writes them.
const RadioGroup kRadioGroups[] = {
    {"DefFlightType", "Flighttype", [](AppSettings& s) -> int& { return s.DefFlightType.Flighttype; },
     {{IDC_OPT_VFR, 0}, {IDC_OPT_IFR, 1}}},
    {"DefRouteType", "Routetype", [](AppSettings& s) -> int& { return s.DefRouteType.Routetype; },
     {{IDC_OPT_DIRECT_GPS, 0}, {IDC_OPT_VOR_TO_VOR, 1}, {IDC_OPT_LOW_AIRWAYS, 2},
      {IDC_OPT_HIGH_AIRWAYS, 3}}},
    {"Startup", "Autogen", [](AppSettings& s) -> int& { return s.Startup.Autogen; },
     {{IDC_OPT_NAME_BY_SOURCE, 0}, {IDC_OPT_NAME_BY_ICAO, 1}, {IDC_OPT_NAME_BY_AIRPORT, 2},
      {IDC_OPT_NAME_BY_USER, 3}}},
    // The loader reads "Datasource"; the same entry is written as "DataSource".
    {"DefDataSource", "DataSource", [](AppSettings& s) -> int& { return s.DefDataSource.Datasource; },
     {{IDC_OPT_FLITESTAR_DATA, 0}, {IDC_OPT_MSFS_DATA, 1}}},
};

// One export format row: its check box, folder field and browse button, plus the Startup switch
// key and the folder's section, each with an accessor into AppSettings.
struct ExportRow {
    int checkBox;
    int field;
    int browseButton;
    const char* switchKey;
    int& (*enabled)(AppSettings&);
    const char* folderSection;
    PathText& (*folder)(AppSettings&);
};

// In template order.
const ExportRow kExportRows[] = {
    {IDC_EXP_MSFS, IDC_EXP_MSFS_DIR, IDC_EXP_BROWSE_MSFS, "MSFS",
     [](AppSettings& s) -> int& { return s.Startup.MSFS; }, "DefMSFSDir",
     [](AppSettings& s) -> PathText& { return s.DefMSFSDir.Pathname; }},
    {IDC_EXP_ACSGPS, IDC_EXP_ACSGPS_DIR, IDC_EXP_BROWSE_ACSGPS, "ACS-GPS",
     [](AppSettings& s) -> int& { return s.Startup.ACS_GPS; }, "DefACSGPSDir",
     [](AppSettings& s) -> PathText& { return s.DefACSGPSDir.Pathname; }},
    {IDC_EXP_SFP, IDC_EXP_SFP_DIR, IDC_EXP_BROWSE_SFP, "SFP",
     [](AppSettings& s) -> int& { return s.Startup.SFP; }, "DefSFPDir",
     [](AppSettings& s) -> PathText& { return s.DefSFPDir.Pathname; }},
    {IDC_EXP_RC, IDC_EXP_RC_DIR, IDC_EXP_BROWSE_RC, "RC99",
     [](AppSettings& s) -> int& { return s.Startup.RC99; }, "DefRC99Dir",
     [](AppSettings& s) -> PathText& { return s.DefRC99Dir.Pathname; }},
    {IDC_EXP_SQB, IDC_EXP_SQB_DIR, IDC_EXP_BROWSE_SQB, "SQB",
     [](AppSettings& s) -> int& { return s.Startup.SQB; }, "DefSQBDir",
     [](AppSettings& s) -> PathText& { return s.DefSQBDir.Pathname; }},
    {IDC_EXP_NAV, IDC_EXP_NAV_DIR, IDC_EXP_BROWSE_NAV, "NAV",
     [](AppSettings& s) -> int& { return s.Startup.NAV; }, "DefNAVDir",
     [](AppSettings& s) -> PathText& { return s.DefNAVDir.Pathname; }},
};

// The More Formats page, in template order: the formats of today's
// simulators and maps.
const ExportRow kMoreFormatRows[] = {
    {IDC_MORE_MSFS2020, IDC_MORE_MSFS2020_DIR, IDC_MORE_BROWSE_MSFS2020, "MSFS2020",
     [](AppSettings& s) -> int& { return s.Startup.MSFS2020; }, "DefMSFS2020Dir",
     [](AppSettings& s) -> PathText& { return s.DefMSFS2020Dir.Pathname; }},
    {IDC_MORE_FSX, IDC_MORE_FSX_DIR, IDC_MORE_BROWSE_FSX, "FSX",
     [](AppSettings& s) -> int& { return s.Startup.FSX; }, "DefFSXDir",
     [](AppSettings& s) -> PathText& { return s.DefFSXDir.Pathname; }},
    {IDC_MORE_XPLANE, IDC_MORE_XPLANE_DIR, IDC_MORE_BROWSE_XPLANE, "XPLANE",
     [](AppSettings& s) -> int& { return s.Startup.XPLANE; }, "DefXPLANEDir",
     [](AppSettings& s) -> PathText& { return s.DefXPLANEDir.Pathname; }},
    {IDC_MORE_GARMIN, IDC_MORE_GARMIN_DIR, IDC_MORE_BROWSE_GARMIN, "GARMIN",
     [](AppSettings& s) -> int& { return s.Startup.GARMIN; }, "DefGARMINDir",
     [](AppSettings& s) -> PathText& { return s.DefGARMINDir.Pathname; }},
    {IDC_MORE_GPX, IDC_MORE_GPX_DIR, IDC_MORE_BROWSE_GPX, "GPX",
     [](AppSettings& s) -> int& { return s.Startup.GPX; }, "DefGPXDir",
     [](AppSettings& s) -> PathText& { return s.DefGPXDir.Pathname; }},
    {IDC_MORE_KML, IDC_MORE_KML_DIR, IDC_MORE_BROWSE_KML, "KML",
     [](AppSettings& s) -> int& { return s.Startup.KML; }, "DefKMLDir",
     [](AppSettings& s) -> PathText& { return s.DefKMLDir.Pathname; }},
};

// The order in which Apply writes the rows: switches, then folders.
constexpr int kSwitchWriteOrder[] = {IDC_EXP_ACSGPS, IDC_EXP_MSFS, IDC_EXP_NAV,
                                     IDC_EXP_RC,     IDC_EXP_SQB,  IDC_EXP_SFP};
// Each of the six Exports rows appears exactly once in each order list, so every row is written
// once whichever order is used.
constexpr int kFolderWriteOrder[] = {IDC_EXP_MSFS, IDC_EXP_ACSGPS, IDC_EXP_NAV,
                                     IDC_EXP_RC,   IDC_EXP_SQB,    IDC_EXP_SFP};

// Callers pass only ids from the two write-order lists, all of which are check boxes of
// kExportRows, so the search always finds a row.
const ExportRow& RowOf(int checkBox)
{
    return *std::find_if(std::begin(kExportRows), std::end(kExportRows),
                         [checkBox](const ExportRow& r) { return r.checkBox == checkBox; });
}

// Every page write goes through here or WriteInt, which turns the number into decimal text.
void Write(Profile& profile, const char* section, const char* key, std::string_view value)
{
    // Failed writes go unnoticed: the configuration file reports nothing.
    (void)profile.WriteString(section, key, value);
}

void WriteInt(Profile& profile, const char* section, const char* key, int value)
{
    Write(profile, section, key, std::to_string(value));
}

// Packs a help id: top bit set, template id in bits 16 to 30, control id in the low 16 bits;
// template 130 and control 1001 give 0x808203E9. A control id above 0xFFFF would spill into the
// template bits.
constexpr std::uint32_t Topic(int templateId, int controlId)
{
    return 0x80000000u | (static_cast<std::uint32_t>(templateId) << 16) |
           static_cast<std::uint32_t>(controlId);
}

// The trailing {0, 0} entry is the table's only end marker, since SettingsPagesHelpTable hands out
// a bare pointer.
const HelpTopic kHelpTable[] = {
    {IDC_OPT_SOURCE_DIR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_SOURCE_DIR)},
    {IDC_OPT_DEST_DIR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_DEST_DIR)},
    {IDC_OPT_BROWSE_SOURCE, Topic(IDD_OPTIONS_PAGE, IDC_OPT_BROWSE_SOURCE)},
    {IDC_OPT_BROWSE_DEST, Topic(IDD_OPTIONS_PAGE, IDC_OPT_BROWSE_DEST)},
    {IDC_OPT_BROWSE_DATA, Topic(IDD_OPTIONS_PAGE, IDC_OPT_BROWSE_DATA)},
    {IDC_OPT_DATA_FILE, Topic(IDD_OPTIONS_PAGE, IDC_OPT_DATA_FILE)},
    {IDC_OPT_FLITESTAR_DATA, Topic(IDD_OPTIONS_PAGE, IDC_OPT_FLITESTAR_DATA)},
    {IDC_OPT_MSFS_DATA, Topic(IDD_OPTIONS_PAGE, IDC_OPT_MSFS_DATA)},
    {IDC_OPT_MENU_BAR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_MENU_BAR)},
    {IDC_OPT_SHORTCUT_MENU, Topic(IDD_OPTIONS_PAGE, IDC_OPT_SHORTCUT_MENU)},
    {IDC_OPT_STATUS_BAR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_STATUS_BAR)},
    {IDC_OPT_TOOLBAR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_TOOLBAR)},
    {IDC_OPT_QUIET_MODE, Topic(IDD_OPTIONS_PAGE, IDC_OPT_QUIET_MODE)},
    {IDC_OPT_OVERWRITE, Topic(IDD_OPTIONS_PAGE, IDC_OPT_OVERWRITE)},
    {IDC_OPT_NAME_BY_SOURCE, Topic(IDD_OPTIONS_PAGE, IDC_OPT_NAME_BY_SOURCE)},
    {IDC_OPT_NAME_BY_ICAO, Topic(IDD_OPTIONS_PAGE, IDC_OPT_NAME_BY_ICAO)},
    {IDC_OPT_NAME_BY_AIRPORT, Topic(IDD_OPTIONS_PAGE, IDC_OPT_NAME_BY_AIRPORT)},
    {IDC_OPT_NAME_BY_USER, Topic(IDD_OPTIONS_PAGE, IDC_OPT_NAME_BY_USER)},
    {IDC_OPT_VFR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_VFR)},
    {IDC_OPT_IFR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_IFR)},
    {IDC_OPT_VOR_TO_VOR, Topic(IDD_OPTIONS_PAGE, IDC_OPT_VOR_TO_VOR)},
    {IDC_OPT_LOW_AIRWAYS, Topic(IDD_OPTIONS_PAGE, IDC_OPT_LOW_AIRWAYS)},
    {IDC_OPT_HIGH_AIRWAYS, Topic(IDD_OPTIONS_PAGE, IDC_OPT_HIGH_AIRWAYS)},
    {IDC_OPT_DIRECT_GPS, Topic(IDD_OPTIONS_PAGE, IDC_OPT_DIRECT_GPS)},
    {IDC_EXP_MSFS, Topic(IDD_EXPORTS_PAGE, IDC_EXP_MSFS)},
    {IDC_EXP_MSFS_DIR, Topic(IDD_EXPORTS_PAGE, IDC_EXP_MSFS_DIR)},
    {IDC_EXP_BROWSE_MSFS, Topic(IDD_EXPORTS_PAGE, IDC_EXP_BROWSE_MSFS)},
    {IDC_EXP_ACSGPS, Topic(IDD_EXPORTS_PAGE, IDC_EXP_ACSGPS)},
    {IDC_EXP_ACSGPS_DIR, Topic(IDD_EXPORTS_PAGE, IDC_EXP_ACSGPS_DIR)},
    {IDC_EXP_BROWSE_ACSGPS, Topic(IDD_EXPORTS_PAGE, IDC_EXP_BROWSE_ACSGPS)},
    {IDC_EXP_NAV, Topic(IDD_EXPORTS_PAGE, IDC_EXP_NAV)},
    {IDC_EXP_NAV_DIR, Topic(IDD_EXPORTS_PAGE, IDC_EXP_NAV_DIR)},
    {IDC_EXP_BROWSE_NAV, Topic(IDD_EXPORTS_PAGE, IDC_EXP_BROWSE_NAV)},
    {IDC_EXP_RC, Topic(IDD_EXPORTS_PAGE, IDC_EXP_RC)},
    {IDC_EXP_RC_DIR, Topic(IDD_EXPORTS_PAGE, IDC_EXP_RC_DIR)},
    {IDC_EXP_BROWSE_RC, Topic(IDD_EXPORTS_PAGE, IDC_EXP_BROWSE_RC)},
    {IDC_EXP_SFP, Topic(IDD_EXPORTS_PAGE, IDC_EXP_SFP)},
    {IDC_EXP_SFP_DIR, Topic(IDD_EXPORTS_PAGE, IDC_EXP_SFP_DIR)},
    {IDC_EXP_BROWSE_SFP, Topic(IDD_EXPORTS_PAGE, IDC_EXP_BROWSE_SFP)},
    {IDC_EXP_SQB, Topic(IDD_EXPORTS_PAGE, IDC_EXP_SQB)},
    {IDC_EXP_SQB_DIR, Topic(IDD_EXPORTS_PAGE, IDC_EXP_SQB_DIR)},
    {IDC_EXP_BROWSE_SQB, Topic(IDD_EXPORTS_PAGE, IDC_EXP_BROWSE_SQB)},
    {IDC_MORE_MSFS2020, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_MSFS2020)},
    {IDC_MORE_MSFS2020_DIR, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_MSFS2020_DIR)},
    {IDC_MORE_BROWSE_MSFS2020, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_BROWSE_MSFS2020)},
    {IDC_MORE_FSX, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_FSX)},
    {IDC_MORE_FSX_DIR, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_FSX_DIR)},
    {IDC_MORE_BROWSE_FSX, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_BROWSE_FSX)},
    {IDC_MORE_XPLANE, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_XPLANE)},
    {IDC_MORE_XPLANE_DIR, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_XPLANE_DIR)},
    {IDC_MORE_BROWSE_XPLANE, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_BROWSE_XPLANE)},
    {IDC_MORE_GARMIN, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_GARMIN)},
    {IDC_MORE_GARMIN_DIR, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_GARMIN_DIR)},
    {IDC_MORE_BROWSE_GARMIN, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_BROWSE_GARMIN)},
    {IDC_MORE_GPX, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_GPX)},
    {IDC_MORE_GPX_DIR, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_GPX_DIR)},
    {IDC_MORE_BROWSE_GPX, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_BROWSE_GPX)},
    {IDC_MORE_KML, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_KML)},
    {IDC_MORE_KML_DIR, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_KML_DIR)},
    {IDC_MORE_BROWSE_KML, Topic(IDD_MORE_FORMATS_PAGE, IDC_MORE_BROWSE_KML)},
    {0, 0},
};

// A flag of the Options page: any value but 0 ticks the box.
void ShowFlag(PageControls& controls, int boxId, int value)
{
    if (value != 0) {
        controls.checked.push_back(boxId);
    }
}

// Takes the page's values from stored (a fresh read of the file) into settings, then lists the
// boxes to tick and the texts for the three edit fields.
PageControls InitOptionsPage(AppSettings& settings, AppSettings& stored)
{
    // What the page shows comes back from the file; the data file stays the
    // one in use, which the program may have been given since the start.
    settings.Startup.Mouseoption = stored.Startup.Mouseoption;
    // A stored value such as 5 becomes 1, so the flag is always 0 or 1 in memory.
    settings.Startup.Quietmode = stored.Startup.Quietmode != 0 ? 1 : 0;
    settings.Startup.Overwrite = stored.Startup.Overwrite != 0 ? 1 : 0;
    settings.DefSrceDir = stored.DefSrceDir;
    settings.DefDestDir = stored.DefDestDir;
    // Copied before the ticks are built, because the radio matching below reads settings.
    for (const RadioGroup& group : kRadioGroups) {
        group.field(settings) = group.field(stored);
    }

    PageControls controls;
    // A value matching no choice, such as Routetype 7, ticks none of its buttons; Apply then keeps
    // 7 as it is.
    for (const RadioGroup& group : kRadioGroups) {
        for (const Choice& c : group.choices) {
            if (c.value == group.field(settings)) {
                controls.checked.push_back(c.buttonId);
            }
        }
    }
    // Menu bar, status bar and toolbar are shown from the file but not copied into settings, which
    // keeps its own values for these three.
    ShowFlag(controls, IDC_OPT_MENU_BAR, stored.Startup.Menuoption);
    // Only 1 ticks this box; another value stays in memory as it is.
    if (settings.Startup.Mouseoption == 1) {
        controls.checked.push_back(IDC_OPT_SHORTCUT_MENU);
    }
    ShowFlag(controls, IDC_OPT_STATUS_BAR, stored.Startup.Statusbar);
    ShowFlag(controls, IDC_OPT_TOOLBAR, stored.Startup.Toolbar);
    ShowFlag(controls, IDC_OPT_QUIET_MODE, settings.Startup.Quietmode);
    ShowFlag(controls, IDC_OPT_OVERWRITE, settings.Startup.Overwrite);
    // The data file shows the path in use from settings, not the stored one; the two folders show
    // the values just copied.
    controls.fields = {{IDC_OPT_DATA_FILE, settings.AirpFile.Pathname.str()},
                       {IDC_OPT_SOURCE_DIR, settings.DefSrceDir.Pathname.str()},
                       {IDC_OPT_DEST_DIR, settings.DefDestDir.Pathname.str()}};
    return controls;
}

// Shared by the Exports and More Formats pages: each row copies its switch and folder from the
// file into settings, ticks its box for any nonzero switch and shows the folder text.
template <std::size_t N>
PageControls InitFormatRows(const ExportRow (&rows)[N], AppSettings& settings, AppSettings& stored)
{
    PageControls controls;
    for (const ExportRow& row : rows) {
        row.enabled(settings) = row.enabled(stored);
        row.folder(settings) = row.folder(stored);
        ShowFlag(controls, row.checkBox, row.enabled(settings));
        controls.fields.emplace_back(row.field, row.folder(settings).str());
    }
    return controls;
}

// Runs the picker for one browse button and writes the pick straight into settings; the result
// names the field to refresh and its new text.
PageCommandResult Browse(int id, Context& context, FolderPicker& picker)
{
    AppSettings& settings = context.state.settings;
    PageCommandResult result;
    result.handled = true;
    switch (id) {
    case IDC_OPT_BROWSE_SOURCE:
        // The folder helpers change the path in place and return whether it changed.
        result.changed = BrowseSourceFolder(picker, context.user, settings.DefSrceDir.Pathname);
        result.fieldId = IDC_OPT_SOURCE_DIR;
        result.text = settings.DefSrceDir.Pathname.str();
        break;
    case IDC_OPT_BROWSE_DEST:
        result.changed = BrowseDestinationFolder(picker, context.user, settings.DefDestDir.Pathname);
        result.fieldId = IDC_OPT_DEST_DIR;
        result.text = settings.DefDestDir.Pathname.str();
        break;
    case IDC_OPT_BROWSE_DATA:
        result.changed = BrowseAirportDataFile(context);
        result.fieldId = IDC_OPT_DATA_FILE;
        result.text = settings.AirpFile.Pathname.str();
        break;
    default:
        // Both row tables are searched, since Exports and More Formats browse buttons share this
        // path.
        const auto browseRow = [&](const ExportRow& row) {
            if (row.browseButton == id) {
                result.changed = BrowseDestinationFolder(picker, context.user, row.folder(settings));
                result.fieldId = row.field;
                result.text = row.folder(settings).str();
            }
        };
        std::for_each(std::begin(kExportRows), std::end(kExportRows), browseRow);
        std::for_each(std::begin(kMoreFormatRows), std::end(kMoreFormatRows), browseRow);
        break;
    }
    // A cancelled or unchanged pick leaves no field and no text, so nothing is named for
    // refreshing.
    if (!result.changed) {
        result.fieldId = 0;
        result.text.clear();
    }
    return result;
}

// Checks only the current page's buttons, so another page's browse id is treated as a plain click.
bool IsBrowseButton(SettingsPage page, int id)
{
    const std::vector<int>& buttons = PageBrowseButtons(page);
    return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
}

}  // namespace

// Linear search over the ticked ids; the lists hold at most a few dozen.
bool PageControls::IsChecked(int id) const
{
    return std::find(checked.begin(), checked.end(), id) != checked.end();
}

// Every page other than Options and Exports gets the More Formats list, as in the two functions
// below.
const std::vector<int>& PageButtons(SettingsPage page)
{
    static const std::vector<int> options = {
        IDC_OPT_VFR,          IDC_OPT_IFR,           IDC_OPT_FLITESTAR_DATA, IDC_OPT_MSFS_DATA,
        IDC_OPT_VOR_TO_VOR,   IDC_OPT_LOW_AIRWAYS,   IDC_OPT_HIGH_AIRWAYS,   IDC_OPT_DIRECT_GPS,
        IDC_OPT_NAME_BY_SOURCE, IDC_OPT_NAME_BY_ICAO, IDC_OPT_NAME_BY_AIRPORT, IDC_OPT_NAME_BY_USER,
        IDC_OPT_MENU_BAR,     IDC_OPT_SHORTCUT_MENU, IDC_OPT_QUIET_MODE,     IDC_OPT_STATUS_BAR,
        IDC_OPT_TOOLBAR,      IDC_OPT_OVERWRITE};
    static const std::vector<int> exports = {IDC_EXP_MSFS, IDC_EXP_ACSGPS, IDC_EXP_SFP,
                                             IDC_EXP_RC,   IDC_EXP_SQB,    IDC_EXP_NAV};
    static const std::vector<int> more = {IDC_MORE_MSFS2020, IDC_MORE_FSX, IDC_MORE_XPLANE,
                                          IDC_MORE_GARMIN,   IDC_MORE_GPX, IDC_MORE_KML};
    // The lists are function statics, built once and returned by reference.
    return page == SettingsPage::Options ? options : page == SettingsPage::Exports ? exports : more;
}

const std::vector<int>& PageGroupBoxes(SettingsPage page)
{
    static const std::vector<int> options = {
        IDC_OPT_FLIGHT_GROUP, IDC_OPT_ROUTE_GROUP,   IDC_OPT_DATA_SOURCE_GROUP,
        IDC_OPT_DATA_GROUP,   IDC_OPT_AUTOGEN_GROUP, IDC_OPT_STARTUP_GROUP,
        IDC_OPT_SOURCE_DIR_GROUP, IDC_OPT_DEST_DIR_GROUP};
    static const std::vector<int> exports = {IDC_EXP_GROUP};
    static const std::vector<int> more = {IDC_MORE_GROUP};
    return page == SettingsPage::Options ? options : page == SettingsPage::Exports ? exports : more;
}

const std::vector<int>& PageBrowseButtons(SettingsPage page)
{
    static const std::vector<int> options = {IDC_OPT_BROWSE_DATA, IDC_OPT_BROWSE_SOURCE,
                                             IDC_OPT_BROWSE_DEST};
    static const std::vector<int> exports = {IDC_EXP_BROWSE_MSFS, IDC_EXP_BROWSE_ACSGPS,
                                             IDC_EXP_BROWSE_SFP,  IDC_EXP_BROWSE_RC,
                                             IDC_EXP_BROWSE_SQB,  IDC_EXP_BROWSE_NAV};
    static const std::vector<int> more = {IDC_MORE_BROWSE_MSFS2020, IDC_MORE_BROWSE_FSX,
                                          IDC_MORE_BROWSE_XPLANE,   IDC_MORE_BROWSE_GARMIN,
                                          IDC_MORE_BROWSE_GPX,      IDC_MORE_BROWSE_KML};
    return page == SettingsPage::Options ? options : page == SettingsPage::Exports ? exports : more;
}

// Reads the whole file into a scratch AppSettings each time a page opens, so the page shows the
// file's values, which overwrite the matching fields of settings.
PageControls InitSettingsPage(SettingsPage page, AppSettings& settings, Profile& profile,
                              Registry& registry, System& system)
{
    AppSettings stored;
    LoadSettings(stored, profile, registry, system);
    switch (page) {
        case SettingsPage::Options: return InitOptionsPage(settings, stored);
        case SettingsPage::Exports: return InitFormatRows(kExportRows, settings, stored);
        // More Formats, and any value outside the three cases, reach the last return.
        case SettingsPage::MoreFormats: break;
    }
    return InitFormatRows(kMoreFormatRows, settings, stored);
}

// Handles one command on a page: the OK command is only marked handled; a click on a browse button
// runs the picker; any other click counts as a change with no field to refresh.
PageCommandResult RunSettingsPageCommand(SettingsPage page, int id, int notification,
                                         Context& context, FolderPicker& picker,
                                         SettingsPageFlags& flags)
{
    constexpr int kClicked = 0;
    constexpr int kOkCommand = 1;
    PageCommandResult result;
    if (id == kOkCommand) {
        result.handled = true;
        return result;
    }
    // Notifications other than a click come back as they were default-built.
    if (notification != kClicked) {
        return result;
    }
    result = IsBrowseButton(page, id) ? Browse(id, context, picker)
                                      : PageCommandResult{true, true, 0, {}};
    // Only the current page's flag is set; each Apply function returns at once while its flag is
    // 0.
    if (result.changed) {
        (page == SettingsPage::Options   ? flags.optionsChanged
         : page == SettingsPage::Exports ? flags.exportsChanged
                                         : flags.moreFormatsChanged) = 1;
    }
    return result;
}

// Writes every Options key from the ticks and from settings, in a fixed order, then clears the
// flag and tells the user.
void ApplyOptionsPage(const PageControls& loaded, const PageControls& controls,
                      AppSettings& settings, Profile& profile, User& user,
                      SettingsPageFlags& flags, const std::function<void()>& applyMenuOption)
{
    if (!flags.optionsChanged) {
        return;
    }
    AppSettings::StartupSection& startup = settings.Startup;
    // The callback runs only when the tick differs from what the page showed when loaded; the
    // value is written in either case.
    const bool menuChosen = controls.IsChecked(IDC_OPT_MENU_BAR);
    if (menuChosen != loaded.IsChecked(IDC_OPT_MENU_BAR)) {
        startup.Menuoption = menuChosen ? 1 : 0;
        if (applyMenuOption) {
            applyMenuOption();
        }
    }
    WriteInt(profile, "Startup", "Menuoption", menuChosen ? 1 : 0);

    // Mouseoption is forced to 0 or 1 here, so a value other than 1 kept since the page opened is
    // lost on Apply.
    startup.Mouseoption = controls.IsChecked(IDC_OPT_SHORTCUT_MENU) ? 1 : 0;
    WriteInt(profile, "Startup", "Mouseoption", startup.Mouseoption);
    // Choices for the next start: the bars shown now stay as they are.
    WriteInt(profile, "Startup", "Statusbar", controls.IsChecked(IDC_OPT_STATUS_BAR) ? 1 : 0);
    WriteInt(profile, "Startup", "Toolbar", controls.IsChecked(IDC_OPT_TOOLBAR) ? 1 : 0);
    startup.Quietmode = controls.IsChecked(IDC_OPT_QUIET_MODE) ? 1 : 0;
    WriteInt(profile, "Startup", "Quietmode", startup.Quietmode);
    startup.Overwrite = controls.IsChecked(IDC_OPT_OVERWRITE) ? 1 : 0;
    WriteInt(profile, "Startup", "Overwrite", startup.Overwrite);

    // Takes the first ticked button of the group, in choices order.
    for (const RadioGroup& group : kRadioGroups) {
        // With no button selected the setting keeps its value.
        for (const Choice& c : group.choices) {
            if (controls.IsChecked(c.buttonId)) {
                group.field(settings) = c.value;
                break;
            }
        }
        WriteInt(profile, group.section, group.key, group.field(settings));
    }

    // The data file and folders come from settings, which Browse has already updated, not from the
    // page's edit fields.
    Write(profile, "AirpFile", "Pathname", settings.AirpFile.Pathname.view());
    Write(profile, "AirpFile", "Filename", settings.AirpFile.Filename.view());
    Write(profile, "DefSrceDir", "Pathname", settings.DefSrceDir.Pathname.view());
    Write(profile, "DefDestDir", "Pathname", settings.DefDestDir.Pathname.view());

    // Cleared so a second Apply with no new change writes nothing and shows no message.
    flags.optionsChanged = 0;
    user.ShowMessage(IDS_SETTINGS_SAVED, "", MessageIcon::Information, MessageButtons::Ok);
}

// Writes the six switches in kSwitchWriteOrder, then the six folders in kFolderWriteOrder; folders
// come from settings, set by Browse.
void ApplyExportsPage(const PageControls& controls, AppSettings& settings, Profile& profile,
                      SettingsPageFlags& flags)
{
    if (!flags.exportsChanged) {
        return;
    }
    // Each switch is stored as 0 or 1 from its tick, in memory and in the file.
    for (const int box : kSwitchWriteOrder) {
        const ExportRow& row = RowOf(box);
        row.enabled(settings) = controls.IsChecked(row.checkBox) ? 1 : 0;
        WriteInt(profile, "Startup", row.switchKey, row.enabled(settings));
    }
    for (const int box : kFolderWriteOrder) {
        const ExportRow& row = RowOf(box);
        Write(profile, row.folderSection, "Pathname", row.folder(settings).view());
    }
}

// Same as the Exports page but in table order: all switches first, then all folders.
void ApplyMoreFormatsPage(const PageControls& controls, AppSettings& settings, Profile& profile,
                          SettingsPageFlags& flags)
{
    if (!flags.moreFormatsChanged) {
        return;
    }
    for (const ExportRow& row : kMoreFormatRows) {
        row.enabled(settings) = controls.IsChecked(row.checkBox) ? 1 : 0;
        WriteInt(profile, "Startup", row.switchKey, row.enabled(settings));
    }
    for (const ExportRow& row : kMoreFormatRows) {
        Write(profile, row.folderSection, "Pathname", row.folder(settings).view());
    }
}

// The section and key pairs each page's Apply writes, in write order; PageKeysProfile refuses any
// write outside this list.
std::vector<ProfileKey> PageKeys(SettingsPage page)
{
    std::vector<ProfileKey> keys;
    switch (page) {
    case SettingsPage::Options:
        // Matches the six Startup writes of ApplyOptionsPage.
        for (const char* flag : {"Menuoption", "Mouseoption", "Statusbar", "Toolbar", "Quietmode",
                                 "Overwrite"}) {
            keys.push_back({"Startup", flag});
        }
        for (const RadioGroup& group : kRadioGroups) {
            keys.push_back({group.section, group.key});
        }
        keys.push_back({"AirpFile", "Pathname"});
        keys.push_back({"AirpFile", "Filename"});
        keys.push_back({"DefSrceDir", "Pathname"});
        keys.push_back({"DefDestDir", "Pathname"});
        break;
    case SettingsPage::Exports:
        // Two keys per row: the Startup switch and the folder's Pathname.
        for (const ExportRow& row : kExportRows) {
            keys.push_back({"Startup", row.switchKey});
            keys.push_back({row.folderSection, "Pathname"});
        }
        break;
    case SettingsPage::MoreFormats:
        for (const ExportRow& row : kMoreFormatRows) {
            keys.push_back({"Startup", row.switchKey});
            keys.push_back({row.folderSection, "Pathname"});
        }
        break;
    }
    return keys;
}

// Reads pass straight through; only writes are limited to the page's keys.
int PageKeysProfile::ReadInt(std::string_view section, std::string_view key, int defaultValue)
{
    return profile_.ReadInt(section, key, defaultValue);
}

std::string PageKeysProfile::ReadString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue)
{
    return profile_.ReadString(section, key, defaultValue);
}

// Writes only a pair found in keys_, comparing both parts case-blind, so "startup"/"MENUOPTION"
// matches "Startup"/"Menuoption"; any other pair returns false and is not written.
bool PageKeysProfile::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value)
{
    // Matched without regard to case, as the configuration file's keys are.
    const auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    // Duplicates in keys_ are harmless; the first match writes and returns.
    for (const ProfileKey& k : keys_) {
        if (same(k.section, section) && same(k.key, key)) {
            return profile_.WriteString(section, key, value);
        }
    }
    // The page helpers drop this result, so an unlisted write goes unreported.
    return false;
}

// Wraps the profile so the page's Apply can write only its own keys, then runs that page's Apply.
void ApplySettingsPage(SettingsPage page, PageControls& loaded, const PageControls& controls,
                       AppSettings& settings, Profile& profile, User& user,
                       SettingsPageFlags& flags, const std::function<void()>& applyMenuOption)
{
    PageKeysProfile pageProfile(profile, PageKeys(page));
    switch (page) {
    case SettingsPage::Options:
        ApplyOptionsPage(loaded, controls, settings, pageProfile, user, flags, applyMenuOption);
        break;
    case SettingsPage::Exports:
        ApplyExportsPage(controls, settings, pageProfile, flags);
        break;
    case SettingsPage::MoreFormats:
        ApplyMoreFormatsPage(controls, settings, pageProfile, flags);
        break;
    }
    // The page's ticks become the loaded state, so the next menu bar change is judged against what
    // was just applied.
    loaded.checked = controls.checked;
}

// Points at the first entry; the {0, 0} entry ends the table.
const HelpTopic* SettingsPagesHelpTable() { return kHelpTable; }

}  // namespace rw
