// PLAYERS.DAT as the game reads it, then everything that reads the records unchecked: the
// orders, every board's scoring and the generated hole scores.
#include "game/computer/hole_score.h"
#include "game/results/format_state.h"
#include "game/results/scoring.h"
#include "game/results/side_scores.h"
#include "game/roster/player_order.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"

#include <cstring>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PlayerRecord records[GolferCount];
    initRoster();
    resetFormatState();
    resetSideScores();
    if (decodePlayersImage(data, size, records) != PLAYERS_OK) return 0;
    std::memcpy(PlayerRoster + 1, records, RosterCopyBytes);
    rosterLoaded();

    uint8_t all[GolferCount];
    for (PlayerCompare order : {compareByName, compareByScoreAscending, compareByScoreDescending}) {
        for (int p = 0; p < GolferCount; p++) all[p] = uint8_t(p);
        sortPlayers(all, GolferCount, order);
    }
    // Every board over a field taken from the file's first bytes.
    for (int format = 3; format <= 26; format++) {
        LineUp* group = lineUpOf(format);
        if (!group || !hasFormatLineUp(format)) continue;
        group->count = uint8_t(data[format] % 11);
        for (int i = 0; i < LineUpMax; i++)
            group->members[i] = uint8_t(data[format * 11 + i] % GolferCount);
    }
    uint8_t entries[64];
    volatile int sink = 0;
    for (int board = 8; board <= 25; board++) {
        scoreHole(board);
        int n = boardEntries(board, entries);
        for (int i = 0; i < n; i++)
            sink = sink + boardScore(board, entries[i]) + boardHole(board, entries[i]);
    }
    for (int p = 0; p < GolferCount; p++) sink = sink + statisticalHoleScore(p, golfer(p).hole());
    return 0;
}
