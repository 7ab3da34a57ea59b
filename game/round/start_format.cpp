/*
 * Starts a game: restores part of the palette, runs the new-game resets, clears the scores unless
 * a game is being continued, and hands control to the launcher named in the format's row. The
 * launcher's answer goes straight back to the caller.
 */
#include "game/base/game_formats.h"
#include "game/graphics/palette.h"
#include "game/results/format_state.h"
#include "game/results/side_scores.h"
#include "game/roster/career_write.h"
#include "game/roster/roster.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"
#include "game/round/new_game.h"

#include <cstring>

int startFormat(int format) {
    // At three bytes a colour this leaves colours 0 to 63 alone and copies 64 to 255, which is 576
    // bytes from offset 192.
    std::memcpy(GamePalette + 64 * 3, MenuPalette + 64 * 3, 192 * 3);
    resetForNewGame();
    // A continued game keeps its side scores, strokes and holes; the reset above runs in either
    // case.
    if (!FormatState.continuingGame) {
        for (SideScore& s : SideScores) s.score = 0;
        for (int p = 0; p < GolferCount; p++) {
            PlayerRecord& r = golfer(p);
            for (int round = 1; round <= 4; round++) r.roundStrokes(round) = 0;
            r.holeStrokes() = 0;
            r.setEventScore(0);
            r.hole() = 0;
        }
        // the quick practice round keeps the roster aside in SavedRoster and adds no careers
        if (!FormatState.quickPractice) markCareersWritten();
    }
    const int start = FormatState.startHole;
    switch (formatRow(format).launcher) {
    case FormatLauncher::TeamCup:
        return runTeamCup(format);
    case FormatLauncher::Tournament:
        return runTournament(format, start);
    case FormatLauncher::OneClub:
        return runOneClub(format, start);
    case FormatLauncher::Skins:
        return runSkins(format, start);
    case FormatLauncher::Practice:
        return runPractice(format);
    case FormatLauncher::FormatRound:
        return runFormatRound(format, start);
    case FormatLauncher::None:
        break;
    }
    // Reached when the format's row names no launcher.
    return 0;
}
