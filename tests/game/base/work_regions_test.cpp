/*
 * Checks that the regions of a shared work buffer do not collide. The overlap test is first proved
 * on hand-made pairs, then applied to the sets of regions that are in use together.
 */
#include "game/base/work_regions.h"

#include <gtest/gtest.h>

namespace {

// Regions are half open: {0, 10} ends before byte 10, so {10, 5} only touches it, while {0, 11}
// shares byte 10.
bool overlap(const WorkRegion& a, const WorkRegion& b) {
    return a.offset < b.offset + b.size && b.offset < a.offset + a.size;
}

TEST(WorkRegions, OverlapMeansSharedBytes) {
    const struct {
        WorkRegion a, b;
        bool shared;
    } cases[] = {{{0, 10}, {10, 5}, false}, {{0, 11}, {10, 5}, true}, {{20, 5}, {0, 20}, false},
                 {{19, 5}, {0, 20}, true},  {{5, 1}, {0, 20}, true},  {{0, 0}, {0, 20}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(overlap(c.a, c.b), c.shared) << c.a.offset << "+" << c.a.size;
        EXPECT_EQ(overlap(c.b, c.a), c.shared) << c.a.offset << "+" << c.a.size;
    }
}

// Regions in use at the same time never share a byte, and every region lies in the buffer.
TEST(WorkRegions, RegionsInUseTogetherAreApartAndInsideTheBuffer) {
    for (const WorkRegionSet& set : RegionsInUseTogether) {
        ASSERT_GT(set.count, 0) << set.what;
        // The count is checked before it is used to index set.regions.
        ASSERT_LE(set.count, RegionSetMost) << set.what;
        for (int i = 0; i < set.count; i++) {
            const WorkRegion& r = *set.regions[i];
            EXPECT_GE(r.offset, 0) << set.what << " region " << i;
            EXPECT_GT(r.size, 0) << set.what << " region " << i;
            EXPECT_LE(r.offset + r.size, WorkBufferSize) << set.what << " region " << i;
            // Starting at i + 1 takes each pair once and never compares a region with itself.
            for (int j = i + 1; j < set.count; j++)
                EXPECT_FALSE(overlap(r, *set.regions[j]))
                    << set.what << ": regions " << i << " and " << j;
        }
    }
}

} // namespace
