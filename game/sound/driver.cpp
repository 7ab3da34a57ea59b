// The sound driver: three conventional blocks, the driver file, the INT 66h hook and the calls.
#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/sound/sample_format.h"
#include "game/sound/sound.h"
#include "pc/clock.h"
#include "pc/dosfile.h"
#include "pc/memory.h"
#include "pc/regs.h"

// The driver's code sits in the first block, and samples are copied into the others to be played.
// A zero segment marks a block that is not allocated.
ConventionalBlock DriverBlock, SampleBuffer1, SampleBuffer2;

namespace {

// What start-up has set up so far, so that the exit path undoes only that.
struct DriverState {
    bool driverBlock, buffer1, buffer2;
    bool handlerReplaced;
    bool vectorSet; // the driver is reachable in real mode
    PcVector previousHandler;
};
DriverState Driver;

// The protected-mode handler of INT 66h: passes the call on towards real mode.
void int66Handler(PcRegs& r) {
    if (Driver.previousHandler)
        Driver.previousHandler(r);
    else
        pcRealModeInt(0x66, r);
}

// DPMI call 0100h takes the size in 16-byte paragraphs and returns the real-mode segment in AX and
// the selector in DX. The segment times 16 is the linear address; the selector is what freeBlock
// needs.
bool allocateBlock(ConventionalBlock& b) {
    PcRegs r;
    r.ax = 0x0100;
    r.bx = uint16_t(SoundBlockBytes / 16);
    pcInt(0x31, r);
    if (r.carry) return false;
    b = ConventionalBlock{r.ax, r.dx, uint32_t(r.ax) * 16};
    return true;
}

bool freeBlock(const ConventionalBlock& b) {
    PcRegs r;
    r.ax = 0x0101;
    r.dx = b.selector;
    pcInt(0x31, r);
    return !r.carry;
}

PcRegs driverCall(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    PcRegs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    pcInt(0x66, r);
    return r;
}

} // namespace

void resetSound() {
    Driver = DriverState{};
    DriverBlock = SampleBuffer1 = SampleBuffer2 = ConventionalBlock{};
    MenuMusicCounter = 0;
}

// The exit hook is set before the first allocation, and each flag right after its step succeeds,
// so that a fatalExit part way through lets stopSound undo just the finished steps.
void startSound() {
    Driver = DriverState{};
    setExitSoundHook(stopSound);
    if (!(Driver.driverBlock = allocateBlock(DriverBlock)))
        fatalExit("Can't allocate memory for sound drivers");
    if (!(Driver.buffer1 = allocateBlock(SampleBuffer1)))
        fatalExit("\nCan't allocate memory for first sample.");
    if (!(Driver.buffer2 = allocateBlock(SampleBuffer2)))
        fatalExit("\nCan't allocate memory for second sample.");
    DosFile* f = dosOpen(SoundCard == 2 ? "gus0.bin" : "sbl0.bin", "rb");
    if (!f) fatalExit("Can't load sound driver");
    uint8_t* image = pcLinear(DriverBlock.linear);
    // A read that fills the whole block cannot show whether more follows, so the file must be at
    // least one byte smaller than the block.
    if (dosRead(image, 1, SoundBlockBytes, f) == SoundBlockBytes)
        fatalExit("Driver file too large");
    dosClose(f);
    Driver.previousHandler = pcGetVector(0x66);
    pcSetVector(0x66, int66Handler);
    Driver.handlerReplaced = true;
    // The real-mode vector set below points to offset 2, so this is the first instruction a call
    // runs: it loads ES with the segment that playSample passes in BX.
    image[2] = 0x8E; // mov es, bx
    image[3] = 0xC3;
    PcRegs r;
    // DPMI call 0201h sets a real-mode vector: interrupt number in BL, handler address in CX:DX.
    r.ax = 0x0201;
    r.bx = 0x66;
    r.cx = DriverBlock.segment;
    r.dx = 2;
    pcInt(0x31, r);
    if (r.carry) fatalExit("\nCan't set real mode interrupt vector.");
    Driver.vectorSet = true;
    // DMA channel in the high byte, IRQ in the low one: DMA 1 with IRQ 7 gives 0x0107.
    PcRegs start = driverCall(0x0000, 0, uint16_t(SbDma << 8 | (SbIrq & 0xFF)), SbPort);
    if (regLo(start.ax) != 0) fatalExit("Sound card not found");
}

int stopSound() {
    if (SoundCard == 0) return 0;
    int result = 0;
    // The driver is called only once its real-mode vector is in place, and before the block
    // holding its code is freed.
    if (Driver.vectorSet) {
        driverCall(0x0600);
        result = regLo(driverCall(0x0100).ax);
    }
    if (Driver.handlerReplaced) pcSetVector(0x66, Driver.previousHandler);
    if (Driver.buffer2 && !freeBlock(SampleBuffer2)) return result;
    if (Driver.buffer1 && !freeBlock(SampleBuffer1)) return result;
    if (Driver.driverBlock) freeBlock(DriverBlock);
    Driver = DriverState{};
    DriverBlock = SampleBuffer1 = SampleBuffer2 = ConventionalBlock{}; // nothing plays from them
    return result;
}

int playSample(uint16_t segment) {
    if (SoundCard == 0) return 255;
    driverCall(0x1100, segment, 127, 0);
    PcRegs r = driverCall(0x1100, segment, 127, 0);
    return regLo(r.ax);
}

// Returns 0 when the sample ended, 1 when time ran out and 255 without sound. For 22050 bytes at
// 11025 Hz the limit is 2000 ms plus the margin; the 64-bit product keeps long samples from
// overflowing.
int waitSampleEnd(uint32_t length, uint32_t rate) {
    if (SoundCard == 0) return 255;
    if (rate < PcSampleMinRate) rate = PcSampleMinRate; // a damaged header: the longest time
    const uint64_t limit =
        pcMicros() + (uint64_t(length) * 1000 / rate + SampleWaitMarginMs) * 1000;
    for (;;) {
        PcRegs r = driverCall(0x1300, 0, 6650);
        if (r.carry) return 255; // no driver answers: nothing will end
        if (SoundCard == 1 ? r.bx == 0xFFFF : r.bx >= length) return 0;
        if (pcMicros() >= limit) return 1;
    }
}

int stopPlaying() {
    if (SoundCard == 0) return 255;
    return regLo(driverCall(0x1201).ax);
}
