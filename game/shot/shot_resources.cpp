/*
 * Finds pictures through two lookups registered by setShotResources and decodes packed ones on
 * demand. Until they are registered, shotPicture gives null and decodeShotPicture fills dest with
 * zeros and returns 0.
 */
#include "game/shot/shot_resources.h"

#include <cstring>

#include "game/graphics/cmp.h"

static ResidentLookup Data = nullptr;
static ResidentSizeLookup Size = nullptr;

void setShotResources(ResidentLookup data, ResidentSizeLookup size) {
    Data = data;
    Size = size;
}

uint8_t* shotPicture(const char* fileName) {
    return Data ? Data(fileName) : nullptr;
}

int decodeShotPicture(const char* fileName, uint8_t* dest, size_t size) {
    const uint8_t* src = shotPicture(fileName);
    if (!src || !Size) {
        std::memset(dest, 0, size);
        return 0;
    }
    decodeCmp(dest, size, src, Size(fileName), size);
    return 1;
}
