// Shortening long texts in the middle for message boxes.
#include "common/shorten.h"

namespace rw {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::size_t kShortest = 5;  // a character, "..." and a character

bool IsBreak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string ShortenInMiddle(std::string_view text, std::size_t maxChars)
{
    if (maxChars < kShortest) {
        maxChars = kShortest;
    }
    if (text.size() <= maxChars) {
        return std::string(text);
    }
    const std::size_t room = maxChars - kEllipsis.size();
    // Both separators: the shortening is for showing, on either program.
    const std::size_t lastSeparator = text.find_last_of("\\/");
    if (lastSeparator != std::string_view::npos && lastSeparator > 0) {
        const std::string_view tail = text.substr(lastSeparator);
        // The head keeps at least a drive or a first folder's start.
        if (tail.size() + 3 <= room) {
            std::string shortened(text.substr(0, room - tail.size()));
            shortened += kEllipsis;
            shortened += tail;
            return shortened;
        }
    }
    // The end tells more than the start (the file name and its extension).
    const std::size_t head = room / 3 > 0 ? room / 3 : 1;
    std::string shortened(text.substr(0, head));
    shortened += kEllipsis;
    shortened += text.substr(text.size() - (room - head));
    return shortened;
}

std::string ShortenLongRuns(std::string_view text,
                            const std::function<bool(std::string_view)>& fits)
{
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBreak(text[at])) {
            result += text[at++];
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBreak(text[end])) {
            ++end;
        }
        const std::string_view run = text.substr(at, end - at);
        if (fits(run)) {
            result += run;
        } else {
            std::string shortened;
            for (std::size_t chars = run.size() - 1;; --chars) {
                shortened = ShortenInMiddle(run, chars);
                if (chars <= kShortest || fits(shortened)) {
                    break;
                }
            }
            result += shortened;
        }
        at = end;
    }
    return result;
}

}  // namespace rw
