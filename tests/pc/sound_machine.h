// A headless machine with a machine.cfg of the test's own, a sound driver image in
// conventional memory and WAV files written and read back.
#pragma once

#include "pc/internal.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/sound_format.h"
#include "pc/wav.h"
#include "tests/support/machine_fixture.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class SoundMachine : public MachineTest {
  protected:
    // Starts the machine again with machine.cfg `settings` (in the scratch folder).
    void restart(const std::string& settings) {
        write("machine.cfg", settings);
        ASSERT_EQ(startMachineWith(root / "machine.cfg"), PC_OK);
    }
    uint16_t dpmiBlock(uint16_t paragraphs) {
        PcRegs r;
        r.ax = 0x0100;
        r.bx = paragraphs;
        pcInt(0x31, r);
        EXPECT_FALSE(r.carry);
        return r.ax;
    }
    // A driver for `card` hooked as the game hooks it; returns its segment.
    uint16_t hookDriver(uint8_t card) {
        uint16_t seg = dpmiBlock(0x1000);
        uint8_t* d = pcLinear(uint32_t(seg) * 16);
        d[0] = 0xEB, d[1] = 0x02, d[2] = 0x8E, d[3] = 0xC3, d[4] = 0xCF;
        std::memcpy(d + PcDriverSignatureOffset, PcDriverSignature, sizeof PcDriverSignature);
        d[PcDriverSignatureOffset + 8] = card;
        PcRegs r;
        r.ax = 0x0201;
        r.bx = 0x66;
        r.cx = seg;
        r.dx = 2;
        pcInt(0x31, r);
        return seg;
    }
    static PcRegs driver(uint8_t fn, uint16_t bx = 0, uint16_t dx = 0x220) {
        PcRegs r;
        r.ax = uint16_t(fn << 8);
        r.bx = bx;
        r.dx = dx;
        r.cx = fn == 0x13 ? 6650 : 127;
        pcInt(0x66, r);
        return r;
    }
    // A sample buffer at `at` (linear): header with `length` and `rate`, then `count` bytes.
    static void sampleBuffer(uint32_t at, uint32_t length, uint32_t rate, uint32_t count,
                             uint8_t (*sample)(uint32_t) = nullptr) {
        uint8_t* b = pcLinear(at);
        std::memset(b, 0, PcSampleHeaderBytes);
        std::memcpy(b, PcSampleMagic, 4);
        for (int i = 0; i < 4; i++) b[4 + i] = uint8_t(length >> (8 * i));
        b[16] = uint8_t(rate), b[17] = uint8_t(rate >> 8), b[18] = PC_SAMPLE_U8MONO;
        for (uint32_t i = 0; i < count; i++)
            b[PcSampleHeaderBytes + i] = sample ? sample(i) : uint8_t(i & 1 ? 228 : 28);
    }
    // Polls function 13h until it reports the end; returns the machine time it took (µs).
    uint64_t playedFor(uint8_t card, uint32_t length) {
        uint64_t t0 = pcMicros();
        for (int polls = 0; polls < 200000; polls++) {
            uint16_t bx = driver(0x13).bx;
            if (card == PC_DRIVER_SB ? bx == 0xFFFF : bx >= length) return pcMicros() - t0;
        }
        ADD_FAILURE() << "never ended";
        return 0;
    }
    std::vector<int16_t> readWav(const std::string& rel, uint32_t* rate) {
        std::vector<int16_t> frames;
        EXPECT_TRUE(pcReadWavFile((root / rel).c_str(), &frames, rate)) << rel;
        return frames;
    }
};
