// The CD service on INT F0h (AX function or track, BX drive; result in AH) and the changer of
// the CD drive, holding the discs machine.cfg names:
//   AX 100      door status: AH bit 3 while the door is open
//   AX 1..99    play that audio track ("tracks\trackNN.wav" of the disc, looping): AH bit 7
//               while the drive is busy (door open, disc spinning up)
//   AX 0        stop playing
// A change (the window's key, or by itself with "changer = auto" once the door status has been
// asked for a second with nothing read from the drive) opens the door, turns to the next disc
// and closes the door again.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/dosfile.h"
#include "pc/internal.h"
#include "pc/regs.h"
#include "pc/wav.h"

#include <cstdio>
#include <vector>

namespace {

constexpr uint64_t DoorOpenMicros = 1500000; // door open while the changer turns
constexpr uint64_t SpinUpMicros = 1000000;   // busy after the door closed
constexpr uint64_t AutoChangeMicros = 1000000;
constexpr uint8_t AhDoorOpen = 0x08, AhBusy = 0x80, AhError = 0x01;

struct CdState {
    bool doorOpen = false;
    uint64_t closeAt = 0; // while the door is open: when it closes on the next disc
    uint64_t readyAt = 0; // spinning up until then
    bool statusAsked = false;
    uint64_t statusSince = 0; // first door status asked with nothing read since
    std::vector<int16_t> track;
};
CdState Cd;

bool busy() {
    return Cd.doorOpen || pcMicros() < Cd.readyAt;
}

void closeOnNextDisc() {
    const int d = PcConfig.cdDrive;
    if (!PcConfig.discs.empty()) {
        PcConfig.discInDrive = (PcConfig.discInDrive + 1) % int(PcConfig.discs.size());
        dosMapDrive(d, PcConfig.discs[size_t(PcConfig.discInDrive)].c_str());
        dosSetVolumeLabel(d, PcConfig.discLabels[size_t(PcConfig.discInDrive)].c_str());
    }
    dosSetDriveReady(d, true);
    Cd.doorOpen = false;
    Cd.readyAt = pcMicros() + SpinUpMicros;
    Cd.statusAsked = false;
}

void doorStatus(PcRegs& r) {
    uint64_t now = pcMicros();
    if (PcConfig.changerAuto && !Cd.doorOpen) {
        if (!Cd.statusAsked) {
            Cd.statusAsked = true;
            Cd.statusSince = now;
        } else if (now - Cd.statusSince >= AutoChangeMicros) {
            pcCdChangeDisc();
        }
    }
    r.ax = regWord(Cd.doorOpen ? AhDoorOpen : 0, 0);
}

void playTrack(int track, PcRegs& r) {
    if (busy()) {
        r.ax = regWord(AhBusy, 0);
        return;
    }
    char dosPath[40], host[1024];
    std::snprintf(dosPath, sizeof dosPath, "%c:\\TRACKS\\TRACK%02d.WAV", 'A' + PcConfig.cdDrive,
                  track);
    uint32_t rate = 0;
    if (!dosHostPath(dosPath, host, sizeof host) || !pcReadWavFile(host, &Cd.track, &rate)) {
        pcAudioStopMusic(); // no such audio track: the drive stops
        r.ax = regWord(AhError, 0);
        r.carry = true;
        return;
    }
    pcAudioStartMusic(Cd.track, rate);
    r.ax = 0;
}

} // namespace

void pcResetCd() {
    Cd.doorOpen = false;
    Cd.closeAt = Cd.readyAt = Cd.statusSince = 0;
    Cd.statusAsked = false;
}

void pcCdChangeDisc() {
    if (Cd.doorOpen || PcConfig.cdDrive < 0) return;
    pcAudioStopMusic();
    Cd.doorOpen = true;
    Cd.closeAt = pcMicros() + DoorOpenMicros;
    dosSetDriveReady(PcConfig.cdDrive, false);
}

void pcCdTick() {
    if (Cd.doorOpen && pcMicros() >= Cd.closeAt) closeOnNextDisc();
}

void pcCdDriveRead(int drive) {
    if (drive == PcConfig.cdDrive) Cd.statusAsked = false;
}

void pcCdServiceInt(PcRegs& r) {
    r.carry = false;
    if (PcConfig.cdDrive < 0 || r.bx != PcConfig.cdDrive) {
        r.ax = regWord(AhError, 0);
        r.carry = true;
        return;
    }
    pcCdTick();
    if (r.ax == 100) {
        doorStatus(r);
    } else if (r.ax == 0) {
        pcAudioStopMusic(); // nothing plays while the drive is busy, so a stop is never refused
        r.ax = 0;
    } else if (r.ax < 100) {
        playTrack(r.ax, r);
    } else {
        r.ax = regWord(AhError, 0);
        r.carry = true;
    }
}
