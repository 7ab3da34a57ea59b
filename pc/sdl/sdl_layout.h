// Where the display sits in the window, and window points back to display pixels.
// Pure arithmetic: no SDL here, so it is tested without a window.
#pragma once

struct PcSdlRect {
    int x, y, w, h;
};

// The size the display is presented at, before scaling: 640 x 400 is stretched to
// 640 x 480 proportions when aspect43 is set.
void pcSdlPresentSize(int displayW, int displayH, bool aspect43, int* presentW, int* presentH);

// Scale for a new window: `configured` when above 0, else the largest integer at which the
// presented display fits the desktop (at least 1).
int pcSdlFitScale(int desktopW, int desktopH, int presentW, int presentH, int configured);

// The part of an output of outW x outH pixels that shows the presented display, centred, by
// PcScaling: integer: the largest integer scale that fits (an output smaller than the display
// gets the largest size in proportion); fit: the largest size in proportion; stretch: all of
// the output.
PcSdlRect pcSdlPlace(int outW, int outH, int presentW, int presentH, int scaling);

// Sharp scaling to a size that is no integer multiple: the frame is first enlarged by whole
// pixels to the largest multiple inside `shown` (at least 1 each way), then smoothed the rest
// of the way, so pixels stay crisp with at most a one-pixel blend at their edges.
void pcSdlSharpFactors(PcSdlRect shown, int frameW, int frameH, int* factorX, int* factorY);

// A point of the output to a position in a space of spaceW x spaceH (the display's pixels, or
// the text screen's 8 x 8 cells), clamped into that space: the pixel that nearest-neighbour
// scaling draws there (the one under the output pixel's centre).
void pcSdlToSpace(PcSdlRect shown, int outX, int outY, int spaceW, int spaceH, int* x, int* y);
