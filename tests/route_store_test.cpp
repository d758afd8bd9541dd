// The route store: reset and point access.
#include "app/route_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace rw {
namespace {

TEST(RouteStore, StartsEmpty)
{
    // Checks the last slot, legs[4].points[31], as well as the counts.
    const AppState state;
    EXPECT_EQ(state.route.legCount, 0u);
    EXPECT_EQ(state.route.currentLeg, 0u);
    EXPECT_EQ(state.route.RouteBuilt, 0);
    EXPECT_EQ(state.route.RouteUnsaved, 0);
    EXPECT_EQ(state.route.legs[4].points[31].ident, "");
    EXPECT_EQ(state.route.legInfo[4].pointCount, 0u);
}

TEST(RouteStore, ResetZeroesEveryByteButTheFlags)
{
    auto store = std::make_unique<RouteStore>();
    // Filling every byte with 0xA5 makes any byte that Reset leaves alone show as non-zero.
    std::memset(static_cast<void*>(store.get()), 0xA5, sizeof(RouteStore));
    store->RouteBuilt = 1;
    store->RouteUnsaved = 1;

    store->Reset();

    EXPECT_EQ(store->RouteBuilt, 1);
    EXPECT_EQ(store->RouteUnsaved, 1);
    // The flags are cleared by hand so that the byte scan counts only what Reset should have
    // zeroed.
    store->RouteBuilt = 0;
    store->RouteUnsaved = 0;
    std::vector<unsigned char> bytes(sizeof(RouteStore));
    std::memcpy(bytes.data(), static_cast<const void*>(store.get()), bytes.size());
    std::size_t nonZero = 0;
    for (const unsigned char b : bytes) {
        nonZero += b != 0;
    }
    EXPECT_EQ(nonZero, 0u);
}

TEST(RouteStore, PointAccessStaysInsideTheLegsPoints)
{
    RouteStore store;
    store.legInfo[1].pointCount = 3;
    store.legs[1].points[2].ident = "LSGG";
    // A count beyond the slots must not reach past them.
    store.legInfo[2].pointCount = 40;

    EXPECT_EQ(store.PointAt(1, 0), &store.legs[1].points[0]);
    EXPECT_EQ(store.PointAt(1, 2), &store.legs[1].points[2]);
    // An index at the leg's point count is already out, and legs 0 and 5 give null.
    EXPECT_EQ(store.PointAt(1, 3), nullptr);
    EXPECT_EQ(store.PointAt(0, 0), nullptr);
    EXPECT_EQ(store.PointAt(5, 0), nullptr);
    // The count of 40 is limited by the 32 slots, so index 31 is returned and index 32 gives null.
    EXPECT_EQ(store.PointAt(2, 31), &store.legs[2].points[31]);
    EXPECT_EQ(store.PointAt(2, 32), nullptr);

    // The departure is point 0, and the destination is point pointCount - 1, here index 2, which
    // holds "LSGG".
    EXPECT_EQ(store.DeparturePoint(1), &store.legs[1].points[0]);
    ASSERT_NE(store.DestinationPoint(1), nullptr);
    EXPECT_EQ(store.DestinationPoint(1)->ident, "LSGG");
    EXPECT_EQ(store.DeparturePoint(0), nullptr);
    EXPECT_EQ(store.DestinationPoint(0), nullptr);
    EXPECT_EQ(store.DestinationPoint(7), nullptr);
}

TEST(RouteStore, NamesHoldSeventyCharacters)
{
    RoutePoint point;
    const std::string fifty(50, 'a');
    point.name = fifty;
    EXPECT_EQ(point.name, fifty);
    // The 39-character message plus 31 'b' characters makes exactly 70 characters, so the three
    // extra characters are cut when assigned.
    const std::string seventy = "Error reading Airport/Runway Data file!" + std::string(31, 'b');
    point.name = seventy + "cut";
    EXPECT_EQ(point.name, seventy);
}

}  // namespace
}  // namespace rw
