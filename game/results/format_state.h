// The game formats' process-wide state: the line-ups, where play starts and resumes, the
// skins money and the team cup's schedule position.
#pragma once

#include "game/roster/lineup.h"

#include <cstdint>

// GameFormat 1..26.
enum GameFormat : int {
    GF_TEAM_CUP = 1,
    GF_PRACTICE_HOLE = 2,
    GF_MEDAL = 3,
    GF_TOURNAMENT = 4,
    GF_ONE_CLUB = 5,
    GF_FOURBALL_MEDAL = 6,
    GF_FOURSOMES_MEDAL = 7,
    GF_STABLEFORD = 8,
    GF_FOURBALL_STABLEFORD = 9,
    GF_FOURSOMES_STABLEFORD = 10,
    GF_MATCH = 11,
    GF_FOURBALL_MATCH = 12,
    GF_FOURSOMES_MATCH = 13,
    GF_GREENSOME_MEDAL = 14,
    GF_GREENSOME_STABLEFORD = 15,
    GF_GREENSOME_MATCH = 16,
    GF_APPROACH = 17,
    GF_CHIP_50 = 18, // .. 23 at 175 ft
    GF_CHIP_RANDOM = 24,
    GF_DRIVING_RANGE = 25,
    GF_SKINS = 26,
};

constexpr int FormatLineUpCount = 16;

// In this order: practice, medal, Stableford, one club, tournament, four-ball medal,
// foursomes medal, greensome medal, greensome Stableford, greensome match, four-ball
// Stableford, foursomes Stableford, four-ball match, foursomes match, match, skins.
extern LineUp FormatLineUps[FormatLineUpCount];

// The line-up a format plays (practice formats share one); null for the team cup and ids
// outside 2..26.
LineUp* lineUpOf(int format);
bool isPracticeFormat(int format); // 2, 17..25
bool hasFormatLineUp(int format);  // 3..16, 26

struct FormatStateRec {
    int startHole;              // first hole the launcher plays
    int startRound;             // first round of the tournament
    uint8_t roundsInTournament; // 1, 2 or 4
    uint8_t continuingGame;     // a saved game is being resumed: scores are kept
    uint8_t quickPractice;      // saving and the between-rounds dialog suspended
    int currentHole;            // the hole a save resumes at (set per hole, +1 after a stop)
    int skinsPot;               // money at stake on the hole
    int skinsCarry;             // money carried over from halved holes
    int cupPlays;               // hole-plays of the cup round, from 1
    int cupWave, cupGroup;      // schedule position of the next hole-play
    int practiceHole;           // hole of formats 2 and 17
};
extern FormatStateRec FormatState;

// Empty line-ups, start hole and round 1, one round, cup at its first play.
void resetFormatState();
