// The route store's reset and point access.
#include "app/route_store.h"

#include <algorithm>
#include <cstring>

namespace rw {

void RouteStore::Reset()
{
    const int built = RouteBuilt;
    const int unsaved = RouteUnsaved;
    // Points past a leg's count are zero already, so only the counted ones
    // are cleared: a plan uses a few of the 160, and clearing them all
    // would sweep the processor's cache at every Build.
    for (std::uint32_t leg = 0; leg < kMaxLegs; ++leg) {
        ClearLegPoints(leg);
    }
    auto* rest = reinterpret_cast<unsigned char*>(legInfo);
    const auto* end = reinterpret_cast<unsigned char*>(this + 1);
    std::memset(rest, 0, static_cast<std::size_t>(end - rest));
    RouteBuilt = built;
    RouteUnsaved = unsaved;
}

void RouteStore::ClearLegPoints(std::uint32_t leg)
{
    const std::uint32_t count = std::min(legInfo[leg].pointCount, kMaxLegPoints);
    std::memset(static_cast<void*>(legs[leg].points), 0, count * sizeof(RoutePoint));
    legInfo[leg].pointCount = 0;
}

const RoutePoint* RouteStore::PointAt(std::uint32_t leg, std::uint32_t index) const
{
    if (leg >= kMaxLegs || index >= kMaxLegPoints || index >= legInfo[leg].pointCount) {
        return nullptr;
    }
    return &legs[leg].points[index];
}

RoutePoint* RouteStore::PointAt(std::uint32_t leg, std::uint32_t index)
{
    return const_cast<RoutePoint*>(static_cast<const RouteStore&>(*this).PointAt(leg, index));
}

const RoutePoint* RouteStore::DeparturePoint(std::uint32_t leg) const
{
    return PointAt(leg, 0);
}

const RoutePoint* RouteStore::DestinationPoint(std::uint32_t leg) const
{
    if (leg >= kMaxLegs || legInfo[leg].pointCount == 0) {
        return nullptr;
    }
    return PointAt(leg, legInfo[leg].pointCount - 1);
}

void ClearPoint(RoutePoint& point)
{
    std::memset(static_cast<void*>(&point), 0, sizeof(point));
}

}  // namespace rw
