// rwlook.exe: how Routewright.exe sits on today's Windows, checked from
// outside the program.
//
//   rwlook manifest EXE            the manifest resource is there and asks for
//                                  what the program needs
//   rwlook strip-manifest EXE OUT  a copy of EXE without its manifest (to
//                                  compare the looks side by side)
//   rwlook look DPI WINDOW...      through rwlook.dll in the program: the
//                                  main window at DPI, common controls 6,
//                                  and each named window (a caption's start,
//                                  or "main") without misplaced controls
//   rwlook images DPI [details]    the pictures are the size drawn for DPI
//   rwlook place WINDOW X Y        moves the window (a caption's start, or
//                                  "main") to X,Y and prints its size and
//                                  where it went
//   rwlook page N                  shows the settings sheet's page N;
//                                  exit 3 when the sheet has fewer pages
//   rwlook setup-page TEXT         waits for the installer's (or uninstaller's)
//                                  window to show a page with TEXT on it
//   rwlook setup-click ID          presses the installer's button ID
//   rwlook setup-check ID checked|unchecked   a check box of its page
//   rwlook dpi-change DPI          tells the main window its DPI changed to
//                                  DPI; it must take the suggested place and
//                                  remake its pictures for it
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "shell/dpi_rules.h"

namespace {

// The frame window class that FindMain asks FindWindowA for; the class must match exactly, and no
// caption is given, so any window of this class counts as the program.
constexpr const char* kFrameClass = "Routewright Frame Window Class";
// Counts every Fail call for the whole run; checks that go on after a failure test it at their end
// and return 1 when it is above zero, so one run prints all its failures, not only the first.
int failures = 0;

// Prints "FAIL: " and the formatted message on stderr and counts it; it never stops the run, so a
// caller that cannot go on returns on its own.
void Fail(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fprintf(stderr, "FAIL: ");
    std::vfprintf(stderr, format, args);
    std::fprintf(stderr, "\n");
    va_end(args);
    ++failures;
}

// Polls up to 3000 times 5 ms apart, about 15 seconds plus call time, so a command may be started
// while the program is still starting up; gives nullptr when no frame window shows in that time.
HWND FindMain()
{
    for (int i = 0; i < 3000; ++i) {
        if (const HWND main = FindWindowA(kFrameClass, nullptr)) {
            return main;
        }
        Sleep(5);
    }
    return nullptr;
}

// The folder of rwlook.exe itself with its trailing backslash, where rwlook.dll and rwlook.txt are
// looked for; a path with no backslash gives npos, and npos + 1 wraps to 0, so the result is
// empty.
std::string Folder()
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string folder(self);
    folder.resize(folder.find_last_of('\\') + 1);
    return folder;
}

// --------------------------------------------------------------- manifest
std::string ManifestOf(const char* exe)
{
    // Loading as a data file maps the resources without running the program's code; type 24 with
    // id 1 is the manifest resource the loader reads for a program. The bytes come back as text,
    // empty when the file cannot be opened or has none, and callers take empty as "no manifest".
    const HMODULE module = LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        Fail("cannot open %s", exe);
        return "";
    }
    std::string text;
    if (const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        const HGLOBAL loaded = LoadResource(module, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        if (bytes != nullptr) {
            text.assign(bytes, SizeofResource(module, found));
        }
    }
    FreeLibrary(module);
    return text;
}

int CheckManifest(const char* exe)
{
    // Each piece below must occur verbatim, so a different attribute order or quoting fails the
    // check even where the meaning is the same; every missing piece is reported before returning.
    const std::string manifest = ManifestOf(exe);
    if (manifest.empty()) {
        Fail("%s has no manifest resource 1", exe);
        return 1;
    }
    const char* wanted[] = {
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "publicKeyToken=\"6595b64144ccf1df\"",
        ">PerMonitorV2</dpiAwareness>",
        ">true</dpiAware>",
        "level=\"asInvoker\"",
    };
    for (const char* piece : wanted) {
        if (manifest.find(piece) == std::string::npos) {
            Fail("the manifest lacks %s", piece);
        }
    }
    return failures ? 1 : 0;
}

// The copy's resource directory calls the manifest's type by a number no
// loader looks for: the largest of the numbered types stays the largest, so
// the directory stays in order. The bytes are patched in the file, so the
// program is otherwise the same.
int StripManifest(const char* exe, const char* copy)
{
    // The whole file is read into memory; at() gives a pointer only when offset plus size lies
    // inside it, so a short or broken file yields nullptr instead of a read past the end.
    std::ifstream in(exe, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = [&](std::size_t offset, std::size_t size) {
        return offset + size <= bytes.size() ? bytes.data() + offset : nullptr;
    };
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
    // e_lfanew is the file offset of the NT headers; they are read with the header layout of
    // rwlook's own build width.
    const auto* nt = dos ? reinterpret_cast<const IMAGE_NT_HEADERS*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS)))
                         : nullptr;
    if (nt == nullptr || nt->Signature != IMAGE_NT_SIGNATURE) {
        Fail("%s is not a program", exe);
        return 1;
    }
    const IMAGE_DATA_DIRECTORY& resources = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
    // The section table follows the optional header, whose real size the file header gives.
    const auto* sections = reinterpret_cast<const IMAGE_SECTION_HEADER*>(
        reinterpret_cast<const char*>(&nt->OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader);
    std::size_t root = 0;
    // The resource directory's address in memory becomes a file offset through the section holding
    // it: resources at 0x5000 in a section at 0x4000 whose raw data starts at 0x3000 lie at file
    // offset 0x5000 - 0x4000 + 0x3000 = 0x4000.
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
        const IMAGE_SECTION_HEADER& section = sections[i];
        if (resources.VirtualAddress >= section.VirtualAddress &&
            resources.VirtualAddress < section.VirtualAddress + section.SizeOfRawData) {
            root = resources.VirtualAddress - section.VirtualAddress + section.PointerToRawData;
        }
    }
    auto* directory = reinterpret_cast<IMAGE_RESOURCE_DIRECTORY*>(at(root, sizeof(IMAGE_RESOURCE_DIRECTORY)));
    // root stays 0 when no section holds the resource directory.
    if (root == 0 || directory == nullptr) {
        Fail("%s has no resources", exe);
        return 1;
    }
    // Named type entries come first and id entries follow in rising order; only the top-level type
    // entries are read, and the entries below them are left alone.
    const int count = directory->NumberOfNamedEntries + directory->NumberOfIdEntries;
    auto* entries = reinterpret_cast<IMAGE_RESOURCE_DIRECTORY_ENTRY*>(
        at(root + sizeof(IMAGE_RESOURCE_DIRECTORY), count * sizeof(IMAGE_RESOURCE_DIRECTORY_ENTRY)));
    bool patched = false;
    for (int i = 0; entries != nullptr && i < count; ++i) {
        if (!entries[i].NameIsString && entries[i].Id == 24) {
            // A numbered type above 24 after this entry would end up below 0x7FFF out of order, so
            // such a file is refused rather than copied.
            if (i + 1 != count) {
                Fail("the manifest's type is not the last of %s's resource types", exe);
                return 1;
            }
            // The id is changed in the in-memory bytes; the manifest's data stays in the file,
            // only its type can no longer be found.
            entries[i].Id = 0x7FFF;
            patched = true;
        }
    }
    if (!patched) {
        Fail("%s has no manifest to take out", exe);
        return 1;
    }
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The copy is opened again through ManifestOf, so the test is that the loader itself no longer
    // finds type 24 id 1 in it.
    if (!out || !ManifestOf(copy).empty()) {
        Fail("%s still has a manifest", copy);
        return 1;
    }
    return 0;
}

// ------------------------------------------------------------ the report
bool LoadReader(HWND main)
{
    // The DLL's full path is written into the program's memory and a thread is started there at
    // LoadLibraryA with that string as its argument. Waits up to 30 seconds; done means only that
    // the thread ended in time, not that the library loaded, which ReadReport learns from the
    // report. Process handle and string are freed either way.
    const std::string dll = Folder() + "rwlook.dll";
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    if (process == nullptr) {
        Fail("cannot open the program's process");
        return false;
    }
    void* remote = VirtualAllocEx(process, nullptr, dll.size() + 1, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool done = false;
    if (remote != nullptr && WriteProcessMemory(process, remote, dll.c_str(), dll.size() + 1, nullptr)) {
        // The system's DLLs lie at the same place in every process of a width.
        const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
        if (const HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr)) {
            done = WaitForSingleObject(thread, 30000) == WAIT_OBJECT_0;
            CloseHandle(thread);
        }
        // Freed only after the thread ended or the wait gave up.
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    if (!done) {
        Fail("rwlook.dll did not run in the program");
    }
    return done;
}

// What ReadReport gathers from rwlook.txt: the DPI, the comctl32 lines joined with "; ", picture
// sizes by name, and the windows in the report's order.
struct Report {
    int dpi = 0;
    std::string comctl;
    std::map<std::string, std::string> images;             // what -> "W H" or "none"
    // Every listed window gets a key here, even one with no problems.
    std::map<std::string, std::vector<std::string>> problems;  // window caption -> problems
    std::vector<std::string> windows;
};

// Finds the program and deletes any old report first, so an earlier run's "end" line is not taken
// for this one; then loads the DLL, waits up to 60 seconds in 20 ms steps for the last line to be
// "end", and parses the lines by prefix, skipping any it does not know.
bool ReadReport(Report& report)
{
    const HWND main = FindMain();
    if (main == nullptr) {
        Fail("no main window");
        return false;
    }
    const std::string file = Folder() + "rwlook.txt";
    DeleteFileA(file.c_str());
    if (!LoadReader(main)) {
        return false;
    }
    // The DLL reports from a thread of its own; "end" closes the report.
    const auto ended = [&] {
        std::ifstream in(file);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        return last == "end";
    };
    int waited = 0;
    while (!ended() && waited < 60000) {
        Sleep(20);
        waited += 20;
    }
    std::ifstream in(file);
    if (!in || !ended()) {
        Fail("rwlook.dll wrote no whole report");
        return false;
    }
    std::string window;
    for (std::string line; std::getline(in, line);) {
        // "dpi 144" gives 144; a later dpi line overrides an earlier one.
        if (line.rfind("dpi ", 0) == 0) {
            report.dpi = std::atoi(line.c_str() + 4);
        } else if (line.rfind("comctl32 ", 0) == 0) {
            report.comctl += line.substr(9) + "; ";
        } else if (line.rfind("images ", 0) == 0) {
            // "images toolbar 24 24" maps "toolbar" to "24 24"; the name runs from the prefix to
            // the next space.
            const std::size_t space = line.find(' ', 7);
            report.images[line.substr(7, space - 7)] = line.substr(space + 1);
        } else if (line.rfind("window ", 0) == 0) {
            window = line.substr(7);
            report.windows.push_back(window);
            report.problems[window];
        } else if (line.rfind("problem ", 0) == 0) {
            report.problems[window].push_back(line.substr(8));
        }
    }
    return true;
}

// A name matches every window whose caption starts with it, so one name can print and fail several
// windows; "main" instead matches captions starting "Routewright" that are not the route details
// window.
int Look(int dpi, const std::vector<std::string>& names)
{
    Report report;
    if (!ReadReport(report)) {
        return 1;
    }
    if (report.dpi != dpi) {
        Fail("the program is shown at %d DPI, expected %d", report.dpi, dpi);
    }
    // Version 6 by its version record, or (where a system's copy keeps the old
    // number in it) by the side-by-side assembly it was loaded from.
    std::string lower = report.comctl;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Lowered, comctl reads like "6.x; path; ": it passes when its first entry starts "6.", a
    // later entry does, or a path names the common controls 6 side-by-side assembly.
    if (lower.rfind("6.", 0) != 0 && lower.find("; 6.") == std::string::npos &&
        lower.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") == std::string::npos) {
        Fail("the program runs with common controls %s, expected 6", report.comctl.c_str());
    }
    for (const std::string& name : names) {
        bool found = false;
        for (const std::string& window : report.windows) {
            const bool isMain = name == "main" && window.rfind("Routewright", 0) == 0 &&
                                window.find(" - Route Details") == std::string::npos;
            if (!isMain && window.rfind(name, 0) != 0) {
                continue;
            }
            found = true;
            // problems[window] always exists here, since ReadReport adds a key for each window it
            // lists.
            std::printf("%s at %d DPI: %zu problems\n", window.c_str(), dpi, report.problems[window].size());
            for (const std::string& problem : report.problems[window]) {
                Fail("%s: %s", window.c_str(), problem.c_str());
            }
        }
        if (!found) {
            Fail("no window \"%s\" is open", name.c_str());
        }
    }
    return failures ? 1 : 0;
}

int Images(int dpi, bool details)
{
    Report report;
    if (!ReadReport(report)) {
        return 1;
    }
    using GetMetricsForDpi = int(WINAPI*)(int, UINT);
    // Looked up at run time so rwlook still starts where user32 lacks GetSystemMetricsForDpi; the
    // small icon size then comes from rw::ScaleForDpi(16, dpi).
    const auto forDpi = reinterpret_cast<GetMetricsForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "GetSystemMetricsForDpi")));
    const int smallIcon = forDpi ? forDpi(SM_CXSMICON, dpi) : rw::ScaleForDpi(16, dpi);
    struct Expected {
        const char* what;
        int size;
    };
    std::vector<Expected> expected = {
        {"toolbar", rw::ImageSizeForDpi(16, dpi)}, {"tree", rw::ImageSizeForDpi(12, dpi)},
        {"tabs", smallIcon}, {"open", smallIcon}, {"save-as", smallIcon}};
    if (details) {
        expected.push_back({"details", rw::ImageSizeForDpi(12, dpi)});
    }
    for (const Expected& e : expected) {
        // want is two equal sides, e.g. "24 24", compared as a string; a picture missing from the
        // report shows as "nothing" and fails.
        const std::string want = std::to_string(e.size) + " " + std::to_string(e.size);
        const auto got = report.images.find(e.what);
        const std::string have = got == report.images.end() ? "nothing" : got->second;
        std::printf("%s pictures at %d DPI: %s\n", e.what, dpi, have.c_str());
        if (have != want) {
            Fail("the %s pictures are %s, expected %s at %d DPI", e.what, have.c_str(), want.c_str(), dpi);
        }
    }
    return failures ? 1 : 0;
}

struct WindowSearch {
    std::string name;
    HWND found = nullptr;
};

// Called by EnumWindows for each top-level window; the first visible one whose caption starts with
// the name is kept, and returning FALSE ends the enumeration.
BOOL CALLBACK MatchWindow(HWND window, LPARAM searchParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(searchParam);
    char caption[512] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (IsWindowVisible(window) && std::string(caption).rfind(search->name, 0) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int Place(const std::string& name, int x, int y)
{
    WindowSearch search{name};
    if (name == "main") {
        search.found = FindMain();
    } else {
        // Up to 3000 rounds 5 ms apart, about 15 seconds, for the window to appear.
        for (int i = 0; i < 3000 && search.found == nullptr; ++i) {
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            if (search.found == nullptr) Sleep(5);
        }
    }
    if (search.found == nullptr) {
        Fail("no window \"%s\"", name.c_str());
        return 1;
    }
    // Asked again now and then: a busy program may let a request pass.
    RECT r = {};
    // Asks every 50 rounds, every half second, for up to 15 seconds, and stops once the top left
    // corner is at X,Y; no size change is asked for.
    for (int i = 0; i < 1500; ++i) {
        if (i % 50 == 0) {
            SetWindowPos(search.found, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        GetWindowRect(search.found, &r);
        if (r.left == x && r.top == y) break;
        Sleep(10);
    }
    // The desktop may keep a window from going as far as asked: where it
    // went is told, for the screenshot to be put together from.
    UpdateWindow(search.found);
    // Prints "width height left top" of the last rectangle read, e.g. "800 600 100 50", and
    // returns 0 even when the window never reached X,Y.
    std::printf("%ld %ld %ld %ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
}

int ShowPage(int index)
{
    HWND sheet = nullptr;
    for (int i = 0; i < 3000 && sheet == nullptr; ++i) {
        // "#32770" is the dialog class; the sheet is matched by its exact caption, waiting up to
        // about 15 seconds.
        sheet = FindWindowA("#32770", "Routewright - Settings");
        if (sheet == nullptr) Sleep(5);
    }
    if (sheet == nullptr) {
        Fail("the settings sheet is not open");
        return 1;
    }
    const HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    // Exit code 3 lets a caller walk pages 0, 1, 2 ... and stop at the first index past the last
    // page without counting it as a failure.
    if (index >= count) {
        return 3;
    }
    SendMessageA(sheet, PSM_SETCURSEL, index, 0);
    // The page counts as shown only when the tab control's current tab is that index.
    if (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != index) {
        Fail("the sheet does not show its page %d", index);
        return 1;
    }
    return 0;
}

// The installer's or uninstaller's window: "Routewright <version> Setup" or
// "... Uninstall".
BOOL CALLBACK MatchSetup(HWND window, LPARAM foundParam)
{
    // Trailing spaces are dropped before matching; endsWith needs the caption to be longer than
    // the ending itself.
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    std::string text(caption);
    while (!text.empty() && text.back() == ' ') text.pop_back();  // some pages add one
    const auto endsWith = [&](const std::string& end) {
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    if (IsWindowVisible(window) && text.rfind("Routewright ", 0) == 0 &&
        (endsWith(" Setup") || endsWith(" Uninstall"))) {
        *reinterpret_cast<HWND*>(foundParam) = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindSetup()
{
    HWND found = nullptr;
    // Up to 6000 rounds 10 ms apart, about a minute, for an installer or uninstaller window.
    for (int i = 0; i < 6000 && found == nullptr; ++i) {
        EnumWindows(MatchSetup, reinterpret_cast<LPARAM>(&found));
        if (found == nullptr) Sleep(10);
    }
    return found;
}

std::string WindowText(HWND window)
{
    char text[4096] = {};
    DWORD_PTR ignored = 0;
    // SMTO_ABORTIFHUNG and the 2-second limit keep a hung installer from hanging rwlook; on a
    // timeout the zeroed buffer gives an empty string. Texts longer than 4095 characters are cut.
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, &ignored);
    return text;
}

// The texts of every visible window in the setup window, one a line.
void CollectTexts(HWND parent, std::string& texts)
{
    // Depth first, in the order GetWindow gives: a child's own text comes before its descendants'.
    // Hidden children are skipped with all their descendants.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const std::string text = WindowText(child);
        if (!text.empty()) texts += text + "\n";
        CollectTexts(child, texts);
    }
}

HWND FindDescendant(HWND parent, int id)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // The first visible match in depth-first order wins; a hidden control with the id is
        // passed over, but its children are still searched.
        if (IsWindowVisible(child) && GetDlgCtrlID(child) == id) return child;
        if (const HWND inner = FindDescendant(child, id)) return inner;
    }
    return nullptr;
}

int SetupPage(const std::string& wanted)
{
    std::string texts;
    // Up to 600 rounds 100 ms apart; each round also waits in FindSetup, up to a minute, while no
    // setup window is open. On success all texts of that round are printed; on failure the last
    // round's texts are shown.
    for (int i = 0; i < 600; ++i) {
        const HWND setup = FindSetup();
        texts.clear();
        if (setup != nullptr) CollectTexts(setup, texts);
        if (texts.find(wanted) != std::string::npos) {
            std::printf("%s", texts.c_str());
            return 0;
        }
        Sleep(100);
    }
    Fail("no installer page shows \"%s\"; it shows:\n%s", wanted.c_str(), texts.c_str());
    return 1;
}

int SetupClick(int id)
{
    const HWND setup = FindSetup();
    // GetDlgItem looks only at direct children of the setup window, unlike SetupCheck, which
    // searches all descendants.
    const HWND button = setup ? GetDlgItem(setup, id) : nullptr;
    if (button == nullptr || !IsWindowEnabled(button) || !IsWindowVisible(button)) {
        Fail("the installer has no button %d to press", id);
        return 1;
    }
    // Posted, not sent, so rwlook returns 0 without waiting for the installer to act on the press.
    PostMessageA(setup, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return 0;
}

int SetupCheck(int id, const std::string& state)
{
    const HWND setup = FindSetup();
    const HWND box = setup ? FindDescendant(setup, id) : nullptr;
    if (box == nullptr) {
        Fail("the installer's page has no check box %d", id);
        return 1;
    }
    const bool checked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // Any state other than "checked" is taken to expect an unchecked box.
    if (checked != (state == "checked")) {
        Fail("the check box \"%s\" is %s", WindowText(box).c_str(), checked ? "checked" : "unchecked");
        return 1;
    }
    return 0;
}

int DpiChange(int dpi)
{
    const HWND main = FindMain();
    RECT now = {};
    GetWindowRect(main, &now);
    // What the system would suggest: the same top left corner, the size scaled.
    const int from = 96;
    RECT suggested = {now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, from),
                      now.top + MulDiv(now.bottom - now.top, dpi, from)};
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    // WM_DPICHANGED's lParam points at the rectangle in the receiver's own memory, so the
    // rectangle is copied into the program's process first.
    void* remote = process ? VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                            PAGE_READWRITE)
                           : nullptr;
    if (remote == nullptr || !WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        Fail("cannot hand the suggested rectangle to the program");
        return 1;
    }
    DWORD_PTR result = 0;
    // The DPI goes in both words of wParam, one for each axis; waits up to 15 seconds, then the
    // window must sit exactly at the suggested rectangle.
    SendMessageTimeoutA(main, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                        reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 15000, &result);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    RECT after = {};
    GetWindowRect(main, &after);
    if (!EqualRect(&after, &suggested)) {
        Fail("after the DPI change the window is at (%ld,%ld)-(%ld,%ld), suggested (%ld,%ld)-(%ld,%ld)",
             after.left, after.top, after.right, after.bottom, suggested.left, suggested.top,
             suggested.right, suggested.bottom);
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Each command needs its exact argument count, or at least the count for look and images;
    // anything else prints the usage and returns 2. Results are 0 for a pass, 1 for a failure, and
    // 3 from page past the last one; atoi turns a non-number into 0.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "manifest" && argc == 3) return CheckManifest(argv[2]);
    if (command == "strip-manifest" && argc == 4) return StripManifest(argv[2], argv[3]);
    if (command == "look" && argc >= 4) return Look(std::atoi(argv[2]), std::vector<std::string>(argv + 3, argv + argc));
    if (command == "images" && argc >= 3) return Images(std::atoi(argv[2]), argc > 3 && std::strcmp(argv[3], "details") == 0);
    if (command == "place" && argc == 5) return Place(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "setup-page" && argc == 3) return SetupPage(argv[2]);
    if (command == "setup-click" && argc == 3) return SetupClick(std::atoi(argv[2]));
    if (command == "setup-check" && argc == 4) return SetupCheck(std::atoi(argv[2]), argv[3]);
    if (command == "page" && argc == 3) return ShowPage(std::atoi(argv[2]));
    if (command == "dpi-change" && argc == 3) return DpiChange(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: rwlook manifest EXE | strip-manifest EXE OUT | look DPI WINDOW... |\n"
                         "              images DPI [details] | place WINDOW X Y | page N | dpi-change DPI |\n"
                         "              setup-page TEXT | setup-click ID | setup-check ID checked|unchecked\n");
    return 2;
}
