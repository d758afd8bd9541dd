// Long paths in messages, shortened in the middle so a message box fits.
#include "common/shorten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rw {
namespace {

// Each case gives the room in characters and the exact result; a shortened path keeps its start
// and the part after its last separator, with three dots between them.
TEST(ShortenInMiddle, KeepsTheStartAndTheFileName)
{
    const std::string longFolder = "C:\\Long\\" + std::string(250, 'a') + "\\long-plan.txt";
    struct Case {
        const char* name;
        std::string text;
        std::size_t maxChars;
        std::string expected;
    };
    const Case cases[] = {
        {"fits", "C:\\Plans\\a.txt", 40, "C:\\Plans\\a.txt"},
        {"exactly as long as the room", "C:\\Plans\\a.txt", 14, "C:\\Plans\\a.txt"},
        {"a long folder", longFolder, 30, "C:\\Long\\aaaaa...\\long-plan.txt"},
        {"the command-line program's paths", "/home/pilot/" + std::string(100, 'b') + "/plan.txt",
         25, "/home/pilot/b.../plan.txt"},
        {"a file name longer than the room", "C:\\" + std::string(60, 'x') + ".txt", 20,
         "C:\\xx...xxxxxxxx.txt"},
        {"no separator", std::string(40, 'y'), 10, "yy...yyyyy"},
        {"a separator only first", "\\" + std::string(40, 'z'), 11, "\\z...zzzzzz"},
        {"room below the least", "abcdefgh", 2, "a...h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shortened = ShortenInMiddle(c.text, c.maxChars);
        EXPECT_EQ(shortened, c.expected);
        // The result never passes the room, except that a room below five still gives five
        // characters, as in "a...h": one kept at each end and the three dots.
        EXPECT_LE(shortened.size(), std::max<std::size_t>(c.maxChars, 5));
    }
}

TEST(ShortenLongRuns, ShortensOnlyTheRunsThatDoNotFit)
{
    // Runs of up to 20 characters fit, so the 30 p's become five, three dots and twelve, 20 in
    // all, and the 23-character path drops "folder" to reach 20.
    const auto fits = [](std::string_view run) { return run.size() <= 20; };
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"a path too long", "Failed to open C:\\Long\\folder\\plan.txt\nDo you want to search?",
         "Failed to open C:\\Long\\...\\plan.txt\nDo you want to search?"},
        {"blanks and breaks kept", "a  b\n\n\tc ", "a  b\n\n\tc "},
        {"every long run", std::string(30, 'p') + " and " + std::string(25, 'q'),
         "ppppp...pppppppppppp and qqqqq...qqqqqqqqqqqq"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenLongRuns(c.text, fits), c.expected);
    }
}

// The runs are measured as they will be shown, so a run is cut just as far
// as the measure asks: here by a width where "W" counts three.
TEST(ShortenLongRuns, TakesTheLongestShorteningThatFits)
{
    const auto fits = [](std::string_view run) {
        std::size_t width = 0;
        for (const char c : run) {
            width += c == 'W' ? 3 : 1;
        }
        return width <= 24;
    };
    // The run weighs 42 (3 + 30 + 9); three W's give 3 + 9 + 3 + 9 = 24, the most allowed, while a
    // fourth W would make 27.
    EXPECT_EQ(ShortenLongRuns("C:\\WWWWWWWWWW\\plan.txt", fits), "C:\\WWW...\\plan.txt");
}

}  // namespace
}  // namespace rw
