// Full screen where no window manager acts on the request (a bare X server).
#pragma once

struct SDL_Window;

// The window asked to be full screen: on an X server with no window manager, the request is
// left unanswered and the window keeps its size while SDL draws for the display's; there it
// is moved and sized to cover the display itself. Elsewhere nothing happens.
void pcSdlCoverDisplayWithoutManager(SDL_Window* window);

// The window left full screen: there it gets back its windowed size, centred on the display
// as a new window is.
void pcSdlRestoreWithoutManager(SDL_Window* window, int width, int height);
