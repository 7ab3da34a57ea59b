// The window backend: the display in an SDL window, host keys, mouse and controller in.
#pragma once

#include "pc/sdl/sdl_layout.h"

#include <cstddef>
#include <cstdint>

struct PcBackend;

// Real time. open() fails (and the machine runs headless) when SDL has no video here.
// Alt+Enter toggles fullscreen, F12 writes a screenshot, F11 changes the CD (next disc), closing
// the window asks the program to end. Sound goes to an SDL audio device (machine.cfg audio).
const PcBackend* pcSdlBackend();

// The window's output size in pixels and where the display sits in it; false without a window.
bool pcSdlOutputSize(int* width, int* height);
PcSdlRect pcSdlShownRect();

// The display pixel (text modes: 8 x 8 cell position) under the host pointer; false when the
// pointer is not over the window. The host pointer follows where the program puts the mouse.
bool pcSdlHostPointer(int* x, int* y);

// Draws the frame of the last retrace again and reads the window back as R, G, B bytes,
// width x height of the output (see pcSdlOutputSize). False without a window or when
// `capacity` bytes are too few.
bool pcSdlReadWindow(uint8_t* rgb, size_t capacity);
