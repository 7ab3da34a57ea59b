/*
 * Checks the player record as raw bytes: values are set through its accessors and looked for in
 * the image, or put into the image and read through its functions. The same bytes go into the
 * players' file, so a field that moves or changes its byte order makes saved rosters unreadable.
 * Each record is cleared first, which gives the tests a known zero background and empty counters.
 */
#include "game/roster/player_record.h"

#include <gtest/gtest.h>

#include <cstring>

// Every field lands at its offset, little-endian, and touches no other byte.
TEST(PlayerRecord, FieldsSitAtTheirOffsetsLittleEndian) {
    struct Case {
        const char* field;
        int offset, width;
        void (*set)(PlayerRecord&);
        uint32_t expect;
    };
    // The accessors count differently: roundStrokes starts at 1, so round n is byte 64 + n, while
    // clubsCarried starts at 0 from byte 44, which puts index 16 at byte 60.
    const Case cases[] = {
        {"flags", 15, 1, [](PlayerRecord& r) { r.setFlag(PF_PLAYS_ON_COURSE | PF_FEMALE, true); },
         0x0A},
        {"teamMark", 16, 1, [](PlayerRecord& r) { r.teamMark() = 0x80; }, 0x80},
        {"holeStrokes", 17, 1, [](PlayerRecord& r) { r.holeStrokes() = 7; }, 7},
        {"ballX", 18, 4, [](PlayerRecord& r) { r.setI32(PR_BALL_X, -2); }, 0xFFFFFFFE},
        {"lastShotY", 38, 4, [](PlayerRecord& r) { r.setI32(PR_LAST_SHOT_Y, 0x01020304); },
         0x01020304},
        {"holedOut", 42, 1, [](PlayerRecord& r) { r.holedOut() = 1; }, 1},
        {"handicap", 43, 1, [](PlayerRecord& r) { r.handicap() = 36; }, 36},
        {"putter", 60, 1, [](PlayerRecord& r) { r.clubsCarried()[16] = 1; }, 1},
        {"country", 64, 1, [](PlayerRecord& r) { r.country() = 68; }, 68},
        {"round 1", 65, 1, [](PlayerRecord& r) { r.roundStrokes(1) = 71; }, 71},
        {"round 4", 68, 1, [](PlayerRecord& r) { r.roundStrokes(4) = 99; }, 99},
        {"round", 69, 1, [](PlayerRecord& r) { r.round() = 3; }, 3},
        {"eventScore", 70, 2, [](PlayerRecord& r) { r.setEventScore(-5); }, 0xFFFB},
        {"hole", 72, 1, [](PlayerRecord& r) { r.hole() = 18; }, 18},
        {"lieOverride", 73, 1, [](PlayerRecord& r) { r.lieOverride() = 0xFF; }, 0xFF},
        {"roundsPlayed", 75, 2, [](PlayerRecord& r) { r.setI16(PR_ROUNDS_PLAYED, 0x1234); },
         0x1234},
        {"roundStrokesTotal", 77, 4,
         [](PlayerRecord& r) { r.setI32(PR_ROUND_STROKES_TOTAL, 70000); }, 70000},
        {"longestDrive", 82, 2, [](PlayerRecord& r) { r.setI16(PR_LONGEST_DRIVE, 301); }, 301},
        {"fairwaysHit", 96, 4, [](PlayerRecord& r) { r.setI32(PR_FAIRWAYS_HIT, 0x00ABCDEF); },
         0x00ABCDEF},
        {"par3Holes", 110, 2, [](PlayerRecord& r) { r.setI16(PR_PAR3_HOLES, 2); }, 2},
        {"par5Holes", 122, 2, [](PlayerRecord& r) { r.setI16(PR_PAR5_HOLES, 0xBEEF); }, 0xBEEF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        PlayerRecord r;
        clearRecord(r);
        c.set(r);
        for (int i = 0; i < PlayerRecordSize; i++) {
            // The shift takes the low byte first: eventScore -5 is 0xFFFB, so byte 70 must be
            // 0xFB, byte 71 0xFF and the other 122 bytes 0.
            uint8_t want = i >= c.offset && i < c.offset + c.width
                               ? uint8_t(c.expect >> (8 * (i - c.offset)))
                               : 0;
            EXPECT_EQ(r.image[i], want) << "byte " << i;
        }
    }
}

TEST(PlayerRecord, NamesAreBoundedToTheirField) {
    PlayerRecord r;
    clearRecord(r);
    r.setName("A much too long name");
    EXPECT_STREQ(r.name(), "A much too lo"); // 13 characters and the NUL
    EXPECT_EQ(r.image[14], 0);

    std::memset(r.image, 'x', PlayerNameSize); // a damaged file: no NUL in the field
    r.image[14] = 'y';
    // The length stops at the end of the field, at 14, and does not run on into the 'y'. It has to
    // be read before terminateName, which puts a NUL at byte 13.
    EXPECT_EQ(playerNameLength(r), 14);
    terminateName(r);
    EXPECT_EQ(std::strlen(r.name()), 13u);
    EXPECT_EQ(r.image[14], 'y');
}

TEST(PlayerRecord, CompletedRoundAddsToTheCareer) {
    PlayerRecord r;
    clearRecord(r);
    r.roundStrokes(2) = 75;
    r.setI32(PR_ROUND_STROKES_TOTAL, 1000);
    r.setI16(PR_ROUNDS_PLAYED, 13);
    // The round number picks the strokes to add: 1000 + 75, and 13 + 1 rounds.
    addCompletedRound(r, 2);
    EXPECT_EQ(r.roundsPlayed(), 14);
    EXPECT_EQ(r.roundStrokesTotal(), 1075);
}

// A career near the fields' limits stays at them (a damaged or old file may hold such counts).
TEST(PlayerRecord, CareerCountersStopAtTheirLimits) {
    PlayerRecord r;
    clearRecord(r);
    r.roundStrokes(1) = 90;
    r.setI32(PR_ROUND_STROKES_TOTAL, INT32_MAX - 10);
    r.setI16(PR_ROUNDS_PLAYED, INT16_MAX);
    // Adding 90 would pass INT32_MAX by 80, and one more round would overflow 16 bits; both stay
    // at the top instead of turning negative.
    addCompletedRound(r, 1);
    EXPECT_EQ(r.roundsPlayed(), INT16_MAX);
    EXPECT_EQ(r.roundStrokesTotal(), INT32_MAX);

    r.setI32(PR_DRIVE_DISTANCE_TOTAL, INT32_MIN + 5);
    r.addCount32(PR_DRIVE_DISTANCE_TOTAL, -100);
    EXPECT_EQ(r.i32(PR_DRIVE_DISTANCE_TOTAL), INT32_MIN);
    // A counter held at its limit still counts back from there; the 95 cut off by the limit are
    // not remembered.
    r.addCount32(PR_DRIVE_DISTANCE_TOTAL, 7);
    EXPECT_EQ(r.i32(PR_DRIVE_DISTANCE_TOTAL), INT32_MIN + 7);
}
