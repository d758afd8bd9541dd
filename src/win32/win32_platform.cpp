// Profile, registry, system, folder picker and help viewer on Windows.
#include "win32/win32_platform.h"

#include <shlobj.h>

#include <cstdint>
#include <string>

#include "common/file_kind.h"

namespace rw {
namespace {

// The HTML Help commands, as the HTML Help control numbers them.
constexpr UINT kHhDisplayTopic = 0x0000;
constexpr UINT kHhTpHelpContextMenu = 0x0010;
constexpr UINT kHhTpHelpWmHelp = 0x0011;
constexpr UINT kHhCloseAll = 0x0012;

}  // namespace

// The private-profile service returns defaultValue when the key is missing; the value arrives
// unsigned and is cast back to int.
int Win32Profile::ReadInt(std::string_view section, std::string_view key, int defaultValue)
{
    return static_cast<int>(GetPrivateProfileIntA(std::string(section).c_str(),
                                                  std::string(key).c_str(), defaultValue,
                                                  state_.configFileName.c_str()));
}

std::string Win32Profile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue)
{
    // A value longer than the buffer is cut to fit; n counts the characters copied, without the
    // terminating zero.
    char buffer[260] = {};
    const DWORD n = GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                             std::string(defaultValue).c_str(), buffer,
                                             sizeof buffer, state_.configFileName.c_str());
    return std::string(buffer, n);
}

namespace {

// The configuration file's full path: a bare name lives in the Windows
// folder, as the private-profile services keep it.
std::string ProfilePath(const std::string& name)
{
    // Any backslash, slash or colon is taken to mean the name already holds a folder or drive.
    if (name.find_first_of("\\/:") != std::string::npos) {
        return name;
    }
    char folder[MAX_PATH] = {};
    const UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
    // n at or above MAX_PATH means the buffer was too small; the bare name is then returned
    // unchanged.
    if (n == 0 || n >= MAX_PATH) {
        return name;
    }
    std::string path(folder, n);
    if (path.back() != '\\') {
        path += '\\';
    }
    return path + name;
}

}  // namespace

// The key is written into a copy of the file beside it, which is put on
// the disk and only then moved over the file: a crash never leaves half a
// configuration.
bool Win32Profile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    const std::string path = ProfilePath(state_.configFileName.str());
    // With no separator, npos + 1 wraps to 0. For example, "C:\Windows\rw.ini" gives
    // "C:\Windows\~rw.ini.<tag>.tmp", where the tag is a fresh one from a new Win32System on each
    // write.
    const std::size_t nameStart = path.find_last_of("\\/") + 1;
    std::string temporary = path.substr(0, nameStart) + "~" + path.substr(nameStart) + "." +
                            Win32System().TemporaryTag() + ".tmp";
    // Copying refuses to overwrite a file that already exists. A missing configuration is not an
    // error: the write then creates the temporary file from nothing.
    if (!CopyFileA(path.c_str(), temporary.c_str(), TRUE) &&
        GetLastError() != ERROR_FILE_NOT_FOUND) {
        return false;
    }
    bool written = WritePrivateProfileStringA(std::string(section).c_str(),
                                              std::string(key).c_str(), std::string(value).c_str(),
                                              temporary.c_str()) != FALSE;
    // Whatever the services keep of it in memory goes to the file now.
    (void)WritePrivateProfileStringA(nullptr, nullptr, nullptr, temporary.c_str());
    if (written) {
        // The file is reopened only to flush its buffers to the disk before the move.
        const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        written = file != INVALID_HANDLE_VALUE && FlushFileBuffers(file) != FALSE;
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }
    // The move replaces the configuration only after every earlier step succeeded, and
    // write-through returns only once the rename is on the disk.
    written = written && MoveFileExA(temporary.c_str(), path.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!written) {
        (void)DeleteFileA(temporary.c_str());
    }
    return written;
}

bool Win32Registry::ReadMachineValue(std::string_view key, std::string_view value,
                                     std::string& text)
{
    // Read from HKEY_LOCAL_MACHINE with read access only; a missing key answers false.
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, std::string(key).c_str(), 0, KEY_READ, &opened) !=
        ERROR_SUCCESS) {
        return false;
    }
    char buffer[1024] = {};
    DWORD size = sizeof buffer;
    // A value larger than the 1024-byte buffer fails the query, so it answers false rather than
    // arriving truncated.
    const LONG status = RegQueryValueExA(opened, std::string(value).c_str(), nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) {
        return false;
    }
    // The bytes are text up to their first zero, whatever the value's type.
    std::size_t length = 0;
    while (length < size && buffer[length] != '\0') {
        ++length;
    }
    text.assign(buffer, length);
    return true;
}

std::string Win32System::ProgramPath()
{
    char path[MAX_PATH] = {};
    // A path that fills the whole buffer may be truncated, so it yields an empty string.
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, n < sizeof path ? n : 0);
}

std::string Win32System::CurrentFolder()
{
    char folder[MAX_PATH] = {};
    // When the buffer is too small, the call returns the size it needs, which is at least the
    // buffer size, so the result is empty.
    const DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    return std::string(folder, n < sizeof folder ? n : 0);
}

std::string Win32System::LongDate(std::int64_t unixSeconds)
{
    // FILETIME counts 100-nanosecond steps from 1601.
    constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
    constexpr std::int64_t kStepsPerSecond = 10000000;
    // Bounds the sum before it is multiplied. For example, 0 gives 11644473600 * 10000000 steps;
    // the top bound is 922337203685 - 11644473600 = 910692730085 seconds.
    if (unixSeconds < -kSecondsFrom1601To1970 ||
        unixSeconds > INT64_MAX / kStepsPerSecond - kSecondsFrom1601To1970) {
        return std::string();
    }
    const auto steps =
        static_cast<std::uint64_t>((unixSeconds + kSecondsFrom1601To1970) * kStepsPerSecond);
    FILETIME moment = {};
    moment.dwLowDateTime = static_cast<DWORD>(steps);
    moment.dwHighDateTime = static_cast<DWORD>(steps >> 32);
    SYSTEMTIME universal = {};
    SYSTEMTIME local = {};
    // Converted to the user's local time zone before formatting; a failure in either step yields
    // "".
    if (!FileTimeToSystemTime(&moment, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::string();
    }
    char text[256] = {};
    const int n =
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &local, nullptr, text, sizeof text);
    return n > 0 ? std::string(text) : std::string();
}

bool Win32System::RenameOver(const std::string& from, const std::string& to)
{
    // The ANSI call takes the names as the C library's fopen took them; the
    // move is on the disk when it returns.
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

CreateOutcome Win32System::CreateOutput(const std::string& path, OutputFile& file)
{
    // CREATE_NEW never opens an existing file, so an existing name is reported as NameTaken and
    // not overwritten.
    const HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        file = kNoOutputFile;
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS
                   ? CreateOutcome::NameTaken
                   : CreateOutcome::Failed;
    }
    file = reinterpret_cast<OutputFile>(handle);
    return CreateOutcome::Created;
}

bool Win32System::WriteOutput(OutputFile file, const char* data, std::size_t size)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(file);
    while (size != 0) {
        // Each call writes at most 2^30 bytes so the count fits a DWORD. For example, 2^31 + 5
        // bytes go as two full parts and then 5.
        const DWORD part = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        // A write that moves no bytes counts as failure, so the loop cannot spin without progress.
        if (!::WriteFile(handle, data, part, &written, nullptr) || written == 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool Win32System::SyncOutputs(std::span<const OutputFile> files)
{
    for (const OutputFile file : files) {
        // Stops at the first file that fails to flush; the files after it are not flushed.
        if (!FlushFileBuffers(reinterpret_cast<HANDLE>(file))) {
            return false;
        }
    }
    return true;
}

std::string Win32System::TemporaryTag()
{
    // Made once per object and then reused. It mixes the performance counter, the system time and
    // the process id into 64 bits, written as 16 hex digits.
    if (temporaryTag_.empty()) {
        LARGE_INTEGER counter = {};
        QueryPerformanceCounter(&counter);
        FILETIME now = {};
        GetSystemTimeAsFileTime(&now);
        const unsigned long long mixed =
            (static_cast<unsigned long long>(counter.QuadPart) * 0x9E3779B97F4A7C15ull) ^
            (static_cast<unsigned long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime) ^
            static_cast<unsigned long long>(GetCurrentProcessId()) << 16;
        char tag[32];
        wsprintfA(tag, "%08lx%08lx", static_cast<unsigned long>(mixed >> 32),
                  static_cast<unsigned long>(mixed));
        temporaryTag_ = tag;
    }
    return temporaryTag_;
}

void Win32System::RemoveStaleTemporaries(const std::string& folder, std::string_view prefix)
{
    std::string pattern = folder;
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') {
        pattern += '\\';
    }
    // The folder with its separator, which the found bare file names are joined to.
    const std::string base = pattern;
    pattern += prefix;
    pattern += "*.tmp";
    WIN32_FIND_DATAA found = {};
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    };
    // Ticks are 100 nanoseconds each, so 600 seconds * 10^7 gives 6,000,000,000 ticks.
    constexpr std::uint64_t kStaleTicks = 600ull * 10000000ull;  // ten minutes
    do {
        // A file a writer holds open cannot be deleted: it shares no
        // deletion.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            ticks(now) > ticks(found.ftLastWriteTime) + kStaleTicks) {
            (void)DeleteFileA((base + found.cFileName).c_str());
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

bool Win32System::CloseOutput(OutputFile file)
{
    return CloseHandle(reinterpret_cast<HANDLE>(file)) != FALSE;
}

void Win32System::RemoveOutput(const std::string& path) { (void)DeleteFileA(path.c_str()); }

// Returns the name as FindFirstFileA reports it for the first match; a path with wildcards matches
// whichever file comes first.
bool Win32System::StoredFileName(const std::string& path, std::string& name)
{
    WIN32_FIND_DATAA found = {};
    const HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    name = found.cFileName;
    return true;
}

bool Win32System::ReadFileStamp(const char* path, FileStamp& stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
        return false;
    }
    const auto ticks = [](const FILETIME& time) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.dwHighDateTime) << 32 |
                                         time.dwLowDateTime);
    };
    stamp = FileStamp{};
    stamp.regular = IsRegularFile(path);
    stamp.size = static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    stamp.modified = ticks(data.ftLastWriteTime);
    // The file's creation time fills the changed field.
    stamp.changed = ticks(data.ftCreationTime);
    return true;
}

FolderChoice Win32FolderPicker::ChooseFolder(std::string_view prompt, std::string& folder)
{
    IMalloc* allocator = nullptr;
    // Every identifier list the browser returns is freed through the shell's allocator, so without
    // one no dialog is shown.
    if (FAILED(SHGetMalloc(&allocator)) || allocator == nullptr) {
        return FolderChoice::Unavailable;
    }
    const std::string title(prompt);
    BROWSEINFOA info = {};
    // owner_ points at the shell's mainDialog field, so the handle is read now, not when the
    // picker was built; an override set for another window wins.
    info.hwndOwner = ownerOverride_ != nullptr ? ownerOverride_ : *owner_;
    info.pidlRoot = nullptr;  // the desktop: the whole shell namespace
    info.lpszTitle = title.c_str();
    info.ulFlags = 0;
    FolderChoice choice = FolderChoice::Cancelled;
    if (LPITEMIDLIST chosen = SHBrowseForFolderA(&info)) {
        char path[MAX_PATH] = {};
        // A chosen item that is not a file-system folder, such as a virtual shell item, gives
        // NoFolderPath.
        if (SHGetPathFromIDListA(chosen, path)) {
            folder = path;
            choice = FolderChoice::Chosen;
        } else {
            choice = FolderChoice::NoFolderPath;
        }
        allocator->Free(chosen);
    }
    allocator->Release();
    return choice;
}

// The library stays loaded from the first help call until the viewer is destroyed.
Win32HelpViewer::~Win32HelpViewer()
{
    if (library_ != nullptr) {
        FreeLibrary(library_);
    }
}

void Win32HelpViewer::CallHtmlHelp(WindowHandle window, const std::string& file,
                               HtmlHelpCommand command, const HelpTopic* table)
{
    // Loading is tried only once, so a missing HTML Help control costs one attempt and every later
    // call does nothing.
    if (!triedLoading_) {
        triedLoading_ = true;
        library_ = LoadLibraryA("hhctrl.ocx");
        if (library_ != nullptr) {
            htmlHelp_ = reinterpret_cast<HtmlHelpFunction>(
                reinterpret_cast<void*>(GetProcAddress(library_, "HtmlHelpA")));
        }
    }
    if (htmlHelp_ == nullptr) {
        return;
    }
    UINT code = kHhDisplayTopic;
    switch (command) {
    case HtmlHelpCommand::DisplayTopic: code = kHhDisplayTopic; break;
    case HtmlHelpCommand::PopupForControl: code = kHhTpHelpWmHelp; break;
    case HtmlHelpCommand::ContextMenuForControl: code = kHhTpHelpContextMenu; break;
    case HtmlHelpCommand::CloseAll: code = kHhCloseAll; break;
    }
    // An empty file name is passed as null; the topic table goes through the call's data
    // parameter.
    htmlHelp_(reinterpret_cast<HWND>(window), file.empty() ? nullptr : file.c_str(), code,
              reinterpret_cast<DWORD_PTR>(table));
}

void Win32HelpViewer::CallWinHelp(WindowHandle window, const std::string& file,
                              WinHelpCommand command, const HelpTopic* table)
{
    UINT code = HELP_CONTENTS;
    switch (command) {
    case WinHelpCommand::Contents: code = HELP_CONTENTS; break;
    case WinHelpCommand::HelpOnHelp: code = HELP_HELPONHELP; break;
    case WinHelpCommand::PopupForControl: code = HELP_WM_HELP; break;
    case WinHelpCommand::ContextMenuForControl: code = HELP_CONTEXTMENU; break;
    case WinHelpCommand::Quit: code = HELP_QUIT; break;
    }
    // WinHelpA is called directly, with the same command mapping and table passing as the HTML
    // Help path.
    WinHelpA(reinterpret_cast<HWND>(window), file.empty() ? nullptr : file.c_str(), code,
             reinterpret_cast<ULONG_PTR>(table));
}

}  // namespace rw
