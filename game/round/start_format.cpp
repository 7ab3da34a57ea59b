#include "game/graphics/palette.h"
#include "game/results/format_state.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"
#include "game/round/new_game.h"

#include <cstring>

int startFormat(int format) {
    std::memcpy(GamePalette + 64 * 3, MenuPalette + 64 * 3, 192 * 3);
    resetForNewGame();
    if (!FormatState.continuingGame) {
        for (SideScore& s : SideScores) s.score = 0;
        for (int p = 0; p < GolferCount; p++) {
            PlayerRecord& r = golfer(p);
            for (int round = 1; round <= 4; round++) r.roundStrokes(round) = 0;
            r.holeStrokes() = 0;
            r.setEventScore(0);
            r.hole() = 0;
        }
    }
    const int start = FormatState.startHole;
    switch (format) {
    case 1:
        return runTeamCup(format);
    case 4:
        return runTournament(format, start);
    case 5:
        return runOneClub(format, start);
    case 26:
        return runSkins(format, start);
    default:
        if (isPracticeFormat(format)) return runPractice(format);
        if (format >= 3 && format <= 16) return runFormatRound(format, start);
        return 0;
    }
}
