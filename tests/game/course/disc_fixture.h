// A disc folder written by code: one hole's files as loadHole and loadView read them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "course_fixture.h"
#include "game/base/disc_manifest.h"
#include "game/graphics/cmp_encode.h"
#include "pc/dosfile.h"

namespace fixture {

inline void writeFile(const std::filesystem::path& p, const void* data, size_t size) {
    std::filesystem::create_directories(p.parent_path());
    FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}
inline void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
    writeFile(p, b.data(), b.size());
}

struct DiscFolder {
    std::filesystem::path root;
    explicit DiscFolder(const char* name) {
        root = std::filesystem::temp_directory_path() /
               (std::string("tarnek_course_") + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        dosMapDrive(2, root.c_str());
        dosSetDrive(2);
        DriveString[0] = 0;
        resetDiscManifest();
        const char label[] = "Orvalle CD-ROM\r\nDisc number : 1\r\n";
        writeFile(root / "LABEL.TXT", label, sizeof label - 1);
    }
    ~DiscFolder() { std::filesystem::remove_all(root); }
    std::filesystem::path data() const { return root / "golf" / "data"; }
};

inline HoleDatValues holeValues() {
    HoleDatValues v{};
    v.pin = at(-1000, 21000);
    v.tees[0] = at(-1500, -500);
    v.tees[1] = at(-1000, -500);
    v.tees[2] = at(-500, -500);
    v.zoomMapHeight = 300;
    v.zoomMapWidth = 200;
    v.cameraCount = 3;
    v.firstGreenCamera = 2;
    v.targetPointCount = 2;
    v.targets[0] = at(-1000, 8000);
    v.targets[1] = at(-1000, 15000);
    return v;
}

// Cameras along the fairway looking towards the pin.
inline void holeCameras(WorldPoint* eyes, WorldPoint* targets, int count) {
    for (int i = 0; i < count; i++) {
        eyes[i] = at(-1000, -1500 + i * 9000, 12 * 65536);
        targets[i] = at(-1000, 21000);
    }
}

// Hole `hole`: hole.dat, map, cameras, zoom map, one view with its depth image.
inline void writeHole(const DiscFolder& disc, int hole) {
    const std::string h = "hole" + std::to_string(hole);
    std::string dat = writeHoleDat(holeValues());
    writeFile(disc.data() / h / "hole.dat", dat.data(), dat.size());
    writeFile(disc.data() / "mapfiles" / ("map" + std::to_string(hole)), holeMapFile());
    WorldPoint eyes[3], targets[3];
    holeCameras(eyes, targets, 3);
    writeFile(disc.data() / "cameras" / ("cam" + std::to_string(hole)),
              writeCameraFile(eyes, targets, 3));
    std::vector<uint8_t> zoom(1000, 70);
    writeFile(disc.data() / h / "zoom_map.cmp", cmpEncode(zoom.data(), zoom.size()));
}

// View `view` (0-based) of `hole`: the picture's and the depth's bytes as the files' streams,
// below `root` ("" for the disc's, "en" for the English edition's).
inline void writeViewFiles(const DiscFolder& disc, int hole, int view,
                           const std::vector<uint8_t>& picture, const std::vector<uint8_t>& depth,
                           const char* root = "") {
    char name[24];
    const std::filesystem::path screens =
        disc.root / root / "golf" / "data" / ("hole" + std::to_string(hole)) / "screens";
    std::snprintf(name, sizeof name, "p%04d.cmp", view + 1);
    writeFile(screens / name, cmpEncode(picture.data(), picture.size()));
    std::snprintf(name, sizeof name, "z%04d.cmp", view + 1);
    writeFile(screens / name, cmpEncode(depth.data(), depth.size()));
}

// View 0 of `hole`: picture rows of colour 100 + (y & 63) with one pixel of 63, a
// palette tail of colour index / 4, and a depth stream of differences.
inline void writeView(const DiscFolder& disc, int hole, const std::vector<uint8_t>& depthStream) {
    std::vector<uint8_t> pic(256832);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) pic[y * 640 + x] = uint8_t(100 + (y & 63));
    pic[200 * 640 + 300] = 63;
    for (int i = 0; i < 576; i++) pic[256000 + i] = uint8_t(i / 12);
    writeViewFiles(disc, hole, 0, pic, depthStream);
}

} // namespace fixture
