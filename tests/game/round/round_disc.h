// A disc written by code for the round driver: holes on ground of the test's choosing, three
// cameras down the hole, flat views, and a stroke double for the human golfer's turns.
#pragma once

#include "game/base/config.h"
#include "game/course/course_write.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/cmp_encode.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/play_hole.h"
#include "game/shot/golfer.h"
#include "tests/game/course/disc_fixture.h"

#include <set>

#include <functional>
#include <string>
#include <vector>

namespace rounddisc {

using fixture::at;
using fixture::rect;

// Tee box y -1000..0, then `rest` up to y 30000, x -2000..2000 corner units.
inline std::vector<MapTriangle> straightHole(uint8_t rest) {
    std::vector<MapTriangle> t;
    rect(t, -2000, -1000, 2000, 0, GT_TEE1);
    rect(t, -2000, 0, 2000, 20000, rest);
    rect(t, -2000, 20000, 2000, 22000, GT_GREEN);
    rect(t, -2000, 22000, 2000, 30000, GT_ROUGH);
    return t;
}

inline HoleDatValues straightValues() {
    HoleDatValues v{};
    v.pin = at(0, 21000);
    v.tees[0] = at(0, -600);
    v.tees[1] = at(0, -400);
    v.tees[2] = at(0, -200);
    v.zoomMapHeight = 300;
    v.zoomMapWidth = 200;
    v.cameraCount = 3;
    v.firstGreenCamera = 3;
    v.targetPointCount = 1;
    v.targets[0] = at(0, 10000);
    return v;
}

inline void writeRoundHole(const fixture::DiscFolder& disc, int hole,
                           const std::vector<MapTriangle>& t, const HoleDatValues& v) {
    using fixture::writeFile;
    const std::string h = "hole" + std::to_string(hole);
    std::string dat = writeHoleDat(v);
    writeFile(disc.data() / h / "hole.dat", dat.data(), dat.size());
    writeFile(disc.data() / "mapfiles" / ("map" + std::to_string(hole)),
              writeGroundMap(-500, 500, -250, 7500, 40, t.data(), t.size()));
    WorldPoint eyes[3], targets[3];
    for (int i = 0; i < 3; i++) {
        eyes[i] = at(0, -1500 + i * 9000, 12 * 65536);
        targets[i] = v.pin;
    }
    writeFile(disc.data() / "cameras" / ("cam" + std::to_string(hole)),
              writeCameraFile(eyes, targets, 3));
    std::vector<uint8_t> zoom(1000, 70);
    writeFile(disc.data() / h / "zoom_map.cmp", cmpEncode(zoom.data(), zoom.size()));
    static std::vector<uint8_t> picture, depth;
    if (picture.empty()) {
        picture.assign(256832, 0);
        for (int y = 0; y < 400; y++)
            for (int x = 0; x < 640; x++) picture[y * 640 + x] = uint8_t(y < 150 ? 200 : 100);
        for (int i = 0; i < 576; i++) picture[256000 + i] = uint8_t(i / 12);
        picture = cmpEncode(picture.data(), picture.size());
        std::vector<uint8_t> flat(128000, 0);
        depth = cmpEncode(flat.data(), flat.size());
    }
    for (int view = 1; view <= 3; view++) {
        char name[16];
        std::snprintf(name, sizeof name, "p%04d.cmp", view);
        writeFile(disc.data() / h / "screens" / name, picture);
        std::snprintf(name, sizeof name, "z%04d.cmp", view);
        writeFile(disc.data() / h / "screens" / name, depth);
    }
    // The hole introduction: the backdrops (laid out like a view), the hole's title picture
    // with nothing on it, and its colours.
    static std::vector<uint8_t> title;
    if (title.empty()) {
        std::vector<uint8_t> clear(640 * 400, 0);
        title = cmpEncode(clear.data(), clear.size());
    }
    for (int n = 1; n <= 8; n++)
        writeFile(disc.data() / "menus" / ("back" + std::to_string(n) + ".cmp"), picture);
    char titleName[16];
    std::snprintf(titleName, sizeof titleName, "hole%02d.cmp", hole);
    writeFile(disc.data() / "menus" / titleName, title);
    writeFile(disc.data() / "menus" / "menu11.pal", std::vector<uint8_t>(768, 30));
}

// The golfer's palettes and an empty frame set under every name the golfer loader asks for.
inline void writeGolferFiles(const fixture::DiscFolder& disc) {
    std::vector<uint8_t> palette(768, 20);
    fixture::writeFile(disc.data() / "palettes" / "male.pal", palette);
    fixture::writeFile(disc.data() / "palettes" / "female.pal", palette);
    std::vector<uint8_t> empty(64, 0);
    const std::vector<uint8_t> set = cmpEncode(empty.data(), empty.size());
    std::set<std::string> names;
    char name[32];
    for (int direction = 1; direction <= 6; direction++)
        for (int swing = 0; swing <= 4; swing++)
            for (int female = 0; female < 2; female++)
                for (int left = 0; left < 2; left++)
                    for (int size = 1; size <= 10; size++)
                        for (int shadow = 0; shadow < 2; shadow++) {
                            golferFileName(name, sizeof name, direction, swing, female, left, size,
                                           shadow);
                            names.insert(name);
                        }
    for (const std::string& n : names) fixture::writeFile(disc.data() / "golfer" / n, set);
}

// The human turns: the test's function answers (0 stroke, 1 quit, 2, 3), with Shot aimed by
// the driver and its club chosen; it sees the PlayerIndex and the turn's number.
struct StrokeScript {
    std::function<int(int player, int turn)> answer;
    std::vector<int> players; // who was asked, in order
};
inline StrokeScript Script;

inline int scriptedStroke(int player, int, int) {
    Script.players.push_back(player);
    return Script.answer(player, int(Script.players.size()));
}

inline void useScript(std::function<int(int, int)> answer) {
    Script = {};
    Script.answer = std::move(answer);
    StrokeSource.human = scriptedStroke;
    StrokeSource.computer = scriptedStroke;
}

// A ball finished without its flight (the test's way to end a hole at once).
inline int holeOut(int player) {
    golfer(player).holedOut() = 1;
    return 3;
}

} // namespace rounddisc
