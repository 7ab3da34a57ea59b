/*
 * Rules for a player's bag, handicap and roster slot, kept apart from the screens; flipClub relies
 * on clubsCarriedCount for its limits.
 */
#include "game/menus/player_screens.h"
#include "game/roster/roster.h"

int clubsCarriedCount(const PlayerRecord& r) {
    int n = 0;
    for (int c = 0; c < ClubCount; c++) n += r.clubsCarried()[c] ? 1 : 0;
    return n;
}

bool flipClub(PlayerRecord& r, int club) {
    // The last club index is refused too: that club counts towards the limits but cannot be
    // changed here.
    if (club < 0 || club >= ClubCount - 1) return false;
    uint8_t& carried = r.clubsCarried()[club];
    int n = clubsCarriedCount(r);
    if (carried && n > MinClubs) {
        carried = 0;
        return true;
    }
    if (!carried && n < MaxClubs) {
        carried = 1;
        return true;
    }
    return false;
}

int limitHandicap(int typed, bool female) {
    int limit = female ? MaxHandicapFemale : MaxHandicapMale;
    if (typed < 0) return 0;
    return typed > limit ? limit : typed;
}

int firstFreeHuman() {
    for (int p = 0; p < HumanSlots; p++)
        if (golfer(p).isFree()) return p;
    return -1;
}
