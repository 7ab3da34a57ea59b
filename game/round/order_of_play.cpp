/*
 * Picks the member who plays the next stroke and returns his golfer number, or a negative code
 * when nobody does. nextFarthest goes by distance alone, nextAlternate treats each pair of members
 * as one ball, and nextGreensome lets the drives through first and then hands over to
 * nextAlternate. The last two also change state: they copy balls between partners, flip TeamTurn
 * or advance Round.shotsThisHole, so call them once per turn.
 */
#include "game/round/order_of_play.h"

#include "game/base/menu_ids.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/greensome.h"
#include "game/round/team_turn.h"

#include <cstring>

static int32_t toPin(const PlayerRecord& r) {
    return inchesBetween(ballOf(r), Round.pinPosition);
}

int nextFarthest(const LineUp& group) {
    int kept = NoGolfer;
    int32_t keptInches = 0;
    for (int i = 0; i < lineUpCount(group); i++) {
        PlayerRecord& r = golfer(group.members[i]);
        if (r.holedOut()) continue;
        // With 500 inches kept, a ball at 501 does not replace it and one at 502 does.
        int32_t d = toPin(r);
        // Near-ties go to the earlier member.
        if (kept == NoGolfer || d > keptInches + 1) {
            kept = group.members[i];
            keptInches = d;
        }
    }
    return kept;
}

// Two members make a side; the cap keeps the side index within TeamTurn.
static int sidesOf(const LineUp& group) {
    int sides = lineUpCount(group) / 2;
    return sides > TeamTurnSides ? TeamTurnSides : sides;
}

int nextAlternate(const LineUp& group) {
    const int sides = sidesOf(group);
    if (sides == 0) return nextFarthest(group);
    for (int s = 0; s < sides; s++) {
        PlayerRecord& first = golfer(group.members[2 * s]);
        PlayerRecord& second = golfer(group.members[2 * s + 1]);
        // TeamTurn names the partner who struck last, 0 or 1, so his record is the current one and
        // is copied over the other's.
        PlayerRecord& from = TeamTurn[s] == 0 ? first : second;
        PlayerRecord& to = TeamTurn[s] == 0 ? second : first;
        std::memcpy(to.image + PR_BALL_X, from.image + PR_BALL_X, 12);
        to.holeStrokes() = from.holeStrokes();
        to.holedOut() = from.holedOut();
    }
    int side = -1;
    int32_t keptInches = 0;
    for (int s = 0; s < sides; s++) {
        // After the copying above both partners' records agree, so reading the first one is enough
        // for the side.
        PlayerRecord& first = golfer(group.members[2 * s]);
        if (first.holedOut()) continue;
        int32_t d = toPin(first);
        if (side < 0 || d > keptInches + 1) {
            side = s;
            keptInches = d;
        }
    }
    if (side < 0) return NoGolfer;
    if (TeamTurn[side] == 0) {
        TeamTurn[side] = 1;
        return group.members[2 * side + 1];
    }
    TeamTurn[side] = 0;
    return group.members[2 * side];
}

int nextGreensome(const LineUp& group) {
    const int n = lineUpCount(group);
    // While below n, the count is the index of the next member to drive. playHole raises it every
    // turn, so this loop only steps over members who do not play on the course.
    while (Round.shotsThisHole < n) {
        int member = group.members[Round.shotsThisHole];
        if (golfer(member).has(PF_PLAYS_ON_COURSE)) return member;
        Round.shotsThisHole++;
    }
    // Every member has driven: the side chooses once (the driver's count moves past n).
    if (Round.shotsThisHole == n) {
        // With two members the count is 2 once, after the second drive; the next turn makes it 3
        // and the choice is not asked again.
        bool anyLeft = false;
        for (int i = 0; i < n; i++) anyLeft |= golfer(group.members[i]).holedOut() == 0;
        if (!anyLeft) return NoGolfer;
        if (GreensomeChoice(group) == MENU_TITLE) return AbandonGolfer;
    }
    return nextAlternate(group);
}

static int chooseOnScreen(const LineUp& group) {
    return chooseGreensomeDrives(group);
}

int (*GreensomeChoice)(const LineUp& group) = chooseOnScreen;

void resetGreensomeChoice() {
    GreensomeChoice = chooseOnScreen;
}
