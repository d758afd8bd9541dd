// One table of formats and inserts run through FormatInserts and through the
// system's message formatter (under Wine), so that their texts can be
// compared: the transcript of each is one line per case.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "about/format_inserts.h"

namespace rw::test {

struct InsertCase {
    const char* format;
    std::vector<Insert> inserts;
    std::size_t size = 256;  // the output buffer
};

inline const std::vector<InsertCase>& InsertCases()
{
    static const std::vector<InsertCase> cases = {
        // The About box's processor texts.
        {"Intel %1 step %2!0.2X! processor", {"80486", 10}},
        {"Intel %1 step %2!0.2X! processor", {"80386", 0x1C3}},
        {"Intel %1 model %2!d!, stepping %3!d! processor", {"Pentium", 2, 12}},
        {"DEC Alpha %1 model %2!c!, pass %3!d! processor", {"21164", 'A' + 1, 5}},
        {"MIPS %1 revision %2!d! processor", {"R4000", 3}},
        {"Power PC %1 revision %2!d!.%3!d! processor", {"603+", 1, 4}},
        // Inserts in any order, twice, and with two digits.
        {"%2 before %1", {"first", "second"}},
        {"%1!s! and %1 again", {"twice"}},
        {"%10|%11|%100", {1, 2, 3, 4, 5, 6, 7, 8, 9, "ten", "eleven"}},
        // printf's flags, widths and precisions, conversions and lengths.
        {"[%1!5d!][%1!-5d!][%1!05d!][%1!+d!][%1! d!][%1!.4d!]", {42}},
        {"%1!x! %1!X! %1!#x! %1!o! %1!u! %1!i!", {255}},
        {"%1!d! %1!u! %1!x! %1!ld! %1!lu!", {-5}},
        {"%1!hd! %1!hu! %1!hx!", {70000}},
        {"[%1!.3s!][%1!8s!][%1!-8s!][%1!hs!]", {"abcdef"}},
        {"[%1!c!][%1!3c!][%1!-3c!][%1!hc!]", {'Z'}},
        {"%1!*d!|%3", {6, 42, "next"}},
        {"[%1!*.*s!]", {8, 2, "abcdef"}},
        {"[%1!-*d!]", {4, 7}},
        // The formatter's own escapes, the end mark and line breaks.
        {"100%% done%. %! %t%rx%nend %b% z", {}},
        {"stop here%0 not this", {}},
        {"line\nbreak\r\nand\rmore", {}},
        {"%1", {""}},
        {"", {}},
        {"no inserts at all", {}},
        {"ends in %", {}},
        // The output buffer: the text with its zero must fit.
        {"Intel %1 processor", {"Pentium"}, 10},
        {"123456789", {}, 10},
        {"1234567890", {}, 10},
        {"%1!20d!", {1}, 20},
    };
    return cases;
}

// " \r \n \t and \\ written out, so a transcript line stays one line.
inline std::string Escaped(const char* text)
{
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        switch (*p) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += *p; break;
        }
    }
    return out;
}

// Runs every case through format (format text, buffer, size, inserts ->
// characters) and gives one line a case: the answer and the text.
template <typename Formatter>
std::string InsertTranscript(Formatter format)
{
    std::string out;
    for (const InsertCase& c : InsertCases()) {
        std::vector<char> buffer(c.size, '\0');
        const std::size_t answer = format(c.format, buffer.data(), buffer.size(), c.inserts);
        buffer.back() = '\0';
        out += std::to_string(answer) + " [" + Escaped(buffer.data()) + "]\n";
    }
    return out;
}

}  // namespace rw::test
