// Signed degrees, great-circle distance and true course.
#include "route/geodesy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace rw {
namespace {

// Only upper-case 'S' and 'W' negate. Lower-case 's' and 'w', 'N', 'E' and any other letter such
// as 'X' give a positive value. The minutes are added to the signed degrees before the sign: 'N',
// -5, 30 gives -5 + 0.5 = -4.5, and 'S' turns that into 4.5.
TEST(Geodesy, SignedDegreesFromTheSourceNotation)
{
    struct Case {
        char hemisphere;
        int degrees;
        double minutes;
        double expected;
    };
    const Case cases[] = {
        {'N', 47, 30.0, 47.5}, {'S', 47, 30.0, -47.5},
        {'s', 47, 30.0, 47.5}, {'E', 8, 32.93, 8.0 + 32.93 / 60.0},
        {'W', 8, 30.0, -8.5},  {'w', 8, 30.0, 8.5},
        {'N', -5, 30.0, -4.5}, {'S', -5, 30.0, 4.5},
        {'X', 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hemisphere << ' ' << c.degrees << ' ' << c.minutes);
        // The 'E' case builds its expected value as 8.0 + 32.93 / 60.0, so exact double equality
        // holds only if the function sums in that same order.
        EXPECT_EQ(ToSignedDegrees(c.hemisphere, c.degrees, c.minutes), c.expected);
    }
}

TEST(Geodesy, OneDegreeOfLatitudeIsCutToTenths)
{
    // asin(sqrt(h)) times the Earth's diameter gives 111130.555... metres. Times ten that is
    // 1111305.55, truncated to 1111305, then divided by ten to 111130.5.
    const double metres = GreatCircleDistance(0.0, 0.0, 1.0, 0.0);
    EXPECT_EQ(metres, 111130.5);  // 111130.555... before the cut
    EXPECT_EQ(metres / kMetresPerNauticalMile, 60.00566954643629);
    // Swapping the two points must give the same truncated distance.
    EXPECT_EQ(GreatCircleDistance(1.0, 0.0, 0.0, 0.0), 111130.5);
}

TEST(Geodesy, IdenticalPointsAreZeroApart)
{
    EXPECT_EQ(GreatCircleDistance(47.458, 8.548833, 47.458, 8.548833), 0.0);
    // Identical points give a course of 0, not 360.
    EXPECT_EQ(TrueCourse(47.458, 8.548833, 47.458, 8.548833), 0.0);
}

TEST(Geodesy, CoursesInWholeDegreesRoundedHalfUp)
{
    struct Case {
        const char* what;
        double lat1, lon1, lat2, lon2;
        double expected;
    };
    // The course is rounded as trunc(theta + 0.5). 359.5016 becomes 360.0016 and truncates to 360,
    // with no wrap to 0. 234.72 becomes 235.22, giving 235. West gives -90 from atan2, and adding
    // 360 makes it 270.
    const Case cases[] = {
        {"north", 0.0, 0.0, 1.0, 0.0, 0.0},
        {"south", 1.0, 0.0, 0.0, 0.0, 180.0},
        {"east along the equator", 0.0, 0.0, 0.0, 1.0, 90.0},
        {"west along the equator", 0.0, 0.0, 0.0, -1.0, 270.0},
        {"359.5016 becomes 360, not 0", 0.0, 0.0, 1.0, -0.522 / 60.0, 360.0},
        {"Zurich to Geneva, 234.72", 47.458, 8.548833, 46.238, 6.109, 235.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrueCourse(c.lat1, c.lon1, c.lat2, c.lon2), c.expected);
    }
}

TEST(Geodesy, NearlyOppositePointsGiveHalfTheCircumference)
{
    // Rounding lifts the haversine of this pair just above 1.
    const double metres = GreatCircleDistance(-87.5, 25.25, 87.5, 205.25);
    ASSERT_FALSE(std::isnan(metres));
    EXPECT_NEAR(metres, 20003500.0, 0.1);
    EXPECT_EQ(GreatCircleDistance(0.0, 0.0, 0.0, 180.0), 20003500.0);
}

TEST(Geodesy, LatitudesBeyondThePoleStayNumbers)
{
    // N 91 at E 0 is N 89 at E 180; the haversine comes out just below 0.
    EXPECT_EQ(GreatCircleDistance(91.0, 0.0, 89.0, 180.0), 0.0);
    EXPECT_FALSE(std::isnan(TrueCourse(91.0, 0.0, 89.0, 180.0)));
}

// The route's segments work each point's sines out once: distances and
// courses stay those of the plain formulas, each sine and cosine taken
// where it is used, to the last bit, in every plan.
TEST(Geodesy, SharedPositionsGiveThePlainFormulasToTheBit)
{
    const auto plainDistance = [](double lat1, double lon1, double lat2, double lon2) {
        const double phi1 = lat1 * kDegreesToRadians;
        const double phi2 = lat2 * kDegreesToRadians;
        const double a = std::sin((phi2 - phi1) / 2.0);
        const double b = std::sin((lon2 * kDegreesToRadians - lon1 * kDegreesToRadians) / 2.0);
        // The clamp into [0, 1] keeps sqrt and asin from giving NaN when rounding leaves the
        // range, as the pole cases above show.
        const double h =
            std::min(1.0, std::max(0.0, a * a + std::cos(phi1) * std::cos(phi2) * b * b));
        return std::trunc(std::asin(std::sqrt(h)) * kEarthDiameterMetres * 10.0) / 10.0;
    };
    const auto plainCourse = [](double lat1, double lon1, double lat2, double lon2) {
        const double phi1 = lat1 * kDegreesToRadians;
        const double phi2 = lat2 * kDegreesToRadians;
        const double deltaLambda = lon2 * kDegreesToRadians - lon1 * kDegreesToRadians;
        const double y = std::sin(deltaLambda) * std::cos(phi2);
        const double x = std::cos(phi1) * std::sin(phi2) -
                         std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda);
        // atan2 returns negative angles for westward courses, which the next step moves into 0 to
        // 360.
        double theta = std::fmod(std::atan2(y, x), kFullTurn) * kRadiansToDegrees;
        if (theta < 0.0) {
            theta += 360.0;
        }
        return std::trunc(theta + 0.5);
    };
    // A fixed seed draws the same 100000 pairs on every run, so a failure reproduces.
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> latitude(-90.0, 90.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::uniform_real_distribution<double> step(-3.0, 3.0);
    for (int i = 0; i < 100000; ++i) {
        const double lat1 = latitude(random);
        const double lon1 = longitude(random);
        // Mostly the short segments of a route, some across the globe.
        const double lat2 =
            i % 4 == 0 ? latitude(random) : std::clamp(lat1 + step(random), -90.0, 90.0);
        const double lon2 = i % 4 == 0 ? longitude(random) : lon1 + step(random);
        const GeoPosition from = ToGeoPosition(lat1, lon1);
        const GeoPosition to = ToGeoPosition(lat2, lon2);
        const double distance = plainDistance(lat1, lon1, lat2, lon2);
        const double course = plainCourse(lat1, lon1, lat2, lon2);
        // Both the shared-position overloads and the plain overloads must match to the bit. ASSERT
        // stops at the first mismatch and prints its coordinates.
        ASSERT_EQ(GreatCircleDistance(from, to), distance)
            << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
        ASSERT_EQ(GreatCircleDistance(lat1, lon1, lat2, lon2), distance);
        ASSERT_EQ(TrueCourse(from, to), course)
            << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
        ASSERT_EQ(TrueCourse(lat1, lon1, lat2, lon2), course);
    }
}

}  // namespace
}  // namespace rw
