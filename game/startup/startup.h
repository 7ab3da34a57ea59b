// Start-up, in its order.
#pragma once

#include <cstdint>

// The game's entry: start-up, then the menus; returns only through fatalExit.
[[noreturn]] void gameMain(int argc, char** argv, bool configReport);
// Disc, sound driver, display, resources, handlers, mouse and joystick, in that order.
void initHardwareAndResources();
// The files of the resource table, in order.
void loadResources();
// The buffer start-up loaded a resource into (by file name, e.g. "mouse.cmp"), or null.
uint8_t* residentData(const char* fileName);
uint32_t residentSize(const char* fileName);
// The normal end, also taken when the window is closed.
[[noreturn]] void normalEnd();
