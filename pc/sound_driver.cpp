// The sound card behind the driver on INT 66h. The program loads the driver file into
// conventional memory and points the real-mode vector of INT 66h at its entry; the card
// answers only through a driver found there. Functions (AH):
//   00h start (DX port): AL 0 when a card answers at the port
//   11h play the buffer at segment BX (header and 8-bit samples, pc/sound_format.h); a new
//       buffer replaces the one playing
//   12h stop playing
//   13h position: Sound Blaster driver BX 0FFFFh once nothing plays, else the samples played;
//       Gravis driver BX the sample reached in the buffer (0FFFFh after a stop)
//   06h stop everything, 01h remove (AL 0)
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/sound_format.h"

#include <algorithm>

namespace {

constexpr uint32_t ConventionalEnd = 0xA0000;
constexpr uint32_t BufferBytes = 65536;
// A position call crosses into real mode and back; on the stand-in it takes a millisecond of
// machine time, so a loop that polls it lets the machine (and a window) run.
constexpr uint64_t PositionCallMicros = 1000;

struct DriverState {
    bool started = false;
    bool stopped = true; // the last effect was stopped (not ended by itself)
};
DriverState Driver;

// The card of the driver that the real-mode vector of INT 66h enters, or 0.
int hookedDriverCard() {
    uint16_t offset = pcPeek16(0x66 * 4), segment = pcPeek16(0x66 * 4 + 2);
    uint32_t base = uint32_t(segment) * 16;
    if (segment == 0 || offset != 2 || base + PcDriverMinBytes > ConventionalEnd) return 0;
    const uint8_t* image = pcLinear(base);
    if (image[2] != 0x8E || image[3] != 0xC3) return 0; // the program's entry is not there
    return pcDriverCard(image, ConventionalEnd - base);
}

// Both cards sit at one of the base ports their jumpers allow.
bool cardAnswers(uint16_t port) {
    return port >= 0x210 && port <= 0x280 && (port & 0x0F) == 0;
}

void play(uint16_t segment, PcRegs& r) {
    uint32_t at = uint32_t(segment) * 16;
    PcSampleView view;
    size_t available = at < ConventionalEnd ? std::min(BufferBytes, ConventionalEnd - at) : 0;
    if (available && pcReadSampleBuffer(pcLinear(at), available, &view)) {
        pcAudioStartEffect(view.samples, view.length, view.rate);
        Driver.stopped = false;
        r.ax = regWord(regHi(r.ax), 0);
    } else {
        pcAudioStopEffect();
        Driver.stopped = true;
        r.ax = regWord(regHi(r.ax), 1);
    }
}

void position(int card, PcRegs& r) {
    pcAdvanceTo(pcMicros() + PositionCallMicros);
    uint32_t reached = 0;
    bool playing = pcAudioEffectPlaying(&reached);
    if (card == PC_DRIVER_SB)
        r.bx = playing ? uint16_t(std::min<uint32_t>(reached, 0xFFFE)) : 0xFFFF;
    else
        r.bx = Driver.stopped ? 0xFFFF : uint16_t(std::min<uint32_t>(reached, 0xFFFF));
    r.ax = regWord(regHi(r.ax), 0);
}

} // namespace

void pcResetSoundDriver() {
    Driver = DriverState{};
}

void pcSoundDriverInt(PcRegs& r) {
    int card = hookedDriverCard();
    if (!card) { // nothing there answers
        r.carry = true;
        r.ax = 0xFFFF;
        return;
    }
    r.carry = false;
    uint8_t fn = regHi(r.ax);
    if (fn == 0x00) {
        Driver.started = cardAnswers(r.dx);
        r.ax = regWord(fn, Driver.started ? 0 : 1);
        return;
    }
    if (fn == 0x01 || fn == 0x06) {
        pcAudioStopEffect();
        Driver.stopped = true;
        if (fn == 0x01) Driver.started = false;
        r.ax = regWord(fn, 0);
        return;
    }
    if (!Driver.started) {
        r.ax = regWord(fn, 0xFF);
        if (fn == 0x13) r.bx = 0xFFFF;
        return;
    }
    switch (fn) {
    case 0x11:
        play(r.bx, r);
        break;
    case 0x12:
        pcAudioStopEffect();
        Driver.stopped = true;
        r.ax = regWord(fn, 0);
        break;
    case 0x13:
        position(card, r);
        break;
    default:
        r.ax = regWord(fn, 0xFF);
        break;
    }
}
