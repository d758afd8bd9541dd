// Long texts made to fit a message box: a message box breaks its lines at
// blanks only, so a path longer than the box can show makes the box wider
// than the screen. Such texts are shortened in the middle instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rw {

// text in at most maxChars characters: unchanged when it fits; otherwise its
// start, "..." and its last path part (the file name with the separator
// before it, "\" or "/"), as "C:\Long\aaa...\long-plan.txt"; when even the
// file name does not fit, its start, "..." and its end. maxChars below 5 is
// taken as 5.
std::string ShortenInMiddle(std::string_view text, std::size_t maxChars);

// text with every run of characters without a blank or line break that does
// not fit shortened in the middle, each to the longest shortening that
// fits; a run that fits, and everything between runs, is kept as it is.
std::string ShortenLongRuns(std::string_view text,
                            const std::function<bool(std::string_view)>& fits);

}  // namespace rw
