/*
 * Exercises saving and loading a game in a numbered slot on a temporary drive. saveGame writes two
 * files for a slot: PLAYnn.GAM with the RoundSnapshot and SavedRoster copies, and SAVEnn.GAM with
 * a header, a line-up or team table, and the side scores. The tests fill those globals, save, wipe
 * or damage something, then load and compare. Others stop a save through FileFaults, or lay out by
 * hand the files that a broken-off save leaves, and check that the slot still yields a matching
 * pair. The globals outlive a test, so the fixture sets them up anew.
 */
#include "game/results/between_rounds.h"
#include "game/results/format_state.h"
#include "game/results/list_saves.h"
#include "game/results/saved_game.h"
#include "game/results/side_scores.h"
#include "game/results/slot_screens.h"
#include "game/roster/file_replace.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "tests/game/roster/test_drive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

class SavedGames : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
    TempDrive drive;
    void SetUp() override {
        initRoster();
        resetFormatState();
        resetSideScores();
        resetFileFaults();
        resetSaveTrouble();
        // Slot 1 makes the file names PLAY01.GAM and SAVE01.GAM, which the tests spell out.
        CurrentSlot = 1;
    }
    void TearDown() override {
        // The faults are global: a test may end with one still set, as
        // InterruptedSaveLeavesTheOldSlot does with failCreate, and the next would then fail to
        // write.
        resetFileFaults();
        resetSaveTrouble();
    }

    // Distinct bytes in every record of both copies (names terminated).
    static void fillCopies(int seed) {
        for (int i = 0; i < GolferCount; i++)
            for (int b = 0; b < PlayerRecordSize; b++) {
                // The two copies use different factors so that swapped halves or shifted records
                // show up. With seed 5, byte 2 of record 1 is 5 + 31 + 14 = 50 here and 5 + 13 + 6
                // + 1 = 25 in SavedRoster; larger sums wrap at 256.
                RoundSnapshot[i].image[b] = uint8_t(seed + i * 31 + b * 7);
                SavedRoster[i].image[b] = uint8_t(seed + i * 13 + b * 3 + 1);
            }
        for (int i = 0; i < GolferCount; i++) {
            RoundSnapshot[i].image[13] = 0;
            SavedRoster[i].image[13] = 0;
        }
    }
    static void medalGame() {
        // A reference to the live line-up, so the assignment changes what saveGame will write.
        LineUp& g = *lineUpOf(GF_MEDAL);
        g = {3, {12, 0, 40}};
        FormatState.currentHole = 7;
        FormatState.roundsInTournament = 2;
        FormatState.cupPlays = 0x1FE; // only the low byte is kept
        FormatState.cupWave = 3;
        FormatState.cupGroup = 2;
        // Scores run from -7 upwards in steps of 100, so side 0 also covers a negative score.
        for (int k = 0; k < SideCount; k++) SideScores[k].score = int16_t(100 * k - 7);
        fillCopies(5);
        // Must follow fillCopies, which overwrites the round byte too. Golfer 12 leads the
        // line-up, and the header is expected to hold round 1.
        RoundSnapshot[12].round() = 1;
    }
    static std::vector<uint8_t> copies() {
        // Reads a whole copy through the image of its first record, which relies on the records
        // lying back to back. The order, snapshot first, is that of PLAYnn.GAM.
        std::vector<uint8_t> v(RoundSnapshot[0].image, RoundSnapshot[0].image + RosterCopyBytes);
        v.insert(v.end(), SavedRoster[0].image, SavedRoster[0].image + RosterCopyBytes);
        return v;
    }
    // Record 1 of PlayerRoster matches record 0 of the two copies, hence the different start
    // index.
    static std::vector<uint8_t> roster() {
        return std::vector<uint8_t>(PlayerRoster[1].image, PlayerRoster[1].image + RosterCopyBytes);
    }
};

TEST_F(SavedGames, LayoutOfBothFiles) {
    medalGame();
    CurrentSlot = 3;
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    EXPECT_EQ(drive.read("PLAY03.GAM"), copies());
    auto save = drive.read("SAVE03.GAM");
    ASSERT_EQ(save.size(), 767u);
    // In order: format 3, hole 7, round 1, cupPlays cut from 0x1FE to 0xFE, wave 3, group 2, and
    // two rounds in the tournament.
    const uint8_t header[7] = {3, 7, 1, 0xFE, 3, 2, 2};
    EXPECT_EQ(0, std::memcmp(save.data(), header, 7));
    // The line-up takes 11 bytes: the count, then ten places for members, with zeros in those not
    // used.
    const uint8_t lineUp[11] = {3, 12, 0, 40, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(save.data() + 7, lineUp, 11));
    for (int k = 0; k < SideCount; k++) {
        // Ten side entries of six bytes start at 707 and end at 767, the file size. The score is
        // in the last two bytes, low byte first: side 0's -7 reads back as 65529.
        const uint8_t* side = save.data() + 707 + 6 * k;
        EXPECT_EQ(side[4] | side[5] << 8, uint16_t(100 * k - 7));
    }
    EXPECT_EQ(drive.files().size(), 2u); // no temporaries left
}

TEST_F(SavedGames, TeamTableLayout) {
    TeamTable.cupRound = 3;
    TeamTable.groups[15].members[3] = 0;
    ASSERT_EQ(saveGame(GF_TEAM_CUP), 0);
    auto save = drive.read("SAVE01.GAM");
    EXPECT_EQ(save[0], 1);
    EXPECT_EQ(save[7] | save[8] << 8 | save[9] << 16 | save[10] << 24, 3);
    for (int m = 0; m < 16; m++) {
        // Match m starts at 15 + 11 * m with its count, and the default table gives it four
        // golfers from 10 + 4 * m. Match 2 has its count at 37 and golfer 18 at 38.
        EXPECT_EQ(save[15 + 11 * m], 4);
        EXPECT_EQ(save[16 + 11 * m], 10 + 4 * m);
    }
    // Offset 184 is the fourth member of match 15, set to golfer 0 above: a zero in a used place
    // is a golfer, not a gap.
    EXPECT_EQ(save[15 + 11 * 15 + 4], 0);
}

// Every field of SAVEnn.GAM at its offset, and read back into the same record.
TEST(SaveImage, EveryFieldAtItsOffsetAndBack) {
    struct Field {
        int offset, width;
        int32_t value;
    };
    // The bytes from offset 7 hold either the line-up or the team table, depending on the format,
    // so one run cannot cover both.
    for (int format : {int(GF_MEDAL), int(GF_TEAM_CUP)}) {
        SavedGame g = {};
        g.format = uint8_t(format);
        g.resumeHole = 0x11;
        g.round = 0x22;
        g.cupPlays = 0x33;
        g.cupWave = 0x44;
        g.cupGroup = 0x55;
        g.roundsInTournament = 0x66;
        // Fills all ten places, and ends with 73, the highest golfer number a load accepts.
        g.lineUp = {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 73}};
        g.teamTable.cupRound = 0x01020304;
        std::memcpy(g.teamTable.unused, "\xA1\xA2\xA3\xA4", 4);
        for (int m = 0; m < CupGroupCount; m++)
            g.teamTable.groups[m] = {4, {uint8_t(m), uint8_t(m + 20), 0, 0, 0, 0, 0, 0, 0, 72}};
        for (int k = 0; k < SideCount; k++) g.sideScores[k] = int16_t(-1000 * k - 3);
        uint8_t image[SaveFileBytes] = {};
        syncSaveImage(SYNC_WRITE, image, g);

        std::vector<Field> fields = {{0, 1, format}, {1, 1, 0x11}, {2, 1, 0x22}, {3, 1, 0x33},
                                     {4, 1, 0x44},   {5, 1, 0x55}, {6, 1, 0x66}};
        if (format == GF_MEDAL)
            fields.insert(fields.end(), {{7, 1, 10}, {8, 1, 1}, {16, 1, 9}, {17, 1, 73}});
        else
            fields.insert(fields.end(), {{7, 4, 0x01020304},
                                         {11, 4, int32_t(0xA4A3A2A1)},
                                         {15, 1, 4},
                                         {16 + 11 * 15, 1, 15},
                                         {17 + 11 * 15, 1, 35},
                                         {25 + 11 * 15, 1, 72}});
        for (int k = 0; k < SideCount; k++) {
            // This game carries no stamp, so the first four bytes of an entry hold the plain side
            // number.
            fields.push_back({707 + 6 * k, 4, k});
            // The value put together from two bytes is never negative, so the expected score goes
            // through uint16_t as well: side 9's -9003 becomes 56533.
            fields.push_back({711 + 6 * k, 2, uint16_t(-1000 * k - 3)});
        }
        for (const Field& f : fields) {
            int32_t got = 0;
            for (int b = 0; b < f.width; b++) got |= int32_t(image[f.offset + b]) << (8 * b);
            EXPECT_EQ(got, f.value) << "format " << format << " offset " << f.offset;
        }

        SavedGame back = {};
        // Reads into an empty record, so the values compared below must have come from the image.
        syncSaveImage(SYNC_READ, image, back);
        EXPECT_EQ(back.format, g.format);
        EXPECT_EQ(back.resumeHole, g.resumeHole);
        EXPECT_EQ(back.round, g.round);
        EXPECT_EQ(back.cupPlays, g.cupPlays);
        EXPECT_EQ(back.cupWave, g.cupWave);
        EXPECT_EQ(back.cupGroup, g.cupGroup);
        EXPECT_EQ(back.roundsInTournament, g.roundsInTournament);
        if (format == GF_MEDAL) {
            EXPECT_EQ(back.lineUp.count, g.lineUp.count);
            EXPECT_EQ(0, std::memcmp(back.lineUp.members, g.lineUp.members, LineUpMax));
        } else {
            EXPECT_EQ(back.teamTable.cupRound, g.teamTable.cupRound);
            EXPECT_EQ(0, std::memcmp(back.teamTable.unused, g.teamTable.unused, 4));
            for (int m = 0; m < CupGroupCount; m++) {
                EXPECT_EQ(back.teamTable.groups[m].count, 4);
                EXPECT_EQ(0, std::memcmp(back.teamTable.groups[m].members,
                                         g.teamTable.groups[m].members, LineUpMax));
            }
        }
        for (int k = 0; k < SideCount; k++) EXPECT_EQ(back.sideScores[k], g.sideScores[k]);
    }
}

TEST_F(SavedGames, RoundTripRestoresTheGame) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    auto play = drive.read("PLAY01.GAM"), save = drive.read("SAVE01.GAM");

    // Wipes what the save was made from, so that the checks after loadGame cannot pass on values
    // left in memory.
    initRoster();
    resetFormatState();
    resetSideScores();
    *lineUpOf(GF_STABLEFORD) = {2, {5, 6}};
    ASSERT_EQ(loadGame(), GF_MEDAL);
    // The first half of the file, the round snapshot, becomes the roster in play; the second half
    // goes back to SavedRoster.
    EXPECT_EQ(roster(), std::vector<uint8_t>(play.begin(), play.begin() + RosterCopyBytes));
    EXPECT_EQ(0, std::memcmp(SavedRoster, play.data() + RosterCopyBytes, RosterCopyBytes));
    for (int k = 0; k < SideCount; k++) EXPECT_EQ(SideScores[k].score, 100 * k - 7);
    EXPECT_STREQ(SideScores[0].name, "Team 01"); // own names, whatever the file holds
    EXPECT_EQ(lineUpOf(GF_MEDAL)->count, 3);
    EXPECT_EQ(lineUpOf(GF_STABLEFORD)->count, 2); // other line-ups untouched

    // Continuing: the state comes from the header.
    EXPECT_EQ(continueLoadedGame(GF_MEDAL), 20);
    EXPECT_EQ(FormatState.startHole, 7);
    EXPECT_EQ(FormatState.startRound, 1);
    // The high bit of 0x1FE was dropped on saving and does not come back.
    EXPECT_EQ(FormatState.cupPlays, 0xFE);
    EXPECT_EQ(FormatState.roundsInTournament, 2);
    EXPECT_EQ(FormatState.continuingGame, 1);

    // Saved again from what was loaded: the same bytes.
    takeRoundSnapshot();
    // The header is written from FormatState, so hole, wave and group must equal those of the
    // first save for the bytes to match.
    FormatState.currentHole = 7;
    FormatState.cupWave = 3;
    FormatState.cupGroup = 2;
    CurrentSlot = 2;
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    // Equal files in slots 1 and 2 show that neither the contents nor the stamp depend on the slot
    // number.
    EXPECT_EQ(drive.read("PLAY02.GAM"), play);
    EXPECT_EQ(drive.read("SAVE02.GAM"), save);
}

TEST_F(SavedGames, StartScreens) {
    // Pairs of format and start screen. The last five formats have no start screen and give 0.
    const int table[][2] = {{1, 5},   {3, 20},  {4, 21},  {5, 23},  {6, 26},  {7, 28},  {8, 30},
                            {9, 32},  {10, 34}, {11, 36}, {12, 38}, {13, 40}, {14, 42}, {15, 44},
                            {16, 46}, {26, 57}, {2, 0},   {17, 0},  {25, 0},  {27, 0},  {200, 0}};
    for (auto& row : table) EXPECT_EQ(startScreenOf(row[0]), row[1]) << row[0];
    // 255 is what loadGame returns when there is no game to load; passing it on must not mark a
    // game as being continued.
    EXPECT_EQ(continueLoadedGame(255), 0);
    EXPECT_EQ(FormatState.continuingGame, 0);
}

TEST_F(SavedGames, TeamEventRestoresItsTable) {
    TeamTable.cupRound = 4;
    TeamTable.groups[2].members[1] = 3; // a human in match 3
    ASSERT_EQ(saveGame(GF_TEAM_CUP), 0);
    // Puts the default table back, so round 4 and golfer 3 can only come from the file.
    defaultTeamTable();
    ASSERT_EQ(loadGame(), 1);
    EXPECT_EQ(TeamTable.cupRound, 4);
    EXPECT_EQ(TeamTable.groups[2].members[1], 3);
    EXPECT_EQ(continueLoadedGame(1), 5);
}

TEST_F(SavedGames, SlotScanAndProposals) {
    auto use = [&](int slot, bool play, bool save) {
        char p[16], s[16];
        slotFileNames(slot, p, s);
        // The scan goes by which files exist, so one byte of content is enough here.
        if (play) drive.write(p, {1});
        if (save) drive.write(s, {1});
    };
    scanSlots();
    EXPECT_EQ(SlotCount, 0);
    EXPECT_EQ(proposeSaveSlot(), 1);
    EXPECT_EQ(proposeLoadSlot(), 1);

    use(10, true, true);
    scanSlots();
    EXPECT_EQ(SlotCount, 1);
    // SlotUsed counts from 0 while slots count from 1.
    EXPECT_TRUE(SlotUsed[9]);
    EXPECT_EQ(proposeSaveSlot(), 1);
    EXPECT_EQ(proposeLoadSlot(), 10);

    use(1, true, true);
    use(2, true, false); // one file only: unused
    use(3, false, true);
    scanSlots();
    EXPECT_EQ(SlotCount, 2);
    EXPECT_FALSE(SlotUsed[1]);
    EXPECT_FALSE(SlotUsed[2]);
    // Slots 1 and 10 are used: saving proposes the first slot not in use, loading the first one in
    // use.
    EXPECT_EQ(proposeSaveSlot(), 2);
    EXPECT_EQ(proposeLoadSlot(), 1);

    for (int s = 1; s <= 9; s++) use(s, true, true);
    scanSlots();
    EXPECT_EQ(SlotCount, 10);
    // With all ten slots taken, the proposal for saving falls back to slot 1.
    EXPECT_EQ(proposeSaveSlot(), 1);
    EXPECT_EQ(drive.files().size(), 20u); // scanning created nothing
}

TEST_F(SavedGames, MissingFiles) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    initRoster();
    resetSideScores();
    *lineUpOf(GF_MEDAL) = {};
    const auto before = roster();

    dosRemove("SAVE01.GAM"); // no state: back to the menu, nothing changed
    EXPECT_EQ(loadGame(), 255);
    EXPECT_EQ(roster(), before);
    EXPECT_EQ(lineUpOf(GF_MEDAL)->count, 0);
    EXPECT_EQ(SideScores[1].score, 0);

    // Fills line-up, scores and copies again, since the first half of the test emptied them.
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    initRoster();
    dosRemove("PLAY01.GAM"); // no golfers: the roster in memory is kept
    EXPECT_EQ(loadGame(), GF_MEDAL);
    EXPECT_EQ(roster(), before);
    EXPECT_EQ(lineUpOf(GF_MEDAL)->count, 3);
}

TEST_F(SavedGames, DamagedFilesAreFatalAndChangeNothing) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    auto play = drive.read("PLAY01.GAM"), save = drive.read("SAVE01.GAM");
    // An empty file, one copy without the other, and one byte short of the full 2 * 9176 = 18352.
    for (size_t size : {size_t(0), size_t(9176), size_t(18351)}) {
        drive.write("PLAY01.GAM", std::vector<uint8_t>(play.begin(), play.begin() + size));
        EXPECT_FATAL(loadGame(), "Error reading PLAYERS.DAT");
    }
    drive.write("PLAY01.GAM", play);
    // An empty file, the header alone, and one byte short of 767.
    for (size_t size : {size_t(0), size_t(7), size_t(766)}) {
        drive.write("SAVE01.GAM", std::vector<uint8_t>(save.begin(), save.begin() + size));
        EXPECT_FATAL(loadGame(), "Fehler beim Laden der Turnierdaten.");
    }
    // Right size, impossible contents: a line-up of 11, a golfer beyond the roster, a team
    // table with a match of three, a cup round of 6.
    struct Damage {
        // Each row spoils one byte. Offset 7 is the line-up count or the low byte of the cup
        // round, 9 the second member, 59 the count of match 4, and 184 the fourth member of match
        // 15.
        int format, offset, value;
    } damages[] = {
        {3, 7, 11}, {3, 9, 74}, {1, 15 + 11 * 4, 3}, {1, 7, 6}, {1, 16 + 11 * 15 + 3, 200}};
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = save;
        bad[0] = uint8_t(d.format);
        if (d.format == 1) {
            uint8_t table[TeamTableBytes];
            // The save is a medal game, so a good team table is laid over its line-up first;
            // otherwise the row's byte would not be the only thing wrong.
            defaultTeamTable();
            syncTeamTable(SYNC_WRITE, table, TeamTable);
            std::memcpy(bad.data() + 7, table, TeamTableBytes);
        }
        bad[size_t(d.offset)] = uint8_t(d.value);
        SavedGame out = {};
        // A marker: decoding that fails must leave the caller's record as it was.
        out.format = 99;
        EXPECT_EQ(decodeSaveImage(bad.data(), bad.size(), out), SAVE_BAD_BLOCK) << d.offset;
        EXPECT_EQ(out.format, 99);
        drive.write("SAVE01.GAM", bad);
        EXPECT_FATAL(loadGame(), "Fehler beim Laden der Turnierdaten.");
    }
    // Longer files are read without complaint.
    play.resize(play.size() + 100, 0xEE);
    save.resize(save.size() + 100, 0xEE);
    drive.write("PLAY01.GAM", play);
    drive.write("SAVE01.GAM", save);
    EXPECT_EQ(loadGame(), GF_MEDAL);
}

// A disc that stops part-way through a save: no save, both old files as they were, the
// file being written named once on standard error, and the game goes on.
TEST_F(SavedGames, InterruptedSaveLeavesTheOldSlot) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    auto play = drive.read("PLAY01.GAM"), save = drive.read("SAVE01.GAM");
    // Makes the new save differ from the old one, so a byte that reached the old files would show.
    fillCopies(99);
    SideScores[0].score = 1234;
    struct Stop {
        // Bytes that can be written before the disc is full, counted across both files: 18352
        // covers the golfers' file exactly, and 18352 + 766 stops one byte before the end of the
        // state.
        long budget;
        const char* told;
    } stops[] = {{0, "PLAY01.GAM could not be saved: No space left on device"},
                 {1, "PLAY01.GAM"},
                 {9176, "PLAY01.GAM"},
                 {18351, "PLAY01.GAM"},
                 {18352, "SAVE01.GAM could not be saved: No space left on device"},
                 {18352 + 400, "SAVE01.GAM"},
                 {18352 + 766, "SAVE01.GAM"}};
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.budget);
        // The message comes once until this reset, so without it the later stops would print
        // nothing.
        resetSaveTrouble();
        FileFaults.writeBudget = s.budget;
        testing::internal::CaptureStderr();
        EXPECT_EQ(saveGame(GF_MEDAL), -1);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(s.told), std::string::npos) << told;
        EXPECT_TRUE(SaveTrouble.screenPending);
        EXPECT_EQ(drive.read("PLAY01.GAM"), play);
        EXPECT_EQ(drive.read("SAVE01.GAM"), save);
        EXPECT_EQ(drive.files().size(), 2u);
    }
    // Told once: the next failures of the run stay quiet.
    FileFaults.writeBudget = -1;
    // With the budget at -1 the writes go through, and the save fails only when the finished files
    // should replace the old ones.
    FileFaults.failReplace = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(saveGame(GF_MEDAL), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(drive.read("PLAY01.GAM"), play);
    EXPECT_EQ(drive.read("SAVE01.GAM"), save);
    FileFaults.failReplace = false;
    resetSaveTrouble();
    FileFaults.failCreate = true; // a folder that takes no new file
    testing::internal::CaptureStderr();
    EXPECT_EQ(saveGame(GF_MEDAL), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PLAY01.GAM could not be saved"),
              std::string::npos);
    EXPECT_EQ(drive.read("SAVE01.GAM"), save);
}

// The two files of a slot are one save: a PLAYnn.GAM of another save (a kill between the two
// renames) is refused, and a pair written before the stamp existed still loads.
TEST_F(SavedGames, FilesOfDifferentSavesAreRefused) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    auto oldSave = drive.read("SAVE01.GAM");
    static PlayerRecord snapshot[GolferCount], saved[GolferCount];
    SavedGame g;
    EXPECT_EQ(readSlot(1, snapshot, saved, g), SAVE_OK);
    EXPECT_TRUE(g.stamped);
    fillCopies(77);
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    drive.write("SAVE01.GAM", oldSave); // new golfers, old state
    // The stamp in the state file belongs to the earlier golfers, and no PLAY01.OLD is there to
    // fall back on.
    EXPECT_EQ(readSlot(1, snapshot, saved, g), SAVE_UNPAIRED);
    EXPECT_EQ(checkSlot(1), SlotDamaged);
    auto before = roster();
    EXPECT_EQ(loadGame(), 255);
    EXPECT_EQ(roster(), before);
    // Without the mark the name references are the side numbers and the pair is taken as is.
    for (int k = 0; k < SideCount; k++) {
        // The stamp sits in the four name bytes of the side entries. Writing k, 0, 0, 0 there
        // turns the file into one without a stamp.
        oldSave[size_t(SG_SIDES + SideEntryBytes * k + SIDE_NAME)] = uint8_t(k);
        for (int b = 1; b < 4; b++) oldSave[size_t(SG_SIDES + SideEntryBytes * k + b)] = 0;
    }
    drive.write("SAVE01.GAM", oldSave);
    EXPECT_EQ(readSlot(1, snapshot, saved, g), SAVE_OK);
    EXPECT_FALSE(g.stamped);
    EXPECT_EQ(loadGame(), GF_MEDAL);
}

// A save that dies between its two renames: the old golfers wait as PLAY01.OLD and the slot
// still loads the old save whole; the next save (or a failed one) leaves one pair again.
TEST_F(SavedGames, SaveDiedBetweenItsRenamesLoadsTheOldSave) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    const auto oldPlay = drive.read("PLAY01.GAM"), oldSave = drive.read("SAVE01.GAM");
    const auto oldCopies = copies();
    fillCopies(77);
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    const auto newPlay = drive.read("PLAY01.GAM");
    EXPECT_EQ(drive.files().size(), 2u); // nothing kept once the pair is in place
    struct Died {
        const char* what;
        bool newGolfers; // PLAY01.GAM already replaced (else moved aside, not yet replaced)
    } cases[] = {{"after the new golfers", true}, {"after the old golfers moved aside", false}};
    for (const Died& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case lays out the slot from scratch. The state is the old one in both, because it
        // is replaced last; the matching golfers are in PLAY01.OLD.
        std::filesystem::remove(drive.host("PLAY01.GAM"));
        if (c.newGolfers) drive.write("PLAY01.GAM", newPlay);
        drive.write("PLAY01.OLD", oldPlay);
        drive.write("SAVE01.GAM", oldSave);
        static PlayerRecord snapshot[GolferCount], saved[GolferCount];
        SavedGame g;
        EXPECT_EQ(readSlot(1, snapshot, saved, g), SAVE_OK);
        EXPECT_EQ(checkSlot(1), SlotFine);
        scanSlots();
        EXPECT_TRUE(SlotUsed[0]);
        // Overwrites both copies in memory, so that they no longer hold the old save's golfers.
        fillCopies(3);
        EXPECT_EQ(loadGame(), GF_MEDAL);
        EXPECT_EQ(
            std::vector<uint8_t>(PlayerRoster[1].image, PlayerRoster[1].image + RosterCopyBytes),
            std::vector<uint8_t>(oldCopies.begin(), oldCopies.begin() + RosterCopyBytes));
        testing::internal::CaptureStdout();
        listSaves(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("damaged"), std::string::npos);
    }
    // A failed rename keeps the old save loadable; it must not move its golfers again.
    FileFaults.failReplace = true;
    testing::internal::CaptureStderr();
    // The last case left PLAY01.OLD as the file with the matching golfers. If this save moved
    // another file to that name, the old state would lose its partner.
    EXPECT_EQ(saveGame(GF_MEDAL), -1);
    testing::internal::GetCapturedStderr();
    FileFaults.failReplace = false;
    EXPECT_EQ(checkSlot(1), SlotFine);
    EXPECT_EQ(loadGame(), GF_MEDAL);
    // The next save puts one pair in place and leaves nothing aside.
    fillCopies(11);
    RoundSnapshot[12].round() = 1;
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    EXPECT_EQ(drive.files().size(), 2u);
    // Changes the copies once more after the save, so memory and files differ before the load.
    fillCopies(12);
    EXPECT_EQ(loadGame(), GF_MEDAL);
    EXPECT_EQ(checkSlot(1), SlotFine);
}

// A slot whose golfers' file cannot be replaced (a folder in its place) keeps its state: a
// save writes both files or neither.
TEST_F(SavedGames, GolfersFileThatCannotBeWrittenSavesNeither) {
    medalGame();
    ASSERT_EQ(saveGame(GF_MEDAL), 0);
    const auto oldSave = drive.read("SAVE01.GAM");
    std::filesystem::remove(drive.host("PLAY01.GAM"));
    std::filesystem::create_directory(drive.host("PLAY01.GAM"));
    fillCopies(40);
    testing::internal::CaptureStderr();
    EXPECT_EQ(saveGame(GF_MEDAL), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PLAY01.GAM could not be saved"),
              std::string::npos);
    EXPECT_EQ(drive.read("SAVE01.GAM"), oldSave);
    // The finished files are first written under .TMP names; a save that fails has to remove both.
    EXPECT_FALSE(std::filesystem::exists(drive.host("PLAY01.TMP")));
    EXPECT_FALSE(std::filesystem::exists(drive.host("SAVE01.TMP")));
}
