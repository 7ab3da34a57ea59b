#include "pc/sdl/sdl_backend.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/machine.h"
#include "pc/regs.h"
#include "pc/sdl/sdl_audio.h"
#include "pc/sdl/sdl_controller.h"
#include "pc/sdl/sdl_keys.h"
#include "pc/sdl/sdl_window.h"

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

struct SdlState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int scale = 1;
    int frameW = 0, frameH = 0;     // what the texture holds (0: text mode, black)
    int presentW = 0, presentH = 0; // what the window was last sized for
    int buttons = 0;
    bool held[256] = {};            // keys down, by code | 80h for E0 keys
    bool swallowed[512] = {};       // presses kept from the program (Alt+Enter, F12)
    int redraw = RedrawFrames;      // frames to draw even if the display is unchanged
    int driverX = -1, driverY = -1; // the mouse driver's position after the last host move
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
    if (!Sdl.renderer || SDL_GetRendererOutputSize(Sdl.renderer, w, h) != 0) return false;
    return *w > 0 && *h > 0;
}

PcSdlRect shownRect() {
    int ow, oh, pw, ph;
    if (!outputSize(&ow, &oh)) return PcSdlRect{};
    presentSizeOf(pcDisplay(), &pw, &ph);
    return pcSdlPlace(ow, oh, pw, ph);
}

void uploadFrame() {
    PcDisplay d = pcDisplay();
    Sdl.frameW = Sdl.frameH = 0;
    if (!d.pixels || d.width > TextureW || d.height > TextureH) return;
    uint32_t colour[256];
    for (int i = 0; i < 256; i++) {
        auto up = [](uint8_t c) { return uint32_t((c & 63) << 2 | (c & 63) >> 4); };
        colour[i] =
            0xFF000000u | up(d.dac[i * 3]) << 16 | up(d.dac[i * 3 + 1]) << 8 | up(d.dac[i * 3 + 2]);
    }
    SDL_Rect area{0, 0, d.width, d.height};
    void* dest;
    int pitch;
    if (SDL_LockTexture(Sdl.texture, &area, &dest, &pitch) != 0) return;
    for (int y = 0; y < d.height; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dest) + y * pitch);
        const uint8_t* src = d.pixels + y * d.width;
        for (int x = 0; x < d.width; x++) row[x] = colour[src[x]];
    }
    SDL_UnlockTexture(Sdl.texture);
    Sdl.frameW = d.width;
    Sdl.frameH = d.height;
}

void drawFrame() {
    SDL_SetRenderDrawColor(Sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Sdl.renderer);
    if (!Sdl.frameW) return;
    PcSdlRect r = shownRect();
    SDL_Rect src{0, 0, Sdl.frameW, Sdl.frameH}, dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(Sdl.renderer, Sdl.texture, &src, &dst);
}

void destroyWindow() {
    if (Sdl.texture) SDL_DestroyTexture(Sdl.texture);
    if (Sdl.renderer) SDL_DestroyRenderer(Sdl.renderer);
    if (Sdl.window) SDL_DestroyWindow(Sdl.window);
    Sdl.texture = nullptr;
    Sdl.renderer = nullptr;
    Sdl.window = nullptr;
}

// A window for the presented size at the scale, at (x, y), with its renderer and texture.
bool createWindow(int x, int y, bool fullscreen) {
    uint32_t flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Sdl.window = SDL_CreateWindow(program_invocation_short_name, x, y, Sdl.presentW * Sdl.scale,
                                  Sdl.presentH * Sdl.scale, flags);
    // The first driver that works, accelerated ones first (SDL_RENDER_DRIVER picks one).
    if (Sdl.window) Sdl.renderer = SDL_CreateRenderer(Sdl.window, -1, 0);
    if (Sdl.renderer)
        Sdl.texture = SDL_CreateTexture(Sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, TextureW, TextureH);
    if (!Sdl.texture) {
        std::fprintf(stderr, "machine: no window (%s)\n", SDL_GetError());
        destroyWindow();
        return false;
    }
    SDL_SetTextureScaleMode(Sdl.texture, SDL_ScaleModeNearest);
    Shown.mode = -1;
    Sdl.frameW = Sdl.frameH = 0;
    Sdl.redraw = RedrawFrames;
    drawFrame();
    SDL_RenderPresent(Sdl.renderer);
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
    return true;
}

void sdlPresent() {
    if (!Sdl.renderer) return;
    fitWindowToDisplay();
    if (!Sdl.renderer) return;
    PcDisplay d = pcDisplay();
    if (d.pixels && (d.width > TextureW || d.height > TextureH)) return;
    bool changed = displayChanged(d);
    if (!changed && !Sdl.redraw) return;
    if (Sdl.redraw) Sdl.redraw--;
    if (changed) uploadFrame();
    drawFrame();
    SDL_RenderPresent(Sdl.renderer);
}

void keyEvent(const SDL_KeyboardEvent& k, bool down) {
    int sc = k.keysym.scancode;
    if (sc < 0 || sc >= 512) return;
    if (down) {
        bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
        if (enter && (k.keysym.mod & KMOD_ALT)) {
            if (!k.repeat) {
                bool full = SDL_GetWindowFlags(Sdl.window) & SDL_WINDOW_FULLSCREEN;
                SDL_SetWindowFullscreen(Sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
    PcRegs r;
    r.ax = 0x0003;
    pcMouseInt(r);
    *x = int16_t(r.cx);
    *y = int16_t(r.dx);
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

void mouseButton(uint8_t button, bool down) {
    int bit = button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (!bit) return;
    Sdl.buttons = down ? Sdl.buttons | bit : Sdl.buttons & ~bit;
    pcMouseButtons(Sdl.buttons);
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
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseHeldKeys();
            Sdl.redraw = RedrawFrames;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(e.key, e.type == SDL_KEYDOWN);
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
        default:
            break;
        }
    }
    pcSdlControllerPoll();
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
    bool ok = SDL_RenderReadPixels(Sdl.renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb, ow * 3) == 0;
    SDL_RenderPresent(Sdl.renderer);
    return ok;
}
