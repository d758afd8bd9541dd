// The About box's texts from plain numbers.
#include "about/about_texts.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "about/format_inserts.h"
#include "common/texts.h"
#include "resources/resource.h"

namespace rw {
namespace {

// Compares the upper case of each byte of a with the same byte of b. b must therefore be written
// in upper case: "winnt" matches "WINNT", but a lower-case letter in b would never match.
bool SameIgnoringCase(std::string_view a, const char* b)
{
    if (a.size() != std::strlen(b)) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr std::size_t kTextSize = 256;  // the About box's buffers

struct NamedLevel {
    unsigned level;
    const char* name;
};
// A level that neither table lists makes NameOf return nullptr, which sends ProcessorText on to
// its type table and then to the architecture's fallback text.
constexpr NamedLevel kAlphaModels[] = {{21064, "21064"}, {21066, "21066"}, {21164, "21164"}};
constexpr NamedLevel kPowerPcModels[] = {{1, "601"}, {3, "603"},  {4, "604"},
                                         {6, "603+"}, {9, "604+"}, {20, "620"}};
// The processor type that may name a processor the table does not.
struct TypeText {
    unsigned type;
    int textId;
};
// Consulted only after an architecture's own cases fail to name a model. For example, Intel level
// 6 with type 586 gives the Pentium text rather than IDS_CPU_INTEL_UNKNOWN.
constexpr TypeText kTypeTexts[] = {{386, IDS_CPU_80386},
                                   {486, IDS_CPU_80486},
                                   {586, IDS_CPU_PENTIUM},
                                   {4000, IDS_CPU_R4000},
                                   {21064, IDS_CPU_ALPHA_21064}};

template <std::size_t N>
const char* NameOf(const NamedLevel (&table)[N], unsigned level)
{
    for (const NamedLevel& entry : table) {
        if (entry.level == level) {
            return entry.name;
        }
    }
    return nullptr;
}

// Uses the loaded text as the format. Any failure of FormatInserts (too long for the 256-byte
// buffer, or an insert of the wrong kind) gives an empty string rather than a partial text.
std::string Format(int textId, std::span<const Insert> inserts)
{
    char text[kTextSize];
    if (FormatInserts(LoadText(textId), text, sizeof text, inserts) == 0) {
        return "";
    }
    return text;
}

}  // namespace

// Answers a difference of text ids, so that OsVersionText can add it to IDS_OS_NT. "LanmanNT" and
// "ServerNT" both give the server text, and any other value, including an empty one, gives 0.
int NtProductTypeOffset(std::string_view productType)
{
    if (SameIgnoringCase(productType, "WINNT")) {
        return IDS_OS_NT_WORKSTATION - IDS_OS_NT;
    }
    if (SameIgnoringCase(productType, "SERVERNT") || SameIgnoringCase(productType, "LANMANNT")) {
        return IDS_OS_NT_SERVER - IDS_OS_NT;
    }
    return 0;
}

std::string OsVersionText(const OsVersion& version, int ntOffset)
{
    // A platform number outside the three cases keeps IDS_OS_UNKNOWN, which is still passed major,
    // minor and build.
    int textId = IDS_OS_UNKNOWN;
    unsigned build = version.build;
    switch (static_cast<OsPlatform>(version.platform)) {
    case OsPlatform::Win32s:
        textId = IDS_OS_WIN32S;
        break;
    case OsPlatform::Windows9x:
        textId = IDS_OS_WIN9X;
        build &= 0xFFFF;  // the high word holds the version again
        break;
    case OsPlatform::WindowsNt:
        textId = IDS_OS_NT + ntOffset;
        break;
    }
    char text[kTextSize];
    // The loaded text is the printf format for the three unsigned numbers, and anything past 255
    // characters is cut off.
    std::snprintf(text, sizeof text, LoadText(textId), version.major, version.minor, build);
    return text;
}

std::string ProcessorText(const ProcessorInfo& processor)
{
    // For example, revision 0x0203 gives high 2 and low 3.
    const unsigned high = (processor.revision >> 8) & 0xFF;
    const unsigned low = processor.revision & 0xFF;
    const unsigned level = processor.level;
    int fallback = IDS_CPU_UNKNOWN;
    switch (static_cast<CpuArchitecture>(processor.architecture)) {
    case CpuArchitecture::Intel:
        if (level == 3 || level == 4) {
            const Insert inserts[] = {level == 3 ? "80386" : "80486", low};
            return Format(IDS_CPU_INTEL_STEP, inserts);
        }
        if (level == 5) {
            const Insert inserts[] = {"Pentium", high, low};
            return Format(IDS_CPU_INTEL_MODEL, inserts);
        }
        fallback = IDS_CPU_INTEL_UNKNOWN;
        break;
    case CpuArchitecture::Mips:
        if (level == 4) {
            const Insert inserts[] = {"R4000", low};
            return Format(IDS_CPU_MIPS, inserts);
        }
        fallback = IDS_CPU_MIPS_UNKNOWN;
        break;
    case CpuArchitecture::Alpha:
        if (const char* model = NameOf(kAlphaModels, level)) {
            // The high byte becomes a letter: high 1 gives the insert 'A' + 1, the code of 'B'.
            const Insert inserts[] = {model, static_cast<int>('A' + high), low};
            return Format(IDS_CPU_ALPHA, inserts);
        }
        fallback = IDS_CPU_ALPHA_UNKNOWN;
        break;
    case CpuArchitecture::PowerPc:
        if (const char* model = NameOf(kPowerPcModels, level)) {
            const Insert inserts[] = {model, high, low};
            return Format(IDS_CPU_POWERPC, inserts);
        }
        fallback = IDS_CPU_POWERPC_UNKNOWN;
        break;
    }
    // Reached for an unrecognised level or an unknown architecture. For an unknown architecture
    // the fallback is still IDS_CPU_UNKNOWN.
    for (const TypeText& entry : kTypeTexts) {
        if (entry.type == processor.type) {
            return LoadText(entry.textId);
        }
    }
    return LoadText(fallback);
}

std::string VersionKeyPath(std::string_view key)
{
    return "\\StringFileInfo\\040904E4\\" + std::string(key.substr(0, 231));
}

std::string MailUrl(std::string_view linkText)
{
    return "mailto:" + std::string(linkText.substr(0, 34));
}

std::string BrowserCommandLine(std::string_view openCommand, std::string_view url)
{
    // For `browser.exe "%1" -nohome`, the cut falls before the quote. The answer is "browser.exe "
    // followed by a blank and the URL, and whatever follows the placeholder is dropped.
    std::size_t cut = openCommand.find("\"%1\"");
    if (cut == std::string_view::npos) {
        cut = openCommand.find("%1");
    }
    std::string line(openCommand.substr(0, cut));
    line += ' ';
    line += url;
    return line;
}

}  // namespace rw
