// The golfer's frame sets: which files there are, and drawing one set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/discbuild/golfer_render.h"

// Stroke groups of the sets, in the animation table's order within a sex.
enum GolferGroup { GG_SWING = 0, GG_CHIP = 1, GG_PUTT_AWAY = 2, GG_PUTT_TOWARDS = 3 };

struct GolferSetId {
    bool female;
    int group; // GolferGroup
    int turn;  // 0 straight, 1 direction 2 (or 5), 2 direction 3 (or 6)
    bool leftHanded;
    int size; // 1..10
};

int golferSetAnimation(const GolferSetId& id);
// "m_drsr03.cmp" and its shadow "msdrsr03.cmp".
std::string golferSetName(const GolferSetId& id, bool shadow);

// Where a set's frames stand: the anchor in the golfer frame, the shadow's top left
// relative to the golfer frame (as the game places them).
struct GolferSetPlacement {
    int scale;            // percent
    int anchorX, anchorY; // golferOffsetX, golferOffsetY
    int shadowX, shadowY;
};
GolferSetPlacement golferPlacement(const GolferSetId& id);

// The pose of frame `frame` of a set.
GolferPose golferSetPose(const GolferSetId& id, int frame);

// Draws every frame of a set and of its shadow; `figureScale` shrinks the figure (1 normal).
void renderGolferSet(const GolferSetId& id, double figureScale, std::vector<GolferImage>& frames,
                     std::vector<GolferImage>& shadows);
