// The team cup's staggered schedule: every round, each of the 16 groups plays each hole
// once, group g starting g waves after group 0 (288 hole-plays).
//   phase 1, waves w = 0..15:  groups 0..w, group g on hole w - g + 1    (136 plays)
//   phase 2, waves w = 16, 17: groups 0..15, group g on hole w - g + 1   (32 plays)
//   phase 3, steps i = 0..15:  groups i + 1..15, group g on hole 19 - g + i (120 plays)
#pragma once

constexpr int CupPlaysPerRound = 288;

struct CupPlay {
    int wave; // wave, or the step i of phase 3
    int group;
    int hole;
};

// Play n = 0..287 of a round.
CupPlay cupPlayAt(int n);
// The schedule position (cupWave, cupGroup) before play n; n = 288 is (15, 16), the end.
void cupPosition(int n, int* wave, int* group);
// The plays done at a position, given cupPlays (only its low byte is trusted, as a saved
// game keeps it). Also takes a group one past the end of its wave. -1 for no position.
int cupPlaysDone(int cupPlays, int wave, int group);
