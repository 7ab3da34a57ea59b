// The calls into the page's script; each is one line of JavaScript handing over to page.js.
#include "pc/web/web_page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, jsDraw, (const uint8_t* rgba, int w, int h), {
    Module.tarnekPage.draw(HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, jsPlace, (int x, int y, int w, int h), { Module.tarnekPage.place(x, y, w, h); });
EM_JS(int, jsStageWidth, (), { return Module.tarnekPage.stageWidth(); });
EM_JS(int, jsStageHeight, (), { return Module.tarnekPage.stageHeight(); });
EM_JS(void, jsStats, (int fps, int busy), { Module.tarnekPage.stats(fps, busy); });
// The pixels and palette are copied with slice, because the page keeps them after the caller's
// buffers are reused. 768 palette bytes are read in any case, so dac must not be null.
EM_JS(void, jsKeepFrame, (const char* name, const uint8_t* px, int w, int h, const uint8_t* dac), {
    Module.tarnekPage.keepFrame(UTF8ToString(name), HEAPU8.slice(px, px + w * h), w, h,
                                HEAPU8.slice(dac, dac + 768));
});
EM_JS(int, jsIsLazy, (const char* path), { return Module.tarnekPage.isLazy(UTF8ToString(path)); });
// Awaits the page's promise: the wasm stack is suspended meanwhile, and browser callbacks can run
// before the caller goes on.
EM_ASYNC_JS(void, jsFetch, (const char* path), {
    await Module.tarnekPage.fetchLazy(UTF8ToString(path));
});
EM_JS(void, jsFilesChanged, (), { Module.tarnekPage.filesChanged(); });
EM_JS(void, jsAudioOpen, (int rate), { Module.tarnekPage.audioOpen(rate); });
// The pointer is a byte address while HEAP16 counts 16-bit samples, hence the shift. Address 1000
// with 100 stereo frames gives elements 500 up to 700.
EM_JS(void, jsAudioQueue, (const int16_t* s, int frames, int gain), {
    Module.tarnekPage.audioQueue(HEAP16.subarray(s >> 1, (s >> 1) + frames * 2), gain);
});
EM_JS(int, jsAudioQueued, (), { return Module.tarnekPage.audioQueued(); });
EM_JS(void, jsAudioClose, (), { Module.tarnekPage.audioClose(); });
// clang-format on

void webPageDraw(const uint8_t* rgba, int width, int height) {
    // The page gets a view into wasm memory, not a copy. drawFrame overwrites that buffer with the
    // next frame, so the pixels must be used during the call.
    jsDraw(rgba, width, height);
}
void webPagePlaceCanvas(int x, int y, int w, int h) {
    jsPlace(x, y, w, h);
}
// Both pointers are written unconditionally and must be valid.
void webPageStageSize(int* w, int* h) {
    *w = jsStageWidth();
    *h = jsStageHeight();
}
void webPageStats(int framesPerSecond, int busyPercent) {
    jsStats(framesPerSecond, busyPercent);
}
void webPageKeepFrame(const char* name, const uint8_t* pixels, int width, int height,
                      const uint8_t* dac6) {
    jsKeepFrame(name, pixels, width, height, dac6);
}
bool webPageFileIsLazy(const char* hostPath) {
    return jsIsLazy(hostPath) != 0;
}
void webPageFetchFile(const char* hostPath) {
    jsFetch(hostPath);
}
void webPageFilesChanged() {
    jsFilesChanged();
}
void webPageAudioOpen(int rate) {
    jsAudioOpen(rate);
}
void webPageAudioQueue(const int16_t* stereo, int frames, int gainPercent) {
    jsAudioQueue(stereo, frames, gainPercent);
}
int webPageAudioQueued() {
    return jsAudioQueued();
}
void webPageAudioClose() {
    jsAudioClose();
}
