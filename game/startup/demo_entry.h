// `tarnek --demo [--holes N] [--golfers K] [--seed S]`: computer golfers play a Medal round
// that anyone can watch; no input is needed, and any key or click ends it.
#pragma once

#include <cstdint>

#include "game/course/course_table.h"

constexpr int DemoDefaultGolfers = 4;

struct DemoRequest {
    bool asked = false;
    int holes = CourseHoles;          // 1..18
    int golfers = DemoDefaultGolfers; // 1..10
    bool seeded = false;
    uint32_t seed = 0; // BIOS clock ticks the machine starts at
};
extern DemoRequest Demo;

// Takes "--demo" and, with it, "--holes N", "--golfers K", "--seed S" out of the arguments;
// false for a value out of range. Without --demo the arguments are left alone.
bool takeDemoArguments(int* argc, char** argv);
// After the machine has started: its clock from the seed.
void startDemoClock();
// True once a key or a click asked the demo to end (checked between the computer's turns).
bool demoInterrupted();
// The demo's golfers: K computer golfers with a spread of handicaps (PlayerIndexes into
// out, K of them). Handicaps the roster does not spread are given in memory only.
int chooseDemoGolfers(int count, uint8_t* out);
// The standard-output leaderboard: rank, name, handicap, strokes, score against par.
int demoLeaderboardText(const uint8_t* golfers, int count, int holes, char* out, int size);
// Plays the round and ends the program with exit code 0.
[[noreturn]] void playDemo();
// Prints the leaderboard of the holes so far and ends the program with exit code 0.
[[noreturn]] void endDemo();
