// The swing meter and the putting meter: the rules behind them and the panels.
#pragma once

#include <cstdint>

#include "game/flight/shot_setup.h"

constexpr int MeterTop = 89;

// Zone width W of the swing meter (after the 3/5).
int32_t swingZoneWidth(int club, int lieIndex, int32_t power, int32_t stance, int32_t spin);

struct SwingFirstStop {
    int32_t power;
    int returnPace; // ms per position of the way down (until position 48)
};
// Power after the first stop s in the zone L0..U0.
SwingFirstStop swingPowerStop(int32_t power, int s, int L0, int U0, bool handicapped);
// curl after the second stop e (before the final halving); r is random 0..49.
int32_t swingCurlStop(int e, int L0, int U0, int r);

int puttScaleFor(int32_t inches);
int32_t puttPower(int scale, int k);

// The percentage shown for a power value.
int powerPercent(int32_t power);

// The panels: 1 when the stroke was played, 0 when the player left.
int swingMeter(ShotSetup& shot);
int puttingMeter(ShotSetup& shot);

// The last stops of the meters (tests and the report line read them).
struct MeterTrace {
    int firstStop, secondStop, putStop, putScale;
    int L0, U0;
};
extern MeterTrace LastMeter;
