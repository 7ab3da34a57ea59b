// The video card: VESA modes 100h/101h, two 64 KB windows on the video memory, the DAC,
// and the input status port with its retrace bit at 70 Hz.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/machine.h"
#include "pc/regs.h"
#include "pc/textscreen.h"

#include <cstring>

constexpr uint32_t VramBytes = 1024 * 1024;
static uint8_t Vram[VramBytes + 0x20000];
static uint8_t WindowSink[0x20000];
static uint16_t WindowPos[2];
constexpr int DacBytes = 768;
constexpr uint8_t DacMask = 63; // six bits a component
static uint8_t Dac[DacBytes];
static int DacWrite = 0, DacRead = 0;
static int Mode = 3;
static int LastGraphicsMode = 0; // the graphics mode before text mode came back
static uint64_t LastFrame = 0;
static uint64_t RetraceDue = 0; // the frame a read waited for (0: none)

constexpr uint64_t FrameMicros = 1000000 / 70;
constexpr uint64_t RetraceMicros = 1100;

uint8_t* pcVram() {
    return Vram;
}
uint32_t pcVramSize() {
    return VramBytes;
}
int pcVideoMode() {
    return Mode;
}

uint8_t* pcVideoWindow(uint32_t offset) {
    uint32_t base = uint32_t(WindowPos[0]) * uint32_t(PcConfig.granularityKb) * 1024;
    if (base >= VramBytes) return WindowSink + offset;
    return Vram + base + offset;
}

static void setGraphicsMode(int mode) {
    Mode = mode;
    WindowPos[0] = WindowPos[1] = 0;
    std::memset(Vram, 0, sizeof Vram);
}

void pcVideoBiosInt(PcRegs& r) {
    if (r.ax == 0x4F02) {
        int mode = r.bx & 0x1FF;
        if (mode == 0x100 || mode == 0x101) {
            setGraphicsMode(mode);
            r.ax = 0x004F;
        } else {
            r.ax = 0x014F;
        }
        return;
    }
    if (r.ax == 0x4F05) {
        int window = regLo(r.bx) & 1;
        if (regHi(r.bx) == 0)
            WindowPos[window] = r.dx;
        else
            r.dx = WindowPos[window];
        r.ax = 0x004F;
        return;
    }
    if (regHi(r.ax) == 0x4F) {
        r.ax = 0x014F;
        return;
    }
    if (regHi(r.ax) == 0x00) {
        int mode = regLo(r.ax) & 0x7F;
        if (Mode == 0x100 || Mode == 0x101) LastGraphicsMode = Mode;
        if (mode == 7)
            Mode = 7;
        else
            Mode = 3;
        pcTextModeSet(Mode);
        return;
    }
    pcTextInt10(r);
}

static bool inRetrace(uint64_t t) {
    return t % FrameMicros < RetraceMicros;
}

uint8_t pcVideoIn(uint16_t port) {
    switch (port) {
    case 0x3C9: {
        uint8_t v = Dac[DacRead];
        if (++DacRead == DacBytes) DacRead = 0;
        return v;
    }
    case 0x3DA: {
        // Each read tells the truth for its moment, then the machine moves to the next change,
        // so a loop on the bit takes one frame and almost no processor time.
        // In real time the wake-up and the present may outlast the retrace: the first read
        // after a wait for the next frame still sees it.
        uint64_t now = pcMicros();
        uint64_t frame = now / FrameMicros, frameStart = frame * FrameMicros;
        bool woke = frame == RetraceDue && !pcIsHeadless();
        RetraceDue = 0;
        if (inRetrace(now) || woke) {
            pcAdvanceTo(frameStart + RetraceMicros);
            return 0x09;
        }
        RetraceDue = frame + 1;
        pcAdvanceTo(frameStart + FrameMicros);
        return 0x00;
    }
    default:
        return 0xFF;
    }
}

void pcVideoOut(uint16_t port, uint8_t value) {
    switch (port) {
    case 0x3C7:
        DacRead = value * 3;
        break;
    case 0x3C8:
        DacWrite = value * 3;
        break;
    case 0x3C9:
        Dac[DacWrite] = value & DacMask;
        if (++DacWrite == DacBytes) DacWrite = 0;
        break;
    default:
        break;
    }
}

void pcVideoDacWrite(const uint8_t* data, int count) {
    while (count > 0) {
        const int run = count < DacBytes - DacWrite ? count : DacBytes - DacWrite;
        uint8_t* to = Dac + DacWrite;
        int i = 0;
        for (; i + 8 <= run; i += 8) { // eight components a word
            uint64_t word;
            std::memcpy(&word, data + i, 8);
            word &= DacMask * 0x0101010101010101ull;
            std::memcpy(to + i, &word, 8);
        }
        for (; i < run; i++) to[i] = data[i] & DacMask;
        data += run;
        count -= run;
        DacWrite += run;
        if (DacWrite == DacBytes) DacWrite = 0;
    }
}

void pcVideoRetraceTick() {
    uint64_t frame = pcMicros() / FrameMicros;
    if (frame == LastFrame) return;
    LastFrame = frame;
    if (PcActive && PcActive->present) PcActive->present();
}

void pcResetVideo() {
    Mode = 3;
    LastGraphicsMode = 0;
    WindowPos[0] = WindowPos[1] = 0;
    DacWrite = DacRead = 0;
    std::memset(Dac, 0, sizeof Dac);
    std::memset(Vram, 0, sizeof Vram);
    LastFrame = 0;
    RetraceDue = 0;
}

PcDisplay pcLastGraphicsDisplay() {
    PcDisplay d = pcDisplay();
    if (d.pixels || !LastGraphicsMode) return d;
    d.mode = LastGraphicsMode;
    d.width = 640;
    d.height = LastGraphicsMode == 0x101 ? 480 : 400;
    d.pixels = Vram;
    return d;
}

PcDisplay pcDisplay() {
    PcDisplay d{};
    d.mode = Mode;
    d.dac = Dac;
    if (Mode == 0x100 || Mode == 0x101) {
        d.width = 640;
        d.height = Mode == 0x101 ? 480 : 400;
        d.pixels = Vram;
    } else {
        d.width = 80;
        d.height = 25;
        d.pixels = nullptr;
    }
    return d;
}
