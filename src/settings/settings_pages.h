// The pages of the settings sheet as plain functions: what a page's
// controls show for the settings, what its commands do, and the writes its
// Apply makes, in order. The Windows pages only move control states.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/folder_picker.h"
#include "platform/help_viewer.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "platform/user.h"
#include "app/app_settings.h"
#include "app/context.h"

namespace rw {

enum class SettingsPage { Options, Exports, MoreFormats };

// A page's control states: the ticked check boxes and selected radio
// buttons, and the texts of the display fields.
struct PageControls {
    std::vector<int> checked;
    std::vector<std::pair<int, std::string>> fields;

    [[nodiscard]] bool IsChecked(int id) const;
};

// The check boxes and radio buttons of a page, whose states Apply reads.
const std::vector<int>& PageButtons(SettingsPage page);
// The group boxes whose titles are bold.
const std::vector<int>& PageGroupBoxes(SettingsPage page);
// The browse buttons, which show the open icon with pictures on.
const std::vector<int>& PageBrowseButtons(SettingsPage page);

// Page initialisation: reloads from the configuration file the settings the
// page shows and nothing else (the recent files, the Save-as type and the
// bars' current states in memory stay), and gives the controls' states. The
// boxes of the menu bar, status bar and toolbar show the stored start-up
// choices, since the fields in memory are the bars' current states.
PageControls InitSettingsPage(SettingsPage page, AppSettings& settings, Profile& profile,
                              Registry& registry, System& system);

// A key of the configuration file.
struct ProfileKey {
    std::string section;
    std::string key;
};

// The keys a page loads and shows; its Apply writes no other. A page that
// lists none here writes nothing.
std::vector<ProfileKey> PageKeys(SettingsPage page);

// The configuration file as one page's Apply sees it: writes of the keys
// the page loaded go through, any other is dropped (and reported not
// written), so a value left in memory by another page, or by a cancelled
// sheet, is never written by this one.
class PageKeysProfile : public Profile {
public:
    PageKeysProfile(Profile& profile, std::vector<ProfileKey> keys)
        : profile_(profile), keys_(std::move(keys))
    {
    }
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) override;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) override;
    [[nodiscard]] bool WriteString(std::string_view section, std::string_view key,
                                   std::string_view value) override;

private:
    Profile& profile_;
    std::vector<ProfileKey> keys_;
};

// What a command on a page did.
struct PageCommandResult {
    bool handled = false;  // the page answers the command
    bool changed = false;  // the page changed: the sheet enables Apply
    int fieldId = 0;       // a display field that shows text now, or 0
    std::string text;
};

// A click on a check box or radio button marks the page changed; a browse
// button runs its picker on the setting's own buffer and, when something was
// chosen, shows it. Typed text and other notifications change nothing.
PageCommandResult RunSettingsPageCommand(SettingsPage page, int id, int notification,
                                         Context& context, FolderPicker& picker,
                                         SettingsPageFlags& flags);

// Apply of any page, as the sheet sends it: loaded is what the page's
// controls showed when it was loaded (or last applied), controls what they
// show now. The page writes through PageKeysProfile with its own keys, and
// loaded takes the controls applied.
void ApplySettingsPage(SettingsPage page, PageControls& loaded, const PageControls& controls,
                       AppSettings& settings, Profile& profile, User& user,
                       SettingsPageFlags& flags, const std::function<void()>& applyMenuOption);

// Apply of the Options page, when it changed: the settings from the
// controls, each written in the order of the file's description, and the
// restart notice told to user. The menu bar follows its box through
// applyMenuOption only when the box changed from loaded: the field in memory
// is the menu bar's current state, which Ctrl+M may have changed since. The
// status bar and toolbar choices are written for the next start; the bars'
// current states are left alone.
void ApplyOptionsPage(const PageControls& loaded, const PageControls& controls,
                      AppSettings& settings, Profile& profile, User& user,
                      SettingsPageFlags& flags, const std::function<void()>& applyMenuOption);

// Apply of the Exports page, when it changed: the six switches and the six
// folders. The flag stays set, so a later OK writes them again.
void ApplyExportsPage(const PageControls& controls, AppSettings& settings, Profile& profile,
                      SettingsPageFlags& flags);

// Apply of the More Formats page, when it changed: the six switches of the
// formats of today's simulators and maps, then their six folders.
void ApplyMoreFormatsPage(const PageControls& controls, AppSettings& settings, Profile& profile,
                          SettingsPageFlags& flags);

// The pages hand the help system one table of control topics: the top bit,
// the page's template in bits 16 to 30, the control in the low 16 bits.
const HelpTopic* SettingsPagesHelpTable();

}  // namespace rw
