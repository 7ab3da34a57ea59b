/*
 * Holds the shared buffer pointers and allocates three of them zeroed, only where still null, so
 * repeated calls keep their contents.
 */
#include "game/base/buffers.h"

#include <cstdlib>

uint8_t* WorkBuffer = nullptr;
uint8_t* ScreenArray = nullptr;
uint8_t* GroundMap = nullptr;
// Allocated by configLine in config.cpp.
uint8_t* FlybyBuffer = nullptr;
uint8_t* GrabBuffer = nullptr;

void ensureWorkBuffers() {
    if (!WorkBuffer) WorkBuffer = static_cast<uint8_t*>(std::calloc(WorkBufferSize, 1));
    if (!ScreenArray) ScreenArray = static_cast<uint8_t*>(std::calloc(ScreenArraySize, 1));
    if (!GroundMap) GroundMap = static_cast<uint8_t*>(std::calloc(GroundMapSize, 1));
}
