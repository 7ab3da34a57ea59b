#include "game/sound/cd_audio.h"

#include "game/base/config.h"
#include "game/base/input.h"
#include "pc/regs.h"

int MenuMusicCounter = 0;

constexpr int CdTries = 500;
constexpr uint16_t CdDoorStatus = 100, CdStop = 0;

static PcRegs cdCall(uint16_t ax) {
    PcRegs r;
    r.ax = ax;
    r.bx = uint16_t(CdDriveIndex);
    pcInt(0xF0, r);
    return r;
}

// Asks again while the drive answers busy (AH bit 7); gives up silently after CdTries.
static void cdCallUntilDone(uint16_t ax) {
    for (int i = 0; i < CdTries; i++) {
        waitMs(10);
        if (!(regHi(cdCall(ax).ax) & 0x80)) return;
    }
}

int startCdAudio(int track) {
    if (SoundCard == 0 || !CommentaryOn) return -1;
    if (MenuMusicCounter == MenuMusicPlaying && track == 2) return -1;
    cdCallUntilDone(uint16_t(track));
    MenuMusicCounter = MenuMusicPlaying;
    return 0;
}

int stopCdAudio() {
    if (SoundCard == 0 || !CommentaryOn) return -1;
    if (MenuMusicCounter != MenuMusicPlaying) {
        MenuMusicCounter = 0;
        return -1;
    }
    cdCallUntilDone(CdStop);
    MenuMusicCounter = 0;
    return 0;
}

bool cdDoorOpen() {
    return regHi(cdCall(CdDoorStatus).ax) & 0x08;
}
