// Host events queued as if the window system sent them: for scripted runs and tests of the
// window backend. They take the same path as real events at the next pump.
#pragma once

enum PcSdlWindowEvent { PC_SDL_FOCUS_LOST, PC_SDL_FOCUS_GAINED, PC_SDL_CLOSE };
// Safe from another thread (SDL_PushEvent).

// A key of SDL scancode `sdlScancode`; `alt` as if an Alt key were held. False without a
// window.
bool pcSdlPushKey(int sdlScancode, bool down, bool repeat, bool alt);
bool pcSdlPushWindowEvent(PcSdlWindowEvent event);

// A virtual device, found the way a plugged-in one is: a game controller (axes and buttons
// numbered as SDL_GameControllerAxis and SDL_GameControllerButton) or a plain joystick with
// as many. The setters move an axis (-32768..32767) or press a button; detach unplugs it.
// False without a window.
bool pcSdlAttachVirtualPad(bool gameController);
bool pcSdlSetVirtualAxis(int axis, int value);
bool pcSdlSetVirtualButton(int button, bool down);
void pcSdlDetachVirtualPad();

// Whether the window is fullscreen now.
bool pcSdlFullscreen();
