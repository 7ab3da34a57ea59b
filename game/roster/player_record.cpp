#include "game/roster/player_record.h"

#include <cstring>

void PlayerRecord::setName(const char* text) {
    std::memset(image + PR_NAME, 0, PlayerNameSize);
    if (text) std::strncpy(name(), text, PlayerNameSize - 1);
}

int playerNameLength(const PlayerRecord& record) {
    int n = 0;
    while (n < PlayerNameSize && record.image[PR_NAME + n] != 0) n++;
    return n;
}

void clearRecord(PlayerRecord& record) {
    std::memset(record.image, 0, PlayerRecordSize);
}

void clearStatistics(PlayerRecord& record) {
    std::memset(record.image + PR_STATS, 0, PlayerRecordSize - PR_STATS);
}

void giveDefaultBag(PlayerRecord& record) {
    for (int club : DefaultBag) record.clubsCarried()[club] = 1;
}

void terminateName(PlayerRecord& record) {
    if (playerNameLength(record) == PlayerNameSize) record.image[PR_NAME + PlayerNameSize - 1] = 0;
}

void addCompletedRound(PlayerRecord& record, int round) {
    record.setI16(PR_ROUNDS_PLAYED, record.roundsPlayed() + 1);
    record.setI32(PR_ROUND_STROKES_TOTAL, record.roundStrokesTotal() + record.roundStrokes(round));
}
