// The About box's texts from plain numbers: the operating system, the
// processor, the version record's key paths and the mail link.
#pragma once

#include <string>
#include <string_view>

namespace rw {

// The system's platform numbers.
enum class OsPlatform : unsigned { Win32s = 0, Windows9x = 1, WindowsNt = 2 };

struct OsVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    unsigned platform = 0;
};

// The offset of the Windows NT text from entry 12 for a ProductType value:
// 2 Workstation, 3 Server, 0 the plain text (also for a value not read).
int NtProductTypeOffset(std::string_view productType);

// The operating-system text; ntOffset is NtProductTypeOffset's answer and
// counts only on the Windows NT family.
std::string OsVersionText(const OsVersion& version, int ntOffset);

// The system's processor numbers.
enum class CpuArchitecture : unsigned { Intel = 0, Mips = 1, Alpha = 2, PowerPc = 3 };

struct ProcessorInfo {
    unsigned architecture = 0;
    unsigned level = 0;
    unsigned revision = 0;  // 16 bits: model or major in the high byte
    unsigned type = 0;      // 386, 486, 586, 4000, 21064 ...
};

std::string ProcessorText(const ProcessorInfo& processor);

// The version record's path of a key of the US English, code page 1252
// table; a key is taken up to 231 characters.
std::string VersionKeyPath(std::string_view key);

// "mailto:" and the link's text, of which the first 34 characters count.
std::string MailUrl(std::string_view linkText);

// The browser's open command cut before its placeholder (the quoted one
// first, then the bare one; the whole command without either), a blank and
// the URL.
std::string BrowserCommandLine(std::string_view openCommand, std::string_view url);

}  // namespace rw
