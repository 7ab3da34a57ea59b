// The launchers of the formats played by one line-up over 18 holes.
#include "game/base/game_formats.h"
#include "game/base/menu_ids.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"
#include "game/round/format_hole.h"
#include "game/round/launchers.h"
#include "game/round/team_turn.h"

static int firstHole(int startHole) {
    return startHole < 1 ? 1 : startHole;
}

int runFormatRound(int format, int startHole) {
    const LineUp* group = lineUpOf(format);
    if (!group || !hasFormatLineUp(format)) return MENU_TITLE;
    // A quick practice round: one hole, no board, and the roster put back afterwards.
    const bool quick = format == GF_MEDAL && FormatState.quickPractice;
    bool completed = true;
    for (int hole = firstHole(startHole); hole <= 18; hole++) {
        setTeamTurn(format);
        if (playFormatHole(format, *group, hole, 1, !quick) || quick) {
            completed = false;
            break;
        }
    }
    if (completed && isSinglesFormat(format)) addRoundToCareers(*group, 1);
    if (quick) {
        restoreSavedRoster();
        FormatState.quickPractice = 0;
    }
    return MENU_TITLE;
}

int runOneClub(int format, int startHole) {
    const LineUp& group = *lineUpOf(GF_ONE_CLUB);
    for (int hole = firstHole(startHole); hole <= 18; hole++)
        if (playFormatHole(GF_ONE_CLUB, group, hole, 1, true)) break;
    restoreSavedRoster(); // the bags as they were before the line-up screen
    return MENU_TITLE;
}

int skinsValue(int hole) {
    return hole <= 6 ? 50 : hole <= 12 ? 100 : 150;
}

int runSkins(int format, int startHole) {
    const LineUp& group = *lineUpOf(26);
    const int n = lineUpCount(group);
    int hole = firstHole(startHole);
    // A resumed game keeps the money won so far: what is missing from the purses is the
    // carried money, and the stake of the hole when the save was made at its start.
    bool staked = false;
    FormatState.skinsCarry = 0;
    if (FormatState.continuingGame) {
        int held = 0;
        for (int i = 0; i < n; i++) held += golfer(group.members[i]).eventScore();
        staked = n > 0 && hole <= 18 && golfer(group.members[0]).hole() == hole;
        int carry = SkinsPurse * n - held - (staked ? skinsValue(hole) * n : 0);
        FormatState.skinsCarry = carry > 0 ? carry : 0;
    } else {
        for (int i = 0; i < n; i++) golfer(group.members[i]).setEventScore(SkinsPurse);
    }
    bool completed = true;
    for (; hole <= 18; hole++) {
        int value = skinsValue(hole);
        if (!staked)
            for (int i = 0; i < n; i++) golfer(group.members[i]).addEventScore(-value);
        staked = false;
        FormatState.skinsPot = value * n;
        if (playFormatHole(26, group, hole, 1, true)) {
            completed = false;
            break;
        }
    }
    if (completed) addRoundToCareers(group, 1);
    return MENU_TITLE;
}

int runTournament(int format, int startHole) {
    const LineUp& group = *lineUpOf(4);
    int rounds = FormatState.roundsInTournament;
    rounds = rounds < 1 ? 1 : rounds > 4 ? 4 : rounds;
    int hole = firstHole(startHole);
    for (int round = FormatState.startRound < 1 ? 1 : FormatState.startRound; round <= rounds;
         round++) {
        // The round is in the records before the first hole, so that a save at its start
        // resumes in this round.
        for (int i = 0; i < lineUpCount(group); i++)
            golfer(group.members[i]).round() = uint8_t(round);
        for (; hole <= 18; hole++)
            if (playFormatHole(GF_TOURNAMENT, group, hole, round, true)) return MENU_TITLE;
        hole = 1;
        addRoundToCareers(group, round);
    }
    return MENU_TITLE;
}
