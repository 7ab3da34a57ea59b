// The game formats' process-wide state: the line-ups, where play starts and resumes, the
// skins money and the team cup's schedule position.
#pragma once

#include "game/base/game_formats.h"
#include "game/roster/lineup.h"

#include <cstdint>

constexpr int FormatLineUpCount = 16;

// In this order: practice, medal, Stableford, one club, tournament, four-ball medal,
// foursomes medal, greensome medal, greensome Stableford, greensome match, four-ball
// Stableford, foursomes Stableford, four-ball match, foursomes match, match, skins.
extern LineUp FormatLineUps[FormatLineUpCount];

// The line-up a format plays (practice formats share one); null for the team cup and ids
// outside 2..26.
LineUp* lineUpOf(int format);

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
