/*
 * Turns a hole's signed extents into the zoom map's spans and origins in Hole. The origin is the
 * distance from the low edge to zero, and the span counts both edges as well as zero: hole 1 has y
 * from -424 to 423, so origin 424 and span 848.
 */
#include "game/course/hole.h"

// Per hole: yMin, yMax, xMin, xMax in units of 65,536 world units.
static const int16_t ZoomExtents[19][4] = {
    {-424, 423, -630, 630}, {-246, 366, -985, 990}, {-210, 181, -350, 398}, {-228, 228, -696, 696},
    {-228, 228, -929, 927}, {-322, 180, -625, 672}, {-226, 170, -749, 796}, {-323, 319, -410, 410},
    {-443, 213, -775, 851}, {-418, 249, -902, 961}, {-195, 222, -418, 413}, {-236, 236, -730, 732},
    {-500, 249, -795, 768}, {-321, 305, -412, 389}, {-338, 317, -653, 752}, {-333, 333, -858, 858},
    {-312, 246, -748, 773}, {-153, 329, -742, 746}, {-1185, 64, -625, 625},
};

static int32_t absolute(int32_t v) {
    return v < 0 ? -v : v;
}

void applyZoomExtents(int hole) {
    // For any other number the spans and origins in Hole stay as they were.
    if (hole < 1 || hole > 19) return;
    const int16_t* e = ZoomExtents[hole - 1];
    Hole.zoomSpanY = absolute(e[0]) + e[1] + 1;
    Hole.zoomOriginY = absolute(e[0]);
    Hole.zoomSpanX = absolute(e[2]) + e[3] + 1;
    Hole.zoomOriginX = absolute(e[2]);
}
