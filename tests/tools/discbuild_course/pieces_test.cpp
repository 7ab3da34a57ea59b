// The course builder's pieces against the game's own code.
#include <gtest/gtest.h>

#include <cstring>

#include "game/course/composite.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/startup/buffers.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/render_quant.h"

namespace {

// Builds the terrain of three holes from the course source and asks classifyPoint what ground lies
// under each tee and the pin. The course is read on the first call and shared from then on, and
// the builds point into it, so it must outlive them.
const Course& sourceCourse() {
    static Course c = [] {
        Course k;
        readCourse(TARNEK_SOURCE_DIR "/course", &k);
        return k;
    }();
    return c;
}

HoleBuild terrainOf(int hole) {
    HoleBuild b;
    b.number = hole;
    b.text = &sourceCourse().holes[size_t(hole - 1)];
    b.extents = holeExtents(hole);
    // The bounds are the hole's extents scaled by 65536 / YardUnits in floating point, and are set
    // before buildTerrain receives the terrain.
    b.terrain.minX = b.extents.minX * 65536.0 / YardUnits;
    b.terrain.maxX = b.extents.maxX * 65536.0 / YardUnits;
    b.terrain.minY = b.extents.minY * 65536.0 / YardUnits;
    b.terrain.maxY = b.extents.maxY * 65536.0 / YardUnits;
    buildTerrain(*b.text, sourceCourse(), &b.terrain);
    return b;
}

} // namespace

TEST(CourseTerrain, TeesPinAndGreenOnTheirGround) {
    for (int hole : {3, 5, 8}) {
        HoleBuild b = terrainOf(hole);
        for (int k = 0; k < 3; k++) {
            // Either tee ground type will do for any of the three tees.
            const uint8_t g = classifyPoint(b.terrain, b.text->tees[k].x, b.text->tees[k].y);
            EXPECT_TRUE(g == GT_TEE1 || g == GT_TEE2) << "hole " << hole << " tee " << k << " ground " << int(g);
        }
        EXPECT_EQ(classifyPoint(b.terrain, b.text->pin.x, b.text->pin.y), GT_GREEN) << hole;
    }
}
