// Camera files: records into the camera arrays, then building, projecting and choosing.
#include <cstddef>
#include <cstdint>

#include "game/base/buffers.h"
#include "game/course/camera.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"

// Takes three header bytes for the camera count and hole, and loads the rest as camera records.
// After a good load, the pin and ball are taken from the loaded points, each camera is built and
// used, and the choosers run even with no cameras.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    ensureWorkBuffers();
    resetHole();
    resetCurrentGolfer();
    // Ten bits, so 0 to 1023 cameras.
    const int count = data[0] | (data[1] & 3) << 8;
    Hole.hole = 1 + data[2] % 19;
    if (loadCameraBytes(data + 3, size - 3, count) != HOLE_OK) return 0;
    Hole.cameraCount = count;
    Hole.firstGreenCamera = count / 2;
    Hole.pinPosition = count ? CameraTargets[0] : WorldPoint{0, 0, 0};
    const WorldPoint ball = count ? CameraEyes[count - 1] : WorldPoint{1 << 20, 0, 1 << 22};
    setGolferBall(ball);
    for (int i = 0; i < count; i++) {
        ViewCamera c = buildCamera(i);
        projectPoint(ball, c);
        unprojectPixel(320, 200, c);
    }
    chooseCamera(ball, 0, 1000);
    chooseCamera(ball, 1, 1000);
    chooseFlyoverCamera(ball, Hole.pinPosition, 1000);
    return 0;
}
