// Host events queued as if the window system sent them: for scripted runs and tests of the
// window backend. They take the same path as real events at the next pump.
#pragma once

enum PcSdlWindowEvent { PC_SDL_FOCUS_LOST, PC_SDL_FOCUS_GAINED, PC_SDL_CLOSE };
// Safe from another thread (SDL_PushEvent).

// A key of SDL scancode `sdlScancode`; `alt` as if an Alt key were held. False without a
// window.
bool pcSdlPushKey(int sdlScancode, bool down, bool repeat, bool alt);
// A text event of the window's text input (UTF-8, at most 31 bytes).
bool pcSdlPushText(const char* utf8);
bool pcSdlPushWindowEvent(PcSdlWindowEvent event);

// A virtual device behind the game port: a game controller (left stick, A, B) or a plain
// joystick (axes 0/1, buttons 0/1), found the way a plugged-in one is. Set moves its stick
// and buttons (bit 0 first button); detach unplugs it. False without a window.
bool pcSdlAttachVirtualPad(bool gameController);
bool pcSdlSetVirtualPad(int axisA, int axisB, int buttons);
void pcSdlDetachVirtualPad();

// Whether the window is fullscreen now.
bool pcSdlFullscreen();
