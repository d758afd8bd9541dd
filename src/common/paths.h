// Path rules shared by both programs: the Windows program separates folders
// with "\", the command-line program with "/".
#pragma once

#include <cstddef>
#include <string_view>

namespace rw {

#if defined(_WIN32)
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The file-name part of a path: the text after its last separator, or the
// whole text when it has none.
inline std::string_view FileNamePart(std::string_view path)
{
    const std::size_t at = path.find_last_of(kPathSeparator);
    return at == std::string_view::npos ? path : path.substr(at + 1);
}

// Whether c separates folders in a path: "\" (and "/", which Windows takes
// too) in the Windows program, "/" in the command-line program.
inline bool IsFolderSeparator(char c)
{
#if defined(_WIN32)
    return c == '\\' || c == '/';
#else
    return c == kPathSeparator;
#endif
}

// Where the file-name part of path starts: after the last folder separator
// (or a drive's ":" on Windows), else 0.
inline std::size_t FileNameStart(std::string_view path)
{
    for (std::size_t i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
#if defined(_WIN32)
        if (c == ':') {
            return i;
        }
#endif
        if (IsFolderSeparator(c)) {
            return i;
        }
    }
    return 0;
}

}  // namespace rw
