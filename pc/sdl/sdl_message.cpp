#include "pc/sdl/sdl_message.h"

#include "pc/internal.h"
#include "pc/sdl/sdl_window.h"

#include <SDL.h>
#include <cerrno>

void pcSdlShowMessage(const char* utf8) {
    SDL_Window* window = pcSdlWindow();
    if (!window) return;
    SDL_SetWindowFullscreen(window, 0); // a box behind a full screen would never be seen
    SDL_ShowCursor(SDL_ENABLE);
    const char* title =
        PcConfig.title.empty() ? program_invocation_short_name : PcConfig.title.c_str();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, utf8, window);
}
