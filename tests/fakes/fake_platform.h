// Test doubles of the smaller platform interfaces: profile, registry,
// system, folder picker and help viewer.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "console/console_platform.h"
#include "console/ini_profile.h"
#include "platform/folder_picker.h"
#include "platform/help_viewer.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace rw::test {

// A configuration file in memory; names are matched without regard to case.
class FakeProfile : public Profile {
public:
    void Set(std::string_view section, std::string_view key, std::string_view value)
    {
        values_[Key(section, key)] = value;
    }
    bool Has(std::string_view section, std::string_view key) const
    {
        return values_.count(Key(section, key)) != 0;
    }
    std::string Get(std::string_view section, std::string_view key) const
    {
        const auto it = values_.find(Key(section, key));
        return it == values_.end() ? std::string() : it->second;
    }

    int ReadInt(std::string_view section, std::string_view key, int defaultValue) override
    {
        const auto it = values_.find(Key(section, key));
        return it == values_.end() || it->second.empty() ? defaultValue : ProfileInteger(it->second);
    }
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) override
    {
        const auto it = values_.find(Key(section, key));
        std::string value = it == values_.end() ? std::string(defaultValue) : it->second;
        return value.substr(0, 259);
    }
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) override
    {
        written.emplace_back(std::string(section) + "/" + std::string(key), std::string(value));
        Set(section, key, value);
        return true;
    }

    std::vector<std::pair<std::string, std::string>> written;  // in order

private:
    static std::string Key(std::string_view section, std::string_view key)
    {
        std::string k = std::string(section) + "\n" + std::string(key);
        for (char& c : k) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return k;
    }
    std::map<std::string, std::string> values_;
};

class FakeRegistry : public Registry {
public:
    std::map<std::pair<std::string, std::string>, std::string> values;

    bool ReadMachineValue(std::string_view key, std::string_view value, std::string& text) override
    {
        const auto it = values.find({std::string(key), std::string(value)});
        if (it == values.end()) {
            return false;
        }
        text = it->second;
        return true;
    }
};

// How an output call made to fail fails: a full disk takes part of a write
// first; an I/O error takes nothing; a write-back error takes every byte of
// a write and shows only at the next sync of the file's data.
enum class OutputFault { NoSpace, IoError, WriteBack };

// Dates are a fixed text, with the moments asked for recorded; files are
// written and renamed for real, unless the test makes a call fail.
class FakeSystem : public System {
public:
    std::string programPath = "/opt/routewright/routewright";
    std::string currentFolder = "/home/pilot";
    std::string longDate = "Thursday, 1 February 2024";
    std::vector<std::int64_t> dateMoments;
    bool renameFails = false;
    // Files without a name where the file system makes them, else only
    // named temporary files.
    bool unnamedFiles = true;
    std::size_t openFileLimit = 1000;

    std::string ProgramPath() override { return programPath; }
    std::string CurrentFolder() override { return currentFolder; }
    std::string LongDate(std::int64_t unixSeconds) override
    {
        dateMoments.push_back(unixSeconds);
        return longDate;
    }
    bool RenameOver(const std::string& from, const std::string& to) override
    {
        if (Fails("rename")) {
            return false;
        }
        return !renameFails && std::rename(from.c_str(), to.c_str()) == 0;
    }

    // The output calls, counted from 0 in the order made (create, write,
    // sync data, link, close, rename, sync names); the one numbered failAt
    // fails as fault says.
    std::vector<std::string> outputCalls;
    int failAt = -1;
    OutputFault fault = OutputFault::IoError;

    CreateOutcome CreateOutput(const std::string& path, OutputFile& file) override
    {
        file = kNoOutputFile;
        if (Fails("create")) {
            return CreateOutcome::Failed;
        }
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            return errno == EEXIST ? CreateOutcome::NameTaken : CreateOutcome::Failed;
        }
        file = fd;
        return CreateOutcome::Created;
    }
    CreateOutcome CreateUnnamedOutput(const std::string& folder, OutputFile& file) override
    {
        file = kNoOutputFile;
        if (!unnamedFiles) {
            return CreateOutcome::NameTaken;
        }
        if (Fails("create")) {
            return CreateOutcome::Failed;
        }
        ConsoleSystem real;
        return real.CreateUnnamedOutput(folder, file);
    }
    CreateOutcome LinkOutput(OutputFile file, const std::string& path) override
    {
        if (Fails("link")) {
            return CreateOutcome::Failed;
        }
        ConsoleSystem real;
        return real.LinkOutput(file, path);
    }
    bool WriteOutput(OutputFile file, const char* data, std::size_t size) override
    {
        if (Hit("write") && fault == OutputFault::WriteBack) {
            writeBackFailed_.push_back(file);
        } else if (Hit(nullptr)) {
            errno = fault == OutputFault::NoSpace ? ENOSPC : EIO;
            if (fault == OutputFault::NoSpace && size > 1) {
                (void)!::write(static_cast<int>(file), data, size / 2);
            }
            return false;
        }
        return ::write(static_cast<int>(file), data, size) == static_cast<ssize_t>(size);
    }
    // Each sync of data, with the files it was given.
    std::vector<std::vector<OutputFile>> syncs;
    bool SyncOutputs(std::span<const OutputFile> files) override
    {
        syncs.emplace_back(files.begin(), files.end());
        bool synced = !Fails("sync data");
        for (const OutputFile file : files) {
            const auto bad = std::find(writeBackFailed_.begin(), writeBackFailed_.end(), file);
            if (bad != writeBackFailed_.end()) {
                // Told once, as the system tells a write-back error.
                writeBackFailed_.erase(bad);
                synced = false;
            }
            synced = synced && ::fdatasync(static_cast<int>(file)) == 0;
        }
        return synced;
    }
    bool SyncNames(std::span<const std::string> paths) override
    {
        (void)paths;
        return !Fails("sync names");
    }
    bool CloseOutput(OutputFile file) override
    {
        // The file is closed either way, as the system does.
        const bool closed = ::close(static_cast<int>(file)) == 0;
        const auto bad = std::find(writeBackFailed_.begin(), writeBackFailed_.end(), file);
        if (bad != writeBackFailed_.end()) {
            writeBackFailed_.erase(bad);
        }
        return !Fails("close") && closed;
    }
    bool ReadOutputStamp(OutputFile file, FileStamp& stamp) override
    {
        return ConsoleSystem().ReadOutputStamp(file, stamp);
    }
    void RemoveOutputIfSame(const std::string& path, const FileStamp& stamp) override
    {
        ConsoleSystem().RemoveOutputIfSame(path, stamp);
    }
    std::size_t OutputFileLimit() override { return openFileLimit; }
    std::string TemporaryTag() override { return "fake"; }
    // The folders looked at for stale temporary files.
    std::vector<std::string> tidied;
    void RemoveStaleTemporaries(const std::string& folder, std::string_view prefix) override
    {
        tidied.push_back(folder + std::string(prefix));
    }
    void RemoveOutput(const std::string& path) override { ::unlink(path.c_str()); }
    // Paths with a stored name of their own, as short names have; any other
    // path names no file.
    std::map<std::string, std::string> storedNames;
    bool StoredFileName(const std::string& path, std::string& name) override
    {
        const auto it = storedNames.find(path);
        if (it == storedNames.end()) {
            return false;
        }
        name = it->second;
        return true;
    }

    // Files are stamped as the file system has them, but a path the test
    // holds still keeps its stamp however the file changes behind it.
    std::map<std::string, FileStamp> heldStamps;
    std::map<std::string, int> stampReads;
    bool ReadFileStamp(const char* path, FileStamp& stamp) override
    {
        ++stampReads[path];
        const auto it = heldStamps.find(path);
        if (it != heldStamps.end()) {
            stamp = it->second;
            return true;
        }
        return ConsoleSystem().ReadFileStamp(path, stamp);
    }

private:
    // Whether the call being made (call, else the one just recorded) is the
    // one that fails.
    bool Hit(const char* call)
    {
        if (call != nullptr) {
            outputCalls.emplace_back(call);
        }
        return static_cast<int>(outputCalls.size()) - 1 == failAt;
    }
    bool Fails(const char* call)
    {
        // Only a write takes a write-back error; it answers later.
        if (!Hit(call) || fault == OutputFault::WriteBack) {
            return false;
        }
        errno = fault == OutputFault::NoSpace ? ENOSPC : EIO;
        return true;
    }

    std::vector<OutputFile> writeBackFailed_;
};

class FakeFolderPicker : public FolderPicker {
public:
    FolderChoice answer = FolderChoice::Cancelled;
    std::string chosen;
    std::vector<std::string> prompts;

    FolderChoice ChooseFolder(std::string_view prompt, std::string& folder) override
    {
        prompts.emplace_back(prompt);
        if (answer == FolderChoice::Chosen) {
            folder = chosen;
        }
        return answer;
    }
};

struct HelpCall {
    bool html;
    WindowHandle window;
    std::string file;
    int command;
    const HelpTopic* table;
};

class FakeHelpViewer : public HelpViewer {
public:
    std::vector<HelpCall> calls;

    void CallHtmlHelp(WindowHandle window, const std::string& file, HtmlHelpCommand command,
                  const HelpTopic* table) override
    {
        calls.push_back({true, window, file, static_cast<int>(command), table});
    }
    void CallWinHelp(WindowHandle window, const std::string& file, WinHelpCommand command,
                 const HelpTopic* table) override
    {
        calls.push_back({false, window, file, static_cast<int>(command), table});
    }
};

}  // namespace rw::test
