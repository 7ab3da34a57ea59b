#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

#include <vector>

namespace {

using HardwareTest = MachineTest;

TEST_F(HardwareTest, RetraceBitComesAt70HzAndWaitsCostOneFrame) {
    // the fades' wait: while bit 3 is 0, then while it is 1
    uint64_t start = pcMicros();
    for (int frame = 0; frame < 70; frame++) {
        while (!(pcIn(0x3DA) & 8)) {
        }
        while (pcIn(0x3DA) & 8) {
        }
    }
    uint64_t took = pcMicros() - start;
    EXPECT_GE(took, 985000u);
    EXPECT_LE(took, 1015000u);
}

TEST_F(HardwareTest, VesaWindowsMapBanksOfVideoMemory) {
    PcRegs r;
    r.ax = 0x4F02;
    r.bx = 0x100;
    pcInt(0x10, r);
    EXPECT_EQ(r.ax, 0x004F);
    for (uint16_t bank = 0; bank < 4; bank++) {
        r = PcRegs{};
        r.ax = 0x4F05;
        r.dx = bank;
        pcInt(0x10, r);
        pcPoke8(0xA0000 + 5, uint8_t(10 + bank));
    }
    PcDisplay d = pcDisplay();
    ASSERT_TRUE(d.pixels);
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 400);
    for (int bank = 0; bank < 4; bank++) EXPECT_EQ(d.pixels[bank * 65536 + 5], 10 + bank);
}

TEST_F(HardwareTest, DacIndexAndDataPorts) {
    pcOut(0x3C8, 2);
    for (uint8_t v : {1, 2, 63, 64 + 5}) pcOut(0x3C9, v);
    pcOut(0x3C7, 2);
    EXPECT_EQ(pcIn(0x3C9), 1);
    EXPECT_EQ(pcIn(0x3C9), 2);
    EXPECT_EQ(pcIn(0x3C9), 63);
    EXPECT_EQ(pcIn(0x3C9), 5); // six bits kept
}

// The whole DAC and where its write index stands: the next byte written shows it.
std::vector<uint8_t> dacAndNextWrite() {
    std::vector<uint8_t> d(768);
    pcOut(0x3C9, 0x2A);
    pcOut(0x3C7, 0);
    for (auto& c : d) c = pcIn(0x3C9);
    return d;
}

TEST_F(HardwareTest, DacBlockWriteDoesWhatItsBytesOneByOneDo) {
    struct Case {
        int first, count;
    } cases[] = {
        {0, 768},  // the whole table
        {5, 7},    // ends part-way through a colour
        {250, 40}, // past colour 255 to colour 0
        {0, 2000}, // round the table more than twice
        {100, 0},  // nothing
    };
    std::vector<uint8_t> bytes(2000);
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = uint8_t(i * 37 + 11); // high bits too
    for (const Case& c : cases) {
        std::vector<uint8_t> seen[2];
        for (int block = 0; block < 2; block++) {
            pcOut(0x3C8, 0);
            for (int i = 0; i < 768; i++) pcOut(0x3C9, uint8_t(i % 61));
            pcOut(0x3C8, uint8_t(c.first));
            if (block)
                pcOutBlock(0x3C9, bytes.data(), c.count);
            else
                for (int i = 0; i < c.count; i++) pcOut(0x3C9, bytes[i]);
            seen[block] = dacAndNextWrite();
        }
        EXPECT_EQ(seen[1], seen[0]) << c.first << "+" << c.count;
    }
}

TEST_F(HardwareTest, DacReadsBetweenBlockWritesKeepTheirOwnIndex) {
    const uint8_t a[4] = {1, 2, 3, 4}, b[2] = {5, 6};
    pcOut(0x3C8, 255);
    pcOut(0x3C7, 255);
    pcOutBlock(0x3C9, a, 4); // colour 255, then colour 0's red
    EXPECT_EQ(pcIn(0x3C9), 1);
    EXPECT_EQ(pcIn(0x3C9), 2);
    pcOutBlock(0x3C9, b, 2); // on from colour 0's green
    EXPECT_EQ(pcIn(0x3C9), 3);
    EXPECT_EQ(pcIn(0x3C9), 4); // colour 0 now
    EXPECT_EQ(pcIn(0x3C9), 5);
    EXPECT_EQ(pcIn(0x3C9), 6);
}

uint8_t Seen[8];
int SeenCount = 0;
void recordKey(PcRegs&) {
    if (SeenCount < 8) Seen[SeenCount++] = pcIn(0x60);
    pcOut(0x20, 0x20);
}

TEST_F(HardwareTest, KeyboardBytesArriveOneInterruptEach) {
    SeenCount = 0;
    pcSetVector(0x09, recordKey);
    pcKeyboardScancode(0x4B, true, true); // grey cursor left
    pcKeyboardScancode(0x4B, false, true);
    pcDelayMs(1);
    ASSERT_EQ(SeenCount, 2); // the release waits until a poll has seen the key down
    pcDelayMs(100);
    ASSERT_EQ(SeenCount, 4);
    EXPECT_EQ(Seen[0], 0xE0);
    EXPECT_EQ(Seen[1], 0x4B);
    EXPECT_EQ(Seen[2], 0xE0);
    EXPECT_EQ(Seen[3], 0xCB);
}

TEST_F(HardwareTest, KeyTapsAreHeldLongEnoughAndHeldKeysAreNot) {
    SeenCount = 0;
    pcSetVector(0x09, recordKey);
    pcKeyboardScancode(0x1C, true, false); // Enter tapped for a few ms, then A typed
    pcKeyboardScancode(0x1C, false, false);
    pcKeyboardScancode(0x1E, true, false);
    for (int ms = 0; ms < 50; ms += 10) {
        pcDelayMs(10);
        ASSERT_EQ(SeenCount, 1) << ms; // Enter down, the rest behind its release
    }
    pcDelayMs(30);
    ASSERT_EQ(SeenCount, 3);
    EXPECT_EQ(Seen[1], 0x9C);
    EXPECT_EQ(Seen[2], 0x1E);
    pcDelayMs(200); // held past the tap time: its release goes out at once
    pcKeyboardScancode(0x1E, false, false);
    pcDelayMs(1);
    ASSERT_EQ(SeenCount, 4);
    EXPECT_EQ(Seen[3], 0x9E);
}

TEST_F(HardwareTest, MouseDriverHalvesTheVerticalInGraphicsModes) {
    PcRegs r;
    r.ax = 0x4F02;
    r.bx = 0x100;
    pcInt(0x10, r);
    r = PcRegs{};
    pcInt(0x33, r);
    EXPECT_EQ(r.ax, 0xFFFF);
    pcMouseMoveTo(100, 300);
    pcMouseButtons(3);
    r = PcRegs{};
    r.ax = 3;
    pcInt(0x33, r);
    EXPECT_EQ(r.cx, 100);
    EXPECT_EQ(r.dx, 150);
    EXPECT_EQ(r.bx, 3);
    r = PcRegs{};
    r.ax = 8;
    r.cx = 5;
    r.dx = 195;
    pcInt(0x33, r);
    pcMouseMoveTo(0, 399);
    r = PcRegs{};
    r.ax = 3;
    pcInt(0x33, r);
    EXPECT_EQ(r.dx, 195); // held inside the range
}

TEST_F(HardwareTest, MouseTapBetweenTwoReadsIsSeenOnce) {
    PcRegs r;
    pcInt(0x33, r);
    auto buttons = [] {
        PcRegs s;
        s.ax = 3;
        pcInt(0x33, s);
        return s.bx;
    };
    pcMouseButtons(1);
    pcMouseButtons(0);
    int x, y;
    pcMousePosition(&x, &y); // a backend's look at the position leaves the press
    EXPECT_EQ(buttons(), 1); // down and up within one frame still reads as a press
    EXPECT_EQ(buttons(), 0);
    pcMouseButtons(2);
    EXPECT_EQ(buttons(), 2);
    EXPECT_EQ(buttons(), 2); // held
    pcMouseButtons(0);
    EXPECT_EQ(buttons(), 0);
}

TEST_F(HardwareTest, GamePortWithoutJoystickNeverFalls) {
    pcOut(0x201, 0);
    for (int i = 0; i < 5000; i++) ASSERT_EQ(pcIn(0x201) & 3, 3);
    pcJoystickState(true, 0, 0, 1);
    pcOut(0x201, 0);
    int reads = 0;
    uint8_t v;
    while (((v = pcIn(0x201)) & 3) == 3) reads++;
    EXPECT_GT(reads, 400);
    EXPECT_LT(reads, 700);
    EXPECT_EQ(v & 0x10, 0); // button 1 pressed reads as 0
}

TEST_F(HardwareTest, BiosClockBytesFollowMachineTime) {
    uint32_t t0 = pcPeek32(BiosTicks);
    uint8_t m0 = pcPeek8(BiosMotorByte);
    pcDelayMs(1000);
    uint32_t t1 = pcPeek32(BiosTicks);
    EXPECT_GE(t1 - t0, 18u);
    EXPECT_LE(t1 - t0, 19u);
    EXPECT_EQ(uint8_t(m0 - pcPeek8(BiosMotorByte)), t1 - t0); // down once per tick
    EXPECT_EQ(pcClockCs(), 100u);
    // by itself, about 18 counts a second, wrapping from 0 to 255
    bool wrapped = false;
    uint8_t last = pcPeek8(BiosMotorByte);
    for (int i = 0; i < 300; i++) {
        pcDelayMs(55);
        uint8_t m = pcPeek8(BiosMotorByte);
        EXPECT_LE(uint8_t(last - m), 1) << i;
        if (last == 0 && m == 255) wrapped = true;
        last = m;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(HardwareTest, DpmiBlocksAreConventionalMemory) {
    PcRegs r;
    r.ax = 0x0100;
    r.bx = 0x100; // 4 KB
    pcInt(0x31, r);
    ASSERT_FALSE(r.carry);
    uint16_t seg = r.ax, sel = r.dx;
    EXPECT_EQ(pcSelectorBase(sel), uint32_t(seg) * 16);
    EXPECT_LT(uint32_t(seg) * 16 + 4096, 0xA0000u);
    PcRegs r2;
    r2.ax = 0x0100;
    r2.bx = 0x100;
    pcInt(0x31, r2);
    EXPECT_NE(r2.ax, seg);
    r = PcRegs{};
    r.ax = 0x0100;
    r.bx = 0xF000; // more than there is
    pcInt(0x31, r);
    EXPECT_TRUE(r.carry);
    r = PcRegs{};
    r.ax = 0x0101;
    r.dx = sel;
    pcInt(0x31, r);
    EXPECT_FALSE(r.carry);
}

} // namespace
