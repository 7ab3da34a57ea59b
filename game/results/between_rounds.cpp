/*
 * Decides whether a game goes on between rounds and where a loaded one resumes. askContinue hands
 * the pause menu's choice to answerPause, which saves or restores and then answers stop or go on.
 * continueLoadedGame copies the position from LoadedGame into FormatState, so the load has to come
 * first; 255 leaves FormatState as it was.
 */
#include "game/results/between_rounds.h"

#include "game/base/game_formats.h"
#include "game/results/format_state.h"
#include "game/results/saved_game.h"
#include "game/results/slot_screens.h"
#include "game/roster/roster.h"

int answerPause(int answer, int format) {
    switch (answer) {
    case 0:
        return 0;
    case 1:
        runSaveScreen(format);
        return 0;
    case 2:
        // Restored before the save screen runs, so that the save follows the snapshot.
        restoreRoundSnapshot();
        runSaveScreen(format);
        return 1;
    default:
        restoreRoundSnapshot();
        return 1;
    }
}

int askContinue(int format) {
    if (isPracticeFormat(format) || FormatState.quickPractice) return 1;
    return answerPause(runPauseMenu(), format);
}

int startScreenOf(int format) {
    return isSavedFormat(format) ? formatRow(format).startScreen : 0;
}

int continueLoadedGame(int loaded) {
    if (loaded == 255) return 0;
    const SavedGame& g = LoadedGame;
    FormatState.startHole = g.resumeHole;
    FormatState.startRound = g.round;
    FormatState.cupPlays = g.cupPlays;
    FormatState.cupWave = g.cupWave;
    FormatState.cupGroup = g.cupGroup;
    FormatState.roundsInTournament = g.roundsInTournament;
    FormatState.continuingGame = 1;
    return startScreenOf(loaded);
}
