// A stand-in round driver and screens for the launchers: every golfer takes scripted strokes,
// every call is recorded, and a game can be interrupted at a chosen hole-play.
#pragma once

#include "game/roster/lineup.h"
#include "game/round/team_turn.h"

#include <cstdint>
#include <vector>

struct PlayRecord {
    LineUp group;
    int format, hole, round;
    uint8_t teamTurn[TeamTurnSides];
    uint8_t firstHandicap; // of the group's first golfer, as the hole starts
    uint8_t firstClubs[17];
};

struct FakeCourseRec {
    std::vector<PlayRecord> plays;
    std::vector<int> boards;
    int abandonAt; // this play saves slot 10 at its start, as the driver does, and quits
    int stopAt;    // after this play the board says stop and the dialog saves and stops
    int stopSlot;  // the slot the save screen uses
    int pauseAnswer;
    int winners; // cup winner screens shown
    int outcome; // what every finished play answers (HoleFinished)
    int (*strokes)(int player, int hole, int round);
};
extern FakeCourseRec FakeCourse;

// Strokes 3..6 from the player, hole and round.
int scriptedStrokes(int player, int hole, int round);
// Seams and screens to the fakes, counters cleared.
void installFakeCourse();
void removeFakeCourse();
// Everything a new run of the program starts with.
void freshGame();
// Loads slot `slot` and continues the game as the load screen would: the launcher's answer.
int resumeFromSlot(int slot);
