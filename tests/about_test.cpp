// The About box's portable texts: operating system, processor, the
// version record's paths, the mail link and the numbered inserts.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "about/about_texts.h"
#include "about/format_inserts.h"
#include "format_inserts_cases.h"

namespace rw {
namespace {

// Values for OsVersion's platform field. The case with 3 shows that any other value gives the
// unknown text.
constexpr unsigned kWin32s = 0, kWin9x = 1, kNt = 2;

// The cases show that case is ignored and the match is whole: "WinNT " with a space gives 0. The
// NT and server names give 2 and 3; anything else, the empty string included, gives 0.
TEST(AboutOs, ProductTypeNamesTheNtText)
{
    const struct {
        const char* value;
        int offset;
    } cases[] = {{"WinNT", 2}, {"WINNT", 2}, {"ServerNT", 3}, {"LanmanNT", 3}, {"LANMANNT", 3},
                 {"", 0},      {"WinNT ", 0}, {"Win", 0},     {"Enterprise", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NtProductTypeOffset(c.value), c.offset);
    }
}

// As the cases show, offset 2 adds Workstation, 3 adds Server and 0 adds nothing. Win32s ignores
// its offset of 3. For the 9x build, only the low word counts: 0x08AE is 2222. The largest
// unsigned values print without wrapping.
TEST(AboutOs, TextByPlatform)
{
    const struct {
        OsVersion version;
        int ntOffset;
        const char* text;
    } cases[] = {
        {{10, 0, 19045, kNt}, 2, "Microsoft Windows NT Workstation 10.0 (Build 19045)"},
        {{5, 2, 3790, kNt}, NtProductTypeOffset("LANMANNT"),
         "Microsoft Windows NT Server 5.2 (Build 3790)"},
        {{4, 0, 1381, kNt}, 0, "Microsoft Windows NT 4.0 (Build 1381)"},
        // The 9x family repeats the version in the build number's high word.
        {{4, 10, 0x040A08AE, kWin9x}, 2, "Microsoft Windows 9x 4.10 (Build 2222)"},
        {{1, 30, 166, kWin32s}, 3, "Microsoft Win32s 1.30 (Build 166)"},
        {{6, 1, 7601, 3}, 2, "Unknown operating system 6.1 (Build 7601)"},
        {{4294967295u, 0, 4294967295u, kNt}, 0,
         "Microsoft Windows NT 4294967295.0 (Build 4294967295)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OsVersionText(c.version, c.ntOffset), c.text);
    }
}

// Intel levels 3 and 4 show the low byte as the step (0xFF3C gives 3C). Level 5 splits high and
// low bytes in decimal (0x020C gives model 2, stepping 12). Alpha's high byte picks the model
// letter and the low byte is the pass; Power PC prints high.low in decimal (0x0A0B gives 10.11). A
// type that does not fit the level gives the plain name or an unknown text, and with architecture
// 9 the type 586 still gives the Intel Pentium text.
TEST(AboutProcessor, TextByArchitectureLevelAndType)
{
    constexpr unsigned intel = 0, mips = 1, alpha = 2, ppc = 3, amd64 = 9;
    const struct {
        ProcessorInfo processor;
        const char* text;
    } cases[] = {
        {{intel, 3, 0x0008, 386}, "Intel 80386 step 08 processor"},
        {{intel, 4, 0x000A, 486}, "Intel 80486 step 0A processor"},
        {{intel, 4, 0xFF3C, 486}, "Intel 80486 step 3C processor"},
        {{intel, 5, 0x020C, 586}, "Intel Pentium model 2, stepping 12 processor"},
        {{intel, 6, 0x0F03, 586}, "Intel Pentium processor"},
        {{intel, 6, 0x0F03, 8664}, "Unknown Intel processor"},
        {{mips, 4, 0x0003, 4000}, "MIPS R4000 revision 3 processor"},
        {{mips, 3, 0x0003, 4000}, "MIPS R4000 processor"},
        {{mips, 3, 0x0003, 3000}, "Unknown MIPS processor"},
        {{alpha, 21164, 0x0105, 21164}, "DEC Alpha 21164 model B, pass 5 processor"},
        {{alpha, 21064, 0x0000, 21064}, "DEC Alpha 21064 model A, pass 0 processor"},
        {{alpha, 21066, 0x0203, 21066}, "DEC Alpha 21066 model C, pass 3 processor"},
        {{alpha, 21264, 0x0203, 21064}, "DEC Alpha 21064 processor"},
        {{alpha, 21264, 0x0203, 21264}, "Unknown Alpha processor"},
        {{ppc, 1, 0x0102, 601}, "Power PC 601 revision 1.2 processor"},
        {{ppc, 3, 0x0000, 603}, "Power PC 603 revision 0.0 processor"},
        {{ppc, 4, 0x0304, 604}, "Power PC 604 revision 3.4 processor"},
        {{ppc, 6, 0x0001, 603}, "Power PC 603+ revision 0.1 processor"},
        {{ppc, 9, 0x0001, 604}, "Power PC 604+ revision 0.1 processor"},
        {{ppc, 20, 0x0A0B, 620}, "Power PC 620 revision 10.11 processor"},
        {{ppc, 2, 0x0001, 602}, "Unknown Power PC processor"},
        {{amd64, 6, 0x0F03, 8664}, "Unknown processor architecture"},
        {{amd64, 6, 0x0F03, 586}, "Intel Pentium processor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProcessorText(c.processor), c.text);
    }
}

// A key of 300 characters keeps only its first 231.
TEST(AboutVersionRecord, KeyPathOfTheUsEnglishTable)
{
    EXPECT_EQ(VersionKeyPath("ProductName"), "\\StringFileInfo\\040904E4\\ProductName");
    // A child's text names a key with up to 231 characters.
    EXPECT_EQ(VersionKeyPath(std::string(300, 'k')),
              "\\StringFileInfo\\040904E4\\" + std::string(231, 'k'));
}

// The ASSERT pins the string at 39 characters, so with "x" added there are 40, and only the first
// 34 follow "mailto:". An empty address leaves the bare scheme.
TEST(AboutLink, MailUrlTakesTheFirst34Characters)
{
    EXPECT_EQ(MailUrl("routewright@example.org"), "mailto:routewright@example.org");
    const std::string forty = "abcdefghij@klmnopqrstuvwxyz.example.org";
    ASSERT_EQ(forty.size(), 39u);
    EXPECT_EQ(MailUrl(forty + "x"), "mailto:" + forty.substr(0, 34));
    EXPECT_EQ(MailUrl(std::string(34, 'm')), "mailto:" + std::string(34, 'm'));
    EXPECT_EQ(MailUrl(""), "mailto:");
}

// The line keeps the command up to the placeholder, with its opening quote dropped, then adds a
// space and the URL; hence two spaces after "-nohome". A command without a placeholder is kept
// whole, and an empty one leaves just the space and the URL.
TEST(AboutLink, BrowserCommandIsCutAtItsPlaceholder)
{
    const char* url = "mailto:a@example.org";
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"\"C:\\Browser\\browse.exe\" -nohome \"%1\"",
         "\"C:\\Browser\\browse.exe\" -nohome  mailto:a@example.org"},
        {"C:\\Browser\\browse.exe %1", "C:\\Browser\\browse.exe  mailto:a@example.org"},
        // The quoted placeholder counts before a bare one earlier in the line.
        {"browse.exe %1 \"%1\"", "browse.exe %1  mailto:a@example.org"},
        {"C:\\Browser\\browse.exe", "C:\\Browser\\browse.exe mailto:a@example.org"},
        {"", " mailto:a@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(BrowserCommandLine(c.command, url), c.line);
    }
}

// Adapts FormatInserts to the function shape the shared transcript calls.
std::size_t Ours(const char* format, char* out, std::size_t size, const std::vector<Insert>& inserts)
{
    return FormatInserts(format, out, size, inserts);
}

// The expected transcript is the system's message formatter's, under Wine;
// a GUI-side test makes it again on every run.
TEST(FormatInserts, SameTextsAsTheSystemFormatter)
{
    // Binary mode compares line endings byte for byte. The ASSERT stops at a missing or empty file
    // instead of comparing against nothing.
    std::ifstream in(RW_TEST_DATA_DIR "/about/format-inserts.txt", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(test::InsertTranscript(Ours), expected);
}

// Where the system would read outside the inserts, or take a number for a
// text's address, nothing is formatted.
TEST(FormatInserts, UnsafeInsertsGiveNothing)
{
    // Each refusal returns 0 and also empties a buffer that held "previous", so no earlier text
    // survives.
    const struct {
        const char* format;
        std::vector<Insert> inserts;
    } cases[] = {
        {"%1", {}},
        {"%2 and %1", {"one"}},
        {"%1!*d!", {5}},
        {"%1", {7}},
        {"%1!s!", {7}},
        {"%1!d!", {"text"}},
        {"%1!n!", {7}},
        {"%1!lld!", {7}},
        {"%1!ls!", {"wide"}},
        {"%1!d", {7}},
        {"%1!f!", {7}},
        // Flags or a second width after a width: no conversion of printf's.
        {"%1!*-d!", {5, 7}},
        {"%1!*0d!", {4, 7}},
        {"%1!**d!", {4, 5, 7}},
        {"%1!*-s!", {5, "text"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        char out[32] = "previous";
        EXPECT_EQ(FormatInserts(c.format, out, sizeof out, c.inserts), 0u);
        EXPECT_STREQ(out, "");
    }
}

// Only 4 of the 8 bytes are offered. An insert that doesn't fit gives 0 and writes the terminator
// alone, leaving the 7 'x' bytes after it. Size 0 gives 0 as well. A width of a thousand million
// gives 0 whether or not an insert exists.
TEST(FormatInserts, StaysInsideTheBuffer)
{
    char out[8];
    std::memset(out, 'x', sizeof out);
    const Insert inserts[] = {"a long insert"};
    EXPECT_EQ(FormatInserts("%1", out, 4, inserts), 0u);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(std::string(out + 1, 7), "xxxxxxx");
    EXPECT_EQ(FormatInserts("%1", out, 0, inserts), 0u);
    EXPECT_EQ(FormatInserts("%1!-1000000000d!", out, sizeof out, std::span<const Insert>()), 0u);
    const Insert wide[] = {1};
    EXPECT_EQ(FormatInserts("%1!-1000000000d!", out, sizeof out, wide), 0u);
    EXPECT_STREQ(out, "");
}

}  // namespace
}  // namespace rw
