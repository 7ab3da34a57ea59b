/*
 * Edits golfer records in place in their byte image, keeping names terminated and career counters
 * within their fields.
 */
#include "game/roster/player_record.h"

#include <cstdint>
#include <cstring>
#include <limits>

template <typename T> static T saturatedSum(T a, int64_t b) {
    // The sum is taken in 64 bits so that it cannot overflow before the limits are applied: 32767
    // + 1 in a 16-bit field stays 32767.
    const int64_t sum = int64_t(a) + b;
    if (sum > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (sum < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return T(sum);
}

void PlayerRecord::addCount16(int offset, int v) {
    setI16(offset, saturatedSum<int16_t>(i16(offset), v));
}

void PlayerRecord::addCount32(int offset, int32_t v) {
    setI32(offset, saturatedSum<int32_t>(i32(offset), v));
}

void PlayerRecord::setName(const char* text) {
    // Clearing first and copying at most 13 letters leaves the last byte 0. A null text leaves the
    // name empty, which marks the slot free. The text must not be this record's own name, as it
    // would be wiped before the copy.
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
    // Nothing here remembers which rounds were counted, so a second call for the same round counts
    // it twice.
    record.addCount16(PR_ROUNDS_PLAYED, 1);
    record.addCount32(PR_ROUND_STROKES_TOTAL, record.roundStrokes(round));
}
