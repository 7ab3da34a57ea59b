// The thinking time of a decision, counted on the BIOS byte the timer moves, and the shot
// screen brought up after 50 and 80 counts.
#include "game/computer/thinking.h"

#include "game/computer/computer_shot.h"
#include "game/flight/clubs.h"
#include "pc/memory.h"

ThinkingHooksRec ThinkingHooks = {nullptr, nullptr};

void resetThinkingHooks() {
    ThinkingHooks = {nullptr, nullptr};
}

static void tick50() {
    Search.tick50Done = 1;
    if (ThinkingHooks.placeGolfer) ThinkingHooks.placeGolfer();
}

static void tick80() {
    Search.tick80Done = 1;
    if (ThinkingHooks.drawShotScreen) ThinkingHooks.drawShotScreen(Search.hole);
    if (Turn.puttingMode || Turn.currentClub == ClubPutter) Turn.swingType = Putt;
}

void watchThinkingClock() {
    const uint8_t b = pcPeek8(BiosMotorByte);
    if (b == Search.lastTickByte) return;
    Search.lastTickByte = b;
    Search.thinkingTicks++;
    if (Search.thinkingTicks == 50 && !Search.tick50Done) tick50();
    if (Search.thinkingTicks == 80 && !Search.tick80Done) tick80();
}

void finishThinking() {
    if (Search.thinkingTicks < 50 && !Search.tick50Done) tick50();
    if (Search.thinkingTicks < 80 && !Search.tick80Done) tick80();
}
