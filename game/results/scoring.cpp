/*
 * Turns the strokes held in the golfers' records into each board's score, then lists and reads
 * those scores for display. scoreHole picks the way by board: cup golfers, cup countries, sides of
 * a pairs format, or single golfers. Results go to the records' event scores, SideScores or
 * CountryEntries, and the skins carry stays in FormatState. Several boards add to what is already
 * there, so a second call for the same hole counts it twice. boardEntries gives sorted entries
 * whose meaning depends on the board, so boardScore and boardHole need the same board number.
 */
#include "game/results/scoring.h"

#include "game/base/game_formats.h"
#include "game/course/course_table.h"
#include "game/results/format_state.h"
#include "game/results/side_scores.h"
#include "game/roster/countries.h"
#include "game/roster/player_order.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"

#include <cstring>

// Holds the result of the last buildCountryEntries; compareCountries, boardScore and boardHole
// read it without refreshing it.
CountryEntry CountryEntries[CountryEntryCount];

// Each rank 1..18 stands once, odd ones on holes 1-9 and even ones on 10-18, which spreads an
// allowance almost evenly over both halves.
static const uint8_t StrokeIndex[18] = {9, 3,  17, 11, 1,  13, 7, 15, 5,
                                        4, 16, 12, 2,  18, 8,  6, 10, 14};

int strokeIndex(int hole) {
    return hole >= 1 && hole <= 18 ? StrokeIndex[hole - 1] : 0;
}

// Allowance 20 gives two strokes on hole 5 (index 1: 20 >= 1 and 2 >= 1) but one on hole 1 (index
// 9). Two is the most a hole can give.
int handicapStrokes(int allowance, int hole) {
    int si = strokeIndex(hole);
    // Index 0 would pass both comparisons below and give strokes on a hole that does not exist.
    if (si == 0) return 0;
    return (allowance >= si) + (allowance - 18 >= si);
}

// With par 5, 2 strokes give d = -3, held at -2, so 4 points; 8 strokes on a par 4 are held at +2
// and give 0.
int stablefordPoints(int strokes, int par) {
    int d = strokes - par;
    if (d < -2) d = -2;
    if (d > 2) d = 2;
    return 2 - d;
}

bool boardListsSides(int board) {
    return isPairsFormat(formatForBoard(board));
}

// Takes handicap strokes off a counter, never below 0; the net value may be below 0.
static int takeStrokes(uint8_t& counter, int allowance, int hole) {
    int net = counter - handicapStrokes(allowance, hole);
    // The counter is unsigned, so a negative net would wrap to a large count: 1 stroke less 2
    // stores 0 but returns -1.
    counter = uint8_t(net < 0 ? 0 : net);
    return net;
}

static const LineUp& boardLineUp(int board) {
    static const LineUp none = {};
    const LineUp* group = lineUpOf(formatForBoard(board));
    return group ? *group : none;
}

static int sidesOf(const LineUp& group) {
    // Rounds down: an odd last golfer forms no side.
    return lineUpCount(group) / 2;
}

// Works from the stroke totals each time, taking off full par for the earlier rounds and par so
// far for this one, so repeating it does no harm.
static void scoreCupGolfers() {
    for (const LineUp& g : TeamTable.groups) {
        for (int i = 0; i < 4; i++) {
            PlayerRecord& r = golfer(g.members[i]);
            int s = r.roundStrokesSum() - (TeamTable.cupRound - 1) * CoursePar;
            if (r.hole() != 0) s -= parThrough(r.hole());
            r.setEventScore(s);
        }
    }
}

// Match m fills entries 2m and 2m + 1 from members 0-1 and 2-3. The first of each two supplies
// country and hole, and the score is the sum of both event scores, which must be up to date
// beforehand.
void buildCountryEntries() {
    for (int m = 0; m < CupGroupCount; m++) {
        const LineUp& g = TeamTable.groups[m];
        for (int side = 0; side < 2; side++) {
            const PlayerRecord& a = golfer(g.members[2 * side]);
            const PlayerRecord& b = golfer(g.members[2 * side + 1]);
            CountryEntry& e = CountryEntries[2 * m + side];
            e.name = countryName(a.country());
            e.score = int16_t(a.eventScore() + b.eventScore());
            e.hole = a.hole();
        }
    }
}

// The lowest strokes and how many hold them, over `count` values.
static int lowest(const int* strokes, int count, int* holders) {
    // With no values this start value is returned and holders is 0.
    int b = 0x7fffffff;
    for (int i = 0; i < count; i++)
        if (strokes[i] < b) b = strokes[i];
    *holders = 0;
    for (int i = 0; i < count; i++)
        if (strokes[i] == b) ++*holders;
    return b;
}

static void scoreSingles(int board, const LineUp& group) {
    const int n = lineUpCount(group);
    int strokes[LineUpMax];
    for (int i = 0; i < n; i++) strokes[i] = golfer(group.members[i]).holeStrokes();
    for (int i = 0; i < n; i++) {
        PlayerRecord& r = golfer(group.members[i]);
        switch (board) {
        case LB_MEDAL:
            // The stored round total itself becomes net, so these strokes may come off only once
            // per hole.
            if (!FormatState.quickPractice) takeStrokes(r.roundStrokes(1), r.handicap(), r.hole());
            r.setEventScore(r.roundStrokes(1) - parThrough(r.hole()));
            break;
        case LB_TOURNAMENT:
            r.setEventScore(r.roundStrokesSum() - (r.round() - 1) * CoursePar -
                            parThrough(r.hole()));
            break;
        case LB_ONE_CLUB:
            // Measured against 4 a hole, not the course's par: 26 strokes after 6 holes score +2.
            r.setEventScore(r.roundStrokes(1) - 4 * r.hole());
            break;
        case LB_STABLEFORD: {
            // Multiplying before dividing keeps the fraction: handicap 18 gives 126 / 8 = 15, a
            // stroke on holes of index 1 to 15.
            int net = takeStrokes(r.holeStrokes(), r.handicap() * 7 / 8, r.hole());
            r.addEventScore(stablefordPoints(net, holePar(r.hole())));
            break;
        }
        default:
            break;
        }
    }
    if (board == LB_MATCH || board == LB_SKINS) {
        // The pot joins the carry before the hole is decided. With a pot of 5, two tied holes
        // leave 10, and a sole winner of the third takes 15.
        if (board == LB_SKINS) FormatState.skinsCarry += FormatState.skinsPot;
        int holders;
        int b = lowest(strokes, n, &holders);
        for (int i = 0; i < n; i++) {
            if (strokes[i] != b) continue;
            PlayerRecord& r = golfer(group.members[i]);
            if (board == LB_MATCH)
                r.addEventScore(holders == 1 ? 2 : 1);
            else if (holders == 1) {
                r.addEventScore(FormatState.skinsCarry);
                FormatState.skinsCarry = 0;
            }
        }
    }
}

// First reduces each pair to one ball, then adds that ball to SideScores as strokes, points or
// match points.
static void scorePairs(int board, const LineUp& group) {
    const int sides = sidesOf(group);
    int ball[SideCount] = {};  // the side's strokes (better ball or the one ball)
    int first[SideCount] = {}; // its first member
    for (int k = 0; k < sides; k++) {
        PlayerRecord& a = golfer(group.members[2 * k]);
        PlayerRecord& b = golfer(group.members[2 * k + 1]);
        first[k] = group.members[2 * k];
        int sa = a.holeStrokes(), sb = b.holeStrokes();
        switch (board) {
        case LB_FOURBALL_STABLEFORD:
            sa = takeStrokes(a.holeStrokes(), a.handicap() * 7 / 8, a.hole());
            sb = takeStrokes(b.holeStrokes(), b.handicap() * 7 / 8, b.hole());
            break;
        case LB_FOURSOMES_STABLEFORD:
        case LB_GREENSOME_STABLEFORD:
            // The first member's record stands for the shared ball; handicap 20 gives 60 / 8 = 7
            // strokes of allowance.
            sa = takeStrokes(a.holeStrokes(), a.handicap() * 3 / 8, a.hole());
            break;
        default:
            break;
        }
        bool betterBall = board == LB_FOURBALL_MEDAL || board == LB_FOURBALL_STABLEFORD ||
                          board == LB_FOURBALL_MATCH;
        // Fourball compares the two after any strokes off, so a net 3 beats the partner's 4.
        ball[k] = betterBall && sb < sa ? sb : sa;
    }
    switch (board) {
    case LB_FOURBALL_MEDAL:
    case LB_FOURSOMES_MEDAL:
    case LB_GREENSOME_MEDAL:
        for (int k = 0; k < sides; k++)
            SideScores[k].score = int16_t(SideScores[k].score + ball[k]);
        // The shared-ball medals stay gross until hole 18, when the first member's whole handicap
        // comes off once: 90 with handicap 20 becomes 70.
        if (board != LB_FOURBALL_MEDAL && sides > 0 && golfer(group.members[0]).hole() == 18)
            for (int k = 0; k < sides; k++)
                SideScores[k].score = int16_t(SideScores[k].score - golfer(first[k]).handicap());
        break;
    case LB_FOURBALL_STABLEFORD:
    case LB_FOURSOMES_STABLEFORD:
    case LB_GREENSOME_STABLEFORD:
        for (int k = 0; k < sides; k++)
            SideScores[k].score = int16_t(
                SideScores[k].score + stablefordPoints(ball[k], holePar(golfer(first[k]).hole())));
        break;
    case LB_FOURBALL_MATCH:
    case LB_FOURSOMES_MATCH:
    case LB_GREENSOME_MATCH: {
        int holders;
        // All sides are compared together: balls of 4, 4 and 5 earn 1, 1 and 0, while a sole
        // lowest earns 2.
        int b = lowest(ball, sides, &holders);
        for (int k = 0; k < sides; k++)
            if (ball[k] == b)
                SideScores[k].score = int16_t(SideScores[k].score + (holders == 1 ? 2 : 1));
        break;
    }
    default:
        break;
    }
}

// The countries board only sums event scores, so the cup golfers must be scored first for a new
// hole to count.
void scoreHole(int board) {
    if (board == LB_CUP_GOLFERS)
        scoreCupGolfers();
    else if (board == LB_CUP_COUNTRIES)
        buildCountryEntries();
    else if (boardListsSides(board))
        scorePairs(board, boardLineUp(board));
    else if (formatForBoard(board))
        scoreSingles(board, boardLineUp(board));
}

int compareSidesAscending(uint8_t a, uint8_t b) {
    const SideScore& p = SideScores[a % SideCount];
    const SideScore& q = SideScores[b % SideCount];
    if (p.score != q.score) return p.score < q.score ? -1 : 1;
    return compareNames(p.name, q.name);
}

int compareSidesDescending(uint8_t a, uint8_t b) {
    const SideScore& p = SideScores[a % SideCount];
    const SideScore& q = SideScores[b % SideCount];
    if (p.score != q.score) return p.score > q.score ? -1 : 1;
    return compareNames(p.name, q.name);
}

// Countries still at hole 0 come last, ordered by name alone. Otherwise the lower score leads,
// then the fewer holes played, then the name.
int compareCountries(uint8_t a, uint8_t b) {
    const CountryEntry& p = CountryEntries[a % CountryEntryCount];
    const CountryEntry& q = CountryEntries[b % CountryEntryCount];
    if ((p.hole == 0) != (q.hole == 0)) return p.hole == 0 ? 1 : -1;
    if (p.hole != 0 && p.score != q.score) return p.score < q.score ? -1 : 1;
    if (p.hole != 0 && p.hole != q.hole) return p.hole < q.hole ? -1 : 1;
    return std::strncmp(p.name, q.name, 12);
}

// Boards that collect points put the highest first, those that count strokes the lowest.
static PlayerCompare golferOrder(int board) {
    switch (board) {
    case LB_STABLEFORD:
    case LB_MATCH:
    case LB_SKINS:
        return compareByScoreDescending;
    default:
        return compareByScoreAscending;
    }
}

// The buffer needs room for 64 entries, the cup's 16 groups of 4.
int boardEntries(int board, uint8_t* out) {
    if (board == LB_CUP_GOLFERS) {
        int n = 0;
        for (const LineUp& g : TeamTable.groups)
            for (int i = 0; i < 4; i++) out[n++] = g.members[i];
        sortPlayers(out, n, compareByScoreAscending);
        return n;
    }
    if (board == LB_CUP_COUNTRIES) {
        // Rebuilt before sorting because compareCountries reads the table, not the records.
        buildCountryEntries();
        for (int i = 0; i < CountryEntryCount; i++) out[i] = uint8_t(i);
        sortPlayers(out, CountryEntryCount, compareCountries);
        return CountryEntryCount;
    }
    const LineUp& group = boardLineUp(board);
    if (boardListsSides(board)) {
        int n = sidesOf(group);
        for (int k = 0; k < n; k++) out[k] = uint8_t(k);
        bool ascending = board == LB_FOURBALL_MEDAL || board == LB_FOURSOMES_MEDAL ||
                         board == LB_GREENSOME_MEDAL;
        sortPlayers(out, n, ascending ? compareSidesAscending : compareSidesDescending);
        return n;
    }
    int n = lineUpCount(group);
    // Sorting a copy leaves the line-up in its own order.
    std::memcpy(out, group.members, size_t(n));
    sortPlayers(out, n, golferOrder(board));
    return n;
}

int boardScore(int board, uint8_t entry) {
    if (board == LB_CUP_COUNTRIES) return CountryEntries[entry % CountryEntryCount].score;
    if (boardListsSides(board)) {
        int s = SideScores[entry % SideCount].score;
        // Medal sides store plain strokes, so par is taken off only here: 40 strokes where par so
        // far is 36 reads as 4.
        if (board == LB_FOURBALL_MEDAL || board == LB_FOURSOMES_MEDAL ||
            board == LB_GREENSOME_MEDAL)
            s -= parThrough(boardHole(board, entry));
        return s;
    }
    return golfer(entry).eventScore();
}

int boardHole(int board, uint8_t entry) {
    if (board == LB_CUP_COUNTRIES) return CountryEntries[entry % CountryEntryCount].hole;
    if (boardListsSides(board)) {
        const LineUp& group = boardLineUp(board);
        // Side 3 is read from member 6, its first; a side beyond the line-up gives 0.
        int i = 2 * (entry % SideCount);
        return i < lineUpCount(group) ? golfer(group.members[i]).hole() : 0;
    }
    return golfer(entry).hole();
}
