// A wait the player may cut short: a button, Space or Enter held (as the input poll reads
// them), or any other key going down after the wait began (one already held then counts
// once released and pressed again).
#pragma once

#include <cstdint>

struct SkipWatchState {
    uint8_t keys[128]; // KeyState as last seen
};
extern SkipWatchState SkipWatch;

// Takes what is held now as the starting point.
void startSkipWatch();
// After a poll: whether the wait ends.
bool skipPressed();
// One poll of `ms` and the look.
bool pollSkip(int ms);
