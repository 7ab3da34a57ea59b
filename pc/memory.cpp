// The first megabyte, the BIOS data area's clock bytes, DPMI conventional-memory blocks.
#include "pc/memory.h"

#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/regs.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

// Keeps the megabyte that programs address, with the BIOS clock bytes and the DPMI blocks inside
// it. Peeks and pokes go byte by byte through pcLinear, which sends the graphics window to the
// video code and the rest of the megabyte to one buffer. No timer advances the clock: its bytes
// are worked out from pcMicros when one of them is peeked. Blocks lists the allocated ranges, from
// which pcDpmiInt finds room and pcSelectorBase finds addresses.
static uint8_t* Memory = nullptr;
static uint8_t OutOfRange[0x20000];
static uint32_t TickBase = 0; // ticks at machine start (time of day with a window)

// When the clock bytes were last written: a clock that stands (virtual time between waits)
// leaves them as they are, however often the game polls them.
struct ClockBytesState {
    uint64_t at; // pcMicros
    bool valid;
};
static ClockBytesState ClockBytes;

uint8_t* pcMemory() {
    // 128 KB of zeroed slack follow the top, so a short copy that starts just below it stays
    // inside the buffer.
    if (!Memory) Memory = new uint8_t[PcMemoryTop + 0x20000]();
    return Memory;
}

uint8_t* pcLinear(uint32_t address) {
    if (address >= 0xA0000 && address < 0xB0000) return pcVideoWindow(address - 0xA0000);
    if (address < PcMemoryTop) return pcMemory() + address;
    // Addresses from PcMemoryTop up share the start of one scrap buffer, so a stray write there
    // leaves the megabyte alone.
    return OutOfRange;
}

static bool isClockByte(uint32_t a) {
    return a == BiosMotorByte || (a >= BiosTicks && a < BiosTicks + 4);
}

uint8_t pcPeek8(uint32_t a) {
    if (isClockByte(a)) pcUpdateBiosClock();
    return *pcLinear(a);
}
uint16_t pcPeek16(uint32_t a) {
    // Two byte reads, so 9FFFFh takes its low byte from memory and its high byte from the mapped
    // bank.
    return uint16_t(pcPeek8(a) | pcPeek8(a + 1) << 8);
}
uint32_t pcPeek32(uint32_t a) {
    return uint32_t(pcPeek16(a)) | uint32_t(pcPeek16(a + 2)) << 16;
}
void pcPoke8(uint32_t a, uint8_t v) {
    // Makes the next clock peek work out the bytes again even if time stands still, so a poked
    // value doesn't last.
    if (isClockByte(a)) ClockBytes.valid = false;
    *pcLinear(a) = v;
}
void pcPoke16(uint32_t a, uint16_t v) {
    pcPoke8(a, uint8_t(v));
    pcPoke8(a + 1, uint8_t(v >> 8));
}

void pcUpdateBiosClock() {
    const uint64_t now = pcMicros();
    if (ClockBytes.valid && now == ClockBytes.at) return;
    ClockBytes = {now, true};
    uint8_t* m = pcMemory();
    // One second, 1000000, gives 18 ticks. The product fits 64 bits for about three years of
    // machine time.
    uint64_t ticks = TickBase + now * 182065 / 10000000000ULL; // 18.2065 Hz
    uint32_t t = uint32_t(ticks % 1573040);                    // ticks in a day
    std::memcpy(m + BiosTicks, &t, 4);
    m[BiosMotorByte] = uint8_t(0xFF - (t & 0xFF));
}

// Conventional blocks: paragraphs 1000h..9FFFh, first fit.
struct DosBlock {
    uint16_t segment, paragraphs, selector;
};
static std::vector<DosBlock> Blocks;
static uint16_t NextSelector = 0x100;
constexpr uint32_t ConvFirst = 0x1000, ConvEnd = 0xA000;

// Blocks is unsorted, so each round finds the nearest block from `at` on and jumps past it. With
// 200h paragraphs taken at 1000h and a block at 1300h, a request for 100h gets 1200h. `largest`
// covers all gaps only on failure. A block of length 0 would stop the walk from advancing, so
// pcDpmiInt refuses BX = 0.
static bool findFree(uint32_t paragraphs, uint16_t* segment, uint32_t* largest) {
    uint32_t at = ConvFirst;
    *largest = 0;
    for (;;) {
        uint32_t next = ConvEnd;
        for (auto& b : Blocks)
            if (b.segment >= at && b.segment < next) next = b.segment;
        uint32_t gap = next - at;
        if (gap > *largest) *largest = gap;
        if (gap >= paragraphs) {
            *segment = uint16_t(at);
            return true;
        }
        if (next >= ConvEnd) return false;
        for (auto& b : Blocks)
            if (b.segment == next) at = next + b.paragraphs;
    }
}

uint32_t pcSelectorBase(uint16_t selector) {
    for (auto& b : Blocks)
        if (b.selector == selector) return uint32_t(b.segment) * 16;
    return 0;
}

void pcDpmiInt(PcRegs& r) {
    r.carry = false;
    switch (r.ax) {
    case 0x0100: {
        uint16_t seg;
        uint32_t largest = 0;
        if (r.bx == 0 || !findFree(r.bx, &seg, &largest)) {
            r.carry = true;
            r.ax = 8;
            r.bx = uint16_t(largest);
            return;
        }
        DosBlock b{seg, r.bx, NextSelector};
        NextSelector = uint16_t(NextSelector + 8);
        Blocks.push_back(b);
        std::memset(pcMemory() + uint32_t(seg) * 16, 0, uint32_t(r.bx) * 16);
        r.ax = seg;
        r.dx = b.selector;
        return;
    }
    case 0x0101:
        for (size_t i = 0; i < Blocks.size(); i++)
            if (Blocks[i].selector == r.dx) {
                // Neighbouring gaps need no joining, as findFree works them out afresh.
                Blocks.erase(Blocks.begin() + long(i));
                return;
            }
        r.carry = true;
        r.ax = 9;
        return;
    case 0x0200: {
        // Four bytes a vector, offset before segment: vector 1Ch lies at 70h.
        uint32_t v = uint32_t(regLo(r.bx)) * 4;
        r.dx = pcPeek16(v);
        r.cx = pcPeek16(v + 2);
        return;
    }
    case 0x0201: {
        uint32_t v = uint32_t(regLo(r.bx)) * 4;
        pcPoke16(v, r.dx);
        pcPoke16(v + 2, r.cx);
        return;
    }
    default:
        r.carry = true;
        r.ax = 0x8001;
    }
}

void pcResetMemory() {
    std::memset(pcMemory(), 0, PcMemoryTop);
    Blocks.clear();
    NextSelector = 0x100;
    TickBase = 0;
    ClockBytes.valid = false;
}

void pcSetBiosClockStart(uint32_t ticks) {
    TickBase = ticks % 1573040;
    ClockBytes.valid = false;
}

void pcStartBiosClockFromWallClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    uint64_t secs =
        uint64_t(local.tm_hour) * 3600 + uint64_t(local.tm_min) * 60 + uint64_t(local.tm_sec);
    // Noon, 43200 seconds, gives 786520 ticks.
    TickBase = uint32_t(secs * 182065 / 10000);
    ClockBytes.valid = false;
}
