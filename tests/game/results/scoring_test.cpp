/*
 * Checks the scoring of each playing format and the order of its leaderboard. A test puts computer
 * golfers into a format's line-up with field, enters strokes with play, and calls scoreHole for
 * the board, which updates the golfers' event scores, the side scores or the country entries.
 * boardEntries then lists the ranking: golfer numbers on the single boards, indexes of sides or
 * countries on the others. Several boards score from the current hole's strokes, so scoreHole has
 * to run before the next play overwrites them.
 */
#include "game/base/config.h"
#include "game/course/course_table.h"
#include "game/results/format_state.h"
#include "game/results/scoring.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"

#include <gtest/gtest.h>

#include <vector>

class Scoring : public ::testing::Test {
  protected:
    void SetUp() override {
        initRoster();
        resetFormatState();
        resetSideScores();
    }
    // The format's line-up of computer golfers 10, 11, ... with these handicaps.
    static LineUp& field(int format, std::vector<int> handicaps) {
        // The live line-up of the format, so scoreHole sees these members. It has ten places,
        // which limits the number of handicaps.
        LineUp& group = *lineUpOf(format);
        group.count = uint8_t(handicaps.size());
        for (size_t i = 0; i < handicaps.size(); i++) {
            group.members[i] = uint8_t(10 + i);
            golfer(10 + int(i)).handicap() = uint8_t(handicaps[i]);
        }
        return group;
    }
    // One hole played by the line-up: strokes per member, counted as the round driver does.
    static void play(const LineUp& group, int hole, std::vector<int> strokes, int round = 1) {
        for (int i = 0; i < group.count; i++) {
            PlayerRecord& r = golfer(group.members[i]);
            r.hole() = uint8_t(hole);
            r.round() = uint8_t(round);
            // The hole's strokes are replaced but the round total grows. The list needs a value
            // for each member of the group.
            r.holeStrokes() = uint8_t(strokes[i]);
            r.roundStrokes(round) = uint8_t(r.roundStrokes(round) + strokes[i]);
        }
    }
    static int score(int p) { return golfer(p).eventScore(); }
};

TEST_F(Scoring, HandicapStrokesByStrokeIndex) {
    for (int hole = 1; hole <= 18; hole++) {
        SCOPED_TRACE(hole);
        int si = strokeIndex(hole);
        // 28 is one stroke on each of the 18 holes and a second on the 10 hardest, those with
        // stroke index 1 to 10.
        EXPECT_EQ(handicapStrokes(28, hole), si <= 10 ? 2 : 1);
        EXPECT_EQ(handicapStrokes(0, hole), 0);
        EXPECT_EQ(handicapStrokes(18, hole), 1);
        EXPECT_EQ(handicapStrokes(36, hole), 2);
        EXPECT_EQ(handicapStrokes(5, hole), si <= 5 ? 1 : 0);
    }
    // Hole numbers outside 1 to 18 give no strokes instead of reading past the course table.
    EXPECT_EQ(handicapStrokes(36, 0), 0);
    EXPECT_EQ(handicapStrokes(36, 19), 0);
}

TEST_F(Scoring, StablefordPoints) {
    struct Case {
        // Points are par + 2 - strokes, held between 0 and 4: an ace on a par 4 would be 5 and
        // counts 4, while 9 on a par 3 would be -4 and counts 0.
        int strokes, par, points;
    } cases[] = {{1, 4, 4}, {2, 5, 4}, {2, 4, 4}, {3, 4, 3},
                 {4, 4, 2}, {5, 4, 1}, {6, 4, 0}, {9, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(stablefordPoints(c.strokes, c.par), c.points) << c.strokes;
}

TEST_F(Scoring, MedalIsNetAgainstPar) {
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        // Both passes share one fixture, so totals are cleared here before the second.
        SetUp();
        FormatState.quickPractice = quick;
        LineUp& g = field(GF_MEDAL, {28, 0});
        play(g, 1, {6, 4}); // par 4, stroke index 9
        scoreHole(LB_MEDAL);
        // Handicap 28 gives two strokes at stroke index 9: 6 - 2 = 4 is level with par. Quick
        // practice takes no handicap off, which leaves 6 - 4 = 2.
        EXPECT_EQ(score(10), quick ? 2 : 0);
        EXPECT_EQ(score(11), 0);
        play(g, 2, {7, 6}); // par 5, stroke index 3
        scoreHole(LB_MEDAL);
        // The round total itself becomes net: (6 - 2) + (7 - 2) = 9, against 13 gross in quick
        // practice.
        EXPECT_EQ(golfer(10).roundStrokes(1), quick ? 13 : 9);
        EXPECT_EQ(score(10), quick ? 4 : 0);
        EXPECT_EQ(score(11), 1);
    }
}

TEST_F(Scoring, NetStrokesNeverGoBelowZero) {
    LineUp& g = field(GF_MEDAL, {36});
    play(g, 5, {1}); // a hole in one with two strokes off
    scoreHole(LB_MEDAL);
    EXPECT_EQ(golfer(10).roundStrokes(1), 0);
    // The total of 0 is set against the par of holes 1 to 5, which is 21, even though only hole 5
    // was played.
    EXPECT_EQ(score(10), -21);
}

TEST_F(Scoring, StablefordWithSevenEighths) {
    // Handicap 20 plays off 17: one stroke on stroke index 1..17, none on 18 (hole 14).
    LineUp& g = field(GF_STABLEFORD, {20, 0, 0});
    struct Hole {
        int hole;
        std::vector<int> strokes;
        std::vector<int> total;
    } holes[] = {
        {1, {5, 2, 7}, {2, 4, 0}},  // net par 2, eagle 4, triple bogey 0
        {14, {4, 2, 5}, {3, 7, 0}}, // par 3, no stroke for SI 18: bogey 1, birdie 3, double 0
        {2, {3, 4, 6}, {7, 10, 1}}, // par 5: net albatross 4, birdie 3, bogey 1
    };
    for (const Hole& h : holes) {
        // The totals run on from hole to hole. Golfer 10 gets 2, then 1, then 4 points, making 2,
        // 3 and 7. The holes may come in any order, since points depend on the hole just played.
        play(g, h.hole, h.strokes);
        scoreHole(LB_STABLEFORD);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(score(10 + i), h.total[i]) << "hole " << h.hole << " golfer " << i;
    }
    EXPECT_EQ(golfer(10).holeStrokes(), 2); // the net strokes stay in the record
}

TEST_F(Scoring, MatchPlayPoints) {
    LineUp& g = field(GF_MATCH, {0, 0, 0});
    play(g, 1, {4, 4, 5}); // shared best: 1 point each
    scoreHole(LB_MATCH);
    // Scores are kept in half points so that they stay whole numbers: a shared hole adds 1, a won
    // hole 2, and the division gives the 0.5 and 1.0 of match play.
    EXPECT_EQ(boardScore(LB_MATCH, 10) / 2.0, 0.5);
    EXPECT_EQ(boardScore(LB_MATCH, 11) / 2.0, 0.5);
    EXPECT_EQ(score(12), 0);
    play(g, 2, {6, 5, 4}); // single best: 2 points
    scoreHole(LB_MATCH);
    EXPECT_EQ(score(12) / 2.0, 1.0);
    uint8_t order[10];
    ASSERT_EQ(boardEntries(LB_MATCH, order), 3);
    // Most points first: golfer 12 has 2, the other two have 1 each.
    EXPECT_EQ(order[0], 12);
}

TEST_F(Scoring, SkinsCarryOverHalvedHoles) {
    LineUp& g = field(GF_SKINS, {0, 0, 0});
    for (int p = 10; p < 13; p++) golfer(p).setEventScore(1800);
    struct Hole {
        int hole;
        std::vector<int> strokes;
        int carryAfter;
    } holes[] = {{7, {4, 4, 5}, 300}, {8, {3, 4, 3}, 600}, {9, {5, 4, 5}, 0}};
    for (const Hole& h : holes) {
        // The pot is filled anew for each hole, 100 from each of three golfers. Holes 7 and 8 have
        // a shared best, so 300 and then 600 carry over; golfer 11 wins hole 9 alone and takes 600
        // + 300 = 900.
        FormatState.skinsPot = 100 * 3;
        play(g, h.hole, h.strokes);
        scoreHole(LB_SKINS);
        EXPECT_EQ(FormatState.skinsCarry, h.carryAfter);
    }
    EXPECT_EQ(score(11), 1800 + 900);
    EXPECT_EQ(score(10), 1800);
}

TEST_F(Scoring, OneClubAndTournament) {
    LineUp& one = field(GF_ONE_CLUB, {9});
    play(one, 1, {5});
    play(one, 2, {6});
    scoreHole(LB_ONE_CLUB);
    // One call after two holes is enough, as the score comes from the round total. The strokes
    // count gross, and 8 is taken off, not the 9 that is the par of these two holes on the medal
    // board.
    EXPECT_EQ(score(10), 11 - 8);

    LineUp& t = field(GF_TOURNAMENT, {9, 9});
    golfer(10).roundStrokes(1) = 70;
    golfer(11).roundStrokes(1) = 74;
    // The helper adds its strokes to the round total, so the strokes of all three holes go in as
    // one number. Handicap 9 plays no part in the result.
    play(t, 3, {12, 10}, 2); // round 2, hole 3 (par through 12)
    scoreHole(LB_TOURNAMENT);
    EXPECT_EQ(score(10), 70 + 12 - 72 - 12);
    EXPECT_EQ(score(11), 74 + 10 - 72 - 12);
}

// The pairs boards over two holes: sides (10, 11), (12, 13), (14, 15).
TEST_F(Scoring, PairsBoards) {
    struct Case {
        int format, board;
        std::vector<int> hole1, hole2; // strokes of the six members
        std::vector<int> sides;        // side scores after the two holes
    } cases[] = {
        // better ball
        {GF_FOURBALL_MEDAL, LB_FOURBALL_MEDAL, {5, 4, 6, 6, 4, 3}, {5, 6, 5, 4, 7, 7}, {9, 10, 10}},
        // the first member's ball
        {GF_FOURSOMES_MEDAL,
         LB_FOURSOMES_MEDAL,
         {5, 5, 6, 6, 3, 3},
         {5, 5, 5, 5, 7, 7},
         {10, 11, 10}},
        {GF_GREENSOME_MEDAL,
         LB_GREENSOME_MEDAL,
         {5, 5, 6, 6, 3, 3},
         {5, 5, 5, 5, 7, 7},
         {10, 11, 10}},
        // holes 1 (par 4, SI 9) and 2 (par 5, SI 3); handicaps 16, 8 | 0, 0 | 24, 4
        // 7/8: 14 -> one stroke on both; 7 -> one on hole 2 only; 21 -> one each; 3 -> hole 2
        {GF_FOURBALL_STABLEFORD,
         LB_FOURBALL_STABLEFORD,
         {5, 5, 4, 6, 6, 5},
         {6, 6, 6, 4, 7, 5},
         {4, 5, 4}},
        // 3/8 of the first member: 6 -> one stroke on hole 2 only; 0; 9 -> one on both
        {GF_FOURSOMES_STABLEFORD,
         LB_FOURSOMES_STABLEFORD,
         {4, 4, 5, 5, 5, 5},
         {6, 6, 4, 4, 7, 7},
         {4, 4, 3}},
        {GF_GREENSOME_STABLEFORD,
         LB_GREENSOME_STABLEFORD,
         {4, 4, 5, 5, 5, 5},
         {6, 6, 4, 4, 7, 7},
         {4, 4, 3}},
        // single best of all members: 2; shared: 1 each
        {GF_FOURBALL_MATCH, LB_FOURBALL_MATCH, {5, 4, 6, 4, 5, 5}, {3, 6, 5, 5, 4, 4}, {3, 1, 0}},
        {GF_FOURSOMES_MATCH, LB_FOURSOMES_MATCH, {4, 9, 4, 9, 5, 1}, {5, 5, 6, 6, 3, 3}, {1, 1, 2}},
        {GF_GREENSOME_MATCH, LB_GREENSOME_MATCH, {4, 9, 4, 9, 5, 1}, {5, 5, 6, 6, 3, 3}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Clears the side scores, which otherwise would run on from the case before.
        SetUp();
        LineUp& g = field(c.format, {16, 8, 0, 0, 24, 4});
        play(g, 1, c.hole1);
        scoreHole(c.board);
        play(g, 2, c.hole2);
        scoreHole(c.board);
        // Traced for the first side at four-ball stableford: handicap 14 makes 5 into 4 on hole 1
        // for 2 points, better than the partner's 1; on hole 2 both make a net 5 for 2 points, so
        // the side has 4.
        for (int k = 0; k < 3; k++) EXPECT_EQ(SideScores[k].score, c.sides[k]) << "side " << k;
        // A side with no members in the line-up gets no score, not even when points are shared.
        EXPECT_EQ(SideScores[3].score, 0);
    }
}

TEST_F(Scoring, OneBallMedalTakesTheHandicapAfterHole18) {
    LineUp& g = field(GF_FOURSOMES_MEDAL, {10, 30, 4, 0});
    SideScores[0].score = 70;
    SideScores[1].score = 68;
    play(g, 17, {4, 4, 4, 4});
    scoreHole(LB_FOURSOMES_MEDAL);
    EXPECT_EQ(SideScores[0].score, 74);
    play(g, 18, {4, 4, 5, 5});
    scoreHole(LB_FOURSOMES_MEDAL);
    // The whole handicap of the side's first member comes off once, after hole 18; the partner's
    // 30 is not used.
    EXPECT_EQ(SideScores[0].score, 78 - 10);
    EXPECT_EQ(SideScores[1].score, 77 - 4);
    // The stored score is the stroke total, while the board shows it against a par of 72.
    EXPECT_EQ(boardScore(LB_FOURSOMES_MEDAL, 1), 73 - 72);
    uint8_t order[10];
    ASSERT_EQ(boardEntries(LB_FOURSOMES_MEDAL, order), 2);
    EXPECT_EQ(order[0], 0);
}

TEST_F(Scoring, SideOrdersBreakTiesByName) {
    field(GF_FOURBALL_MATCH, {0, 0, 0, 0, 0, 0, 0, 0});
    const int scores[4] = {2, 5, 5, 1};
    for (int k = 0; k < 4; k++) SideScores[k].score = int16_t(scores[k]);
    uint8_t order[10];
    ASSERT_EQ(boardEntries(LB_FOURBALL_MATCH, order), 4);
    // Points rank high to low: sides 1 and 2 tie on 5 and their names decide. The same scores read
    // as strokes rank low to high below, and the tie again falls to the names.
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{1, 2, 0, 3}));
    field(GF_FOURBALL_MEDAL, {0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(boardEntries(LB_FOURBALL_MEDAL, order), 4);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{3, 0, 1, 2}));
}

TEST_F(Scoring, TeamEventByGolferAndCountry) {
    TeamTable.cupRound = 2;
    for (int p = 10; p < 74; p++) { // everyone else level par after a hole of round 2
        golfer(p).roundStrokes(1) = 72;
        golfer(p).roundStrokes(2) = 4;
        golfer(p).hole() = 1;
        golfer(p).round() = 2;
    }
    // Match 0: golfers 10, 11 (country 0), 12, 13 (country 1).
    struct Golfer {
        int p, round1, round2, hole;
    } golfers[] = {{10, 75, 8, 2}, {11, 70, 10, 2}, {12, 72, 0, 0}, {13, 71, 0, 0}};
    for (const Golfer& g : golfers) {
        golfer(g.p).roundStrokes(1) = uint8_t(g.round1);
        golfer(g.p).roundStrokes(2) = uint8_t(g.round2);
        golfer(g.p).hole() = uint8_t(g.hole);
        golfer(g.p).round() = 2;
    }
    scoreHole(LB_CUP_GOLFERS);
    // Both rounds count: 75 + 8 = 83, less 72 for round 1 and 9 for the two holes of round 2,
    // gives 2 over.
    EXPECT_EQ(score(10), 83 - 72 - 9);
    EXPECT_EQ(score(11), 80 - 72 - 9);
    EXPECT_EQ(score(12), 0); // not started this round: no par taken off
    EXPECT_EQ(score(13), -1);
    uint8_t order[64];
    ASSERT_EQ(boardEntries(LB_CUP_GOLFERS, order), 64);
    EXPECT_EQ(order[0], 13); // ranked with the others in round 2; fewer holes first
    EXPECT_EQ(order[1], 11);
    EXPECT_EQ(order[63], 10);

    // The countries by their names in each edition.
    const struct {
        int language;
        // In the German name the hex escape ends at the s, which is not a hex digit; a following
        // letter from a to f would be taken into it.
        const char *first, *second, *levelFirst, *levelSecond;
    } editions[] = {{LANGUAGE_ENGLISH, "Austria", "Bahamas", "Barbados", "Belgium"},
                    {LANGUAGE_GERMAN, "\x99sterreich", "Bahamas", "Barbados", "Belgien"}};
    for (const auto& e : editions) {
        SCOPED_TRACE(e.language);
        Language = e.language;
        scoreHole(LB_CUP_COUNTRIES);
        EXPECT_STREQ(CountryEntries[0].name, e.first);
        // A country's score is the sum of its two golfers: 2 for golfer 10 and -1 for golfer 11.
        EXPECT_EQ(CountryEntries[0].score, 2 - 1);
        EXPECT_EQ(CountryEntries[0].hole, 2);
        EXPECT_STREQ(CountryEntries[1].name, e.second);
        EXPECT_EQ(CountryEntries[1].score, -1);
        EXPECT_EQ(CountryEntries[1].hole, 0);
        ASSERT_EQ(boardEntries(LB_CUP_COUNTRIES, order), 32);
        // level: by name, case counting
        EXPECT_STREQ(CountryEntries[order[0]].name, e.levelFirst);
        EXPECT_STREQ(CountryEntries[order[1]].name, e.levelSecond);
        EXPECT_EQ(order[30], 0); // one over
        // Country 1 has the best score, -1, but hole 0 puts it below all that have started. On the
        // golfers' board a golfer at hole 0 of round 2 is ranked with the rest.
        EXPECT_EQ(order[31], 1); // not started: last
    }
    // Language is global, so the edition has to be put back for the tests that follow.
    Language = LANGUAGE_GERMAN;
}

TEST_F(Scoring, RoundOneGolfersAtHoleZeroGoToTheBottom) {
    TeamTable.cupRound = 1;
    golfer(10).hole() = 1;
    golfer(10).round() = 1;
    golfer(10).roundStrokes(1) = 9; // five over after one hole
    // These golfers have no strokes and would be level par, ahead of golfer 10's five over, if
    // hole 0 of round 1 were ranked by score.
    for (int p = 11; p < 74; p++) golfer(p).round() = 1;
    scoreHole(LB_CUP_GOLFERS);
    uint8_t order[64];
    boardEntries(LB_CUP_GOLFERS, order);
    EXPECT_EQ(order[0], 10);
}
