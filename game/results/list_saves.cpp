/*
 * Prints a report of the save slots in use and returns whether one of them is damaged. For each
 * used slot the state file is decoded first, because its format and stamp decide which golfers'
 * file belongs to it and what is printed. A slot that fails gets its reason printed, sets the
 * result to 1 and is left there, so the later slots are still listed. The slot table is scanned
 * afresh at the start, which overwrites the shared SlotUsed and SlotCount.
 */
#include "game/results/list_saves.h"

#include "game/base/game_formats.h"
#include "game/results/format_state.h"
#include "game/results/saved_game.h"
#include "game/roster/list_players.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "pc/dosfile.h"

#include <cstring>

const char* formatName(int format) {
    return formatRow(format).name;
}

// What is wrong with a SAVEnn.GAM image the loader refuses.
static void explainDamage(std::FILE* out, const char* name, const uint8_t* data, size_t size) {
    // The size comes first: in a short image the format byte and the block may lie beyond the
    // bytes that were read.
    if (size < size_t(SaveFileBytes)) {
        std::fprintf(out,
                     "  %s is damaged: it holds %zu bytes, fewer than %d; the game would stop "
                     "with \"Error loading tournament data.\"\n",
                     name, size, SaveFileBytes);
        return;
    }
    std::fprintf(out, "  %s is damaged: ", name);
    // The sync functions take one mutable pointer for both directions, so the const has to be cast
    // away even for reading.
    uint8_t* block = const_cast<uint8_t*>(data) + SG_BLOCK;
    if (data[SG_FORMAT] == GF_TEAM_CUP) {
        TeamTableRec table;
        syncTeamTable(SYNC_READ, block, table);
        if (table.cupRound < 1 || table.cupRound > 5)
            std::fprintf(out, "the cup is in round %d (1-5 expected)", table.cupRound);
        for (int m = 0; m < CupGroupCount; m++) {
            const LineUp& g = table.groups[m];
            // With a wrong count the members are not looked at; only a match of four has its
            // golfer numbers checked.
            if (g.count != 4)
                std::fprintf(out, "match %d has %d golfers (4 expected); ", m + 1, g.count);
            else
                for (int i = 0; i < 4; i++)
                    if (g.members[i] >= GolferCount)
                        std::fprintf(out, "match %d names golfer %d beyond the 74 of the roster; ",
                                     m + 1, g.members[i]);
        }
    } else {
        LineUp g;
        syncLineUp(SYNC_READ, block, g);
        // The count is tested before the members, so an oversized count read from the file does
        // not drive the loop below.
        if (g.count > LineUpMax)
            std::fprintf(out, "its line-up has %d golfers (at most 10)", g.count);
        else
            for (int i = 0; i < g.count; i++)
                if (g.members[i] >= GolferCount)
                    std::fprintf(out, "its line-up names golfer %d beyond the 74 of the roster; ",
                                 g.members[i]);
    }
    std::fprintf(out, "; the game would stop with \"Error loading tournament data.\"\n");
}

// `player` is a zero-based index into `roster` and is not checked here; the caller passes members
// only from a block that decodeSaveImage accepted.
static void printGolfer(std::FILE* out, const PlayerRecord* roster, int player) {
    const PlayerRecord& r = roster[player];
    std::fprintf(out, "    ");
    printGolferName(out, r.name());
    std::fprintf(out, " hole %d, round %d, strokes %d %d %d %d, score %d\n", r.hole(), r.round(),
                 r.roundStrokes(1), r.roundStrokes(2), r.roundStrokes(3), r.roundStrokes(4),
                 r.eventScore());
}

int listSaves(std::FILE* out) {
    // These buffers are reused for each slot, so their contents are good only until the next one
    // is read.
    static uint8_t image[SaveFileBytes];
    static PlayerRecord snapshot[GolferCount], saved[GolferCount];
    int damaged = 0;
    scanSlots();
    std::fprintf(out, "%d saved game%s\n", SlotCount, SlotCount == 1 ? "" : "s");
    for (int slot = 1; slot <= SlotTotal; slot++) {
        if (!SlotUsed[slot - 1]) continue;
        char playName[16], saveName[16];
        slotFileNames(slot, playName, saveName);
        std::fprintf(out, "Slot %d%s:\n", slot, slot == AutoSaveSlot ? " (automatic)" : "");
        // Stays 0 when the file cannot be opened, so decodeSaveImage reports it as short instead
        // of decoding the previous slot's bytes still in `image`.
        size_t size = 0;
        if (DosFile* f = dosOpen(saveName, "rb")) {
            size = dosRead(image, 1, sizeof image, f);
            dosClose(f);
        }
        SavedGame g;
        if (decodeSaveImage(image, size, g) != SAVE_OK) {
            explainDamage(out, saveName, image, size);
            damaged = 1;
            continue;
        }
        long playBytes = 0;
        uint32_t stamp = 0;
        int which = PLAY_CURRENT;
        const int play = readPlayFor(slot, g, snapshot, saved, &playBytes, &which);
        // The search for a matching file may have gone on to the kept one, so the current file is
        // read again to get its stamp for the message below.
        if (play == SAVE_UNPAIRED) readPlayFile(slot, snapshot, saved, &playBytes, &stamp);
        bool golfers = play == SAVE_OK || play == SAVE_UNPAIRED;
        // From here on the messages name the file the golfers really came from.
        if (which == PLAY_KEPT) keptPlayName(slot, playName);
        std::fprintf(out, "  %s, resumes at hole %d", formatName(g.format), g.resumeHole);
        if (g.format == GF_TEAM_CUP)
            std::fprintf(out, " of cup round %d (hole-play %d)\n", g.teamTable.cupRound,
                         g.cupPlays);
        else if (g.format == GF_TOURNAMENT)
            std::fprintf(out, " of round %d of %d\n", g.round, g.roundsInTournament);
        else
            std::fprintf(out, "\n");
        // A golfers' file that could not be opened ends here too, with playBytes still 0.
        if (!golfers) {
            std::fprintf(out,
                         "  %s is damaged: it holds %ld bytes, fewer than %d; the game would stop "
                         "with \"Error reading PLAYERS.DAT\"\n",
                         playName, playBytes, PlayFileBytes);
            damaged = 1;
            continue;
        }
        if (which == PLAY_KEPT)
            std::fprintf(out, "  (the golfers from %s: the last save was cut short)\n", playName);
        // Both files are whole but do not belong together, so the golfers are not printed beside a
        // state that is not theirs.
        if (play == SAVE_UNPAIRED) {
            std::fprintf(out,
                         "  %s and %s are not from the same save (stamps %08X and %08X); the "
                         "load screen refuses the slot as damaged\n",
                         playName, saveName, unsigned(stamp), unsigned(g.playStamp));
            damaged = 1;
            continue;
        }
        if (g.format == GF_TEAM_CUP) {
            for (int m = 0; m < CupGroupCount; m++) {
                std::fprintf(out, "  match %d:\n", m + 1);
                for (int i = 0; i < 4; i++)
                    printGolfer(out, snapshot, g.teamTable.groups[m].members[i]);
            }
        } else if (hasFormatLineUp(g.format)) {
            // Members index the snapshot, the first of the two rosters in the golfers' file; a
            // format without a line-up lists no golfers.
            for (int i = 0; i < g.lineUp.count; i++)
                printGolfer(out, snapshot, g.lineUp.members[i]);
        }
        std::fprintf(out, "  side scores:");
        for (int k = 0; k < 10; k++) std::fprintf(out, " %d", g.sideScores[k]);
        std::fprintf(out, "\n");
    }
    return damaged;
}
