// The page's side of the browser backend: calls into the page's script (page.js), which
// owns the canvas, the audio context, the disc files and the storage.
#pragma once

#include <cstdint>

// The frame, width x height RGBA, into the canvas.
void webPageDraw(const uint8_t* rgba, int width, int height);
// Where the canvas sits in its stage (CSS pixels).
void webPagePlaceCanvas(int x, int y, int w, int h);
// The stage's size in CSS pixels.
void webPageStageSize(int* w, int* h);
// Frames shown and the share of wall time the game ran (not waiting), once a second.
void webPageStats(int framesPerSecond, int busyPercent);
// A frame asked for by name (a script mark, the exit): indexes and six-bit palette.
void webPageKeepFrame(const char* name, const uint8_t* pixels, int width, int height,
                      const uint8_t* dac6);

// The discs' files are fetched when first opened; true once `hostPath` holds its bytes.
bool webPageFileIsLazy(const char* hostPath);
void webPageFetchFile(const char* hostPath); // waits for the server (yields)
// The game folder changed: written through to the browser's storage.
void webPageFilesChanged();

// Web Audio: stereo 16-bit frames at `rate`, played once the page has had a click or key.
void webPageAudioOpen(int rate);
void webPageAudioQueue(const int16_t* stereo, int frames, int gainPercent);
int webPageAudioQueued();
void webPageAudioClose();
