/*
 * Checks the roster in memory: what initRoster and defaultRoster leave in records, team table and
 * counts, how the copies of the roster are restored, and what golfer() hands out past the end. The
 * data are globals shared by the tests, so each test starts with initRoster. PlayerRoster[0] is
 * the practice entry and entries 1 to 10 are the humans, while golfer(p) counts from the first
 * human: 0 to 9 are humans, 10 to 73 computer golfers.
 */
#include "game/roster/golfer_names.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

// Works as a count because a club's byte is 1 when carried and 0 when not.
static int bagSize(const PlayerRecord& r) {
    int n = 0;
    for (int c = 0; c < ClubCount; c++) n += r.clubsCarried()[c];
    return n;
}

// Seventeen clubs with gaps at 1, 3 and 5, which leaves the 14 that bagSize must find.
static bool hasDefaultBag(const PlayerRecord& r) {
    static const uint8_t bag[ClubCount] = {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    return std::memcmp(r.clubsCarried(), bag, ClubCount) == 0;
}

TEST(Roster, StartUpDefaults) {
    initRoster();
    for (const PlayerRecord& r : PlayerRoster) EXPECT_TRUE(hasDefaultBag(r));

    const PlayerRecord& practice = PlayerRoster[0];
    EXPECT_STREQ(practice.name(), "Practice");
    EXPECT_EQ(practice.handicap(), 28);
    EXPECT_EQ(practice.flags(), PF_PLAYS_ON_COURSE); // right-handed man

    // Expected for entries 1 to 4; entries 5 to 10 must have neither flag.
    const uint8_t handAndSex[4] = {PF_LEFT_HANDED, PF_FEMALE, PF_FEMALE | PF_LEFT_HANDED, 0};
    for (int e = 1; e <= 10; e++) {
        SCOPED_TRACE(e);
        const PlayerRecord& r = PlayerRoster[e];
        EXPECT_TRUE(r.has(PF_PLAYS_ON_COURSE));
        EXPECT_EQ(r.image[PR_HUMAN_SLOT_BYTE], 1);
        EXPECT_EQ(r.flags() & (PF_LEFT_HANDED | PF_FEMALE), e <= 4 ? handAndSex[e - 1] : 0);
        EXPECT_TRUE(r.isFree());
    }
    // Two neighbours per country: k = 0 covers golfers 10 and 11, k = 31 covers 72 and 73.
    for (int k = 0; k < 32; k++) {
        for (int p = 10 + 2 * k; p <= 11 + 2 * k; p++) {
            PlayerRecord& r = golfer(p);
            EXPECT_EQ(r.country(), k);
            EXPECT_EQ(r.teamMark(), TM_BY_DEFAULT);
            EXPECT_FALSE(r.has(PF_PLAYS_ON_COURSE));
        }
    }
    // Groups take four golfers in a row, so the last one, m = 15, holds 70 to 73.
    for (int m = 0; m < 16; m++) {
        EXPECT_EQ(TeamTable.groups[m].count, 4);
        for (int i = 0; i < 4; i++) EXPECT_EQ(TeamTable.groups[m].members[i], 10 + 4 * m + i);
    }
    EXPECT_EQ(TeamTable.cupRound, 1);
    EXPECT_EQ(HumanCount, 4);
    EXPECT_EQ(ComputerCount, 64);
    for (int i = 0; i < 10; i++) EXPECT_EQ(SortedHumans[i], i);
}

TEST(Roster, ComputerGolferNamesAreInitialStopBlankSurname) {
    initRoster();
    std::set<std::string> seen;
    for (int p = 10; p < 74; p++) {
        const char* name = golfer(p).name();
        SCOPED_TRACE(name);
        size_t n = std::strlen(name);
        // Initial, stop and blank take three characters, which leaves 2 to 8 letters for the
        // surname.
        EXPECT_GE(n, 5u);
        EXPECT_LE(n, 11u);
        // The cast matters: isupper and islower are undefined for negative values, and char may be
        // signed.
        EXPECT_TRUE(std::isupper(uint8_t(name[0])));
        EXPECT_EQ(name[1], '.');
        EXPECT_EQ(name[2], ' ');
        EXPECT_TRUE(std::isupper(uint8_t(name[3])));
        for (size_t i = 4; i < n; i++) EXPECT_TRUE(std::islower(uint8_t(name[i])));
        EXPECT_TRUE(seen.insert(name).second) << "twice";
    }
    for (const char* name : DefaultPlayerNames) {
        size_t n = std::strlen(name);
        EXPECT_TRUE(n >= 5 && n <= 11 && name[1] == '.' && name[2] == ' ') << name;
    }
}

TEST(Roster, DefaultRosterGivesFourPlayers) {
    initRoster();
    // Leftovers that defaultRoster must wipe: entry 7 lies outside the four new players, entry 2
    // among them.
    PlayerRoster[7].setName("Old");
    PlayerRoster[2].setI16(PR_ROUNDS_PLAYED, 5);
    defaultRoster();
    const uint8_t handicaps[4] = {28, 21, 14, 7};
    // The whole flag byte is compared, so none of the four may have PF_PLAYS_ON_COURSE, which
    // initRoster does set.
    const uint8_t flags[4] = {0, 0, PF_FEMALE, PF_LEFT_HANDED};
    for (int e = 1; e <= 4; e++) {
        const PlayerRecord& r = PlayerRoster[e];
        EXPECT_STREQ(r.name(), DefaultPlayerNames[e - 1]);
        EXPECT_EQ(r.handicap(), handicaps[e - 1]);
        EXPECT_EQ(r.flags(), flags[e - 1]);
        EXPECT_TRUE(hasDefaultBag(r));
        EXPECT_EQ(r.roundsPlayed(), 0);
        EXPECT_EQ(bagSize(r), 14);
    }
    for (int e = 5; e <= 10; e++)
        for (int i = 0; i < PlayerRecordSize; i++) ASSERT_EQ(PlayerRoster[e].image[i], 0);
    EXPECT_EQ(HumanCount, 4);
    // SortedHumans: the four by name, then the free slots.
    std::set<int> firstFour(SortedHumans, SortedHumans + 4);
    // Compared as a set because the order within the four depends on their names, which the next
    // loop checks.
    EXPECT_EQ(firstFour, (std::set<int>{0, 1, 2, 3}));
    for (int i = 1; i < 4; i++)
        EXPECT_LT(std::strcmp(golfer(SortedHumans[i - 1]).name(), golfer(SortedHumans[i]).name()),
                  0);
}

TEST(Roster, CopiesOfTheRoster) {
    initRoster();
    golfer(3).handicap() = 9;
    putRosterAside();
    takeRoundSnapshot();
    // Changed after both copies were taken, so the 9 can only come back from the snapshot.
    golfer(3).handicap() = 1;
    golfer(73).holeStrokes() = 4;
    restoreRoundSnapshot();
    EXPECT_EQ(golfer(3).handicap(), 9);
    EXPECT_EQ(golfer(73).holeStrokes(), 0);
    golfer(0) = PlayerRoster[0];
    restoreSavedRoster();
    EXPECT_TRUE(golfer(0).isFree());
    EXPECT_STREQ(PlayerRoster[0].name(), "Practice"); // entry 0 is no part of the copies
}

TEST(Roster, IndexesBeyondTheRosterGetAScratchRecord) {
    initRoster();
    golfer(74).holeStrokes() = 9;
    golfer(255).setName("x");
    // The 9 written through the earlier call is gone: a scratch record keeps nothing from one call
    // to the next.
    EXPECT_EQ(golfer(74).holeStrokes(), 0);
    EXPECT_STREQ(golfer(73).name(), "U. Brennagh");
}
