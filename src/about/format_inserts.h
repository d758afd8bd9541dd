// Numbered inserts ("%1", "%2!d!", "%2!0.2X!", "%3!c!") formatted as the
// system's message formatter formats a text with an array of inserts.
#pragma once

#include <cstddef>
#include <span>

namespace rw {

// One insert: a text for the string conversions, a number for the others.
struct Insert {
    Insert(const char* t) : text(t) {}    // NOLINT: implicit, for lists of inserts
    Insert(long long n) : number(n) {}    // NOLINT
    Insert(int n) : number(n) {}          // NOLINT
    Insert(unsigned n) : number(n) {}     // NOLINT

    const char* text = nullptr;
    long long number = 0;
};

// Formats format into out (size bytes) and answers the number of characters
// produced, as the system does: %1 to %99 take inserts[n - 1], as a text or
// with the printf conversion between exclamation marks (flags, width,
// precision, '*' for a width or precision taken from the inserts, h or l,
// and one of d i u o x X c s); %n gives a line break, %r a carriage return,
// %t a tab, %0 ends the text, and % before any other character gives that
// character; a line break in the format becomes carriage return and line
// feed. The answer is 0, with out empty, for an empty result, a text that
// does not fit with its terminating zero, a format that ends in '%', a
// conversion outside that list, an insert of the wrong kind or one beyond
// the inserts given (where the system would read whatever lies there).
[[nodiscard]] std::size_t FormatInserts(const char* format, char* out, std::size_t size,
                                        std::span<const Insert> inserts);

}  // namespace rw
