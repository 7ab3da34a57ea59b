/*
 * Queues hand-built key and window events for the backend's window and drives one virtual SDL
 * joystick. The pushes look the window up on every call and fail when it is closed. The joystick
 * lives in Virtual: attach fills it, the setters work only while its handle is open, and detach
 * resets it.
 */
#include "pc/sdl/sdl_inject.h"

#include "pc/sdl/sdl_window.h"

#include <SDL.h>

bool pcSdlPushKey(int sdlScancode, bool down, bool repeat, bool alt) {
    SDL_Window* w = pcSdlWindow();
    if (!w) return false;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(w);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = SDL_Scancode(sdlScancode);
    e.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(sdlScancode));
    e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    // SDL_PushEvent returns 1 when queued, 0 when an event filter drops it and a negative number
    // on error, so only 1 counts.
    return SDL_PushEvent(&e) == 1;
}

bool pcSdlPushWindowEvent(PcSdlWindowEvent event) {
    SDL_Window* w = pcSdlWindow();
    if (!w) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event == PC_SDL_CLOSE        ? SDL_WINDOWEVENT_CLOSE
                     : event == PC_SDL_FOCUS_LOST ? SDL_WINDOWEVENT_FOCUS_LOST
                                                  : SDL_WINDOWEVENT_FOCUS_GAINED;
    return SDL_PushEvent(&e) == 1;
}

bool pcSdlFullscreen() {
    SDL_Window* w = pcSdlWindow();
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
}

namespace {

struct VirtualPad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};
VirtualPad Virtual;

} // namespace

bool pcSdlAttachVirtualPad(bool gameController) {
    if (!pcSdlWindow() || !SDL_WasInit(SDL_INIT_JOYSTICK)) return false;
    // Virtual has room for one device, so a repeated attach lets go of the earlier one before its
    // handle is overwritten.
    pcSdlDetachVirtualPad();
    SDL_JoystickType type =
        gameController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    Virtual.device =
        SDL_JoystickAttachVirtual(type, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (Virtual.device < 0) return false;
    Virtual.joystick = SDL_JoystickOpen(Virtual.device);
    return Virtual.joystick != nullptr;
}

// The value is narrowed, not clamped: 40000 would arrive as -25536.
bool pcSdlSetVirtualAxis(int axis, int value) {
    return Virtual.joystick &&
           SDL_JoystickSetVirtualAxis(Virtual.joystick, axis, int16_t(value)) == 0;
}

bool pcSdlSetVirtualButton(int button, bool down) {
    return Virtual.joystick &&
           SDL_JoystickSetVirtualButton(Virtual.joystick, button, down ? 1 : 0) == 0;
}

void pcSdlDetachVirtualPad() {
    // Shutting down SDL's joystick subsystem closes its joysticks, so after that the old handle
    // must not be used.
    if (Virtual.joystick && SDL_WasInit(SDL_INIT_JOYSTICK)) {
        SDL_JoystickClose(Virtual.joystick);
        SDL_JoystickDetachVirtual(Virtual.device);
    }
    Virtual = VirtualPad{};
}
