/*
 * Runs the players' file through loading, saving and single-record updates on a temporary drive,
 * with faults switched on to make writes fail. The file holds the roster from entry 1 on, 124
 * bytes a golfer, so golfer(n) is PlayerRoster[n + 1] and its record starts at n * 124. Known
 * bytes go onto the drive or into the roster, an operation runs, and the other side is compared.
 * Where initRoster stands between a save and a load, it resets the roster so that what is found
 * afterwards came from the file.
 */
#include "game/roster/file_replace.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "tests/game/roster/test_drive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

class PlayersFile : public ::testing::Test {
  protected:
    TempDrive drive;
    void SetUp() override {
        initRoster();
        defaultRoster();
        // These states are global and outlive a test, so they are reset before and after it:
        // CannotCreate, for one, ends with its fault still on.
        resetFileFaults();
        resetSaveTrouble();
        resetPlayersFile();
    }
    void TearDown() override {
        resetFileFaults();
        resetSaveTrouble();
        resetPlayersFile();
    }

    static std::vector<uint8_t> rosterBytes() {
        return std::vector<uint8_t>(PlayerRoster[1].image, PlayerRoster[1].image + RosterCopyBytes);
    }
    // A roster image whose every byte differs (and whose names are terminated).
    static std::vector<uint8_t> patternedFile(size_t size) {
        // The step 7 is odd, so the bytes run through all 256 values before they repeat and a
        // shifted copy shows up. Byte 13 is the last of the 14-byte name; loading puts a NUL
        // there, so without one here the round trip would not give back the same bytes. The second
        // loop touches whole records only, which keeps it inside the vector for sizes such as 0 or
        // 123.
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; i++) bytes[i] = uint8_t(i * 7 + 3);
        for (size_t r = 0; r + PlayerRecordSize <= size; r += PlayerRecordSize) bytes[r + 13] = 0;
        return bytes;
    }
};

TEST_F(PlayersFile, MissingFileChangesNothing) {
    auto before = rosterBytes();
    EXPECT_EQ(loadPlayers(), -1);
    EXPECT_EQ(rosterBytes(), before);
}

TEST_F(PlayersFile, StartUpWithAndWithoutAFile) {
    initRoster();
    loadRosterAtStartUp();
    EXPECT_STREQ(golfer(0).name(), "A. Hedley");
    EXPECT_FALSE(drive.exists("PLAYERS.DAT")); // the defaults are not written
    golfer(0).setName("Zed");
    ASSERT_EQ(savePlayers(), 0);
    initRoster();
    loadRosterAtStartUp();
    EXPECT_STREQ(golfer(0).name(), "Zed");
    EXPECT_EQ(SortedHumans[3], 0);
}

TEST_F(PlayersFile, RoundTripByteForByte) {
    auto image = patternedFile(PlayersFileBytes);
    drive.write("PLAYERS.DAT", image);
    ASSERT_EQ(loadPlayers(), 0);
    EXPECT_EQ(rosterBytes(), image);
    EXPECT_STREQ(PlayerRoster[0].name(), "Practice"); // entry 0 is never in the file
    ASSERT_EQ(savePlayers(), 0);
    EXPECT_EQ(drive.read("PLAYERS.DAT"), image);
    EXPECT_EQ(drive.files(), std::vector<std::string>{"PLAYERS.DAT"}); // no temporary left
}

TEST_F(PlayersFile, LoadRecountsAndSorts) {
    PlayerRoster[5].setName("aa");
    clearRecord(PlayerRoster[1]);
    ASSERT_EQ(savePlayers(), 0);
    initRoster();
    ASSERT_EQ(loadPlayers(), 0);
    EXPECT_EQ(HumanCount, 4);
    EXPECT_EQ(SortedHumans[0], 4); // "aa" before the default names
    EXPECT_TRUE(golfer(SortedHumans[9]).isFree());
}

TEST_F(PlayersFile, LongerFileUsesTheFirst74Records) {
    auto image = patternedFile(PlayersFileBytes + 500);
    drive.write("PLAYERS.DAT", image);
    ASSERT_EQ(loadPlayers(), 0);
    EXPECT_EQ(rosterBytes(), std::vector<uint8_t>(image.begin(), image.begin() + PlayersFileBytes));
}

TEST_F(PlayersFile, UnterminatedNamesAreCut) {
    auto image = patternedFile(PlayersFileBytes);
    // All 14 bytes of the first name are filled, so the last Q gives way to the NUL and 13 remain.
    std::memset(image.data(), 'Q', 14);
    drive.write("PLAYERS.DAT", image);
    ASSERT_EQ(loadPlayers(), 0);
    EXPECT_STREQ(golfer(0).name(), "QQQQQQQQQQQQQ");
}

TEST_F(PlayersFile, ShortFileIsFatalAndReadsNothing) {
    // An empty file, one byte less than a record, and one byte less than the whole file. The count
    // starts at -1 below so that the 0 of the empty file is seen to be written.
    for (size_t size : {size_t(0), size_t(123), size_t(PlayersFileBytes - 1)}) {
        SCOPED_TRACE(size);
        drive.write("PLAYERS.DAT", patternedFile(size));
        PlayerRecord out[GolferCount];
        std::memset(out, 0xAB, sizeof out);
        long got = -1;
        EXPECT_EQ(readPlayersFile("PLAYERS.DAT", out, &got), PLAYERS_SHORT);
        EXPECT_EQ(got, long(size));
        EXPECT_EQ(out[0].image[0], 0xAB);
        EXPECT_FATAL(loadPlayers(), "Error reading PLAYERS.DAT");
    }
}

TEST_F(PlayersFile, UpdateRewritesOneRecordInPlace) {
    auto image = patternedFile(PlayersFileBytes + 10); // extra bytes stay as they are
    drive.write("PLAYERS.DAT", image);
    golfer(9).setName("Nine");
    golfer(9).handicap() = 3;
    ASSERT_EQ(updatePlayer(9), 0);
    auto after = drive.read("PLAYERS.DAT");
    ASSERT_EQ(after.size(), image.size());
    for (size_t i = 0; i < image.size(); i++) {
        // The roster in memory differs from the patterned file, so writing more of it than bytes
        // 1116 to 1239 would show.
        bool inRecord = i >= 9 * 124 && i < 10 * 124;
        ASSERT_EQ(after[i], inRecord ? golfer(9).image[i - 9 * 124] : image[i]) << "byte " << i;
    }
}

TEST_F(PlayersFile, UpdateOfAShortFileExtendsIt) {
    drive.write("PLAYERS.DAT", patternedFile(100));
    ASSERT_EQ(updatePlayer(2), 0);
    auto after = drive.read("PLAYERS.DAT");
    // Record 2 starts at byte 248 but the file ended at 100, so the gap of 148 bytes is filled
    // with zeros and the file grows to 372.
    ASSERT_EQ(after.size(), 3u * 124);
    for (size_t i = 100; i < 248; i++) EXPECT_EQ(after[i], 0);
    EXPECT_EQ(0, std::memcmp(after.data() + 248, golfer(2).image, 124));
}

TEST_F(PlayersFile, UpdateWithoutAFileWritesTheWholeRoster) {
    ASSERT_EQ(updatePlayer(9), 0);
    EXPECT_EQ(drive.read("PLAYERS.DAT"), rosterBytes());
}

TEST_F(PlayersFile, CannotCreate) {
    FileFaults.failCreate = true;
    EXPECT_EQ(savePlayers(), -1);
    EXPECT_FALSE(drive.exists("PLAYERS.DAT"));
    drive.write("PLAYERS.DAT", patternedFile(PlayersFileBytes));
    // Updating a file that is already there fails too, since it also needs to create a file.
    EXPECT_EQ(updatePlayer(1), -1);
    EXPECT_EQ(drive.read("PLAYERS.DAT"), patternedFile(PlayersFileBytes));
}

// A disc that stops taking bytes part-way: nothing saved, the old file whole, the file
// named on standard error (once), and the game goes on.
TEST_F(PlayersFile, InterruptedWritesLeaveTheOldFile) {
    auto old = patternedFile(PlayersFileBytes);
    for (long budget : {0L, 1L, 124L, 5000L, long(PlayersFileBytes) - 1}) {
        SCOPED_TRACE(budget);
        drive.write("PLAYERS.DAT", old);
        // A failure is told once until this reset, so each pass expects one message for its two
        // failures.
        resetSaveTrouble();
        testing::internal::CaptureStderr();
        FileFaults.writeBudget = budget;
        EXPECT_EQ(savePlayers(), -1);
        // The save has used up the budget, so it is set again. The update fails even with 9175
        // bytes to spend, far more than its 124-byte record, because it writes the whole file of
        // 9176 anew.
        FileFaults.writeBudget = budget;
        EXPECT_EQ(updatePlayer(40), -1);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told, "PLAYERS.DAT could not be saved: No space left on device; the game goes on "
                        "without saving it\n");
        FileFaults.writeBudget = -1;
        EXPECT_EQ(drive.read("PLAYERS.DAT"), old);
        EXPECT_EQ(drive.files(), std::vector<std::string>{"PLAYERS.DAT"});
        initRoster();
        ASSERT_EQ(loadPlayers(), 0);
        EXPECT_EQ(rosterBytes(), old);
    }
    // With the budget lifted the bytes can be written, and it is the step that puts the new file
    // in place that fails.
    FileFaults.failReplace = true;
    EXPECT_EQ(savePlayers(), -1);
    EXPECT_EQ(drive.read("PLAYERS.DAT"), old);
}

// A PLAYERS.DAT that is there but cannot be read is said once and never written over: the
// defaults play, and what the player saves goes to PLAYERS.NEW.
TEST_F(PlayersFile, UnreadableFileIsNeverReplaced) {
    ASSERT_EQ(mkdir(drive.host("PLAYERS.DAT").c_str(), 0755), 0); // opening it fails
    auto before = rosterBytes();
    testing::internal::CaptureStderr();
    loadRosterAtStartUp();
    loadRosterAtStartUp();
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.find("PLAYERS.DAT kann nicht gelesen werden: "), 0u) << told;
    // The first "kann nicht" starts at character 12, so a search from 20 can find only a second
    // message.
    EXPECT_EQ(told.find("kann nicht", 20), std::string::npos) << "told once: " << told;
    EXPECT_EQ(rosterBytes(), before);
    EXPECT_FALSE(drive.exists("PLAYERS.NEW"));
    ASSERT_EQ(savePlayers(), 0);
    // Changed after the save, so only the update can have brought this name into PLAYERS.NEW.
    golfer(2).setName("NEU");
    ASSERT_EQ(updatePlayer(2), 0);
    struct stat st;
    ASSERT_EQ(stat(drive.host("PLAYERS.DAT").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    auto saved = drive.read("PLAYERS.NEW");
    ASSERT_EQ(saved.size(), size_t(PlayersFileBytes));
    EXPECT_STREQ(reinterpret_cast<const char*>(saved.data() + rosterRecordOffset(2)), "NEU");
}
