// The command-line program's implementations of the smaller platform
// interfaces: there is no registry, no folder picker and no help viewer.
#pragma once

#include <locale.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/stamp_cache.h"
#include "platform/folder_picker.h"
#include "platform/help_viewer.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace rw {

// The command-line program's configuration file when none is named:
// Routewright.cfg in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), or in the current folder when neither is known.
std::string DefaultConfigPath(const char* xdgConfigHome, const char* home);

class ConsoleRegistry : public Registry {
public:
    [[nodiscard]] bool ReadMachineValue(std::string_view, std::string_view, std::string&) override
    {
        return false;
    }
};

class ConsoleSystem : public System {
public:
    ConsoleSystem() = default;
    ~ConsoleSystem() override;
    ConsoleSystem(const ConsoleSystem&) = delete;
    ConsoleSystem& operator=(const ConsoleSystem&) = delete;

    std::string ProgramPath() override;
    std::string CurrentFolder() override;
    // The locale's weekday and month names in a long form, such as
    // "Thursday, 1 February 2024". The locale is made once, and a day's
    // text is kept for the next plan of that day.
    std::string LongDate(std::int64_t unixSeconds) override;
    [[nodiscard]] bool RenameOver(const std::string& from, const std::string& to) override;
    // Files are locked while they are open, so that no run removes another's
    // temporary file as stale.
    [[nodiscard]] CreateOutcome CreateOutput(const std::string& path, OutputFile& file) override;
    // O_TMPFILE, where the file system has it.
    [[nodiscard]] CreateOutcome CreateUnnamedOutput(const std::string& folder,
                                                    OutputFile& file) override;
    [[nodiscard]] CreateOutcome LinkOutput(OutputFile file, const std::string& path) override;
    [[nodiscard]] bool WriteOutput(OutputFile file, const char* data, std::size_t size) override;
    // One file: its own fdatasync. More: one syncfs of each file system,
    // through the first of its files, which was open before any of them
    // was written, so a write-back error since is reported.
    [[nodiscard]] bool SyncOutputs(std::span<const OutputFile> files) override;
    // An fsync of each folder.
    [[nodiscard]] bool SyncNames(std::span<const std::string> paths) override;
    [[nodiscard]] bool ReadOutputStamp(OutputFile file, FileStamp& stamp) override;
    void RemoveOutputIfSame(const std::string& path, const FileStamp& stamp) override;
    // The process's limit of open files, less room for the program's own.
    std::size_t OutputFileLimit() override;
    // This machine's name (hashed), the process number and 64 random bits.
    std::string TemporaryTag() override;
    // A file is stale when no process holds its lock, and either it was
    // left by a process of this machine that is gone or it is older than
    // kStaleAge.
    void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix) override;
    static constexpr int kStaleAgeSeconds = 600;
    [[nodiscard]] bool CloseOutput(OutputFile file) override;
    void RemoveOutput(const std::string& path) override;
    // The file system here keeps one name a file: the path's own.
    [[nodiscard]] bool StoredFileName(const std::string& path, std::string& name) override;
    [[nodiscard]] bool ReadFileStamp(const char* path, FileStamp& stamp) override;
    void ReadFileStamps(std::span<StampQuery> queries) override;

private:
    std::unique_ptr<StampCache> stamps_;  // made at the first reading together
    locale_t dateLocale_ = static_cast<locale_t>(nullptr);
    int dateDay_ = -1;  // the day of dateText_: year, month and day in one number
    std::string dateText_;
    std::string temporaryTag_;  // made at its first use
};

// Nothing to pick with on a terminal: the answer is "nothing chosen".
class ConsoleFolderPicker : public FolderPicker {
public:
    FolderChoice ChooseFolder(std::string_view, std::string&) override
    {
        return FolderChoice::Cancelled;
    }
};

class ConsoleHelpViewer : public HelpViewer {
public:
    void CallHtmlHelp(WindowHandle, const std::string&, HtmlHelpCommand, const HelpTopic*) override {}
    void CallWinHelp(WindowHandle, const std::string&, WinHelpCommand, const HelpTopic*) override {}
};

}  // namespace rw
