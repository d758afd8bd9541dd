// The quick formatting against the C library's printf, which it must match
// byte for byte, and its handing back of what it does not take.
#include "common/quick_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "common/texts.h"

namespace rw {
namespace {

// Marker that Quick returns when QuickFormat hands the work back, so a hand-back can be compared
// like any other output.
constexpr const char* kNotTaken = "<not taken>";

// Turns direct arguments into the va_list that QuickFormat takes. The capacity is what QuickFormat
// is told it may fill, while the real room is the 1024-byte local buffer, so callers pass at most
// 1024.
std::string Quick(std::size_t capacity, const char* format, ...)
{
    char out[1024];
    va_list args;
    va_start(args, format);
    const std::size_t n = QuickFormat(out, capacity, format, args);
    va_end(args);
    // Building the string from out and n keeps embedded NUL bytes, which the '%c' of '\0' case
    // below relies on.
    return n == kNotQuick ? std::string(kNotTaken) : std::string(out, n);
}

TEST(QuickFormat, NumbersAsPrintfPrintsThem)
{
    const char* const doubleFormats[] = {
        "%lf",     "%f",  "%0.0lf", "%.0lf", "%0.2lf", "%4.2f",     "%05.2f", "%+010.2f", "%09.2f",
        "%-9.3f|", "% f", "%+.1f",  "%12f",  "%.17f",  "%-+08.1f|", "%.9f",   "%.10f",
    };
    // The fixed seed gives the same values on every run, so a failing value can be reproduced.
    std::mt19937_64 random(20261213);
    std::vector<double> values = {
        0.0,   -0.0,  0.5,       1.5,        2.5,      -2.5, 0.125, 0.005,
        1e-7,  -1e-7, 47.178667, -77.004167, 9999.995, 1e15, 1e300, -1.7976931348623157e308,
        5e-324};
    std::uniform_real_distribution<double> degrees(-180.0, 180.0);
    std::uniform_int_distribution<int> hundredths(-99999999, 99999999);
    for (int i = 0; i < 300; ++i) {
        values.push_back(degrees(random));
        // Places a value on a half-hundredth, where %.2f must break a near tie. For example, 1234
        // gives 12.34 + 0.005. The two nextafter neighbours then test the doubles on either side
        // of it.
        const double nearTie = hundredths(random) / 100.0 + 0.005;
        values.push_back(nearTie);
        values.push_back(std::nextafter(nearTie, 0.0));
        values.push_back(std::nextafter(nearTie, 1e300));
        // Any bit pattern of a finite double.
        double bits = 0.0;
        // Draws again until the pattern is finite, because NaN and infinity are handed back rather
        // than formatted.
        do {
            const std::uint64_t pattern = random();
            std::memcpy(&bits, &pattern, sizeof bits);
        } while (!std::isfinite(bits));
        values.push_back(bits);
    }
    // Around the largest products taken without to_chars.
    for (const double power : {1.0, 1e2, 1e6, 1e9}) {
        // 0x1p40 is 2^40. Each scale is probed at its limit, at the double just below it, and half
        // a unit of the scale's last place below it. For example, with power 1e2 that half unit is
        // 0.005.
        const double limit = 0x1p40 / power;
        values.push_back(limit);
        values.push_back(std::nextafter(limit, 0.0));
        values.push_back(limit - 0.5 / power);
    }
    for (const char* format : doubleFormats) {
        for (const double value : values) {
            // ASSERT stops at the first mismatch, and the message names the format and value that
            // failed.
            ASSERT_EQ(Quick(1024, format, value), FormatPrintf(format, value))
                << format << " of " << value;
        }
    }
    const char* const intFormats[] = {"%d",  "%02d", "%03d", "%-5d|",
                                      "%+d", "% d",  "%05d", "%-+04d|"};
    for (const char* format : intFormats) {
        // The last value is written as -2147483647 - 1 because the literal 2147483648 does not fit
        // an int, while this expression keeps the int minimum an int.
        for (const int value : {0, 7, -7, 42, 359, -1000, 2147483647, -2147483647 - 1}) {
            ASSERT_EQ(Quick(1024, format, value), FormatPrintf(format, value))
                << format << " of " << value;
        }
    }
}

TEST(QuickFormat, TextsCharactersAndMixedLines)
{
    const char* const name = "LSZH";
    EXPECT_EQ(Quick(1024, "%s:%s:%d\n", name, "LSGG", 123), "LSZH:LSGG:123\n");
    EXPECT_EQ(Quick(1024, "[%6s][%-6s][%3c][%-3c]", name, name, 'N', 'E'),
              FormatPrintf("[%6s][%-6s][%3c][%-3c]", name, name, 'N', 'E'));
    // The NUL character counts as one output byte, so the expected string has length 3.
    EXPECT_EQ(Quick(1024, "%c:%s", '\0', "x"), std::string("\0:x", 3));
    EXPECT_EQ(Quick(1024, "100%% %s", "done"), "100% done");
    const char* const waypoint = "%s%d=%s, %c, %c%02d* %4.2f', %c%03d* %4.2f', %+010.2f,\n";
    EXPECT_EQ(
        Quick(1024, waypoint, "waypoint.", 3, "WIL", 'V', 'N', 47, 10.72, 'E', 7, 54.27, 8500.0),
        FormatPrintf(waypoint, "waypoint.", 3, "WIL", 'V', 'N', 47, 10.72, 'E', 7, 54.27, 8500.0));
}

// Anything else goes back to the caller, which formats it with printf.
TEST(QuickFormat, WhatItDoesNotTakeIsHandedBack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each case below uses something the quick path does not handle: non-finite doubles, other
    // conversions, length modifiers, string precision or zero-fill, '#', '*', integer precision, a
    // null string, or a trailing lone '%'.
    EXPECT_EQ(Quick(1024, "%f", nan), kNotTaken);
    EXPECT_EQ(Quick(1024, "%f", infinity), kNotTaken);
    EXPECT_EQ(Quick(1024, "%x", 255), kNotTaken);
    EXPECT_EQ(Quick(1024, "%ld", 5L), kNotTaken);
    EXPECT_EQ(Quick(1024, "%.2s", "abc"), kNotTaken);
    EXPECT_EQ(Quick(1024, "%05s", "abc"), kNotTaken);
    EXPECT_EQ(Quick(1024, "%#f", 1.0), kNotTaken);
    EXPECT_EQ(Quick(1024, "%*d", 3, 1), kNotTaken);
    EXPECT_EQ(Quick(1024, "%.3d", 1), kNotTaken);
    EXPECT_EQ(Quick(1024, "%s", static_cast<const char*>(nullptr)), kNotTaken);
    EXPECT_EQ(Quick(1024, "50%"), kNotTaken);
    // Too long for the room given, at any part of the line.
    EXPECT_EQ(Quick(4, "abcde"), kNotTaken);
    EXPECT_EQ(Quick(4, "ab%s", "cde"), kNotTaken);
    EXPECT_EQ(Quick(4, "%5d", 1), kNotTaken);
    // "%f" of 1.0 gives "1.000000", which is eight characters and more than the four allowed.
    EXPECT_EQ(Quick(4, "%f", 1.0), kNotTaken);
    EXPECT_EQ(Quick(4, "%-5c", 'x'), kNotTaken);
    // Output that exactly fills the room is taken: five characters fit a capacity of 5.
    EXPECT_EQ(Quick(5, "%-5c", 'x'), "x    ");
}

}  // namespace
}  // namespace rw
