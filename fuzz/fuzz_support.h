// What the fuzz targets share: a quiet user and system for a Context, a
// private folder for the files an input becomes, and the check that turns a
// broken promise of the code into a crash the fuzzer keeps.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/texts.h"
#include "console/console_platform.h"
#include "platform/system.h"
#include "platform/user.h"

namespace rw::fuzz {

// A promise of the code that an input broke: the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool holds, const char* what)
{
    if (!holds) {
        Fail(what);
    }
}

// Every message is formatted as a user would read it, then dropped;
// questions are answered No, as on the command line, so that nothing loops.
class QuietUser : public User {
public:
    Answer ShowMessage(int textId, std::string_view insert, MessageIcon icon,
                       MessageButtons buttons) override
    {
        return ShowText(FormatText(textId, insert), icon, buttons);
    }
    Answer ShowText(std::string_view text, MessageIcon, MessageButtons buttons) override
    {
        ++shown;
        length += text.size();
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    }

    int shown = 0;
    std::size_t length = 0;
};

// Fixed answers: nothing of the machine the fuzzer runs on leaks into a run.
// Files are written and stamped as the command line does it.
class QuietSystem : public ConsoleSystem {
public:
    std::string ProgramPath() override { return "/opt/routewright/routewright"; }
    std::string CurrentFolder() override { return "/home/pilot"; }
    std::string LongDate(std::int64_t) override { return "Thursday, 1 February 2024"; }
    bool StoredFileName(const std::string&, std::string&) override { return false; }
};

// A folder of this process's own, made on first use and removed when the
// fuzzer exits normally (a crash leaves it for a look). In memory where the
// system offers it: the profile flushes every write to the disk, which would
// otherwise cost most of the time of a run.
inline const std::string& PrivateFolder()
{
    static const std::string folder = [] {
        std::error_code failed;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", failed)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "rw-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot make a temporary folder");
        }
        static const std::string removed = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        return pattern;
    }();
    return folder;
}

inline void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        Fail("cannot write a file in the temporary folder");
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written) {
        Fail("cannot write a file in the temporary folder");
    }
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace rw::fuzz
