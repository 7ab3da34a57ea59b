/*
 * Moves and resizes the SDL window through direct Xlib calls, for X servers where no window
 * manager runs. Both public functions first ask bareServer, which fills in the display, window id
 * and bounds, and do nothing when it says no. The Xlib functions are looked up once, when first
 * needed, and kept in Xlib.
 */
#include "pc/sdl/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

// Xlib is loaded as SDL loads it, so the program needs no link to it.
struct XlibCalls {
    bool tried = false;
    void* library = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    int (*getWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                             unsigned long*, unsigned long*, unsigned char**) = nullptr;
    int (*freeData)(void*) = nullptr;
    int (*moveResizeWindow)(Display*, Window, int, int, unsigned, unsigned) = nullptr;
    int (*raiseWindow)(Display*, Window) = nullptr;
    int (*flush)(Display*) = nullptr;
};
XlibCalls Xlib;

// F is deduced from the field, so each looked-up address gets that field's signature; a name that
// is not found leaves null.
template <typename F> void load(F* call, const char* name) {
    *call = reinterpret_cast<F>(SDL_LoadFunction(Xlib.library, name));
}

bool loadXlib() {
    if (Xlib.tried) return Xlib.flush != nullptr;
    Xlib.tried = true;
    Xlib.library = SDL_LoadObject("libX11.so.6");
    if (!Xlib.library) return false;
    load(&Xlib.internAtom, "XInternAtom");
    load(&Xlib.getWindowProperty, "XGetWindowProperty");
    load(&Xlib.freeData, "XFree");
    load(&Xlib.moveResizeWindow, "XMoveResizeWindow");
    load(&Xlib.raiseWindow, "XRaiseWindow");
    load(&Xlib.flush, "XFlush");
    bool all = Xlib.internAtom && Xlib.getWindowProperty && Xlib.freeData &&
               Xlib.moveResizeWindow && Xlib.raiseWindow && Xlib.flush;
    // flush doubles as the flag that later calls test, so a partial load must clear it.
    if (!all) Xlib.flush = nullptr;
    return all;
}

// A window manager that follows the desktop conventions names its window on the root.
bool managerRuns(Display* display) {
    Atom check = Xlib.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    int rc = Xlib.getWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    AnyPropertyType, &type, &format, &items, &after, &data);
    if (data) Xlib.freeData(data);
    // Asking for a missing property still returns Success, with no items, so both tests are
    // needed.
    return rc == Success && items > 0;
}

// The window's X display and id and its display's bounds when no window manager runs.
bool bareServer(SDL_Window* window, SDL_SysWMinfo* info, SDL_Rect* bounds) {
    // SDL_GetWindowWMInfo reads the version to learn which layout the caller was built with, so it
    // must be set first.
    SDL_VERSION(&info->version);
    if (!window || !SDL_GetWindowWMInfo(window, info) || info->subsystem != SDL_SYSWM_X11)
        return false;
    // loadXlib comes first because managerRuns calls through the pointers it fills.
    if (!loadXlib() || managerRuns(info->info.x11.display)) return false;
    return SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), bounds) == 0;
}

void moveResize(const SDL_SysWMinfo& info, int x, int y, int w, int h) {
    Xlib.moveResizeWindow(info.info.x11.display, info.info.x11.window, x, y, unsigned(w),
                          unsigned(h));
    Xlib.raiseWindow(info.info.x11.display, info.info.x11.window);
    // Xlib buffers requests; without the flush the change could wait until something else sends
    // them.
    Xlib.flush(info.info.x11.display);
}

} // namespace

void pcSdlCoverDisplayWithoutManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_Rect bounds;
    if (!bareServer(window, &info, &bounds)) return;
    moveResize(info, bounds.x, bounds.y, bounds.w, bounds.h);
}

void pcSdlRestoreWithoutManager(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo info;
    SDL_Rect bounds;
    if (!bareServer(window, &info, &bounds)) return;
    // Centred on the window's display: 1280 x 960 on a 1920 x 1080 display at 0, 0 lands at 320,
    // 60.
    moveResize(info, bounds.x + (bounds.w - width) / 2, bounds.y + (bounds.h - height) / 2, width,
               height);
}
