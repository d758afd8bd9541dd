// The texts the plans of today's simulators and maps share: a position as
// degrees, minutes and seconds or as signed decimal degrees, names in UTF-8,
// what kind of point a type letter stands for, and the AIRAC cycle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/route_store.h"

namespace rw {

enum class PointKind { Airport, Vor, Ndb, Intersection, User };

// 'A', 'V', 'N' and 'I'; any other letter is a user waypoint.
PointKind KindOfPoint(char type);

// N47° 27' 28.80": degrees and minutes unpadded, seconds with two decimals
// rounded and carried into the minutes and degrees; the degree sign in UTF-8.
std::string DegreesMinutesSecondsText(char hemisphere, std::int32_t degrees, double minutes);

// Signed decimal degrees with six decimals ("-77.004167"); never "-0.000000".
std::string SignedDegreesText(double degrees);

// A point's latitude and longitude in signed degrees, from the source's
// hemisphere, degrees and minutes.
double PointLatitude(const RoutePoint& point);
double PointLongitude(const RoutePoint& point);

// The point's position and altitude as the AceXML plans write them:
// N47° 27' 28.80",E8° 32' 55.80",+001417.00
std::string WorldPositionText(const RoutePoint& point);

// Text in the Windows code page (1252), as the data file and source plans
// hold it, in UTF-8.
std::string Utf8FromWindowsText(std::string_view text);

// Text in the Windows code page with its accented letters as plain ones and
// every other byte beyond ASCII dropped ("Zürich" gives "Zurich").
std::string AsciiFoldedText(std::string_view text);

// Whether the airport data file had the airport: the point is an airport
// whose name is no lookup failure.
bool AirportFound(const RoutePoint& point);

// The name of an airport as a reader shows it: the data file's underscores,
// which stand for spaces there, as spaces; its identifier when the data
// file did not have it. In the Windows code page.
std::string AirportDisplayName(const RoutePoint& point);

// The point's identifier as the formats of today take it: capital letters
// and digits only; "WP" and the point's number (from 1) when none is left.
std::string PlanIdent(const RoutePoint& point, int index);

// The departure runway of the leg: the first word of its runway entry, or
// nothing without one.
std::string DepartureRunwayText(const LegInfo& info);

inline constexpr double kMetresPerFoot = 0.3048;

// The AIRAC cycle in effect at the moment (seconds since 1970, UTC) as
// YYNN: 2401 from 25 January 2024.
int AiracCycle(std::int64_t unixSeconds);

// The moment a plan is written: SOURCE_DATE_EPOCH when it is set, so that a
// plan can be reproduced byte for byte, else now.
std::int64_t PlanMoment();

}  // namespace rw
