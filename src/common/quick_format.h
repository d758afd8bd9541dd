// printf-style formatting of the conversions plans are written with, done
// without the C library's printf: the plans of a batch spend a good part of
// their time there, most of it working out decimals.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <limits>

namespace rw {

inline constexpr std::size_t kNotQuick = std::numeric_limits<std::size_t>::max();

// Formats format into out (capacity bytes, no terminator written) exactly as
// vsnprintf would and answers the length. Takes "%s" and "%c" with a width
// and the flag "-", "%d" with a width and the flags "-+ 0", "%f" and "%lf"
// (finite values) with a width, a precision and the flags "-+ 0", and "%%".
// Answers kNotQuick, with args partly read, for anything else or when the
// text does not fit: the caller formats it with vsnprintf from its own copy.
std::size_t QuickFormat(char* out, std::size_t capacity, const char* format, va_list args);

}  // namespace rw
