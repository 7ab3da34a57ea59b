/*
 * Maps a set's identity (sex, stroke group, turn, hand, size) to its animation table entry, file
 * name, placement and poses, and draws its frames from these. Hand and size do not select an
 * animation: they change only the name, the anchor, the mirroring and the scale. Group, turn and
 * size index tables unchecked, so they must be in range.
 */
#include "tools/discbuild/golfer_sets.h"

#include <cstdio>

#include "game/shot/golfer_anim_table.h"

int golferSetAnimation(const GolferSetId& id) {
    // Gives 0 to 23; a woman's putt away with turn 1 is 12 + 6 + 1 = 19.
    return (id.female ? 12 : 0) + id.group * 3 + id.turn;
}

std::string golferSetName(const GolferSetId& id, bool shadow) {
    static const char* const Stroke[4] = {"dr", "ch", "pu", "pd"};
    char turn = 's';
    // Both hands share the yaw in golferSetPose, so only the letter swaps: turn 1 is 'r' for a
    // right-hander and 'l' for a left-hander.
    if (id.turn == 1) turn = id.leftHanded ? 'l' : 'r';
    if (id.turn == 2) turn = id.leftHanded ? 'r' : 'l';
    char name[32];
    std::snprintf(name, sizeof name, "%c%c%s%c%c%02d.cmp", id.female ? 'f' : 'm',
                  shadow ? 's' : '_', Stroke[id.group], turn, id.leftHanded ? 'l' : 'r', id.size);
    return name;
}

GolferSetPlacement golferPlacement(const GolferSetId& id) {
    const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
    GolferSetPlacement p;
    int s = GolferSizeScale[id.size - 1];
    p.scale = s;
    // The anchor is mirrored at full size and scaled afterwards; integer division truncates, so
    // the order matters.
    p.anchorX = (id.leftHanded ? GolferMirrorWidth - a.anchorX : a.anchorX) * s / 100;
    p.anchorY = a.anchorY * s / 100;
    int shiftX = s * GolferShadowShiftX / 100, shiftY = s * GolferShadowShiftY / 100;
    p.shadowX = -(shiftX / 16);
    p.shadowY = a.shadowDropBase * s / 100 - shiftY / 33;
    return p;
}

GolferPose golferSetPose(const GolferSetId& id, int frame) {
    // Both putt groups share one stroke; the second row faces the golfer the other way, with its
    // turns taken from 180 degrees.
    static const double Yaw[2][3] = {{0, 30, -30}, {180, 150, 210}};
    const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
    GolferPose p;
    p.female = id.female;
    p.leftHanded = id.leftHanded;
    p.stroke = id.group == GG_SWING ? GS_SWING : id.group == GG_CHIP ? GS_CHIP : GS_PUTT;
    p.yawDegrees = Yaw[id.group == GG_PUTT_TOWARDS ? 1 : 0][id.turn];
    p.frame = frame;
    p.frameCount = a.frameCount;
    p.impactFrame = a.impactFrame;
    return p;
}

void renderGolferSet(const GolferSetId& id, double figureScale, std::vector<GolferImage>& frames,
                     std::vector<GolferImage>& shadows) {
    const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
    const GolferSetPlacement pl = golferPlacement(id);
    frames.assign(a.frameCount, GolferImage{});
    shadows.assign(a.frameCount, GolferImage{});
    std::vector<GolferSphere> spheres;
    const uint8_t shadowColour = id.female ? FemaleShadowColour : MaleShadowColour;
    for (int f = 0; f < a.frameCount; f++) {
        buildGolferSpheres(golferSetPose(id, f), spheres);
        GolferImage& im = frames[f];
        // The renderers read the size from the image, so it is set before each call.
        im.width = 256;
        im.height = pl.anchorY + 30 * pl.scale / 100 + 6;
        renderGolfer(spheres, pl.scale, figureScale, pl.anchorX, pl.anchorY, im);
        GolferImage& sh = shadows[f];
        sh.width = 256;
        sh.height = 90 * pl.scale / 100 + 8;
        renderGolferShadow(spheres, pl.scale, figureScale, pl.anchorX, pl.anchorY, pl.shadowX,
                           pl.shadowY, shadowColour, sh);
    }
}
