// The fly-over window: a pre-rendered film of the hole at the top right, with the ball's dot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/base/disc_layout.h"

constexpr int FlybyBorderX = 396, FlybyBorderY = 10;
constexpr int FlybyFrameX = FlybyBorderX + FlybyFilmInset,
              FlybyFrameY = FlybyBorderY + FlybyFilmInset;
constexpr size_t FlybyFrameBytes = 40000;

extern uint8_t FlybyFrame[FlybyFrameBytes];

void openFlyover(int hole);
// The film's frames are shown first; the dot goes on alone to the trail's last entries.
constexpr int FlybyDotSteps = 400;
// k below FlybyFilmFrames: frame k and the dot at trail[k]; below FlybyDotSteps: the dot only;
// others nothing.
void showFlyoverFrame(int k, const int32_t* trail);
void closeFlyover();
bool flyoverOpen();

// One record (skip stream, pixel stream) into the frame; the skip list goes to skipList
// (at least `skipCapacity` bytes). Returns the bytes the two streams took, or -1 when the
// record ran out.
int decodeFlyoverRecord(const uint8_t* record, size_t size, uint8_t* frame, size_t frameSize,
                        uint8_t* skipList, size_t skipCapacity);
