// The course as the builder reads it from course/: per hole its tees, centre line, fairway,
// green, hazards, woods, trees, paths and terrain, all in yards on the world's x and y axes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Vec2 {
    double x, y;
};

struct Ellipse {
    Vec2 c;
    double rx, ry, angle; // radii in yards, angle in degrees
};

enum AreaKind { AREA_BUNKER, AREA_WATER, AREA_WOODS, AREA_ROUGH, AREA_FAIRWAY };

struct Area {
    AreaKind kind;
    Ellipse shape;
};

// A strip along the centre line: from / to in yards along the line, signed offset of its
// middle from the line (positive to the left when walking to the green), width.
struct Strip {
    AreaKind kind;
    double from, to, offset, width;
};

struct Tree {
    Vec2 at;
    double height; // yards
    int kind;      // 0 broadleaf, 1 conifer
};

struct Bump {
    Vec2 c;
    double radius, height; // a smooth hill (negative: a hollow)
};

struct PathLine {
    std::vector<Vec2> points;
    double width;
};

// Practice spots given by the course text, in the table's units (65,536 world units).
struct SpotPair {
    int feet; // 50..175
    int16_t spot[2][2];
};

struct CourseHole {
    int number = 0;
    std::string name;
    int par = 0;
    Vec2 tees[3] = {};      // back, forward, ladies'
    std::vector<Vec2> line; // back tee, landing areas, pin
    double fairwayFrom = 0, fairwayTo = 0;
    std::vector<double> fairwayWidths; // evenly spaced along the fairway
    Ellipse green = {};
    double greenSlope = 0, greenSlopeAngle = 0; // percent, direction downhill (degrees)
    Vec2 pin = {};
    double bounds = 70; // playable corridor half-width around the line
    std::vector<Area> areas;
    std::vector<Strip> strips;
    std::vector<Tree> trees;
    std::vector<Bump> bumps;
    std::vector<PathLine> paths;
    double relief = 1.0;      // gentle undulation amplitude, yards
    double waterLevel = -1.2; // below the surrounding ground, yards
    int treeSeed = 1;
    bool haveApproach = false;
    int16_t approach[5][2] = {};
    std::vector<SpotPair> chips;
};

struct Course {
    std::vector<CourseHole> holes;              // index h - 1, holes 1..19
    double sunAzimuth = 215, sunElevation = 38; // degrees; azimuth from +x towards +y
    std::string error;                          // first parse error
};

// Reads course/holeNN.txt and course/course.txt. Returns 0 or fills error and returns -1.
int readCourse(const std::string& dir, Course* course);
// One hole's text (for tests): returns 0 or -1 with the error in *error.
int parseHoleText(const std::string& text, CourseHole* hole, std::string* error);

// Yards and world units.
constexpr double YardUnits = 189410.0;
inline int32_t toWorld(double yards) {
    double v = yards * YardUnits;
    return int32_t(v < 0 ? v - 0.5 : v + 0.5);
}
inline double toYards(int32_t units) {
    return units / YardUnits;
}
// The centre line's length (yards) and the point at distance s along it.
double lineLength(const std::vector<Vec2>& line);
Vec2 linePoint(const std::vector<Vec2>& line, double s, Vec2* direction = nullptr);
// Distance along the line of the nearest line point to p, and the signed offset (left +).
void lineProject(const std::vector<Vec2>& line, Vec2 p, double* along, double* offset);
