// The configuration file of the command line as its profile reads and
// writes it: every setting loaded, one key written with a value from the
// input, and the recent files saved back, as a run of the program does.
//
// The input is the configuration file. The key written is chosen by the
// input's first byte; its value is the input's first line (without the
// line end), which may hold a carriage return the write must refuse.
// Every input gets a file name of its own, removed afterwards.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/app_settings.h"
#include "console/console_platform.h"
#include "console/ini_profile.h"
#include "fuzz_support.h"
#include "settings/settings.h"

namespace {

struct Key {
    const char* section;
    const char* key;
};

// Every key the program reads or writes.
constexpr Key kKeys[] = {
    {"Startup", "Menuoption"},     {"Startup", "Mouseoption"},  {"Startup", "Statusbar"},
    {"Startup", "Toolbar"},        {"Startup", "Tooltips"},     {"Startup", "Quietmode"},
    {"Startup", "Overwrite"},      {"Startup", "EnhancedUI"},   {"Startup", "HtmlHelp"},
    {"Startup", "Autogen"},        {"Startup", "FilterIndex"},  {"Startup", "ACS-GPS"},
    {"Startup", "NAV"},            {"Startup", "MSFS"},         {"Startup", "RC99"},
    {"Startup", "SQB"},            {"Startup", "SFP"},          {"DefFlightType", "Flighttype"},
    {"DefRouteType", "Routetype"}, {"DefDataSource", "Datasource"},
    {"AirpFile", "Pathname"},      {"AirpFile", "Filename"},    {"SrceFile", "Pathname"},
    {"SrceFile", "Filename"},      {"DestFile", "Pathname"},    {"DestFile", "Filename"},
    {"DefSrceDir", "Pathname"},    {"DefDestDir", "Pathname"},  {"DefMSFSDir", "Pathname"},
    {"DefNAVDir", "Pathname"},     {"DefACSGPSDir", "Pathname"}, {"DefRC99Dir", "Pathname"},
    {"DefSQBDir", "Pathname"},     {"DefSFPDir", "Pathname"},
};

// Stands for a key the file does not hold: no file gives it as a value.
constexpr std::string_view kAbsent = "\x01(absent)";

using Values = std::map<std::pair<std::string, std::string>, std::string>;

Values ReadAll(rw::IniProfile& profile)
{
    Values values;
    for (const Key& k : kKeys) {
        values[{k.section, k.key}] = profile.ReadString(k.section, k.key, kAbsent);
    }
    return values;
}

// Each key of before that written does not name reads as it did.
void CheckOthersKept(const Values& before, const Values& after,
                     std::initializer_list<Key> written)
{
    for (const auto& [name, value] : before) {
        bool isWritten = false;
        for (const Key& w : written) {
            isWritten = isWritten || (name.first == w.section && name.second == w.key);
        }
        if (!isWritten) {
            rw::fuzz::Check(after.at(name) == value, "a write leaves every other key as it was");
        }
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A value that reads back as written: no blanks at either end (they are
// trimmed) and not in quotes (they are taken off).
bool ReadsBackAsWritten(std::string_view value)
{
    if (value.empty()) {
        return true;
    }
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return !quoted && !IsBlank(value.front()) && !IsBlank(value.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static unsigned long inputNumber = 0;
    const std::string path =
        rw::fuzz::PrivateFolder() + "/Routewright" + std::to_string(++inputNumber) + ".cfg";
    const std::string_view input = rw::fuzz::AsText(data, size);
    rw::fuzz::WriteBytes(path, input);

    rw::fuzz::QuietSystem system;
    rw::IniProfile profile(path, system);
    rw::ConsoleRegistry registry;
    const auto settings = std::make_unique<rw::AppSettings>();
    rw::LoadSettings(*settings, profile, registry, system);

    const Key& chosen = kKeys[size == 0 ? 0 : data[0] % std::size(kKeys)];
    std::string_view value = input.substr(0, input.find('\n'));
    const Values before = ReadAll(profile);
    const bool written = profile.WriteString(chosen.section, chosen.key, value);
    rw::fuzz::Check(written == (value.find('\r') == std::string_view::npos),
                    "a write fails only for a line break in the value");
    const Values after = ReadAll(profile);
    if (written) {
        CheckOthersKept(before, after, {chosen});
        if (ReadsBackAsWritten(value)) {
            rw::fuzz::Check(after.at({chosen.section, chosen.key}) == value.substr(0, 259),
                            "a value reads back as written");
        }
    } else {
        CheckOthersKept(before, after, {});
    }

    rw::SaveRecentFiles(*settings, profile);
    CheckOthersKept(after, ReadAll(profile),
                    {{"AirpFile", "Pathname"},
                     {"AirpFile", "Filename"},
                     {"SrceFile", "Pathname"},
                     {"SrceFile", "Filename"},
                     {"DestFile", "Pathname"},
                     {"DestFile", "Filename"},
                     {"Startup", "FilterIndex"}});
    rw::LoadSettings(*settings, profile, registry, system);

    std::remove(path.c_str());
    return 0;
}
