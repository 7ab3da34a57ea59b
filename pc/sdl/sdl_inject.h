// Host events queued as if the window system sent them: for scripted runs and tests of the
// window backend. They take the same path as real events at the next pump.
#pragma once

enum PcSdlWindowEvent { PC_SDL_FOCUS_LOST, PC_SDL_CLOSE };

// A key of SDL scancode `sdlScancode`; `alt` as if an Alt key were held. False without a
// window.
bool pcSdlPushKey(int sdlScancode, bool down, bool repeat, bool alt);
bool pcSdlPushWindowEvent(PcSdlWindowEvent event);

// Whether the window is fullscreen now.
bool pcSdlFullscreen();
