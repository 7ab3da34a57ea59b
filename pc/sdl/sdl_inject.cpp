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
    return SDL_PushEvent(&e) == 1;
}

bool pcSdlPushWindowEvent(PcSdlWindowEvent event) {
    SDL_Window* w = pcSdlWindow();
    if (!w) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event == PC_SDL_CLOSE ? SDL_WINDOWEVENT_CLOSE : SDL_WINDOWEVENT_FOCUS_LOST;
    return SDL_PushEvent(&e) == 1;
}

bool pcSdlFullscreen() {
    SDL_Window* w = pcSdlWindow();
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
}
