// The caddie of a handicapped human: club, swing type and power for the distance to the pin.
#pragma once

#include <cstdint>

struct CaddieAdvice {
    int club;
    int swingType;
    int32_t power; // 16.16
};

// lie: ground type under the ball; inches, yards: the ball's distance to the pin.
// bag: the golfer's clubsCarried (17 bytes).
CaddieAdvice caddieAdvice(const uint8_t* bag, int32_t lie, int32_t inches, int32_t yards,
                          int format);
// Reach of a club with a swing from a lie column, in inches x percent.
int32_t caddieReach(int club, int lieColumn, int swingType);
// Nominal full-swing yards of a club.
int clubYards(int club);
