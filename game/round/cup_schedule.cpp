/*
 * Converts a play number into its wave, group and hole, and a saved position back into a play
 * number.
 */
#include "game/round/cup_schedule.h"

constexpr int Phase1Plays = 136, Phase2End = 168;

static int phase3Before(int i) {
    // Step j has 15 - j plays, so step 2 starts at 168 + 15 + 14 = 197.
    return Phase2End + 15 * i - i * (i - 1) / 2;
}

CupPlay cupPlayAt(int n) {
    if (n < Phase1Plays) {
        int w = 0;
        while ((w + 1) * (w + 2) / 2 <= n) w++;
        // Wave w begins at play w(w + 1) / 2: play 7 is wave 3, group 1, hole 3.
        int g = n - w * (w + 1) / 2;
        return {w, g, w - g + 1};
    }
    if (n < Phase2End) {
        int m = n - Phase1Plays;
        int w = 16 + m / 16, g = m % 16;
        return {w, g, w - g + 1};
    }
    int i = 0;
    while (i < 15 && phase3Before(i + 1) <= n) i++;
    int g = i + 1 + (n - phase3Before(i));
    return {i, g, 19 - g + i};
}

void cupPosition(int n, int* wave, int* group) {
    if (n >= CupPlaysPerRound) {
        *wave = 15;
        *group = 16;
        return;
    }
    CupPlay p = cupPlayAt(n);
    *wave = p.wave;
    *group = p.group;
}

int cupPlaysDone(int cupPlays, int wave, int group) {
    int candidates[3], count = 0;
    if (wave >= 0 && wave <= 15 && group >= 0 && group <= wave + 1)
        candidates[count++] = wave * (wave + 1) / 2 + group;
    if (wave >= 16 && wave <= 17 && group >= 0 && group <= 16)
        candidates[count++] = Phase1Plays + (wave - 16) * 16 + group;
    if (wave >= 0 && wave <= 15 && group >= wave + 1 && group <= 16)
        candidates[count++] = phase3Before(wave) + group - wave - 1;
    // Phases 1 and 3 overlap where group is wave + 1: position (3, 4) may be play 10 or 210. The
    // low byte of cupPlays, which runs one ahead of the plays done, decides; with no match the
    // first candidate stands.
    for (int i = 0; i < count; i++)
        if (((candidates[i] + 1) & 0xFF) == (cupPlays & 0xFF)) return candidates[i];
    return count ? candidates[0] : -1;
}
