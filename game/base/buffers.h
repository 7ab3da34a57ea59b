// The work buffers: allocated once by start-up, never freed.
#pragma once

#include <cstdint>

constexpr int WorkBufferSize = 196600;
constexpr int ScreenArraySize = 384832;
constexpr int GroundMapSize = 160000;
constexpr int FlybyBufferSize = 180000;
constexpr int GrabBufferSize = 256000;

extern uint8_t* WorkBuffer;
extern uint8_t* ScreenArray;
extern uint8_t* GroundMap;
extern uint8_t* FlybyBuffer; // null without the "flyby" key
extern uint8_t* GrabBuffer;  // null without the "grab" key

// Allocates WorkBuffer, ScreenArray and GroundMap where start-up has not (tests, tools).
void ensureWorkBuffers();
