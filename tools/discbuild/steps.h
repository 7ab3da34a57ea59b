// The builder's steps: each writes its share of the discs, the game folder and the update disc.
#pragma once

#include <string>

struct BuildContext {
    std::string source; // the course/ folder
    std::string out;    // output root: discs/disc1, discs/disc2, game/, update-disc/
    std::string disc1() const { return out + "/discs/disc1"; }
    std::string disc2() const { return out + "/discs/disc2"; }
    std::string gameFolder() const { return out + "/game"; }
    std::string updateDisc() const { return out + "/update-disc"; }
    bool verbose = false;
    bool quick = false;        // two holes, few cameras (tests)
    bool contactSheet = false; // a PNG per hole of its views, zoom map and cameras
    bool printSpots = false;   // print the practice spot table rows the course proposes
};

// Each returns 0, or prints what went wrong and returns non-zero.
int buildCourseData(const BuildContext& ctx);    // holes, maps, cameras, views, fly-overs
int buildInterfaceData(const BuildContext& ctx); // fonts, pictures, menus, flags, help, palettes
int buildGolferData(const BuildContext& ctx);    // golfer and shadow frame sets, palettes
int buildSoundData(const BuildContext& ctx);     // samples, speech, CD tracks, driver files
int buildGameFolder(const BuildContext& ctx);    // the game folder and the update disc
int buildDiscManifests(const BuildContext& ctx); // each disc's list of its files
