// The browser backend. The game's waits stay waits: a sleep hands the browser its turn
// (Asyncify unwinds and later resumes the wasm stack), so the page draws, plays sound and
// delivers input while the game waits for the retrace or a key.
#include "pc/web/web_backend.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/sdl/sdl_layout.h"
#include "pc/web/web_keys.h"
#include "pc/web/web_page.h"

#include <cstring>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// Bounds of the frame buffers in WebState; drawFrame skips a larger frame instead of clipping it.
constexpr int MaxW = 640, MaxH = 480;
constexpr int EventCapacity = 256;
// Longest the game runs without handing the browser its turn (a loop that never waits).
constexpr double YieldAfterMs = 20.0;
// Virtual time: the page is drawn this often while the game runs ahead of the clock.
constexpr double VirtualDrawMs = 33.0;
constexpr double StatsEveryMs = 1000.0;
constexpr int LeftButton = 1, RightButton = 2;

enum WebEventKind { WEB_KEY, WEB_MOVE, WEB_BUTTONS };
// What the fields hold depends on the kind. A key has its scancode in a, its extended mark in b
// and pressed in flag; a move has x and y in display pixels; a button event has the whole button
// mask in a.
struct WebEvent {
    WebEventKind kind;
    int a, b;
    bool flag;
};

// The browser callbacks and the game's own calls share the one instance: callbacks queue events
// and mark a relayout, the pump and drawFrame pick both up. Mode starts at -1 so that the first
// frame counts as a new size.
struct WebState {
    bool open = false;
    bool virtualTime = false;
    WebEvent events[EventCapacity];
    // A ring: head is the oldest event, and the next goes count places after it. With head 250 and
    // count 10 the new one lands in slot 4.
    int head = 0, count = 0;
    int buttons = 0;
    bool relayout = true;
    int mode = -1, width = 0, height = 0; // of the frame shown
    uint8_t shown[MaxW * MaxH];
    uint8_t shownDac[768];
    uint32_t palette[256];
    uint8_t rgba[MaxW * MaxH * 4];
    int cssX = 0, cssY = 0, cssW = 1, cssH = 1;
    double lastYield = 0, lastDraw = 0, statsStart = 0, waitedMs = 0;
    int framesShown = 0;
    bool dirty = false;
};
WebState Web;

void pushEvent(WebEventKind kind, int a, int b, bool flag) {
    // A full ring drops the new event, so those already queued keep their order.
    if (Web.count == EventCapacity) return;
    Web.events[(Web.head + Web.count++) % EventCapacity] = {kind, a, b, flag};
}

// --- the display ---

void placeCanvas(int frameW, int frameH) {
    int stageW, stageH, presentW, presentH;
    webPageStageSize(&stageW, &stageH);
    pcSdlPresentSize(frameW, frameH, PcConfig.aspect43, &presentW, &presentH);
    PcSdlRect r = pcSdlPlace(stageW, stageH, presentW, presentH, PcConfig.scaling);
    Web.cssX = r.x;
    Web.cssY = r.y;
    // At least 1, because mouseTo divides by this size; the page gets the rectangle as computed.
    Web.cssW = r.w > 0 ? r.w : 1;
    Web.cssH = r.h > 0 ? r.h : 1;
    webPagePlaceCanvas(r.x, r.y, r.w, r.h);
}

// The frame into the canvas when it changed: the palette expanded once, then each pixel.
void drawFrame() {
    PcDisplay d = pcLastGraphicsDisplay();
    if (!d.pixels || d.width > MaxW || d.height > MaxH) return;
    const size_t n = size_t(d.width) * size_t(d.height);
    const bool sameSize = d.mode == Web.mode && d.width == Web.width && d.height == Web.height;
    const bool sameDac = !std::memcmp(Web.shownDac, d.dac, sizeof Web.shownDac);
    // A resize must get past this test even when no pixel changed, since the canvas still has to
    // be placed again.
    if (sameSize && sameDac && !std::memcmp(Web.shown, d.pixels, n) && !Web.relayout) return;
    if (!sameSize || Web.relayout) placeCanvas(d.width, d.height);
    Web.relayout = false;
    Web.mode = d.mode;
    Web.width = d.width;
    Web.height = d.height;
    std::memcpy(Web.shown, d.pixels, n);
    std::memcpy(Web.shownDac, d.dac, sizeof Web.shownDac);
    // Red is the lowest byte, so pure red becomes 0xFF0000FF and lies in memory as FF 00 00 FF;
    // alpha is always full.
    for (int i = 0; i < 256; i++) // RGBA in memory order, little-endian words
        Web.palette[i] = 0xFF000000u | uint32_t(pcDacTo8(d.dac[i * 3 + 2])) << 16 |
                         uint32_t(pcDacTo8(d.dac[i * 3 + 1])) << 8 | pcDacTo8(d.dac[i * 3]);
    uint32_t* out = reinterpret_cast<uint32_t*>(Web.rgba);
    for (size_t i = 0; i < n; i++) out[i] = Web.palette[d.pixels[i]];
    webPageDraw(Web.rgba, d.width, d.height);
}

void countStats(double now) {
    // Over a span of 1250 ms with 500 ms waited and 75 frames, the page is told 60 frames a second
    // and 60 percent busy.
    double span = now - Web.statsStart;
    if (span < StatsEveryMs) return;
    int busy = int(100.0 * (span - Web.waitedMs) / span);
    webPageStats(int(Web.framesShown * 1000.0 / span + 0.5), busy < 0 ? 0 : busy);
    Web.statsStart = now;
    Web.waitedMs = 0;
    Web.framesShown = 0;
}

// --- input (the callbacks run while the game waits; the pump hands their events in) ---

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    PcKeyName k;
    if (!webKeyOfCode(e->code, &k)) return EM_FALSE;
    if (k.code == 0x57 || k.code == 0x58) return EM_FALSE; // F11, F12: the browser's
    // A held key's repeats are not queued, but are still claimed so that the browser does not act
    // on them.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
    pushEvent(WEB_KEY, k.code, k.extended, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

// Needs a shown frame, as a width of 0 would clamp to -1. With a 320 pixel frame on a 960 pixel
// canvas, 480 becomes 160; positions beyond an edge are clamped to the last pixel.
void mouseTo(const EmscriptenMouseEvent* e) {
    // Canvas-relative CSS pixels to display pixels.
    int x = int(long(e->targetX) * Web.width / Web.cssW);
    int y = int(long(e->targetY) * Web.height / Web.cssH);
    x = x < 0 ? 0 : x >= Web.width ? Web.width - 1 : x;
    y = y < 0 ? 0 : y >= Web.height ? Web.height - 1 : y;
    pushEvent(WEB_MOVE, x, y, false);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (Web.width <= 0) return EM_FALSE;
    // The move is queued before the button change, so a click takes effect where the pointer is.
    mouseTo(e);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_TRUE;
    int bit = e->button == 0 ? LeftButton : e->button == 2 ? RightButton : 0;
    if (!bit) return EM_FALSE;
    Web.buttons = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Web.buttons | bit : Web.buttons & ~bit;
    pushEvent(WEB_BUTTONS, Web.buttons, 0, false);
    return EM_TRUE;
}

// Ends a press that began on the canvas. After a release on the canvas onMouse has already cleared
// the bit, so nothing is queued twice.
EM_BOOL onRelease(int, const EmscriptenMouseEvent* e, void*) { // outside the canvas
    int bit = e->button == 0 ? LeftButton : e->button == 2 ? RightButton : 0;
    if (!(Web.buttons & bit)) return EM_FALSE;
    Web.buttons &= ~bit;
    pushEvent(WEB_BUTTONS, Web.buttons, 0, false);
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    Web.relayout = true;
    return EM_FALSE;
}

// Each event is copied out and its slot freed before the driver is called.
void deliverEvents() {
    while (Web.count) {
        WebEvent e = Web.events[Web.head];
        Web.head = (Web.head + 1) % EventCapacity;
        Web.count--;
        if (e.kind == WEB_KEY)
            pcKeyboardScancode(uint8_t(e.a), e.flag, e.b != 0);
        else if (e.kind == WEB_MOVE)
            pcMouseMoveTo(e.a, e.b);
        else
            pcMouseButtons(e.a); // a click between two polls is latched by the driver
    }
}

// --- waiting ---

void yieldFor(int ms) {
    double before = emscripten_get_now();
    emscripten_sleep(unsigned(ms));
    // Taken after the sleep, so the next YieldAfterMs counts from when the game resumed.
    Web.lastYield = emscripten_get_now();
    Web.waitedMs += Web.lastYield - before;
}

// A time already past returns without a yield; webPump's own check covers a game that is always
// late. The rest is cut to whole milliseconds: 2500 microseconds sleep 2 ms.
void webSleepUntil(uint64_t micros) {
    uint64_t now = pcMicros();
    if (now >= micros) return;
    yieldFor(int((micros - now) / 1000));
}

// --- files and sound ---

void filesBeforeRead(const char* hostPath) {
    if (webPageFileIsLazy(hostPath)) webPageFetchFile(hostPath);
}

const PcFileHooks WebFiles = {filesBeforeRead, webPageFilesChanged};

// The window's volume and mute over everything played.
bool audioOpen(int rate) {
    webPageAudioOpen(rate);
    return true;
}
void audioQueue(const int16_t* stereo, int frames) {
    // Muting sends a gain of 0 rather than skipping the call, so the page still receives every
    // block.
    webPageAudioQueue(stereo, frames, PcConfig.muted ? 0 : PcConfig.masterVolume);
}
const PcAudioDevice WebAudio = {audioOpen, audioQueue, webPageAudioQueued, webPageAudioClose};

// --- the backend ---

bool webOpen() {
    const char* canvas = "#screen";
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 1, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 1, onKey);
    emscripten_set_mousemove_callback(canvas, nullptr, 1, onMouse);
    emscripten_set_mousedown_callback(canvas, nullptr, 1, onMouse);
    emscripten_set_mouseup_callback(canvas, nullptr, 1, onMouse);
    // Registered without capture, so a release on the canvas reaches onMouse first and queues its
    // move before the button change.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, onRelease);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 1, onResize);
    pcSetFileHooks(&WebFiles);
    pcSetAudioDevice(&WebAudio);
    Web.open = true;
    Web.lastYield = Web.statsStart = emscripten_get_now();
    return true;
}

void webClose() {
    // In virtual time the last frame may still be waiting for its turn to be drawn.
    drawFrame();
    Web.open = false;
}

void webPresent() {
    Web.framesShown++;
    if (!Web.virtualTime) {
        drawFrame();
        return;
    }
    // Only marked here; webPump draws it at most once per VirtualDrawMs.
    Web.dirty = true;
}

void webPump() {
    double now = emscripten_get_now();
    if (Web.virtualTime) {
        // Input comes from the script here, so the queued browser events are not delivered.
        pcHeadlessRunScript();
        if (now - Web.lastDraw >= VirtualDrawMs && Web.dirty) {
            drawFrame();
            Web.dirty = false;
            Web.lastDraw = now;
        }
    } else {
        deliverEvents();
    }
    // After the drawing, so the browser can show the new frame during this turn. A sleep of 0 is
    // enough to let it run.
    if (now - Web.lastYield >= YieldAfterMs) yieldFor(0);
    // The clock is read again because yieldFor may just have added to waitedMs; the older time
    // would leave that wait out of the span.
    countStats(emscripten_get_now());
}

const PcBackend WebBackend = {"web", true, webOpen, webClose, webPresent, webPump, webSleepUntil};
const PcBackend WebVirtualBackend = {"web", false, webOpen, webClose, webPresent, webPump, nullptr};

EM_JS(int, jsVirtualTime, (), { return Module.tarnekPage.virtualTime() ? 1 : 0; });

} // namespace

const PcBackend* pcWebBackend() {
    // Settled before a backend is handed out, since webPresent and webPump branch on it.
    Web.virtualTime = jsVirtualTime() != 0;
    return Web.virtualTime ? &WebVirtualBackend : &WebBackend;
}
