// The command-line program's system queries.
#include "console/console_platform.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>
#include <locale.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/paths.h"

namespace rw {

std::string DefaultConfigPath(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return std::string(xdgConfigHome) + "/Routewright.cfg";
    }
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config/Routewright.cfg";
    }
    return "Routewright.cfg";
}

std::string ConsoleSystem::ProgramPath()
{
    char path[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

std::string ConsoleSystem::CurrentFolder()
{
    char folder[PATH_MAX] = {};
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

namespace {

// A formatted date without the blanks that pad its numbers.
std::string TrimDate(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

}  // namespace

std::string ConsoleSystem::LongDate(std::int64_t unixSeconds)
{
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm local = {};
    if (localtime_r(&moment, &local) == nullptr) {
        return std::string();
    }
    const int day = (local.tm_year * 13 + local.tm_mon) * 32 + local.tm_mday;
    if (day == dateDay_) {
        return dateText_;
    }
    // The user's locale for these texts only; the process's stays as it is.
    if (dateLocale_ == static_cast<locale_t>(nullptr)) {
        dateLocale_ = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    }
    if (dateLocale_ == static_cast<locale_t>(nullptr)) {
        dateLocale_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    }
    if (dateLocale_ == static_cast<locale_t>(nullptr)) {
        return std::string();
    }
    char text[256] = {};
    const std::size_t n = strftime_l(text, sizeof text, "%A, %e %B %Y", &local, dateLocale_);
    dateText_ = TrimDate(std::string_view(text, n));
    dateDay_ = day;
    return dateText_;
}

ConsoleSystem::~ConsoleSystem()
{
    if (sync_.joinable()) {
        sync_.join();
    }
    if (dateLocale_ != static_cast<locale_t>(nullptr)) {
        freelocale(dateLocale_);
    }
}

bool ConsoleSystem::RenameOver(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

CreateOutcome ConsoleSystem::CreateOutput(const std::string& path, OutputFile& file)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        file = kNoOutputFile;
        return errno == EEXIST ? CreateOutcome::NameTaken : CreateOutcome::Failed;
    }
    file = fd;
    return CreateOutcome::Created;
}

bool ConsoleSystem::WriteOutput(OutputFile file, const char* data, std::size_t size)
{
    while (size != 0) {
        const ssize_t written = ::write(static_cast<int>(file), data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ConsoleSystem::SyncOutput(OutputFile file) { return ::fsync(static_cast<int>(file)) == 0; }

void ConsoleSystem::StartSyncFiles(std::vector<std::string> paths)
{
    if (sync_.joinable()) {
        sync_.join();
    }
    synced_ = false;
    syncPaths_ = std::move(paths);
    try {
        sync_ = std::thread([this] { synced_ = SyncFiles(syncPaths_); });
    } catch (const std::system_error&) {
        // No thread to be had: synced here and now.
        synced_ = SyncFiles(syncPaths_);
    }
}

bool ConsoleSystem::FinishSyncFiles()
{
    if (sync_.joinable()) {
        sync_.join();
    }
    return synced_;
}

bool ConsoleSystem::SyncFiles(const std::vector<std::string>& paths)
{
    // One sync of each file system puts all its files on the disk at once.
    // The files of one folder lie on one file system: a folder's first file
    // tells which, and the others need no stat of their own.
    std::vector<dev_t> synced;
    std::vector<std::string_view> folders;
    for (const std::string& path : paths) {
        const std::string_view folder = std::string_view(path).substr(0, path.rfind('/') + 1);
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) != folders.end()) {
            continue;
        }
        folders.push_back(folder);
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            return false;
        }
        bool known = false;
        for (const dev_t device : synced) {
            known = known || device == info.st_dev;
        }
        if (known) {
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool done = ::syncfs(fd) == 0;
        ::close(fd);
        if (!done) {
            return false;
        }
        synced.push_back(info.st_dev);
    }
    return true;
}

bool ConsoleSystem::CloseOutput(OutputFile file) { return ::close(static_cast<int>(file)) == 0; }

void ConsoleSystem::RemoveOutput(const std::string& path) { (void)::unlink(path.c_str()); }

bool ConsoleSystem::StoredFileName(const std::string& path, std::string& name)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    name = FileNamePart(path);
    return true;
}

bool ConsoleSystem::ReadFileStamp(const char* path, FileStamp& stamp)
{
    struct stat info {};
    if (::stat(path, &info) != 0) {
        return false;
    }
    stamp = StampOf(info);
    return true;
}

void ConsoleSystem::ReadFileStamps(std::span<StampQuery> queries)
{
    if (stamps_ == nullptr) {
        stamps_ = std::make_unique<StampCache>();
    }
    stamps_->Read(queries);
}

}  // namespace rw
