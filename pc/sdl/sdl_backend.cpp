#include "pc/sdl/sdl_backend.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/machine.h"
#include "pc/regs.h"
#include "pc/sdl/sdl_audio.h"
#include "pc/sdl/sdl_controller.h"
#include "pc/sdl/sdl_keys.h"
#include "pc/sdl/sdl_message.h"
#include "pc/sdl/sdl_scaler.h"
#include "pc/sdl/sdl_window.h"
#include "pc/sdl/sdl_x11.h"
#include "pc/text_input.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int TextureW = 640, TextureH = 480;
// After the window changes (resize, fullscreen, exposure) the window system may take a few
// frames to give the renderer its new surface: draw that many.
constexpr int RedrawFrames = 8;
constexpr int VolumeStep = 10;      // F9 and F10
constexpr uint32_t NoticeMs = 2000; // how long the title shows the volume
constexpr int PauseWaitMs = 100;    // paused: how often the window looks at its events
constexpr size_t TitleLength = 160;

// How frames reach the window: an SDL renderer and its streaming texture, or the window's
// own surface through the project's scaler (cheapest where rendering is done in software).
enum PresentPath { PRESENT_RENDERER, PRESENT_SURFACE };

struct SdlState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Texture* sharp = nullptr; // the frame at whole steps, smoothed the rest of the way
    int sharpW = 0, sharpH = 0;
    int path = PRESENT_RENDERER;
    int scale = 1;
    int frameW = 0, frameH = 0;     // what the texture holds (0: text mode, black)
    int presentW = 0, presentH = 0; // what the window was last sized for
    int buttons = 0;                // mouse buttons held on the host
    int padButtons = 0;             // mouse buttons held on the controller, as last sent
    bool held[256] = {};            // keys down, by code | 80h for E0 keys
    bool swallowed[512] = {};       // presses kept from the program (Alt+Enter, F12)
    int redraw = RedrawFrames;      // frames to draw even if the display is unchanged
    int driverX = -1, driverY = -1; // the mouse driver's position after the last host move
    uint32_t noticeUntil = 0;       // SDL ticks until which the title shows the volume
    uint32_t colours[256] = {};     // the DAC as window pixels (surface path)
};
SdlState Sdl;

// What the window shows, to present only frames that differ.
struct ShownFrame {
    int mode = -1;
    uint8_t pixels[TextureW * TextureH];
    uint8_t dac[768];
};
ShownFrame Shown;

bool displayChanged(const PcDisplay& d) {
    size_t n = d.pixels ? size_t(d.width) * size_t(d.height) : 0;
    bool same = d.mode == Shown.mode && std::memcmp(d.dac, Shown.dac, 768) == 0 &&
                (n == 0 || std::memcmp(d.pixels, Shown.pixels, n) == 0);
    if (same) return false;
    Shown.mode = d.mode;
    std::memcpy(Shown.dac, d.dac, 768);
    if (n) std::memcpy(Shown.pixels, d.pixels, n);
    return true;
}

void presentSizeOf(const PcDisplay& d, int* w, int* h) {
    if (d.pixels)
        pcSdlPresentSize(d.width, d.height, PcConfig.aspect43, w, h);
    else
        pcSdlPresentSize(640, 400, PcConfig.aspect43, w, h);
}

bool outputSize(int* w, int* h) {
    if (Sdl.path == PRESENT_SURFACE) {
        SDL_Surface* surface = Sdl.window ? SDL_GetWindowSurface(Sdl.window) : nullptr;
        if (!surface) return false;
        *w = surface->w;
        *h = surface->h;
    } else if (!Sdl.renderer || SDL_GetRendererOutputSize(Sdl.renderer, w, h) != 0) {
        return false;
    }
    return *w > 0 && *h > 0;
}

PcSdlRect shownRect() {
    int ow, oh, pw, ph;
    if (!outputSize(&ow, &oh)) return PcSdlRect{};
    presentSizeOf(pcDisplay(), &pw, &ph);
    return pcSdlPlace(ow, oh, pw, ph, PcConfig.scaling);
}

uint8_t dacToByte(uint8_t c) {
    return uint8_t((c & 63) << 2 | (c & 63) >> 4);
}

void uploadFrame() {
    PcDisplay d = pcDisplay();
    Sdl.frameW = Sdl.frameH = 0;
    if (!d.pixels || d.width > TextureW || d.height > TextureH) return;
    Sdl.frameW = d.width;
    Sdl.frameH = d.height;
    if (Sdl.path == PRESENT_SURFACE) {
        SDL_Surface* surface = SDL_GetWindowSurface(Sdl.window);
        if (!surface) return;
        for (int i = 0; i < 256; i++)
            Sdl.colours[i] = SDL_MapRGB(surface->format, dacToByte(d.dac[i * 3]),
                                        dacToByte(d.dac[i * 3 + 1]), dacToByte(d.dac[i * 3 + 2]));
        return;
    }
    uint32_t colour[256];
    for (int i = 0; i < 256; i++)
        colour[i] = 0xFF000000u | uint32_t(dacToByte(d.dac[i * 3])) << 16 |
                    uint32_t(dacToByte(d.dac[i * 3 + 1])) << 8 | dacToByte(d.dac[i * 3 + 2]);
    SDL_Rect area{0, 0, d.width, d.height};
    void* dest;
    int pitch;
    if (SDL_LockTexture(Sdl.texture, &area, &dest, &pitch) != 0) return;
    pcSdlExpandFrame(d.pixels, d.width, d.height, colour, static_cast<uint32_t*>(dest), pitch / 4);
    SDL_UnlockTexture(Sdl.texture);
}

// Sharp scaling: whole steps with nearest neighbour into a target, then linear to the size.
bool drawSharp(const SDL_Rect& src, const SDL_Rect& dst) {
    int fx, fy;
    pcSdlSharpFactors(PcSdlRect{dst.x, dst.y, dst.w, dst.h}, src.w, src.h, &fx, &fy);
    if (src.w * fx == dst.w && src.h * fy == dst.h) return false; // whole steps already
    int w = src.w * fx, h = src.h * fy;
    if (!Sdl.sharp || Sdl.sharpW != w || Sdl.sharpH != h) {
        if (Sdl.sharp) SDL_DestroyTexture(Sdl.sharp);
        Sdl.sharp = SDL_CreateTexture(Sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, w, h);
        Sdl.sharpW = w;
        Sdl.sharpH = h;
        if (!Sdl.sharp) return false;
        SDL_SetTextureScaleMode(Sdl.sharp, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(Sdl.renderer, Sdl.sharp) != 0) return false;
    SDL_RenderCopy(Sdl.renderer, Sdl.texture, &src, nullptr);
    SDL_SetRenderTarget(Sdl.renderer, nullptr);
    SDL_RenderCopy(Sdl.renderer, Sdl.sharp, nullptr, &dst);
    return true;
}

void drawSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(Sdl.window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (Sdl.frameW && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface))
        pcSdlScaleFrame(Shown.pixels, Sdl.frameW, Sdl.frameH, Sdl.colours,
                        static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, shownRect());
}

void drawFrame() {
    if (Sdl.path == PRESENT_SURFACE) {
        drawSurface();
        return;
    }
    SDL_SetRenderDrawColor(Sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Sdl.renderer);
    if (!Sdl.frameW) return;
    PcSdlRect r = shownRect();
    SDL_Rect src{0, 0, Sdl.frameW, Sdl.frameH}, dst{r.x, r.y, r.w, r.h};
    if (PcConfig.scaling != PC_SCALE_INTEGER && drawSharp(src, dst)) return;
    SDL_RenderCopy(Sdl.renderer, Sdl.texture, &src, &dst);
}

void showFrame() {
    if (Sdl.path == PRESENT_SURFACE)
        SDL_UpdateWindowSurface(Sdl.window);
    else
        SDL_RenderPresent(Sdl.renderer);
}

void destroyWindow() {
    if (Sdl.sharp) SDL_DestroyTexture(Sdl.sharp);
    if (Sdl.texture) SDL_DestroyTexture(Sdl.texture);
    if (Sdl.renderer) SDL_DestroyRenderer(Sdl.renderer);
    if (Sdl.window) SDL_DestroyWindow(Sdl.window);
    Sdl.sharp = nullptr;
    Sdl.sharpW = Sdl.sharpH = 0;
    Sdl.texture = nullptr;
    Sdl.renderer = nullptr;
    Sdl.window = nullptr;
}

// The title, with the volume or the pause after it while they are news.
void updateTitle(const char* note) {
    if (!Sdl.window) return;
    const char* name =
        PcConfig.title.empty() ? program_invocation_short_name : PcConfig.title.c_str();
    char title[TitleLength];
    if (note)
        std::snprintf(title, sizeof title, "%s - %s", name, note);
    else
        std::snprintf(title, sizeof title, "%s", name);
    SDL_SetWindowTitle(Sdl.window, title);
}

void setIcon() {
    if (PcConfig.icon.empty()) return;
    SDL_Surface* icon = SDL_LoadBMP(PcConfig.icon.c_str());
    if (!icon) {
        std::fprintf(stderr, "machine: no icon (%s)\n", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(Sdl.window, icon);
    SDL_FreeSurface(icon);
}

// The renderer's name says whether it draws in software: SDL's own, or OpenGL on a
// software rasteriser (no GPU), where a renderer costs far more than the surface path.
bool softwareGl() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "swrast");
}

int choosePath() {
    if (PcConfig.present == PC_PRESENT_SURFACE) return PRESENT_SURFACE;
    if (PcConfig.present != PC_PRESENT_AUTO) return PRESENT_RENDERER;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(Sdl.renderer, &info) != 0) return PRESENT_RENDERER;
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) ||
                    (std::strncmp(info.name, "opengl", 6) == 0 && softwareGl());
    return software ? PRESENT_SURFACE : PRESENT_RENDERER;
}

bool createRenderer() {
    // The first driver that works, accelerated ones first (SDL_RENDER_DRIVER picks one).
    uint32_t flags = PcConfig.present == PC_PRESENT_SOFTWARE ? SDL_RENDERER_SOFTWARE : 0;
    Sdl.renderer = SDL_CreateRenderer(Sdl.window, -1, flags);
    if (!Sdl.renderer) return false;
    Sdl.texture = SDL_CreateTexture(Sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, TextureW, TextureH);
    if (!Sdl.texture) return false;
    SDL_SetTextureScaleMode(Sdl.texture, SDL_ScaleModeNearest);
    return true;
}

// A window for the presented size at the scale, at (x, y), with its renderer and texture
// or its surface.
bool createWindow(int x, int y, bool fullscreen) {
    uint32_t flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Sdl.window = SDL_CreateWindow(program_invocation_short_name, x, y, Sdl.presentW * Sdl.scale,
                                  Sdl.presentH * Sdl.scale, flags);
    bool ok = false;
    if (Sdl.window && PcConfig.present == PC_PRESENT_SURFACE) {
        Sdl.path = PRESENT_SURFACE;
        ok = SDL_GetWindowSurface(Sdl.window) != nullptr;
    } else if (Sdl.window && createRenderer()) {
        Sdl.path = choosePath();
        ok = true;
        if (Sdl.path == PRESENT_SURFACE) { // a window has a renderer or a surface, not both
            SDL_DestroyTexture(Sdl.texture);
            SDL_DestroyRenderer(Sdl.renderer);
            Sdl.texture = nullptr;
            Sdl.renderer = nullptr;
            ok = SDL_GetWindowSurface(Sdl.window) != nullptr;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "machine: no window (%s)\n", SDL_GetError());
        destroyWindow();
        return false;
    }
    updateTitle(nullptr);
    setIcon();
    if (fullscreen) pcSdlCoverDisplayWithoutManager(Sdl.window);
    Shown.mode = -1;
    Sdl.frameW = Sdl.frameH = 0;
    Sdl.redraw = RedrawFrames;
    drawFrame();
    showFrame();
    return true;
}

// A new display size (another mode) gives a windowed window the size it needs: a new window,
// as window systems resize an existing one in their own time while its renderer draws on.
void fitWindowToDisplay() {
    int pw, ph;
    presentSizeOf(pcDisplay(), &pw, &ph);
    if (pw == Sdl.presentW && ph == Sdl.presentH) return;
    Sdl.presentW = pw;
    Sdl.presentH = ph;
    Sdl.redraw = RedrawFrames;
    if (SDL_GetWindowFlags(Sdl.window) & SDL_WINDOW_FULLSCREEN) return;
    int x, y;
    SDL_GetWindowPosition(Sdl.window, &x, &y);
    destroyWindow();
    if (!createWindow(x, y, false)) pcRequestClose(); // the program ends through its own end
}

void sdlClose() {
    pcSetAudioDevice(nullptr);
    pcSetMessageBox(nullptr);
    pcSdlControllerClose();
    destroyWindow();
    if (SDL_WasInit(0)) SDL_Quit();
    Sdl = SdlState{};
}

void driverPosition(int* x, int* y);

bool sdlOpen() {
    Sdl = SdlState{};
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // the surface path: no renderer behind
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "machine: no window (%s)\n", SDL_GetError());
        return false;
    }
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 && SDL_GetDisplayBounds(0, &desktop) != 0)
        desktop = SDL_Rect{0, 0, 640, 480};
    pcSdlPresentSize(640, 400, PcConfig.aspect43, &Sdl.presentW, &Sdl.presentH);
    Sdl.scale = pcSdlFitScale(desktop.w, desktop.h, Sdl.presentW, Sdl.presentH, PcConfig.scale);
    if (!createWindow(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PcConfig.fullscreen)) {
        sdlClose();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) pcSdlControllerPick(PcConfig.controller);
    driverPosition(&Sdl.driverX, &Sdl.driverY);
    pcSetAudioDevice(pcSdlAudioDevice());
    pcSetMessageBox(pcSdlShowMessage);
    return true;
}

void sdlPresent() {
    if (!Sdl.window) return;
    fitWindowToDisplay();
    if (!Sdl.window) return;
    PcDisplay d = pcDisplay();
    if (d.pixels && (d.width > TextureW || d.height > TextureH)) return;
    bool changed = displayChanged(d);
    if (!changed && !Sdl.redraw) return;
    if (Sdl.redraw) Sdl.redraw--;
    if (changed) uploadFrame();
    drawFrame();
    showFrame();
}

// Volume keys: the new level in the title for a moment, and kept in machine.cfg.
void changeVolume(int step, bool toggleMute) {
    if (toggleMute) PcConfig.muted = !PcConfig.muted;
    int v = PcConfig.masterVolume + step;
    PcConfig.masterVolume = v < 0 ? 0 : v > PcMaxVolume ? PcMaxVolume : v;
    if (step) PcConfig.muted = false;
    char note[32];
    if (PcConfig.muted)
        std::snprintf(note, sizeof note, "muted");
    else
        std::snprintf(note, sizeof note, "volume %d %%", PcConfig.masterVolume);
    updateTitle(note);
    Sdl.noticeUntil = SDL_GetTicks() + NoticeMs;
    pcSaveWindowSettings();
}

// Out of focus the machine stops: the clock does not run, the sound is held, until the
// window has the focus again or is closed.
void pauseUntilFocus() {
    uint32_t start = SDL_GetTicks();
    updateTitle("paused");
    pcSdlAudioHold(true);
    bool resume = false;
    while (!resume && Sdl.window) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, PauseWaitMs)) continue;
        if (e.type == SDL_QUIT) resume = true;
        if (e.type != SDL_WINDOWEVENT) continue;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) resume = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) resume = true;
        drawFrame(); // exposed or resized meanwhile
        showFrame();
        if (resume && e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) pcRequestClose();
    }
    pcSkipRealTime(uint64_t(SDL_GetTicks() - start) * 1000);
    pcSdlAudioHold(false);
    updateTitle(nullptr);
    Sdl.redraw = RedrawFrames;
}

// The text of a held key's repeats is not typed (the game takes one character a press).
bool LastKeyRepeated = false;

void keyEvent(const SDL_KeyboardEvent& k, bool down) {
    int sc = k.keysym.scancode;
    if (down) LastKeyRepeated = k.repeat != 0;
    if (sc < 0 || sc >= 512) return;
    if (down) {
        bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
        if (enter && (k.keysym.mod & KMOD_ALT)) {
            if (!k.repeat) {
                bool full = SDL_GetWindowFlags(Sdl.window) & SDL_WINDOW_FULLSCREEN;
                SDL_SetWindowFullscreen(Sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                if (full)
                    pcSdlRestoreWithoutManager(Sdl.window, Sdl.presentW * Sdl.scale,
                                               Sdl.presentH * Sdl.scale);
                else
                    pcSdlCoverDisplayWithoutManager(Sdl.window);
                Sdl.redraw = RedrawFrames;
            }
            Sdl.swallowed[sc] = true;
            return;
        }
        if (sc == SDL_SCANCODE_F12) {
            if (!k.repeat) pcScreenshot();
            Sdl.swallowed[sc] = true;
            return;
        }
        bool ctrl = k.keysym.mod & KMOD_CTRL;
        if (sc == SDL_SCANCODE_F9 || sc == SDL_SCANCODE_F10 || (sc == SDL_SCANCODE_M && ctrl)) {
            if (!k.repeat || sc != SDL_SCANCODE_M)
                changeVolume(sc == SDL_SCANCODE_F9    ? -VolumeStep
                             : sc == SDL_SCANCODE_F10 ? VolumeStep
                                                      : 0,
                             sc == SDL_SCANCODE_M);
            Sdl.swallowed[sc] = true;
            return;
        }
        if (sc == SDL_SCANCODE_F11) { // the CD changer's button
            if (!k.repeat) pcCdChangeDisc();
            Sdl.swallowed[sc] = true;
            return;
        }
    } else if (Sdl.swallowed[sc]) {
        Sdl.swallowed[sc] = false;
        return;
    }
    uint8_t code;
    bool extended;
    if (pcSdlKeyToSetOne(sc, &code, &extended)) Sdl.held[code | (extended ? 0x80 : 0)] = down;
    pcSdlSendKey(sc, down);
}

// Keys held when the window loses the keyboard are released, so none stays down for ever.
void releaseHeldKeys() {
    for (int i = 0; i < 256; i++)
        if (Sdl.held[i]) {
            Sdl.held[i] = false;
            pcKeyboardScancode(uint8_t(i & 0x7F), false, (i & 0x80) != 0);
        }
}

// The mouse lives in display pixels in graphics modes, in 8 x 8 text cells in text modes.
void mouseSpace(int* w, int* h) {
    PcDisplay d = pcDisplay();
    *w = d.pixels ? d.width : d.width * 8;
    *h = d.pixels ? d.height : d.height * 8;
}

void driverPosition(int* x, int* y) {
    pcMousePosition(x, y);
}

bool windowToSpace(int windowX, int windowY, int* x, int* y) {
    int ow, oh, ww, wh, spaceW, spaceH;
    if (!outputSize(&ow, &oh)) return false;
    SDL_GetWindowSize(Sdl.window, &ww, &wh);
    int ox = ww > 0 ? int(int64_t(windowX) * ow / ww) : windowX;
    int oy = wh > 0 ? int(int64_t(windowY) * oh / wh) : windowY;
    mouseSpace(&spaceW, &spaceH);
    pcSdlToSpace(shownRect(), ox, oy, spaceW, spaceH, x, y);
    return true;
}

void mouseMoved(int windowX, int windowY) {
    int x, y;
    if (!windowToSpace(windowX, windowY, &x, &y)) return;
    pcMouseMoveTo(x, y);
    // Where the driver would be without its range: held back by the range, the host pointer
    // is brought back to it.
    Sdl.driverX = x;
    Sdl.driverY = pcDisplay().pixels ? y / 2 : y;
}

// The host pointer in window coordinates, when it is over the window (also before the window
// system has told the window that the pointer entered).
bool pointerInWindow(int* x, int* y) {
    int gx, gy, left, top, w, h;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(Sdl.window, &left, &top);
    SDL_GetWindowSize(Sdl.window, &w, &h);
    *x = gx - left;
    *y = gy - top;
    if (SDL_GetMouseFocus() == Sdl.window) return true;
    return *x >= 0 && *y >= 0 && *x < w && *y < h;
}

// When the program places the mouse (or its range holds it back), the host pointer follows,
// so the next host move starts from where the program's pointer is.
void syncHostPointer() {
    int x, y;
    driverPosition(&x, &y);
    int wx, wy;
    if ((x == Sdl.driverX && y == Sdl.driverY) || !pointerInWindow(&wx, &wy)) return;
    Sdl.driverX = x;
    Sdl.driverY = y;
    int ow, oh, ww, wh, spaceW, spaceH;
    if (!outputSize(&ow, &oh)) return;
    SDL_GetWindowSize(Sdl.window, &ww, &wh);
    mouseSpace(&spaceW, &spaceH);
    if (pcDisplay().pixels) y *= 2; // the driver counts every other display line
    PcSdlRect r = shownRect();
    int ox = r.x + int((int64_t(x) * 2 + 1) * r.w / (int64_t(spaceW) * 2));
    int oy = r.y + int((int64_t(y) * 2 + 1) * r.h / (int64_t(spaceH) * 2));
    SDL_WarpMouseInWindow(Sdl.window, int(int64_t(ox) * ww / ow), int(int64_t(oy) * wh / oh));
}

void sendButtons() {
    Sdl.padButtons = pcSdlControllerMouseButtons();
    pcMouseButtons(Sdl.buttons | Sdl.padButtons);
}

void mouseButton(uint8_t button, bool down) {
    int bit = button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (!bit) return;
    Sdl.buttons = down ? Sdl.buttons | bit : Sdl.buttons & ~bit;
    sendButtons();
}

// The controller's stick moves the mouse from where the driver has it.
void padMoved(int dx, int dy) {
    int x, y, w, h;
    driverPosition(&x, &y);
    if (pcDisplay().pixels) y *= 2; // the driver counts every other display line
    mouseSpace(&w, &h);
    x += dx;
    y += dy;
    pcMouseMoveTo(x < 0 ? 0 : x >= w ? w - 1 : x, y < 0 ? 0 : y >= h ? h - 1 : y);
}

void pollController() {
    int dx, dy;
    pcSdlControllerPoll(&dx, &dy);
    if (dx || dy) padMoved(dx, dy);
    if (pcSdlControllerMouseButtons() != Sdl.padButtons) sendButtons(); // unplugged
}

void sdlPump() {
    if (!Sdl.window) return;
    syncHostPointer();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            pcRequestClose();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) pcRequestClose();
            Sdl.redraw = RedrawFrames;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                releaseHeldKeys();
                if (PcConfig.focusPause) pauseUntilFocus();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            if (!LastKeyRepeated) pcTextInput(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            mouseMoved(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseMoved(e.button.x, e.button.y);
            mouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            pcSdlControllerPick(PcConfig.controller);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (pcSdlControllerButton(e.cbutton.which, e.cbutton.button,
                                      e.type == SDL_CONTROLLERBUTTONDOWN))
                sendButtons();
            break;
        default:
            break;
        }
    }
    pollController();
    if (Sdl.noticeUntil && int32_t(SDL_GetTicks() - Sdl.noticeUntil) >= 0) {
        Sdl.noticeUntil = 0;
        updateTitle(nullptr);
    }
}

// Whole milliseconds in SDL_Delay, the rest in one short sleep: a wait for the retrace costs
// no processor time.
void sdlSleepUntil(uint64_t micros) {
    for (;;) {
        uint64_t now = pcMicros();
        if (now >= micros) return;
        uint64_t left = micros - now;
        if (left >= 2000) {
            SDL_Delay(uint32_t(left / 1000 - 1));
        } else {
            timespec ts{0, long(left) * 1000};
            nanosleep(&ts, nullptr);
        }
    }
}

const PcBackend SdlBackend = {"sdl", true, sdlOpen, sdlClose, sdlPresent, sdlPump, sdlSleepUntil};

} // namespace

SDL_Window* pcSdlWindow() {
    return Sdl.window;
}

const PcBackend* pcSdlBackend() {
    return &SdlBackend;
}

bool pcSdlOutputSize(int* width, int* height) {
    return outputSize(width, height);
}

PcSdlRect pcSdlShownRect() {
    return shownRect();
}

bool pcSdlHostPointer(int* x, int* y) {
    int wx, wy;
    return Sdl.window && pointerInWindow(&wx, &wy) && windowToSpace(wx, wy, x, y);
}

bool pcSdlReadWindow(uint8_t* rgb, size_t capacity) {
    int ow, oh;
    if (!outputSize(&ow, &oh) || size_t(ow) * size_t(oh) * 3 > capacity) return false;
    drawFrame();
    bool ok;
    if (Sdl.path == PRESENT_SURFACE) {
        SDL_Surface* surface = SDL_GetWindowSurface(Sdl.window);
        ok = surface &&
             SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                               surface->pitch, SDL_PIXELFORMAT_RGB24, rgb, ow * 3) == 0;
    } else {
        ok = SDL_RenderReadPixels(Sdl.renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb, ow * 3) == 0;
    }
    showFrame();
    return ok;
}
