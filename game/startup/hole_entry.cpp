/*
 * Plays one hole chosen on the command line and ends the program with each golfer's strokes.
 * takeHoleArgument stores the hole number, format and golfers at file level and removes those
 * options from argv; playHoleEntry later fills in what was not given, makes hole and format agree
 * and plays. The arguments must therefore be taken before playHoleEntry runs.
 */
#include "game/startup/hole_entry.h"
#include "game/base/texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/base/exit.h"
#include "game/base/game_formats.h"
#include "game/base/menu_ids.h"
#include "game/course/course_table.h"
#include "game/results/round_state.h"
#include "game/roster/lineup.h"
#include "game/roster/roster.h"
#include "game/round/play_hole.h"
#include "game/round/team_turn.h"
#include "game/shot/panels.h"
#include "game/shot/shot_log.h"
#include "game/startup/startup.h"

// 0 means that no --hole was given.
int HoleEntryNumber = 0;

// What --format and --golfers asked for.
struct HoleEntryState {
    int format = 0; // 0: the hole's own
    // A count of 0 means no --golfers; playHoleEntry then calls defaultGroup.
    LineUp group = {0, {}};
};
static HoleEntryState HoleEntry;

// Entries count from 1 on the command line and from 0 in the group: "3,12" stores 2 and 11. An
// empty list, an entry outside 1..GolferCount or more than LineUpMax entries give false.
static bool takeGolfers(const char* list) {
    HoleEntry.group.count = 0;
    while (*list) {
        char* end;
        long entry = std::strtol(list, &end, 10);
        if (end == list || entry < 1 || entry > GolferCount || HoleEntry.group.count >= LineUpMax)
            return false;
        HoleEntry.group.members[HoleEntry.group.count++] = uint8_t(entry - 1);
        // Steps past a comma or stays on the closing null, which ends the loop. Anything else
        // after a number is refused by the next line.
        list = *end == ',' ? end + 1 : end;
        if (*end && *end != ',') return false;
    }
    return HoleEntry.group.count > 0;
}

// A bad value only clears `ok`; the loop runs on, so argv is closed up completely either way.
bool takeHoleArgument(int* argc, char** argv) {
    int out = 1;
    bool ok = true;
    for (int i = 1; i < *argc; i++) {
        if (!std::strcmp(argv[i], "--hole") && i + 1 < *argc) {
            // atoi gives 0 for text that is no number, and the range test then refuses it.
            HoleEntryNumber = std::atoi(argv[++i]);
            if (HoleEntryNumber < 1 || HoleEntryNumber > DrivingRangeHole) ok = false;
        } else if (!std::strcmp(argv[i], "--stroke-log") && i + 1 < *argc) {
            setShotLogPath(argv[++i]);
        } else if (!std::strcmp(argv[i], "--format") && i + 1 < *argc) {
            HoleEntry.format = std::atoi(argv[++i]);
            if (HoleEntry.format < GF_PRACTICE_HOLE || HoleEntry.format > FormatCount) ok = false;
        } else if (!std::strcmp(argv[i], "--golfers") && i + 1 < *argc) {
            if (!takeGolfers(argv[++i])) ok = false;
        } else {
            argv[out++] = argv[i];
        }
    }
    *argc = out;
    argv[out] = nullptr;
    return ok;
}

// Without --golfers: the first human of the roster, else the practice golfer in slot 1.
static void defaultGroup() {
    // Roster entry e belongs to golfer index e - 1, hence the shift when the group is filled.
    for (int e = 1; e <= HumanSlots; e++)
        if (!PlayerRoster[e].isFree()) {
            HoleEntry.group = {1, {uint8_t(e - 1)}};
            return;
        }
    golfer(0) = PlayerRoster[0];
    HoleEntry.group = {1, {0}};
}

void playHoleEntry(int hole) {
    if (HoleEntry.group.count == 0) defaultGroup();
    for (int i = 0; i < HoleEntry.group.count; i++)
        golfer(HoleEntry.group.members[i]).setFlag(PF_PLAYS_ON_COURSE, true);
    resetRoundState();
    std::memset(TeamTurn, 0, sizeof TeamTurn);
    initShotPanels();
    // The driving range is its own format; any other hole is played as a practice hole
    // unless --format says otherwise (the ball then starts where that format puts it).
    int format = HoleEntry.format           ? HoleEntry.format
                 : hole == DrivingRangeHole ? GF_DRIVING_RANGE
                                            : GF_PRACTICE_HOLE;
    // Settle the random choice first, so that the tests below see the format that will be played.
    if (format == GF_CHIP_RANDOM) format = randomChipFormat();
    // The range needs both its hole and its format, and either one brings the other: "--hole 3
    // --format" with the range's format moves to the range, and "--hole 19 --format 7" drops the
    // 7.
    if (format == GF_DRIVING_RANGE) hole = DrivingRangeHole;
    if (hole == DrivingRangeHole) format = GF_DRIVING_RANGE;
    setTeamTurn(format);
    const int outcome = playHole(HoleEntry.group, format, hole, 1);
    // 64 bytes for each golfer's line, plus 64 for the "(stopped)" line.
    static char text[LineUpMax * 64 + 64];
    size_t n = 0;
    for (int i = 0; i < HoleEntry.group.count; i++) {
        const PlayerRecord& r = golfer(HoleEntry.group.members[i]);
        n += size_t(std::snprintf(text + n, sizeof text - n, "Hole %d: %s %d strokes (par %d)\n",
                                  hole, r.name(), r.holeStrokes(), holePar(hole)));
    }
    if (outcome == MENU_TITLE && hole != DrivingRangeHole)
        n += size_t(std::snprintf(text + n, sizeof text - n, "(stopped)\n"));
    // The text goes through "%s" because it holds golfers' names, in which a percent sign would
    // otherwise be read as formatting.
    fatalExitf("%s%s", text, gameText(TEXT_END_MESSAGE) + 1);
}
