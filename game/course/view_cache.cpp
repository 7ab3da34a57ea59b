/*
 * Saves and restores whole views by copying them between ScreenArray and a small set of slots. A
 * slot answers only if its path, its language and the manifest's reset count all still match, so a
 * manifest reset makes old slots stale without touching them. A shared clock, stepped at each hit
 * and each store, tells which slot was used longest ago.
 */
#include "game/course/view_cache.h"

#include <cstdio>
#include <cstring>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_manifest.h"

static_assert(ViewBytes <= ScreenArraySize);

constexpr int ViewPathChars = 128;

struct ViewCacheSlot {
    bool kept;
    char path[ViewPathChars];
    int language;        // the edition's files differ by language
    uint32_t discResets; // discManifestResets() when kept
    uint32_t lastUse;
};

struct ViewCacheState {
    uint8_t* copies; // ViewCacheSlots views of ViewBytes, allocated on first use
    ViewCacheSlot slots[ViewCacheSlots];
    uint32_t clock;
};
static ViewCacheState ViewCache;

void resetViewCache() {
    // Clearing the flag is enough, since live tests it before anything else in the slot is used.
    // The clock can restart because keepView compares use times between live slots only.
    for (ViewCacheSlot& s : ViewCache.slots) s.kept = false;
    ViewCache.clock = 0;
}

static uint8_t* copyOf(int slot) {
    return ViewCache.copies + size_t(slot) * ViewBytes;
}

// Kept since the manifest was last forgotten.
static bool live(const ViewCacheSlot& s) {
    return s.kept && s.discResets == discManifestResets();
}

static bool holds(const ViewCacheSlot& s, const char* path) {
    return live(s) && s.language == Language && std::strcmp(s.path, path) == 0;
}

bool takeCachedView(const char* path) {
    for (int i = 0; i < ViewCacheSlots; i++) {
        ViewCacheSlot& s = ViewCache.slots[i];
        if (!holds(s, path)) continue;
        std::memcpy(ScreenArray, copyOf(i), ViewBytes);
        s.lastUse = ++ViewCache.clock;
        return true;
    }
    return false;
}

void keepView(const char* path) {
    // A path too long for the slot is not kept at all; cut short, it could answer for a different
    // picture.
    if (std::strlen(path) >= ViewPathChars) return;
    if (!ViewCache.copies) ViewCache.copies = new uint8_t[size_t(ViewCacheSlots) * ViewBytes];
    int slot = 0;
    // The first stale or empty slot is taken at once. If all are live the smallest lastUse loses:
    // with 5, 2, 9, 4 it is slot 1.
    for (int i = 0; i < ViewCacheSlots; i++) {
        if (!live(ViewCache.slots[i])) {
            slot = i;
            break;
        }
        if (ViewCache.slots[i].lastUse < ViewCache.slots[slot].lastUse) slot = i;
    }
    ViewCacheSlot& s = ViewCache.slots[slot];
    std::memcpy(copyOf(slot), ScreenArray, ViewBytes);
    std::snprintf(s.path, sizeof s.path, "%s", path);
    s.kept = true;
    s.language = Language;
    s.discResets = discManifestResets();
    s.lastUse = ++ViewCache.clock;
}
