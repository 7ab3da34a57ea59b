// The backend's window, for the other parts of pc/sdl (null when closed).
#pragma once

struct SDL_Window;

SDL_Window* pcSdlWindow();
