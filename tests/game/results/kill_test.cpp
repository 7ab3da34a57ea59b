// The game killed while it writes slot 10 and PLAYERS.DAT: whenever it dies, the next start
// finds each file complete, holding either the previous or the new content, and a slot that
// loads holds golfers and state of one save.
#include "game/results/format_state.h"
#include "game/results/saved_game.h"
#include "game/results/side_scores.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "tests/game/roster/test_drive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every record of the roster and both copies carries the generation, and so do the sides.
void markGeneration(int g) {
    for (int p = 0; p < GolferCount; p++) golfer(p).setI32(PR_ROUND_STROKES_TOTAL, g);
    takeRoundSnapshot();
    putRosterAside();
    for (SideScore& s : SideScores) s.score = int16_t(g % 30000);
}

// The child: saves without end, one generation after the other, as the round driver and the
// careers do at every hole.
[[noreturn]] void writeForever(int g) {
    CurrentSlot = AutoSaveSlot;
    for (;; g++) {
        markGeneration(g);
        saveGame(GF_MEDAL);
        savePlayers();
    }
}

// The generation all records of a copy share, or -1 when they disagree.
int generationOf(const PlayerRecord* records) {
    int g = records[0].roundStrokesTotal();
    for (int p = 1; p < GolferCount; p++)
        if (records[p].roundStrokesTotal() != g) return -1;
    return g;
}

TEST(KillWhileSaving, EveryFileIsWholeOldOrNew) {
    TempDrive drive;
    initRoster();
    resetFormatState();
    resetSideScores();
    *lineUpOf(GF_MEDAL) = {2, {0, 20}};
    std::srand(1234);
    int lastPlay = -1, lastPlayers = -1, kills = 0, unpaired = 0;
    for (int round = 0; round < 150; round++) {
        // Each run starts where the files left off, as the next start of the game would.
        int start = 1000 * (round + 1);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(start);
        usleep(useconds_t(std::rand() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        kills++;

        static PlayerRecord snapshot[GolferCount], saved[GolferCount], players[GolferCount];
        long bytes = 0;
        int play = readPlayFile(AutoSaveSlot, snapshot, saved, &bytes);
        SavedGame game;
        int save = readSaveFile(AutoSaveSlot, game, nullptr);
        int roster = readPlayersFile(PlayersFileName, players, nullptr);
        if (lastPlay < 0 && play == SAVE_MISSING) continue; // killed before the first save
        ASSERT_EQ(play, SAVE_OK) << "run " << round << ", " << bytes << " bytes";
        int gp = generationOf(snapshot);
        ASSERT_GE(gp, 0);
        ASSERT_EQ(generationOf(saved), gp);
        // Old or new: the generation of the last run, or one this run wrote.
        EXPECT_TRUE(gp == lastPlay || (gp >= start && gp < start + 1000)) << gp;
        lastPlay = gp;
        if (save != SAVE_MISSING) {
            ASSERT_EQ(save, SAVE_OK);
            EXPECT_EQ(game.format, GF_MEDAL);
            for (int16_t s : game.sideScores) EXPECT_EQ(s, game.sideScores[0]);
            // A slot that loads is one whole save; a kill between the renames leaves a pair
            // that is refused.
            int pair = readSlot(AutoSaveSlot, snapshot, saved, game);
            if (pair == SAVE_UNPAIRED) {
                unpaired++;
            } else {
                ASSERT_EQ(pair, SAVE_OK);
                EXPECT_EQ(game.sideScores[0], gp % 30000);
            }
        }
        if (roster != PLAYERS_MISSING) {
            ASSERT_EQ(roster, PLAYERS_OK);
            int gr = generationOf(players);
            ASSERT_GE(gr, 0);
            EXPECT_TRUE(gr == lastPlayers || (gr >= start && gr < start + 1000)) << gr;
            lastPlayers = gr;
        }
    }
    EXPECT_EQ(kills, 150);
    EXPECT_LT(unpaired, kills);
    EXPECT_GE(lastPlay, 0);
    EXPECT_GE(lastPlayers, 0);
}

} // namespace
