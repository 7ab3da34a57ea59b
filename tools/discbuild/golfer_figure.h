// The golfer as a 3-D figure of spheres, posed through a stroke.
//
// Model space: metres, the ball's ground point at the origin, +y up, +z towards the target,
// a right-handed golfer standing on the -x side facing +x.
#pragma once

#include <cstdint>
#include <vector>

enum GolferMaterial : uint8_t {
    GM_SKIN,
    GM_SHIRT,
    GM_TROUSERS,
    GM_SHOES,
    GM_HAIR,
    GM_CAP,
    GM_SHAFT,
    GM_CLUBHEAD,
    GM_GLOVE,
    GM_COUNT
};

enum GolferStroke { GS_SWING = 0, GS_CHIP = 1, GS_PUTT = 2 };

struct GolferSphere {
    double x, y, z, r;
    uint8_t material;
    bool thin; // drawn at least one pixel wide whatever its size
};

struct GolferPose {
    bool female;
    bool leftHanded;
    int stroke;        // GolferStroke
    double yawDegrees; // the whole scene turned about the ball (0: target straight away)
    int frame, frameCount, impactFrame;
};

struct GolferVec {
    double x, y, z;
};

// The figure in `pose`, in model space after the handedness mirror and the yaw.
void buildGolferSpheres(const GolferPose& pose, std::vector<GolferSphere>& out);
// Where the centre of the club face is in `pose` (same space).
GolferVec golferClubHead(const GolferPose& pose);
