// One golfer: the 124-byte record image kept in memory and in the files, with its fields
// read and written at their offsets, little-endian.
#pragma once

#include "game/base/bytes.h"

#include <cstdint>

constexpr int PlayerRecordSize = 124;
constexpr int PlayerNameSize = 14;
constexpr int ClubCount = 17;

// flags (offset 15)
constexpr uint8_t PF_LEFT_HANDED = 0x01;
constexpr uint8_t PF_FEMALE = 0x02;
constexpr uint8_t PF_PLAYS_ON_COURSE = 0x08;

// teamMark (offset 16)
constexpr uint8_t TM_FREE = 0;
constexpr uint8_t TM_BY_PLAYER = 1;
constexpr uint8_t TM_BY_DEFAULT = 0x80;

// Offsets of the fields.
enum PlayerField : int {
    PR_NAME = 0,
    PR_FLAGS_AT = 15,
    PR_TEAM_MARK = 16,
    PR_HOLE_STROKES = 17,
    PR_BALL_X = 18,
    PR_BALL_HEIGHT = 22,
    PR_BALL_Y = 26,
    PR_LAST_SHOT_X = 30,
    PR_LAST_SHOT_HEIGHT = 34,
    PR_LAST_SHOT_Y = 38,
    PR_HOLED_OUT = 42,
    PR_HANDICAP_AT = 43,
    PR_CLUBS = 44,
    PR_COUNTRY = 64,
    PR_ROUND_STROKES = 65,
    PR_ROUND = 69,
    PR_EVENT_SCORE = 70,
    PR_HOLE = 72,
    PR_LIE_OVERRIDE_AT = 73,
    PR_HUMAN_SLOT_BYTE = 74,
    PR_STATS = 75, // statistics block 75..123
    PR_ROUNDS_PLAYED = 75,
    PR_ROUND_STROKES_TOTAL = 77,
    PR_EXTRA_STAT_81 = 81,
    PR_LONGEST_DRIVE = 82,
    PR_DRIVE_DISTANCE_TOTAL = 84,
    PR_DRIVES_COUNT = 88,
    PR_FAIRWAY_CHANCES = 92,
    PR_FAIRWAYS_HIT = 96,
    PR_EXTRA_STAT_100 = 100,
    PR_PAR3_STROKES = 106,
    PR_PAR3_HOLES = 110,
    PR_PAR4_STROKES = 112,
    PR_PAR4_HOLES = 116,
    PR_PAR5_STROKES = 118,
    PR_PAR5_HOLES = 122,
};

struct PlayerRecord {
    uint8_t image[PlayerRecordSize];

    // NUL-terminated; empty marks a free human slot.
    char* name() { return reinterpret_cast<char*>(image + PR_NAME); }
    const char* name() const { return reinterpret_cast<const char*>(image + PR_NAME); }
    bool isFree() const { return image[PR_NAME] == 0; }
    void setName(const char* text);

    uint8_t& flags() { return image[PR_FLAGS_AT]; }
    uint8_t flags() const { return image[PR_FLAGS_AT]; }
    bool has(uint8_t flag) const { return (image[PR_FLAGS_AT] & flag) != 0; }
    void setFlag(uint8_t flag, bool on) {
        image[PR_FLAGS_AT] = uint8_t(on ? image[PR_FLAGS_AT] | flag : image[PR_FLAGS_AT] & ~flag);
    }

    uint8_t& teamMark() { return image[PR_TEAM_MARK]; }
    uint8_t& holeStrokes() { return image[PR_HOLE_STROKES]; }
    uint8_t holeStrokes() const { return image[PR_HOLE_STROKES]; }
    uint8_t& holedOut() { return image[PR_HOLED_OUT]; }
    uint8_t& handicap() { return image[PR_HANDICAP_AT]; }
    uint8_t handicap() const { return image[PR_HANDICAP_AT]; }
    uint8_t* clubsCarried() { return image + PR_CLUBS; }
    const uint8_t* clubsCarried() const { return image + PR_CLUBS; }
    uint8_t& country() { return image[PR_COUNTRY]; }
    uint8_t country() const { return image[PR_COUNTRY]; }
    // Strokes of round 1..4; a round outside 1..4 reads as round 1 or 4.
    uint8_t& roundStrokes(int round) { return image[PR_ROUND_STROKES + clampRound(round) - 1]; }
    uint8_t roundStrokes(int round) const {
        return image[PR_ROUND_STROKES + clampRound(round) - 1];
    }
    int roundStrokesSum() const {
        return image[PR_ROUND_STROKES] + image[PR_ROUND_STROKES + 1] + image[PR_ROUND_STROKES + 2] +
               image[PR_ROUND_STROKES + 3];
    }
    uint8_t& round() { return image[PR_ROUND]; }
    uint8_t round() const { return image[PR_ROUND]; }
    uint8_t& hole() { return image[PR_HOLE]; }
    uint8_t hole() const { return image[PR_HOLE]; }
    uint8_t& lieOverride() { return image[PR_LIE_OVERRIDE_AT]; }

    int16_t i16(int offset) const { return int16_t(readI16(image + offset)); }
    void setI16(int offset, int v) { writeU16(image + offset, uint32_t(v)); }
    int32_t i32(int offset) const { return readI32(image + offset); }
    void setI32(int offset, int32_t v) { writeU32(image + offset, uint32_t(v)); }
    // Career counters: an addition stops at the field's limits instead of wrapping.
    void addCount16(int offset, int v);
    void addCount32(int offset, int32_t v);

    int16_t eventScore() const { return i16(PR_EVENT_SCORE); }
    void setEventScore(int v) { setI16(PR_EVENT_SCORE, v); }
    void addEventScore(int v) { setI16(PR_EVENT_SCORE, eventScore() + v); }

    int32_t ballX() const { return i32(PR_BALL_X); }
    int32_t ballHeight() const { return i32(PR_BALL_HEIGHT); }
    int32_t ballY() const { return i32(PR_BALL_Y); }

    int16_t roundsPlayed() const { return i16(PR_ROUNDS_PLAYED); }
    int32_t roundStrokesTotal() const { return i32(PR_ROUND_STROKES_TOTAL); }

    static int clampRound(int round) { return round < 1 ? 1 : round > 4 ? 4 : round; }
};

static_assert(sizeof(PlayerRecord) == PlayerRecordSize);

// The name bounded to its 14 bytes (a damaged file may hold no NUL).
int playerNameLength(const PlayerRecord& record);
// Every byte 0.
void clearRecord(PlayerRecord& record);
// The statistics block 75..123 to zero.
void clearStatistics(PlayerRecord& record);
// The default bag: DR, 3W, 5W, 2I to 9I, PW, SW, PT (also the practice clubs).
constexpr int DefaultBagSize = 14;
constexpr uint8_t DefaultBag[DefaultBagSize] = {0, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Marks the default bag's clubs as carried; the others stay as they are.
void giveDefaultBag(PlayerRecord& record);
// A loaded record's name is cut to 13 characters when its 14 bytes hold no NUL.
void terminateName(PlayerRecord& record);
// One completed round added to the career: roundsPlayed + 1, roundStrokesTotal + its strokes.
void addCompletedRound(PlayerRecord& record, int round);
