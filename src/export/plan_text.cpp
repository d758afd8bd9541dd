// The shared texts of today's plan formats.
#include "export/plan_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "export/plan_formats.h"

namespace rw {
namespace {

// The characters 0x80 to 0x9F of code page 1252; 0 where it has none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The plain letters of 0xC0 to 0xFF; a space for the two signs among them.
constexpr char kFoldedLetters[] = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTsaaaaaaaceeeeiiiidnooooo ouuuuyty";

// Encodes c in UTF-8 as one byte below 0x80, two below 0x800, else three; every caller here passes
// a value below 0x10000. For example, 0xE9 gives 0xC3 then 0xA9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Days since 1970-01-01 to the civil year and day of the year (from 1).
void YearAndDay(std::int64_t days, std::int64_t& year, int& dayOfYear)
{
    // Shifted to years starting on 1 March, 400-year eras.
    const std::int64_t z = days + 719468;
    // The subtraction makes the division floor for a negative z, so a day far enough before 1970
    // falls into the era before, not era 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // The year here starts on 1 March, so January and February belong to the next civil year:
    // month 1 or 2 adds one.
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // A leap year adds one day only after February. For example, 1 March 2024 gives 59 + 1 + 1 =
    // 61.
    dayOfYear = kDaysBefore[month - 1] + static_cast<int>(day) + (leap && month > 2 ? 1 : 0);
}

// degrees + minutes / 60, negated for 'S' and 'W', as the route's own
// positions are worked out.
double SignedDegrees(char hemisphere, std::int32_t degrees, double minutes)
{
    const double value = static_cast<double>(degrees) + minutes / 60.0;
    return hemisphere == 'S' || hemisphere == 'W' ? -value : value;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Rounds toward minus infinity where / truncates: FloorDiv(-1, 86400) is -1, so the last
    // second before 1970 lands on the day before, not day 0.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

PointKind KindOfPoint(char type)
{
    switch (type) {
        case 'A': return PointKind::Airport;
        case 'V': return PointKind::Vor;
        case 'N': return PointKind::Ndb;
        case 'I': return PointKind::Intersection;
        default: return PointKind::User;
    }
}

std::string DegreesMinutesSecondsText(char hemisphere, std::int32_t degrees, double minutes)
{
    // The negated test also catches NaN, for which every comparison is false; such a value, a
    // negative one or a huge one becomes 0, which keeps minutes * 6000 well inside what llround
    // returns.
    if (!(minutes >= 0.0) || minutes > 1.0e6) {
        minutes = 0.0;
    }
    // Hundredths of a second, rounded once: 59.995" is the next minute.
    const long long hundredths = std::llround(minutes * 6000.0);
    // For example, 27.48 minutes is 164880 hundredths: 27 minutes, with 2880 left printed as 28.80
    // seconds. For 59.99999 minutes the rounding gives 360000, so minutes reach 60 and carry into
    // the degrees with 0 left.
    long long wholeMinutes = hundredths / 6000;
    const long long restHundredths = hundredths % 6000;
    const long long wholeDegrees = static_cast<long long>(degrees) + wholeMinutes / 60;
    wholeMinutes %= 60;
    char text[64];
    std::snprintf(text, sizeof text, "%c%lld\xC2\xB0 %lld' %lld.%02lld\"", hemisphere, wholeDegrees,
                  wholeMinutes, restHundredths / 100, restHundredths % 100);
    return text;
}

std::string SignedDegreesText(double degrees)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    std::string result = text;
    // snprintf prints -0.0 or a tiny negative value as "-0.000000"; dropping the sign gives zero a
    // single text.
    if (result == "-0.000000") {
        result.erase(0, 1);
    }
    return result;
}

double PointLatitude(const RoutePoint& point)
{
    return SignedDegrees(point.latHemisphere, point.latDegrees, point.latMinutes);
}

double PointLongitude(const RoutePoint& point)
{
    return SignedDegrees(point.lonHemisphere, point.lonDegrees, point.lonMinutes);
}

std::string WorldPositionText(const RoutePoint& point)
{
    char altitude[64];
    // Sign, zero padding and width 10: 1417 gives +001417.00. A NaN or infinite altitude is
    // written as zero.
    std::snprintf(altitude, sizeof altitude, "%+010.2f",
                  std::isfinite(point.altitude) ? point.altitude : 0.0);
    return DegreesMinutesSecondsText(point.latHemisphere, point.latDegrees, point.latMinutes) +
           "," +
           DegreesMinutesSecondsText(point.lonHemisphere, point.lonDegrees, point.lonMinutes) +
           "," + altitude;
}

std::string Utf8FromWindowsText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (const char byte : text) {
        const unsigned char c = static_cast<unsigned char>(byte);
        // Bytes below 0x80 are copied, 0x80 to 0x9F go through the table with '?' for its gaps,
        // and 0xA0 to 0xFF are encoded as the same code points, which they are in code page 1252.
        if (c < 0x80) {
            out += byte;
        } else if (c < 0xA0) {
            const char16_t mapped = kWindows1252High[c - 0x80];
            AppendUtf8(out, mapped != 0 ? mapped : u'?');
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string AsciiFoldedText(std::string_view text)
{
    std::string out;
    for (const char byte : text) {
        const unsigned char c = static_cast<unsigned char>(byte);
        // Bytes 0x80 to 0xBF are dropped; from 0xC0 up each byte indexes the table by its offset
        // from 0xC0.
        if (c < 0x80) {
            out += byte;
        } else if (c >= 0xC0) {
            out += kFoldedLetters[c - 0xC0];
        }
    }
    return out;
}

bool AirportFound(const RoutePoint& point)
{
    const std::string_view name = point.name.view();
    // A name equal to either lookup failure text means the data file gave no real name, so the
    // point does not count as found.
    return point.type == 'A' && !name.empty() && name != NotFoundText && name != ReadErrorText;
}

std::string AirportDisplayName(const RoutePoint& point)
{
    if (!AirportFound(point)) {
        return std::string(point.ident.view());
    }
    std::string name(point.name.view());
    for (char& c : name) {
        if (c == '_') {
            c = ' ';
        }
    }
    return name;
}

std::string PlanIdent(const RoutePoint& point, int index)
{
    std::string ident;
    for (const char c : point.ident.view()) {
        const unsigned char u = static_cast<unsigned char>(c);
        // isalnum gets the unsigned byte, and the < 0x80 test keeps out letters a locale might
        // accept beyond ASCII.
        if (std::isalnum(u) && u < 0x80) {
            ident += static_cast<char>(std::toupper(u));
        }
    }
    // index counts from 0, so the third point with no usable identifier becomes WP3.
    return ident.empty() ? "WP" + std::to_string(index + 1) : ident;
}

std::string DepartureRunwayText(const LegInfo& info)
{
    const std::string_view text = info.depRunway.view();
    std::size_t begin = 0;
    // Leading blanks are skipped and the word ends at the next blank: "  27L  left" gives "27L".
    // An empty or all-blank entry gives an empty text.
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return std::string(text.substr(begin, end - begin));
}

int AiracCycle(std::int64_t unixSeconds)
{
    // Cycle 2401 took effect on 25 January 2024; every cycle lasts 28 days.
    constexpr std::int64_t kCycle2401Day = 19747;
    const std::int64_t day = FloorDiv(unixSeconds, 86400);
    // FloorDiv keeps moments before the 2401 start in the right cycle: day 19746 gives cycleStart
    // 19747 - 28 = 19719.
    const std::int64_t cycleStart = kCycle2401Day + 28 * FloorDiv(day - kCycle2401Day, 28);
    std::int64_t year = 0;
    int dayOfYear = 0;
    YearAndDay(cycleStart, year, dayOfYear);
    // A year's first cycle starts within its first 28 days.
    const int number = (dayOfYear - 1) / 28 + 1;
    // The double modulo keeps the two-digit year from 0 to 99 even for a negative year.
    return static_cast<int>(((year % 100) + 100) % 100) * 100 + number;
}

std::int64_t PlanMoment()
{
    std::int64_t seconds = 0;
    // Any value ParseSourceDateEpoch refuses falls back to the clock's current time.
    if (!ParseSourceDateEpoch(std::getenv("SOURCE_DATE_EPOCH"), seconds)) {
        seconds = static_cast<std::int64_t>(std::time(nullptr));
    }
    return seconds;
}

}  // namespace rw
