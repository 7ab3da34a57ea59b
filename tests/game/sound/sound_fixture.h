// A headless machine with the game folder as C: and a disc as D:, a recorder of every call on
// INT 66h and INT F0h (passed on to the machine's services), and sample files written by code.
#pragma once

#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/sound/sample_format.h"
#include "game/sound/sound.h"
#include "pc/dosfile.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

#include <cstring>
#include <unistd.h>
#include <vector>

struct DriverCall {
    uint16_t ax, bx, cx, dx, di;
    uint32_t headerLength; // 11h: the length in the buffer's header when it was started
    bool carry;            // as the service answered
};

inline std::vector<DriverCall> SoundCalls, CdCalls;
inline int CdBusyAnswers = 0; // the next this many CD calls answer busy

inline void recordSound(PcRegs& r) {
    DriverCall c{r.ax, r.bx, r.cx, r.dx, r.di, 0, false};
    if (r.ax >> 8 == 0x11) c.headerLength = pcPeek32(uint32_t(r.bx) * 16 + 4);
    pcRealModeInt(0x66, r);
    c.carry = r.carry;
    SoundCalls.push_back(c);
}

inline void recordCd(PcRegs& r) {
    CdCalls.push_back(DriverCall{r.ax, r.bx, r.cx, r.dx, r.di, 0, false});
    if (CdBusyAnswers > 0) {
        CdBusyAnswers--;
        r.ax = 0x8000;
        return;
    }
    pcRealModeInt(0xF0, r);
}

class SoundTest : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        std::filesystem::create_directories(root / "disc" / "golf" / "data" / "sounds");
        dosMapDrive(2, root.c_str());
        dosSetDrive(2);
        dosMapDrive(3, (root / "disc").c_str());
        resetConfig();
        resetInput();
        resetSound();
        resetDiscManifest();
        std::strcpy(DriveString, "D:");
        SoundCalls.clear();
        CdCalls.clear();
        CdBusyAnswers = 0;
        pcSetVector(0x66, recordSound);
        pcSetVector(0xF0, recordCd);
    }
    // A driver file of `bytes` bytes for the card.
    void driverFile(const char* name, size_t bytes, uint8_t card) {
        std::vector<uint8_t> d(bytes, 0);
        d[0] = 0xEB, d[1] = 0x02, d[4] = 0xCF;
        std::memcpy(&d[DriverSignatureOffset], DriverSignature, sizeof DriverSignature);
        d[DriverSignatureOffset + 8] = card;
        write(name, std::string(d.begin(), d.end()));
    }
    // Card 1 or 2 selected, its driver file there, started.
    void started(int card) {
        SoundCard = card;
        EffectsOn = CommentaryOn = true;
        driverFile(card == 2 ? "gus0.bin" : "sbl0.bin", 64, card == 2 ? 'G' : 'S');
        startSound();
        SoundCalls.clear();
    }
    // A sample file of `bytes` bytes (header included) on the disc.
    void sampleFile(const char* name, size_t bytes) {
        std::vector<uint8_t> f(bytes, 0x80);
        if (bytes >= SampleHeaderBytes)
            writeSampleHeader(f.data(), uint32_t(bytes - SampleHeaderBytes), 11025);
        for (size_t i = SampleHeaderBytes; i < bytes; i++) f[i] = uint8_t(i * 7);
        write(std::string("disc/golf/data/sounds/") + name, std::string(f.begin(), f.end()));
    }
    static std::vector<DriverCall> callsOf(uint8_t fn) {
        std::vector<DriverCall> out;
        for (auto& c : SoundCalls)
            if (c.ax >> 8 == fn) out.push_back(c);
        return out;
    }
};

// fatalExit prints on the console (stdout); a death test matches what goes to stderr.
#define EXPECT_FATAL(statement, message)                                                           \
    EXPECT_EXIT(                                                                                   \
        {                                                                                          \
            dup2(2, 1);                                                                            \
            statement;                                                                             \
        },                                                                                         \
        ::testing::ExitedWithCode(1), message)
