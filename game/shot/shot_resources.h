// The shot screen's pictures: the resident buffers start-up loaded (found through the lookup
// start-up registers), decoded pictures kept compressed until a panel opens.
#pragma once

#include <cstddef>
#include <cstdint>

using ResidentLookup = uint8_t* (*)(const char* fileName);
using ResidentSizeLookup = uint32_t (*)(const char* fileName);
void setShotResources(ResidentLookup data, ResidentSizeLookup size);

// The resident buffer of a picture by file name ("cross.cmp"), or null.
uint8_t* shotPicture(const char* fileName);
// Decodes a picture kept compressed ("swing.cmp") into dest; 0 when it is not there.
int decodeShotPicture(const char* fileName, uint8_t* dest, size_t size);
