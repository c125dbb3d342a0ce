/*
 * Checks CentredIn against a table of areas and box sizes with the rectangle expected for each,
 * covering odd spare room, negative coordinates and boxes larger than their area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vcl/Centring.h"

namespace {

struct TCase {
    const char* Name;
    TRect Area;
    int Width;
    int Height;
    TRect Placed;
};

TEST(CentredIn, HalvesTheSpareRoomAndKeepsATooLargeBoxsCornerInTheArea) {
    // Left of the origin the rounding shows: spare 1001 halves to 500, giving -1001 + 500 = -501,
    // while halving the edge itself would truncate to -500. A 500 wide box in a 300 wide area
    // keeps Left at 10.
    const std::vector<TCase> Cases = {
        {"even spare room", {0, 0, 1000, 800}, 600, 400, {200, 200, 800, 600}},
        {"odd spare room: the odd pixel right and below",
         {0, 0, 1001, 801},
         600,
         400,
         {200, 200, 800, 600}},
        {"an area not at the origin", {100, 30, 1100, 830}, 400, 300, {400, 280, 800, 580}},
        {"a monitor left of and above the first",
         {-1280, -1024, 0, 0},
         281,
         125,
         {-781, -575, -500, -450}},
        {"odd spare room left of the origin", {-1001, 0, 0, 100}, 0, 100, {-501, 0, -501, 100}},
        {"exactly the area's size", {10, 20, 310, 220}, 300, 200, {10, 20, 310, 220}},
        {"wider than the area", {10, 20, 310, 220}, 500, 100, {10, 70, 510, 170}},
        {"taller than the area", {10, 20, 310, 220}, 100, 900, {110, 20, 210, 920}},
        {"larger both ways", {10, 20, 310, 220}, 900, 900, {10, 20, 910, 920}},
        {"an empty box", {0, 0, 100, 50}, 0, 0, {50, 25, 50, 25}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(CentredIn(C.Area, C.Width, C.Height), C.Placed);
    }
}

}  // namespace
