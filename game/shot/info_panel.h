// The information panel: distance, height and surface of the aimed point, the slope compass
// on the green, and its switch to show it while the marker is held.
#pragma once

#include <cstdint>

#include "game/course/world.h"
#include "game/flight/shot_setup.h"

struct InfoPanelState {
    int lastSlope = -2;
    WorldPoint markerPoint{}; // the ground point the readout is of
    // The last readout written (tests read them).
    char readoutValues[32] = {};
    char readoutSurface[16] = {};
};
extern InfoPanelState InfoPanel;
void resetInfoPanel();

// Distance, height and surface texts for a world point (written into the panel pictures).
void showReadout(const WorldPoint& p);
// The readout as text lines, for the tests and the panel: "%3dYds\n %+3dft\n" and the surface.
void readoutTexts(const WorldPoint& p, char* values, int valuesSize, const char** surface);
const char* surfaceName(int32_t groundType);
// Slope code 0..7 of the ground at p seen from the camera, -1 level.
int slopeCode(const WorldPoint& p, const ViewCamera& cam);
// The readout of the ground point p under the screen pixel (px, py): the flag's own at the
// pin's foot.
void readoutAt(const WorldPoint& p, int px, int py);

void drawInfoPanelPicture();
// The panel's pictures decoded for the readout while the marker is held.
void openInfoForAiming();
void infoPanel(ShotSetup& shot);
