/*
 * Keeps the golfer records in one fixed array, with a count and a name order of the human slots
 * beside it. Callers reach a golfer by PlayerIndex through golfer(), which steps past the practice
 * entry. initRoster fills the array from nothing, while defaultRoster rebuilds just the human
 * slots. HumanCount and SortedHumans are derived from the names, so they go stale when a human
 * slot changes, until countHumans and sortHumans run again. Two spare copies hold the golfers
 * without the practice entry.
 */
#include "game/roster/roster.h"

#include "game/roster/golfer_names.h"
#include "game/roster/player_order.h"
#include "game/roster/team_table.h"

#include <cstring>

PlayerRecord PlayerRoster[RosterEntries];
int HumanCount;
int ComputerCount;
uint8_t SortedHumans[HumanSlots];
PlayerRecord RoundSnapshot[GolferCount];
PlayerRecord SavedRoster[GolferCount];

static PlayerRecord OffRoster;

PlayerRecord& golfer(int player) {
    if (player >= 0 && player < GolferCount) return PlayerRoster[player + 1];
    // The one scratch record is wiped on each such call, so nothing written through an earlier
    // reference to it carries over.
    clearRecord(OffRoster);
    return OffRoster;
}

uint8_t* rosterRecordImage(int entry) {
    if (entry < 0 || entry >= RosterEntries) return nullptr;
    return PlayerRoster[entry].image;
}

void pairCountries() {
    for (int k = 0; k < 32; k++) {
        // With k = 5, golfers 20 and 21 (entries 21 and 22) get country 5.
        golfer(10 + 2 * k).country() = uint8_t(k);
        golfer(11 + 2 * k).country() = uint8_t(k);
    }
}

void controlDefaults() {
    for (int p = 0; p < GolferCount; p++) {
        PlayerRecord& r = golfer(p);
        if (isComputer(p)) {
            r.setFlag(PF_PLAYS_ON_COURSE, false);
            r.teamMark() = TM_BY_DEFAULT;
        } else {
            r.setFlag(PF_PLAYS_ON_COURSE, true);
        }
    }
}

void initRoster() {
    std::memset(PlayerRoster, 0, sizeof PlayerRoster);
    PlayerRoster[0].setName("Practice");
    for (int e = 11; e < RosterEntries; e++) PlayerRoster[e].setName(ComputerGolferNames[e - 11]);

    for (PlayerRecord& r : PlayerRoster) giveDefaultBag(r);
    for (int e = 1; e <= HumanSlots; e++) {
        PlayerRoster[e].setFlag(PF_PLAYS_ON_COURSE, true);
        PlayerRoster[e].image[PR_HUMAN_SLOT_BYTE] = 1;
    }
    static const uint8_t firstFour[4] = {PF_LEFT_HANDED, PF_FEMALE, PF_FEMALE | PF_LEFT_HANDED, 0};
    for (int i = 0; i < 4; i++) {
        PlayerRecord& r = PlayerRoster[1 + i];
        // Only the two masked bits are replaced, so the on-course flag set above survives.
        r.flags() = uint8_t((r.flags() & ~(PF_LEFT_HANDED | PF_FEMALE)) | firstFour[i]);
    }
    for (int k = 0; k < 32; k++) {
        // k = 0 covers entries 11 and 12, k = 31 entries 73 and 74: the same pairs that
        // pairCountries makes by PlayerIndex.
        for (int e = 11 + 2 * k; e <= 12 + 2 * k; e++) {
            PlayerRoster[e].country() = uint8_t(k);
            PlayerRoster[e].teamMark() = TM_BY_DEFAULT;
            PlayerRoster[e].setFlag(PF_PLAYS_ON_COURSE, false);
        }
    }
    for (int e = 1; e <= HumanSlots; e++) {
        PlayerRoster[e].setFlag(PF_PLAYS_ON_COURSE, true);
        clearStatistics(PlayerRoster[e]);
    }
    PlayerRecord& practice = PlayerRoster[0];
    practice.handicap() = 28;
    practice.flags() = PF_PLAYS_ON_COURSE;
    clearStatistics(practice);

    defaultTeamTable();
    HumanCount = 4;
    ComputerCount = ComputerGolfers;
    for (int i = 0; i < HumanSlots; i++) SortedHumans[i] = uint8_t(i);
}

void defaultRoster() {
    static const uint8_t handicaps[4] = {28, 21, 14, 7};
    for (int e = 1; e <= HumanSlots; e++) clearRecord(PlayerRoster[e]);
    for (int i = 0; i < 4; i++) {
        PlayerRecord& r = PlayerRoster[1 + i];
        r.setName(DefaultPlayerNames[i]);
        giveDefaultBag(r);
        r.handicap() = handicaps[i];
    }
    PlayerRoster[4].flags() |= PF_LEFT_HANDED;
    PlayerRoster[3].flags() |= PF_FEMALE;
    // Both read the names, so they come after the slots are filled.
    countHumans();
    sortHumans();
}

int countHumans() {
    HumanCount = 0;
    for (int e = 1; e <= HumanSlots; e++)
        if (!PlayerRoster[e].isFree()) HumanCount++;
    return HumanCount;
}

void sortHumans() {
    for (int i = 0; i < HumanSlots; i++) SortedHumans[i] = uint8_t(i);
    // Slot numbers are sorted, not records, so a PlayerIndex held elsewhere still means the same
    // golfer.
    sortPlayers(SortedHumans, HumanSlots, compareByName);
}

void rosterLoaded() {
    countHumans();
    sortHumans();
}

void takeRoundSnapshot() {
    // Starting at PlayerRoster + 1 makes element p of the copy the record of PlayerIndex p; entry
    // 0 stays out.
    std::memcpy(RoundSnapshot, PlayerRoster + 1, RosterCopyBytes);
}
void restoreRoundSnapshot() {
    std::memcpy(PlayerRoster + 1, RoundSnapshot, RosterCopyBytes);
}
void putRosterAside() {
    std::memcpy(SavedRoster, PlayerRoster + 1, RosterCopyBytes);
}
void restoreSavedRoster() {
    std::memcpy(PlayerRoster + 1, SavedRoster, RosterCopyBytes);
}
