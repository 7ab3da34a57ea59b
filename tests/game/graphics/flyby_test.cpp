// Fly-over records: the skip list, the groups of four and the runs.
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "game/graphics/flyby.h"

namespace {

TEST(FlyoverRecord, SkipListPlacesGroupsOfFour) {
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
        std::vector<int> changed; // offsets written, in order of the values 1, 2, 3...
    } cases[] = {
        // skip literal (2, 1); pixels literal 1..8: group 2, then the group right after it.
        {"literal",
         {0x02, 2, 1, 0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8, 0x00},
         {8, 9, 10, 11, 12, 13, 14, 15}},
        // a skip entry of 0 writes over the group just written
        {"zero", {0x02, 1, 0, 0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8, 0x00}, {4, 5, 6, 7}},
        // run of ones (C2): two entries of 1; a pixel run of 8 of value 9 across both groups
        {"runs", {0xC2, 0x00, 0x88, 9, 0x00}, {4, 5, 6, 7, 8, 9, 10, 11}},
        // a value run of skips (82 03): two entries of 3
        {"skip run", {0x82, 3, 0x00, 0x85, 7, 0x00}, {12, 13, 14, 15, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> frame(64, 0), skip(64, 0xEE);
        const int used = decodeFlyoverRecord(c.record.data(), c.record.size(), frame.data(),
                                             frame.size(), skip.data(), skip.size());
        EXPECT_EQ(used, int(c.record.size()));
        std::vector<int> written;
        for (int i = 0; i < 64; i++)
            if (frame[size_t(i)]) written.push_back(i);
        EXPECT_EQ(written, c.changed);
        // Values go in order: the last group written holds the last pixels.
        EXPECT_EQ(frame[size_t(c.changed.back())], c.record[c.record.size() - 2]);
    }
}

TEST(FlyoverRecord, ARecordCutShortStops) {
    const uint8_t rec[] = {0x03, 1, 1}; // the skip literal runs past the end
    uint8_t frame[16] = {}, skip[16];
    EXPECT_EQ(decodeFlyoverRecord(rec, sizeof rec, frame, sizeof frame, skip, sizeof skip), -1);
    // Pixels beyond the frame are dropped, not written.
    const uint8_t far[] = {0x01, 200, 0x00, 0x84, 5, 0x00};
    EXPECT_EQ(decodeFlyoverRecord(far, sizeof far, frame, sizeof frame, skip, sizeof skip), 6);
    for (uint8_t v : frame) EXPECT_EQ(v, 0);
}

// A long stream of short codes, its groups of four crossing every seam of the decoder's
// buffering, lands where the skip list puts each group; the last group stays partial.
TEST(FlyoverRecord, LongStreamsOfShortCodes) {
    constexpr int Groups = 3000, Pixels = Groups * 4 - 1;
    std::vector<uint8_t> rec;
    for (int g = 0; g < Groups; g += 60) {
        rec.push_back(60); // skip literal: entries 1 and 2 in turn
        for (int i = 0; i < 60; i++) rec.push_back(uint8_t(1 + (g + i) % 2));
    }
    rec.push_back(0x00);
    std::vector<uint8_t> pixels;
    for (int at = 0, k = 0; at < Pixels; k++) {
        const int n = std::min(k % 3 + 1, Pixels - at);
        if (k % 2) { // a run of n copies
            rec.push_back(uint8_t(0x80 | n));
            rec.push_back(uint8_t(1 + k % 250));
            for (int i = 0; i < n; i++) pixels.push_back(uint8_t(1 + k % 250));
        } else { // a literal of n bytes
            rec.push_back(uint8_t(n));
            for (int i = 0; i < n; i++) {
                rec.push_back(uint8_t(1 + (at + i) % 251));
                pixels.push_back(uint8_t(1 + (at + i) % 251));
            }
        }
        at += n;
    }
    rec.push_back(0x00);
    std::vector<uint8_t> frame(Groups * 12, 0), want(frame.size(), 0), skip(Groups + 1, 0);
    for (size_t i = 0, pos = 0; i < pixels.size(); i++) {
        if (i % 4 == 0) pos += 4 * size_t(1 + (i / 4) % 2);
        want[pos + i % 4] = pixels[i];
    }
    EXPECT_EQ(decodeFlyoverRecord(rec.data(), rec.size(), frame.data(), frame.size(), skip.data(),
                                  skip.size()),
              int(rec.size()));
    EXPECT_EQ(frame, want);
}

} // namespace
