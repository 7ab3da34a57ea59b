// The last few views loadView decoded: ScreenArray as loadView leaves it (picture, palette
// part, colour map, depth), each by the picture's path and the language it was read in. A
// copy holds while the disc's manifest does: a disc change forgets them all.
#pragma once

#include <cstdint>

#include "game/course/hole.h"

constexpr int ViewCacheSlots = 4;                          // four golfers tee off from one view
constexpr int ViewBytes = DepthPlaneHigh + ViewDepthBytes; // ScreenArray as loadView fills it

// Copies the view kept for `path` into ScreenArray; false when none is kept.
bool takeCachedView(const char* path);
// Keeps ScreenArray's view as the one read from `path`, in place of the one used longest ago.
void keepView(const char* path);
// Forgets every view kept (the copies stay allocated).
void resetViewCache();
