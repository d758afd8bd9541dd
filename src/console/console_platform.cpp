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
#include <dirent.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/paths.h"

namespace rw {

// XDG_CONFIG_HOME is used only when it is an absolute path, so a relative or empty value falls
// back to HOME's .config. With neither, the name is relative to the current folder.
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
    // readlink writes no terminator, so its count gives the length. One byte is kept back, and a
    // failure or empty answer gives an empty text.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

std::string ConsoleSystem::CurrentFolder()
{
    char folder[PATH_MAX] = {};
    // Gives an empty text when the folder cannot be read, as when its path is longer than
    // PATH_MAX.
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

namespace {

// A formatted date without the blanks that pad its numbers.
std::string TrimDate(std::string_view text)
{
    // Drops leading blanks and every blank that follows another, then trailing ones. %e pads a
    // one-digit day with a blank, which would otherwise leave two blanks before it.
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

// The text is rebuilt only when the local day changes; any moment of the same day gets the stored
// dateText_. The locale is made once, kept in dateLocale_ and freed by the destructor.
std::string ConsoleSystem::LongDate(std::int64_t unixSeconds)
{
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm local = {};
    if (localtime_r(&moment, &local) == nullptr) {
        return std::string();
    }
    // A key unique to each day, since tm_mon stays below 13 and tm_mday below 32.
    const int day = (local.tm_year * 13 + local.tm_mon) * 32 + local.tm_mday;
    if (day == dateDay_) {
        return dateText_;
    }
    // The user's locale for these texts only; the process's stays as it is.
    if (dateLocale_ == static_cast<locale_t>(nullptr)) {
        dateLocale_ = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    }
    // When the environment names no usable locale, the "C" locale's names are used instead.
    if (dateLocale_ == static_cast<locale_t>(nullptr)) {
        dateLocale_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    }
    if (dateLocale_ == static_cast<locale_t>(nullptr)) {
        return std::string();
    }
    char text[256] = {};
    // strftime_l answers 0 when the text does not fit in 256 bytes; the empty text is then stored
    // for that day.
    const std::size_t n = strftime_l(text, sizeof text, "%A, %e %B %Y", &local, dateLocale_);
    dateText_ = TrimDate(std::string_view(text, n));
    dateDay_ = day;
    return dateText_;
}

ConsoleSystem::~ConsoleSystem()
{
    if (dateLocale_ != static_cast<locale_t>(nullptr)) {
        freelocale(dateLocale_);
    }
}

bool ConsoleSystem::RenameOver(const std::string& from, const std::string& to)
{
    // On POSIX, rename replaces an existing file at to in one step.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// The file's lock says it is in use for as long as it is open.
void LockOutput(int fd) { (void)::flock(fd, LOCK_EX | LOCK_NB); }

// Each byte of the host name is folded in with an xor and a multiply; a failed gethostname hashes
// the empty name. The buffer's last byte stays zero, so the name is always terminated.
std::uint32_t HostHash()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
        host[0] = '\0';
    }
    std::uint32_t hash = 2166136261u;
    for (const char* c = host; *c != '\0'; ++c) {
        hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    }
    return hash;
}

// The host and process parts of a temporary name made by TemporaryTag
// after prefix: "HHHHHHHH-PID-...".
bool ParseTag(std::string_view rest, std::uint32_t& host, long& pid)
{
    // rest must be eight lowercase hex digits, a dash, at least one pid digit and a dash, hence at
    // least 11 characters. Example: "0000abcd-42-..." gives host 0xabcd and pid 42.
    if (rest.size() < 11 || rest[8] != '-') {
        return false;
    }
    host = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = rest[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) {
            return false;
        }
        host = host << 4 | static_cast<std::uint32_t>(digit);
    }
    pid = 0;
    std::size_t i = 9;
    // The pid < 100000000 bound stops the loop after nine digits, so pid cannot overflow a long. A
    // tenth digit leaves i on a digit instead of '-', and the tag is refused.
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && pid < 100000000; ++i) {
        pid = pid * 10 + (rest[i] - '0');
    }
    return i > 9 && i < rest.size() && rest[i] == '-' && pid > 0;
}

}  // namespace

CreateOutcome ConsoleSystem::CreateOutput(const std::string& path, OutputFile& file)
{
    // O_EXCL makes an existing name NameTaken instead of overwriting it; other errors are Failed.
    // The mode is narrowed by the process's umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        file = kNoOutputFile;
        return errno == EEXIST ? CreateOutcome::NameTaken : CreateOutcome::Failed;
    }
    // The lock lasts as long as the descriptor stays open. RemoveStaleTemporaries skips any file
    // whose lock it cannot take.
    LockOutput(fd);
    file = fd;
    return CreateOutcome::Created;
}

CreateOutcome ConsoleSystem::CreateUnnamedOutput(const std::string& folder, OutputFile& file)
{
    file = kNoOutputFile;
#if defined(O_TMPFILE)
    // O_TMPFILE makes a file with no name in folder, which LinkOutput later gives its name.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        LockOutput(fd);
        file = fd;
        return CreateOutcome::Created;
    }
    // A kernel or file system without unnamed files: a named one instead.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        // NameTaken here tells the caller to fall back to a named file.
        return CreateOutcome::NameTaken;
    }
    return CreateOutcome::Failed;
#else
    (void)folder;
    // Built without O_TMPFILE, every call asks for a named file.
    return CreateOutcome::NameTaken;
#endif
}

CreateOutcome ConsoleSystem::LinkOutput(OutputFile file, const std::string& path)
{
    // Linking through /proc/self/fd with AT_SYMLINK_FOLLOW names the unnamed file. An existing
    // path gives NameTaken and is never replaced, so the caller can try another name.
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    // The fallback runs only when the link failed with ENOENT and /proc/self/fd itself is missing.
    if (linked != 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
        // No /proc: the file's own descriptor, where the process may.
        linked = ::linkat(static_cast<int>(file), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
    }
    if (linked == 0) {
        return CreateOutcome::Created;
    }
    return errno == EEXIST ? CreateOutcome::NameTaken : CreateOutcome::Failed;
}

bool ConsoleSystem::WriteOutput(OutputFile file, const char* data, std::size_t size)
{
    // write may store fewer bytes than asked, so the loop carries on from where it stopped; an
    // interrupted call is retried.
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

bool ConsoleSystem::SyncOutputs(std::span<const OutputFile> files)
{
    // One file needs only its own data flushed with fdatasync. For several files, syncfs flushes
    // each file system once, found by st_dev, so three files on two devices cost two calls. The
    // first failure returns false without syncing the rest.
    if (files.size() == 1) {
        return ::fdatasync(static_cast<int>(files[0])) == 0;
    }
    std::vector<dev_t> synced;
    for (const OutputFile file : files) {
        struct stat info {};
        if (::fstat(static_cast<int>(file), &info) != 0) {
            return false;
        }
        if (std::find(synced.begin(), synced.end(), info.st_dev) != synced.end()) {
            continue;
        }
        if (::syncfs(static_cast<int>(file)) != 0) {
            return false;
        }
        synced.push_back(info.st_dev);
    }
    return true;
}

// Flushes each folder holding one of the paths, once per folder, so names made by linking or
// renaming are stored too. folders holds views into paths, valid for this call only.
bool ConsoleSystem::SyncNames(std::span<const std::string> paths)
{
    std::vector<std::string_view> folders;
    for (const std::string& path : paths) {
        const std::string_view folder = std::string_view(path).substr(0, FileNameStart(path));
        if (std::find(folders.begin(), folders.end(), folder) != folders.end()) {
            continue;
        }
        folders.push_back(folder);
        // A path with no folder part names the current folder.
        const std::string name = folder.empty() ? std::string(".") : std::string(folder);
        const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool done = ::fsync(fd) == 0;
        ::close(fd);
        if (!done) {
            return false;
        }
    }
    return true;
}

bool ConsoleSystem::ReadOutputStamp(OutputFile file, FileStamp& stamp)
{
    struct stat info {};
    if (::fstat(static_cast<int>(file), &info) != 0) {
        return false;
    }
    stamp = StampOf(info);
    return true;
}

void ConsoleSystem::RemoveOutputIfSame(const std::string& path, const FileStamp& stamp)
{
    struct stat info {};
    // lstat does not follow a link, and both device and inode must match the stamp. A file put at
    // path after the stamp was read is therefore left in place.
    if (::lstat(path.c_str(), &info) == 0 && static_cast<std::uint64_t>(info.st_dev) == stamp.device &&
        static_cast<std::uint64_t>(info.st_ino) == stamp.file) {
        (void)::unlink(path.c_str());
    }
}

// Keeps 64 descriptors back from the soft limit, so a limit of 1024 gives 960. A limit of 128 or
// less gives 1, and an unlimited or unreadable one gives 1000.
std::size_t ConsoleSystem::OutputFileLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return 1000;
    }
    return limit.rlim_cur > 128 ? static_cast<std::size_t>(limit.rlim_cur - 64) : 1;
}

// Made once per object and reused. It holds the host hash as eight hex digits, the pid, and 64
// random bits as sixteen hex digits, in the form ParseTag reads back.
std::string ConsoleSystem::TemporaryTag()
{
    if (temporaryTag_.empty()) {
        std::uint64_t random = 0;
        if (::getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            // Without the kernel's randomness: the clock's nanoseconds.
            timespec now {};
            ::clock_gettime(CLOCK_REALTIME, &now);
            // The seconds are scaled and xored with the nanoseconds, so tags made in the same
            // second still differ.
            random = static_cast<std::uint64_t>(now.tv_sec) * 1000000007u ^
                     static_cast<std::uint64_t>(now.tv_nsec);
        }
        char tag[64];
        std::snprintf(tag, sizeof tag, "%08x-%ld-%016llx", HostHash(),
                      static_cast<long>(::getpid()), static_cast<unsigned long long>(random));
        temporaryTag_ = tag;
    }
    return temporaryTag_;
}

// Removes leftover temporaries in folder named prefix, a tag and ".tmp". A file goes only when no
// descriptor holds its lock and either its owner process is gone or it is older than
// kStaleAgeSeconds. Entries that fail any step are skipped.
void ConsoleSystem::RemoveStaleTemporaries(const std::string& folder, std::string_view prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    const std::uint32_t ourHost = HostHash();
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // The name needs at least one character between prefix and ".tmp".
        if (name.size() <= prefix.size() + 4 || name.substr(0, prefix.size()) != prefix ||
            name.substr(name.size() - 4) != ".tmp") {
            continue;
        }
        // Only a regular file is opened: a device or FIFO of that name is
        // none of ours.
        struct stat before {};
        if (::fstatat(dirFd, entry->d_name, &before, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(before.st_mode)) {
            continue;
        }
        // O_NOFOLLOW refuses a link put at the name since fstatat, and the fstat below checks
        // again through the descriptor that the opened file is regular.
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // Its writer holds the lock while the file is open.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::uint32_t host = 0;
            long pid = 0;
            // The pid counts only for a tag from this host and another process. kill with signal 0
            // sends nothing, and ESRCH means no such process exists. Files from other hosts or
            // from this process go only by age.
            const bool ownerGone = ParseTag(name.substr(prefix.size()), host, pid) &&
                                   host == ourHost && pid != static_cast<long>(::getpid()) &&
                                   ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
            const bool old = now - info.st_mtime > kStaleAgeSeconds;
            struct stat named {};
            // Before unlinking, the name must still refer to the same file that was opened and
            // locked.
            if ((ownerGone || old) &&
                ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == info.st_dev && named.st_ino == info.st_ino) {
                (void)::unlinkat(dirFd, entry->d_name, 0);
            }
        }
        ::close(fd);
    }
    ::closedir(dir);
}

bool ConsoleSystem::CloseOutput(OutputFile file) { return ::close(static_cast<int>(file)) == 0; }

void ConsoleSystem::RemoveOutput(const std::string& path) { (void)::unlink(path.c_str()); }

// False only when stat fails. The name is the path's own last part, not read back from the folder.
bool ConsoleSystem::StoredFileName(const std::string& path, std::string& name)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    name = FileNamePart(path);
    return true;
}

// stat follows links, so the stamp is that of the file a link points to.
bool ConsoleSystem::ReadFileStamp(const char* path, FileStamp& stamp)
{
    struct stat info {};
    if (::stat(path, &info) != 0) {
        return false;
    }
    stamp = StampOf(info);
    return true;
}

// The cache is made on first use and kept, so later calls share what it has stored.
void ConsoleSystem::ReadFileStamps(std::span<StampQuery> queries)
{
    if (stamps_ == nullptr) {
        stamps_ = std::make_unique<StampCache>();
    }
    stamps_->Read(queries);
}

}  // namespace rw
