// The window under an X server: what it shows, read back and scaled down, is the display.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/machine.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "pc/regs.h"
#include "pc/sdl/sdl_backend.h"
#include "pc/sdl/sdl_controller.h"
#include "pc/sdl/sdl_inject.h"
#include "pc/sdl/sdl_keys.h"
#include "pc/sdl/sdl_window.h"
#include "pc/text_input.h"
#include "tests/support/machine_fixture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Starts the machine with the window backend and a machine.cfg of `settings`; false when no
// window could be opened here (no X server).
bool startWindowed(const char* settings) {
    char dir[] = "/tmp/sdltestXXXXXX";
    if (!mkdtemp(dir)) return false;
    std::string cfg = std::string(dir) + "/machine.cfg";
    FILE* f = std::fopen(cfg.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "drive C = .\n%s", settings);
    std::fclose(f);
    int rc = startMachineWith(cfg, pcSdlBackend());
    unlink(cfg.c_str());
    rmdir(dir);
    return rc == PC_OK && !pcIsHeadless();
}

struct SdlWindow : ::testing::Test {
    void TearDown() override {
        if (PcActive && PcActive->close) PcActive->close();
        PcActive = nullptr;
    }
};

#define START_OR_SKIP(settings)                                                                    \
    do {                                                                                           \
        if (!startWindowed(settings)) GTEST_SKIP() << "no X server for a window";                  \
    } while (0)

void setMode(int mode) {
    PcRegs r;
    r.ax = 0x4F02;
    r.bx = uint16_t(mode);
    pcInt(0x10, r);
    ASSERT_EQ(r.ax, 0x004F);
}

// Gradients, a checkerboard, bands of distinct colours, each line different, through the
// 64 KB window as a program writes them.
uint8_t testPixel(int x, int y) {
    if (y < 100) return uint8_t(x * 256 / 640);                       // horizontal gradient
    if (y < 200) return uint8_t(((x >> 3) ^ (y >> 3)) & 1 ? 255 : 1); // 8 x 8 checkerboard
    if (y < 300) return uint8_t(16 + (x / 40) * 8 + (y - 200) / 13);  // blocks of colours
    return uint8_t((x ^ y) & 1 ? y : 255 - x / 3);                    // fine pattern
}

void drawTestPicture(int height) {
    int bank = -1;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < 640; x++) {
            uint32_t offset = uint32_t(y) * 640 + uint32_t(x);
            if (int(offset >> 16) != bank) {
                bank = int(offset >> 16);
                PcRegs r;
                r.ax = 0x4F05;
                r.bx = 0;
                r.dx = uint16_t(bank);
                pcInt(0x10, r);
            }
            *pcLinear(0xA0000 + (offset & 0xFFFF)) = testPixel(x, y);
        }
}

void setTestPalette() {
    pcOut(0x3C8, 0);
    for (int i = 0; i < 256; i++) {
        pcOut(0x3C9, uint8_t(i & 63));
        pcOut(0x3C9, uint8_t((i * 7) & 63));
        pcOut(0x3C9, uint8_t(63 - (i >> 2)));
    }
}

struct Readback {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};

Readback readWindow() {
    Readback rb;
    EXPECT_TRUE(pcSdlOutputSize(&rb.w, &rb.h));
    rb.rgb.resize(size_t(rb.w) * size_t(rb.h) * 3);
    EXPECT_TRUE(pcSdlReadWindow(rb.rgb.data(), rb.rgb.size()));
    return rb;
}

uint8_t up(uint8_t c) {
    return uint8_t(c << 2 | c >> 4);
}

// Every output pixel inside the picture shows the display pixel that pcSdlToSpace names
// (the same frame the headless backend writes); every pixel outside it is black.
// Returns the number of pixels that differ.
long compareWithDisplay(const Readback& rb, PcSdlRect shown) {
    PcDisplay d = pcDisplay();
    long bad = 0;
    for (int oy = 0; oy < rb.h; oy++)
        for (int ox = 0; ox < rb.w; ox++) {
            const uint8_t* got = rb.at(ox, oy);
            uint8_t want[3] = {0, 0, 0};
            if (ox >= shown.x && ox < shown.x + shown.w && oy >= shown.y &&
                oy < shown.y + shown.h) {
                int x, y;
                pcSdlToSpace(shown, ox, oy, d.width, d.height, &x, &y);
                const uint8_t* c = d.dac + d.pixels[y * d.width + x] * 3;
                for (int k = 0; k < 3; k++) want[k] = up(c[k]);
            }
            if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) {
                if (bad < 5)
                    ADD_FAILURE() << "output (" << ox << "," << oy << ") got " << int(got[0]) << ","
                                  << int(got[1]) << "," << int(got[2]) << " want " << int(want[0])
                                  << "," << int(want[1]) << "," << int(want[2]);
                bad++;
            }
        }
    return bad;
}

void showTestPicture(int mode, int height) {
    setMode(mode);
    drawTestPicture(height);
    setTestPalette();
    pcDelayMs(60);
}

TEST_F(SdlWindow, ShowsTheDisplayAtTheConfiguredScale) {
    START_OR_SKIP("scale = 2\n");
    showTestPicture(0x100, 400);
    Readback rb = readWindow();
    EXPECT_EQ(rb.w, 1280);
    EXPECT_EQ(rb.h, 800);
    PcSdlRect shown = pcSdlShownRect();
    EXPECT_EQ(shown.w, 1280);
    EXPECT_EQ(shown.h, 800);
    EXPECT_EQ(compareWithDisplay(rb, shown), 0);

    // Scaled back by pixel centres, it is the headless frame.
    PcDisplay d = pcDisplay();
    long bad = 0;
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            const uint8_t* got = rb.at(x * 2 + 1, y * 2 + 1);
            const uint8_t* c = d.dac + d.pixels[y * 640 + x] * 3;
            bad += got[0] != up(c[0]) || got[1] != up(c[1]) || got[2] != up(c[2]);
        }
    EXPECT_EQ(bad, 0);
}

TEST_F(SdlWindow, LargestScaleThatFitsTheDesktopByDefault) {
    START_OR_SKIP("");
    showTestPicture(0x100, 400);
    Readback rb = readWindow();
    EXPECT_EQ(rb.w % 640, 0);
    EXPECT_EQ(rb.h % 400, 0);
    EXPECT_EQ(rb.w / 640, rb.h / 400);
    EXPECT_EQ(compareWithDisplay(rb, pcSdlShownRect()), 0);
}

TEST_F(SdlWindow, FourThreeStretches400LinesTo480) {
    START_OR_SKIP("scale = 1\naspect = 4:3\n");
    showTestPicture(0x100, 400);
    Readback rb = readWindow();
    EXPECT_EQ(rb.w, 640);
    EXPECT_EQ(rb.h, 480);
    EXPECT_EQ(compareWithDisplay(rb, pcSdlShownRect()), 0);
}

TEST_F(SdlWindow, Mode101hResizesTheWindowTo480Lines) {
    START_OR_SKIP("scale = 1\n");
    showTestPicture(0x101, 480);
    Readback rb = readWindow();
    EXPECT_EQ(rb.w, 640);
    EXPECT_EQ(rb.h, 480);
    EXPECT_EQ(compareWithDisplay(rb, pcSdlShownRect()), 0);
}

// A retrace loop sees every retrace in real time, even when presenting a changed frame takes
// longer than the retrace itself (here the picture changes before every read).
uint8_t readStatusAfterAChange() {
    static uint8_t shade = 0;
    pcOut(0x3C8, 1);
    pcOut(0x3C9, uint8_t(++shade & 63));
    pcOut(0x3C9, 0);
    pcOut(0x3C9, 0);
    return pcIn(0x3DA);
}

TEST_F(SdlWindow, RetraceLoopSeesOneRetraceAFrame) {
    START_OR_SKIP("scale = 3\n");
    showTestPicture(0x100, 400);
    int reads = 0, retraces = 0;
    uint64_t start = pcMicros();
    while (retraces < 20 && reads < 400) {
        while (!(readStatusAfterAChange() & 8) && ++reads < 400) {
        }
        while (readStatusAfterAChange() & 8 && ++reads < 400) {
        }
        retraces++;
    }
    EXPECT_LT(reads, 400);
    EXPECT_EQ(retraces, 20);
    EXPECT_GE(pcMicros() - start, uint64_t(19 * 1000000 / 70));
}

void mouseCall(uint16_t ax, uint16_t cx = 0, uint16_t dx = 0, PcRegs* out = nullptr) {
    PcRegs r;
    r.ax = ax;
    r.cx = cx;
    r.dx = dx;
    pcInt(0x33, r);
    if (out) *out = r;
}

// The program places the mouse (the driver counts every other display line); the host
// pointer goes there, and the move it causes comes back as the same position. A range that
// holds the pointer back brings the host pointer back too.
TEST_F(SdlWindow, HostPointerFollowsTheMouseDriver) {
    START_OR_SKIP("scale = 2\n");
    setMode(0x100);
    int hx = -1, hy = -1;
    for (int i = 0; i < 50 && !pcSdlHostPointer(&hx, &hy); i++) pcDelayMs(20);
    pcDelayMs(60); // the pointer's first events over the new window
    mouseCall(0x0000);
    struct Case {
        int x, y;
    } places[] = {{100, 50}, {639, 199}, {0, 0}, {321, 77}};
    for (const Case& p : places) {
        mouseCall(0x0004, uint16_t(p.x), uint16_t(p.y));
        pcDelayMs(60);
        if (!pcSdlHostPointer(&hx, &hy)) GTEST_SKIP() << "the pointer is not over the window";
        EXPECT_EQ(hx, p.x);
        EXPECT_EQ(hy, p.y * 2);
        PcRegs r;
        mouseCall(0x0003, 0, 0, &r);
        EXPECT_EQ(r.cx, p.x);
        EXPECT_EQ(r.dx, p.y);
    }
    mouseCall(0x0007, 200, 300); // x range 200..300 holds the mouse at 300
    pcDelayMs(60);
    ASSERT_TRUE(pcSdlHostPointer(&hx, &hy));
    EXPECT_EQ(hx, 300);
    EXPECT_EQ(hy, 154);
}

std::vector<uint8_t> KeyBytes;
void recordKeyByte(PcRegs&) {
    KeyBytes.push_back(pcIn(0x60));
}

struct HostKey {
    const char* name;
    bool down, repeat, alt;
};

std::vector<uint8_t> typed(std::initializer_list<HostKey> keys) {
    KeyBytes.clear();
    for (const HostKey& k : keys)
        EXPECT_TRUE(pcSdlPushKey(pcSdlScancodeByName(k.name), k.down, k.repeat, k.alt));
    pcDelayMs(200); // taps: each release waits until its key has been down long enough
    // On a loaded machine a release can come later (after a fullscreen switch, say): wait until
    // no byte has come for a while.
    for (int waited = 0; waited < 3000; waited += 150) {
        const size_t seen = KeyBytes.size();
        pcDelayMs(150);
        if (KeyBytes.size() == seen) break;
    }
    return KeyBytes;
}

TEST_F(SdlWindow, HostKeysReachTheKeyboardHandler) {
    START_OR_SKIP("scale = 1\nunfocused = run\n");
    pcSetVector(0x09, recordKeyByte);
    using Bytes = std::vector<uint8_t>;
    // A held key repeats its make code, as a keyboard does.
    EXPECT_EQ(typed({{"A", true, false, false},
                     {"A", true, true, false},
                     {"A", false, false, false},
                     {"Keypad Enter", true, false, false},
                     {"Keypad Enter", false, false, false}}),
              (Bytes{0x1E, 0x1E, 0x9E, 0xE0, 0x1C, 0xE0, 0x9C}));
    // Keys held when the window loses the keyboard are released.
    EXPECT_EQ(typed({{"Right", true, false, false}, {"Left Shift", true, false, false}}),
              (Bytes{0xE0, 0x4D, 0x2A}));
    KeyBytes.clear();
    ASSERT_TRUE(pcSdlPushWindowEvent(PC_SDL_FOCUS_LOST));
    pcDelayMs(40);
    EXPECT_EQ(KeyBytes, (Bytes{0xAA, 0xE0, 0xCD}));
    // Alt+Enter toggles fullscreen and keeps Enter from the program; Alt itself gets through.
    EXPECT_FALSE(pcSdlFullscreen());
    EXPECT_EQ(typed({{"Left Alt", true, false, true},
                     {"Return", true, false, true},
                     {"Return", true, true, true},
                     {"Return", false, false, true},
                     {"Left Alt", false, false, false}}),
              (Bytes{0x38, 0xB8}));
    EXPECT_TRUE(pcSdlFullscreen());
    typed({{"Return", true, false, true}, {"Return", false, false, true}});
    EXPECT_FALSE(pcSdlFullscreen());
    pcSetVector(0x09, nullptr);
}

TEST_F(SdlWindow, TextEventsGiveTheLayoutsCharactersInCodePage437) {
    START_OR_SKIP("scale = 1\nunfocused = run\n");
    pcClearTextInput();
    // A German layout: the key at the US "Y" gives "z"; umlauts and sharp s come through.
    ASSERT_TRUE(pcSdlPushKey(pcSdlScancodeByName("Y"), true, false, false));
    ASSERT_TRUE(pcSdlPushText("z"));
    ASSERT_TRUE(pcSdlPushText("\xC3\xBC\xC3\x9F\xE2\x82\xAC")); // ü ß and the euro sign
    // A held key's repeated text is not typed.
    ASSERT_TRUE(pcSdlPushKey(pcSdlScancodeByName("Y"), true, true, false));
    ASSERT_TRUE(pcSdlPushText("z"));
    ASSERT_TRUE(pcSdlPushKey(pcSdlScancodeByName("Y"), false, false, false));
    pcDelayMs(40);
    std::string got;
    while (uint8_t c = pcTextChar()) got += char(c);
    EXPECT_EQ(got, "z\x81\xE1"); // the euro sign has no place in code page 437
}

TEST_F(SdlWindow, F12WritesAScreenshotAndIsNotTyped) {
    START_OR_SKIP("scale = 1\n");
    showTestPicture(0x100, 400);
    char dir[] = "/tmp/sdlshotXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    pcSetVector(0x09, recordKeyByte);
    EXPECT_EQ(typed({{"F12", true, false, false}, {"F12", false, false, false}}),
              std::vector<uint8_t>{});
    pcSetVector(0x09, nullptr);
    struct stat st;
    bool written = stat("screenshots/screen0001.png", &st) == 0 && st.st_size > 0;
    unlink("screenshots/screen0001.png");
    rmdir("screenshots");
    EXPECT_EQ(chdir(cwd), 0);
    rmdir(dir);
    EXPECT_TRUE(written);
}

TEST_F(SdlWindow, F11IsTheCdChangersButtonAndIsNotTyped) {
    START_OR_SKIP("scale = 1\ncdrom D = .\nchanger = manual\n");
    auto doorOpen = [] {
        PcRegs r;
        r.ax = 100;
        r.bx = 3;
        pcInt(0xF0, r);
        return (r.ax & 0x0800) != 0;
    };
    EXPECT_FALSE(doorOpen());
    pcSetVector(0x09, recordKeyByte);
    EXPECT_EQ(typed({{"F11", true, false, false}, {"F11", false, false, false}}),
              std::vector<uint8_t>{});
    pcSetVector(0x09, nullptr);
    EXPECT_TRUE(doorOpen());
}

bool CloseHandlerCalled = false;
void noteClose() {
    CloseHandlerCalled = true;
}

TEST_F(SdlWindow, ClosingTheWindowCallsTheProgramsCloseHandler) {
    START_OR_SKIP("scale = 1\n");
    CloseHandlerCalled = false;
    pcSetCloseHandler(noteClose);
    pcDelayMs(20);
    EXPECT_FALSE(CloseHandlerCalled);
    ASSERT_TRUE(pcSdlPushWindowEvent(PC_SDL_CLOSE));
    pcDelayMs(40);
    EXPECT_TRUE(CloseHandlerCalled);
}

struct PortReading {
    int readsA, readsB; // reads until the axis bit fell (-1: never, within 5000)
    int buttonBits;     // bits 4/5 as read (0 = pressed)
};

PortReading readGamePort() {
    PortReading p{-1, -1, 0};
    pcOut(0x201, 0);
    for (int n = 1; n <= 5000; n++) {
        uint8_t v = pcIn(0x201);
        if (n == 1) p.buttonBits = v & 0x30;
        if (p.readsA < 0 && !(v & 1)) p.readsA = n;
        if (p.readsB < 0 && !(v & 2)) p.readsB = n;
    }
    return p;
}

// A plain joystick plugged in is found and drives the game port; unplugged, the port times
// out again.
TEST_F(SdlWindow, JoystickDrivesTheGamePort) {
    START_OR_SKIP("scale = 1\n");
    ASSERT_TRUE(pcSdlAttachVirtualPad(false));
    ASSERT_TRUE(pcSdlSetVirtualAxis(0, 32767));
    ASSERT_TRUE(pcSdlSetVirtualAxis(1, -32768));
    ASSERT_TRUE(pcSdlSetVirtualButton(0, true));
    pcDelayMs(40);
    EXPECT_STRNE(pcSdlControllerName(), "");
    PortReading p = readGamePort();
    EXPECT_GT(p.readsA, 900); // right: the longest count
    EXPECT_GT(p.readsB, 0);
    EXPECT_LT(p.readsB, 100);      // up: the shortest
    EXPECT_EQ(p.buttonBits, 0x20); // first button down, second up
    ASSERT_TRUE(pcSdlSetVirtualAxis(0, 0));
    ASSERT_TRUE(pcSdlSetVirtualAxis(1, 0));
    ASSERT_TRUE(pcSdlSetVirtualButton(0, false));
    ASSERT_TRUE(pcSdlSetVirtualButton(1, true));
    pcDelayMs(40);
    PortReading centred = readGamePort();
    EXPECT_GT(centred.readsA, p.readsB);
    EXPECT_LT(centred.readsA, p.readsA);
    EXPECT_EQ(centred.readsA, centred.readsB);
    EXPECT_EQ(centred.buttonBits, 0x10);
    pcSdlDetachVirtualPad();
    pcDelayMs(40);
    EXPECT_STREQ(pcSdlControllerName(), "");
    PortReading none = readGamePort();
    EXPECT_EQ(none.readsA, -1);
    EXPECT_EQ(none.buttonBits, 0x30);
}

struct DriverMouse {
    int x, y, buttons;
};
DriverMouse driverMouse() {
    PcRegs r;
    mouseCall(0x0003, 0, 0, &r);
    return {int16_t(r.cx), int16_t(r.dx), r.bx & 3};
}

// The left stick held for `ms` at (x, y): how far the mouse driver's pointer went in x.
int stickTravel(int x, int y, int ms) {
    mouseCall(0x0004, 100, 100);
    pcDelayMs(20);
    EXPECT_TRUE(pcSdlSetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTX, x));
    EXPECT_TRUE(pcSdlSetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTY, y));
    pcDelayMs(ms);
    EXPECT_TRUE(pcSdlSetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    EXPECT_TRUE(pcSdlSetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    pcDelayMs(20);
    return driverMouse().x - 100;
}

// A game controller moves the mouse pointer rather than the game port: slowly near the
// centre and not at all at rest, faster the further the stick goes and the longer it is held.
TEST_F(SdlWindow, ControllerStickMovesThePointerWithAcceleration) {
    START_OR_SKIP("scale = 1\nunfocused = run\npad speed = 400\n");
    setMode(0x100);
    mouseCall(0x0000);
    ASSERT_TRUE(pcSdlAttachVirtualPad(true));
    pcDelayMs(40);
    EXPECT_STRNE(pcSdlControllerName(), "");
    EXPECT_EQ(readGamePort().readsA, -1);    // no joystick on the port
    EXPECT_EQ(stickTravel(6000, 0, 300), 0); // inside the dead zone
    int full = stickTravel(32767, 0, 300);
    int half = stickTravel(20000, 0, 300);
    EXPECT_GT(full, 40);  // 400 px/s, starting at a third of it
    EXPECT_LT(full, 160); // and never more than the top speed
    EXPECT_GT(half, 0);
    EXPECT_LT(half * 3, full); // the speed grows faster than the tilt
    int quick = stickTravel(32767, 0, 150), longer = stickTravel(32767, 0, 600);
    EXPECT_GT(longer, quick * 5); // four times as long, and faster by then
    EXPECT_LT(stickTravel(-32768, 0, 200), 0);
    mouseCall(0x0004, 100, 100);
    ASSERT_TRUE(pcSdlSetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767));
    pcDelayMs(300);
    ASSERT_TRUE(pcSdlSetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    pcDelayMs(20);
    DriverMouse m = driverMouse();
    EXPECT_EQ(m.x, 100);
    EXPECT_GT(m.y, 100 + 10); // down (the driver counts every other line)
    pcSdlDetachVirtualPad();
}

struct PadPress {
    int button;
    int mouseButtons;          // the driver's buttons while it is held
    std::vector<uint8_t> keys; // INT 9 bytes of the press and the release
};

void expectPresses(const std::vector<PadPress>& presses) {
    for (const PadPress& p : presses) {
        SCOPED_TRACE(p.button);
        KeyBytes.clear();
        ASSERT_TRUE(pcSdlSetVirtualButton(p.button, true));
        pcDelayMs(40);
        EXPECT_EQ(driverMouse().buttons, p.mouseButtons);
        ASSERT_TRUE(pcSdlSetVirtualButton(p.button, false));
        pcDelayMs(40);
        EXPECT_EQ(driverMouse().buttons, 0);
        EXPECT_EQ(KeyBytes, p.keys);
    }
}

// A and B are the mouse buttons, Start is Enter, the shoulders page up and down; machine.cfg
// maps any button to a mouse button, a key or nothing.
TEST_F(SdlWindow, ControllerButtonsAreMouseButtonsAndKeys) {
    using Bytes = std::vector<uint8_t>;
    START_OR_SKIP("scale = 1\nunfocused = run\n");
    setMode(0x100);
    mouseCall(0x0000);
    pcSetVector(0x09, recordKeyByte);
    ASSERT_TRUE(pcSdlAttachVirtualPad(true));
    pcDelayMs(40);
    expectPresses({{SDL_CONTROLLER_BUTTON_A, 1, {}},
                   {SDL_CONTROLLER_BUTTON_B, 2, {}},
                   {SDL_CONTROLLER_BUTTON_START, 0, Bytes{0x1C, 0x9C}},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, Bytes{0xE0, 0x49, 0xE0, 0xC9}},
                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, Bytes{0xE0, 0x51, 0xE0, 0xD1}},
                   {SDL_CONTROLLER_BUTTON_X, 0, {}}});
    // Held while unplugged: released.
    ASSERT_TRUE(pcSdlSetVirtualButton(SDL_CONTROLLER_BUTTON_A, true));
    pcDelayMs(40);
    EXPECT_EQ(driverMouse().buttons, 1);
    pcSdlDetachVirtualPad();
    pcDelayMs(40);
    EXPECT_EQ(driverMouse().buttons, 0);
    TearDown();

    START_OR_SKIP("scale = 1\nunfocused = run\npad a = right\npad START = none\n"
                  "pad x = space\npad leftshoulder = left\n");
    setMode(0x100);
    mouseCall(0x0000);
    pcSetVector(0x09, recordKeyByte);
    ASSERT_TRUE(pcSdlAttachVirtualPad(true));
    pcDelayMs(40);
    expectPresses({{SDL_CONTROLLER_BUTTON_A, 2, {}},
                   {SDL_CONTROLLER_BUTTON_START, 0, {}},
                   {SDL_CONTROLLER_BUTTON_X, 0, Bytes{0x39, 0xB9}},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, {}}});
    pcSetVector(0x09, nullptr);
    pcSdlDetachVirtualPad();
}

TEST_F(SdlWindow, TextModeShowsABlackWindow) {
    START_OR_SKIP("scale = 1\n");
    pcDelayMs(30);
    Readback rb = readWindow();
    long lit = 0;
    for (uint8_t v : rb.rgb) lit += v != 0;
    EXPECT_EQ(lit, 0);
}

// Each drawing path shows the same pixels (integer steps are nearest neighbour on all).
TEST_F(SdlWindow, EveryPresentPathShowsTheDisplay) {
    for (const char* path : {"renderer", "software", "surface"}) {
        SCOPED_TRACE(path);
        std::string cfg = std::string("scale = 2\npresent = ") + path + "\n";
        START_OR_SKIP(cfg.c_str());
        showTestPicture(0x100, 400);
        Readback rb = readWindow();
        EXPECT_EQ(rb.w, 1280);
        EXPECT_EQ(rb.h, 800);
        EXPECT_EQ(compareWithDisplay(rb, pcSdlShownRect()), 0);
        TearDown();
    }
}

// Full screen in fit mode: the 4:3 picture fills the screen's height, black bars beside it.
// The surface path is nearest neighbour throughout; the renderer's sharp scaling blends at
// most the one output pixel where two display pixels meet.
TEST_F(SdlWindow, FitFillsTheFullScreensHeight) {
    for (const char* path : {"surface", "renderer"}) {
        SCOPED_TRACE(path);
        std::string cfg =
            std::string("fullscreen = on\naspect = 4:3\nscaling = fit\npresent = ") + path + "\n";
        START_OR_SKIP(cfg.c_str());
        showTestPicture(0x100, 400);
        pcDelayMs(200);
        Readback rb = readWindow();
        PcSdlRect shown = pcSdlShownRect();
        EXPECT_EQ(shown.h, rb.h);
        EXPECT_EQ(shown.w, rb.h * 4 / 3);
        EXPECT_EQ(shown.x, (rb.w - shown.w) / 2);
        if (std::string(path) == "surface") {
            EXPECT_EQ(compareWithDisplay(rb, shown), 0);
        } else {
            long lit = 0;
            for (int y = 0; y < rb.h; y++)
                for (int x = 0; x < rb.w; x++)
                    if (x < shown.x || x >= shown.x + shown.w)
                        lit += rb.at(x, y)[0] | rb.at(x, y)[1] | rb.at(x, y)[2];
            EXPECT_EQ(lit, 0);
            // The middle of a display pixel is that pixel's colour.
            PcDisplay d = pcDisplay();
            int x = 101, y = 150; // in the checkerboard
            int ox = shown.x + (2 * x + 1) * shown.w / 1280,
                oy = shown.y + (2 * y + 1) * shown.h / 800;
            const uint8_t* c = d.dac + d.pixels[y * 640 + x] * 3;
            EXPECT_NEAR(rb.at(ox, oy)[0], up(c[0]), 2);
            EXPECT_NEAR(rb.at(ox, oy)[2], up(c[2]), 2);
        }
        TearDown();
    }
}

// The window is resized by its user: the picture follows.
TEST_F(SdlWindow, AResizedWindowRescalesThePicture) {
    START_OR_SKIP("scale = 1\nscaling = fit\npresent = surface\n");
    showTestPicture(0x100, 400);
    SDL_SetWindowSize(pcSdlWindow(), 1000, 900);
    for (int i = 0; i < 20 && pcSdlShownRect().w != 1000; i++) pcDelayMs(30);
    pcDelayMs(60);
    Readback rb = readWindow();
    EXPECT_EQ(rb.w, 1000);
    PcSdlRect shown = pcSdlShownRect();
    EXPECT_EQ(shown.w, 1000);
    EXPECT_EQ(shown.h, 625);
    EXPECT_EQ(compareWithDisplay(rb, shown), 0);
}

// The title and icon come from machine.cfg; the volume keys show in the title for a moment
// and are written back into machine.cfg by a new file renamed into place.
TEST_F(SdlWindow, TitleIconAndVolumeKeys) {
    char dir[] = "/tmp/sdlvolXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(icon, nullptr, SDL_MapRGB(icon->format, 0, 160, 0));
    SDL_SaveBMP(icon, "icon.bmp");
    SDL_FreeSurface(icon);
    FILE* f = std::fopen("machine.cfg", "w");
    std::fprintf(f, "drive C = .\ntitle = Orvalle\nicon = icon.bmp\nscale = 1\nmaster = 50\n");
    std::fclose(f);
    int rc = startMachineWith("machine.cfg", pcSdlBackend());
    if (rc != PC_OK || pcIsHeadless()) {
        EXPECT_EQ(chdir(cwd), 0);
        GTEST_SKIP() << "no X server for a window";
    }
    EXPECT_STREQ(SDL_GetWindowTitle(pcSdlWindow()), "Orvalle");
    pcSetVector(0x09, recordKeyByte);
    EXPECT_EQ(typed({{"F10", true, false, false},
                     {"F10", false, false, false},
                     {"F10", true, false, false},
                     {"F10", false, false, false}}),
              std::vector<uint8_t>{});
    EXPECT_EQ(PcConfig.masterVolume, 70);
    EXPECT_STREQ(SDL_GetWindowTitle(pcSdlWindow()), "Orvalle - volume 70 %");
    KeyBytes.clear();
    ASSERT_TRUE(pcSdlPushKey(pcSdlScancodeByName("M"), true, false, false));
    ASSERT_TRUE(pcSdlPushKey(pcSdlScancodeByName("M"), false, false, false));
    pcDelayMs(100); // the tap's release waits until the key has been down long enough
    EXPECT_EQ(KeyBytes, (std::vector<uint8_t>{0x32, 0xB2})); // plain M is typed
    EXPECT_FALSE(PcConfig.muted);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_M;
    e.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&e);
    pcDelayMs(40);
    EXPECT_TRUE(PcConfig.muted);
    EXPECT_STREQ(SDL_GetWindowTitle(pcSdlWindow()), "Orvalle - muted");
    pcSetVector(0x09, nullptr);
    std::ifstream in("machine.cfg");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("title = Orvalle\n"), std::string::npos);
    EXPECT_NE(text.find("master = 70"), std::string::npos);
    EXPECT_NE(text.find("mute = on"), std::string::npos);
    EXPECT_EQ(text.find("master = 50"), std::string::npos);
    struct stat st;
    EXPECT_NE(stat("machine.cfg.new", &st), 0);
    TearDown();
    for (const char* name : {"machine.cfg", "icon.bmp"}) unlink(name);
    EXPECT_EQ(chdir(cwd), 0);
    rmdir(dir);
}

// A machine.cfg that is no regular file of the working folder is never written (the
// installer passes /dev/null).
TEST_F(SdlWindow, VolumeKeysLeaveOtherMachineFilesAlone) {
    const int started = startMachineWith("/dev/null", pcSdlBackend());
    if (started == PC_NO_DISPLAY || pcIsHeadless()) GTEST_SKIP() << "no X server for a window";
    ASSERT_EQ(started, PC_OK);
    EXPECT_EQ(pcSaveWindowSettings(), -1);
    struct stat st;
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(stat("/dev/null.new", &st), -1);
}

// Out of focus the clock stops until the focus comes back.
TEST_F(SdlWindow, LosingTheFocusPausesTheClock) {
    START_OR_SKIP("scale = 1\n");
    pcDelayMs(20);
    uint64_t before = pcMicros();
    std::thread refocus([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        pcSdlPushWindowEvent(PC_SDL_FOCUS_GAINED);
    });
    ASSERT_TRUE(pcSdlPushWindowEvent(PC_SDL_FOCUS_LOST));
    pcDelayMs(10);
    refocus.join();
    EXPECT_LT(pcMicros() - before, uint64_t(200000));
    EXPECT_STRNE(SDL_GetWindowTitle(pcSdlWindow()), "");
    EXPECT_EQ(std::string(SDL_GetWindowTitle(pcSdlWindow())).find("paused"), std::string::npos);
}

} // namespace

namespace {

// What a shell command printed; "" when it failed.
std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0 ? out : std::string();
}

bool haveXTools() {
    return !commandOutput("command -v xprop xdotool import convert xwininfo").empty();
}

unsigned long x11Window() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(pcSdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

std::string xprop(unsigned long window, const char* property) {
    return commandOutput("xprop -id " + std::to_string(window) + " " + property);
}

// The picture as the X server shows it: full screen in fit mode, the 4:3 picture's box in a
// screenshot of the whole screen is the screen's height, centred; the title and icon are the
// window's properties; F10 changes the title; focus given to another window stops the clock
// until it comes back.
TEST_F(SdlWindow, WindowAsTheXServerShowsIt) {
    if (!haveXTools()) GTEST_SKIP() << "no xprop, xdotool, xwininfo or imagemagick";
    char dir[] = "/tmp/sdlxsrvXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string folder = dir;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(icon, nullptr, SDL_MapRGB(icon->format, 0, 160, 0));
    SDL_SaveBMP(icon, (folder + "/icon.bmp").c_str());
    SDL_FreeSurface(icon);
    std::string cfg = "title = Orvalle\nicon = " + folder +
                      "/icon.bmp\nfullscreen = on\naspect = 4:3\nscaling = fit\n";
    bool started = startWindowed(cfg.c_str());
    unlink((folder + "/icon.bmp").c_str());
    rmdir(dir);
    if (!started) GTEST_SKIP() << "no X server for a window";
    unsigned long window = x11Window();
    ASSERT_NE(window, 0u);
    showTestPicture(0x100, 400); // no black pixel in it
    pcDelayMs(300);

    std::string shot = folder + ".png";
    std::string box = commandOutput("import -window root " + shot + " && convert " + shot +
                                    " -format '%w %h %@' info:");
    unlink(shot.c_str());
    int sw = 0, sh = 0, bw = 0, bh = 0, bx = -1, by = -1;
    ASSERT_EQ(std::sscanf(box.c_str(), "%d %d %dx%d+%d+%d", &sw, &sh, &bw, &bh, &bx, &by), 6)
        << box;
    EXPECT_EQ(bh, sh);
    EXPECT_EQ(by, 0);
    EXPECT_NEAR(bw, sh * 4 / 3, 1);
    EXPECT_NEAR(bx, (sw - bw) / 2, 1);

    EXPECT_NE(xprop(window, "WM_NAME").find("\"Orvalle\""), std::string::npos);
    EXPECT_NE(xprop(window, "_NET_WM_ICON").find("32 x 32"), std::string::npos);

    std::string id = std::to_string(window);
    ASSERT_NE(commandOutput("xdotool windowfocus --sync " + id + " key F10 && echo ok"), "");
    pcDelayMs(100);
    EXPECT_NE(xprop(window, "WM_NAME").find("Orvalle - volume"), std::string::npos);

    // The root window takes the focus for 400 ms: the clock stands meanwhile.
    std::string root =
        commandOutput("xwininfo -root | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
    ASSERT_FALSE(root.empty());
    root.pop_back();
    std::thread away([&] {
        std::system(("xdotool windowfocus " + root).c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::system(("xdotool windowfocus " + id).c_str());
    });
    uint64_t before = pcMicros();
    auto wallBefore = std::chrono::steady_clock::now();
    pcDelayMs(100);
    while (std::chrono::steady_clock::now() - wallBefore < std::chrono::milliseconds(700))
        pcDelayMs(10);
    away.join();
    uint64_t machine = pcMicros() - before;
    auto wall = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - wallBefore)
                    .count();
    EXPECT_LT(machine + 250000, uint64_t(wall)) << "the clock ran on out of focus";
}

struct Geometry {
    int x = -1, y = -1, w = 0, h = 0;
};

// Where the X server has the window, as xdotool reads it.
Geometry xGeometry(unsigned long window) {
    std::string out = commandOutput("xdotool getwindowgeometry " + std::to_string(window));
    Geometry g;
    size_t at = out.find("Position:"), size = out.find("Geometry:");
    if (at != std::string::npos) std::sscanf(out.c_str() + at, "Position: %d,%d", &g.x, &g.y);
    if (size != std::string::npos) std::sscanf(out.c_str() + size, "Geometry: %dx%d", &g.w, &g.h);
    return g;
}

// Alt+Enter pressed on the X server, then time for the window to follow.
void altEnter(unsigned long window) {
    std::string id = std::to_string(window);
    ASSERT_NE(commandOutput("xdotool windowfocus --sync " + id + " key alt+Return && echo ok"), "");
    pcDelayMs(300);
}

// With no window manager, full screen covers the display and leaving it gives the window
// back its size from scale and aspect, centred; started full screen, the same.
TEST_F(SdlWindow, LeavingFullScreenRestoresTheWindowedPlace) {
    if (!haveXTools()) GTEST_SKIP() << "no xprop, xdotool, xwininfo or imagemagick";
    struct Case {
        const char* settings;
        int w, h;
    } cases[] = {{"scale = 2\n", 1280, 800},
                 {"scale = 1\naspect = 4:3\n", 640, 480},
                 {"scale = 1\nfullscreen = on\n", 640, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        START_OR_SKIP(c.settings);
        unsigned long window = x11Window();
        ASSERT_NE(window, 0u);
        showTestPicture(0x100, 400);
        pcDelayMs(200);
        SDL_Rect display;
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
        bool startedFull = pcSdlFullscreen();
        if (startedFull) altEnter(window);
        ASSERT_FALSE(pcSdlFullscreen());
        Geometry windowed = xGeometry(window);
        EXPECT_EQ(windowed.w, c.w);
        EXPECT_EQ(windowed.h, c.h);
        EXPECT_EQ(windowed.x, (display.w - c.w) / 2);
        EXPECT_EQ(windowed.y, (display.h - c.h) / 2);

        altEnter(window);
        EXPECT_TRUE(pcSdlFullscreen());
        Geometry full = xGeometry(window);
        EXPECT_EQ(full.w, display.w);
        EXPECT_EQ(full.h, display.h);

        altEnter(window);
        EXPECT_FALSE(pcSdlFullscreen());
        Geometry back = xGeometry(window);
        EXPECT_EQ(back.x, windowed.x);
        EXPECT_EQ(back.y, windowed.y);
        EXPECT_EQ(back.w, c.w);
        EXPECT_EQ(back.h, c.h);
        int w = 0, h = 0;
        SDL_GetWindowSize(pcSdlWindow(), &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_TRUE(pcSdlOutputSize(&w, &h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        TearDown();
    }
}

} // namespace
