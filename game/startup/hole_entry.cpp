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

int HoleEntryNumber = 0;
const char* StrokeLogPath = nullptr;
static int EntryFormat = 0;
static LineUp EntryGroup = {0, {}};

static bool takeGolfers(const char* list) {
    EntryGroup.count = 0;
    while (*list) {
        char* end;
        long entry = std::strtol(list, &end, 10);
        if (end == list || entry < 1 || entry > GolferCount || EntryGroup.count >= LineUpMax)
            return false;
        EntryGroup.members[EntryGroup.count++] = uint8_t(entry - 1);
        list = *end == ',' ? end + 1 : end;
        if (*end && *end != ',') return false;
    }
    return EntryGroup.count > 0;
}

bool takeHoleArgument(int* argc, char** argv) {
    int out = 1;
    bool ok = true;
    for (int i = 1; i < *argc; i++) {
        if (!std::strcmp(argv[i], "--hole") && i + 1 < *argc) {
            HoleEntryNumber = std::atoi(argv[++i]);
            if (HoleEntryNumber < 1 || HoleEntryNumber > 19) ok = false;
        } else if (!std::strcmp(argv[i], "--stroke-log") && i + 1 < *argc) {
            StrokeLogPath = argv[++i];
            setShotLogPath(StrokeLogPath);
        } else if (!std::strcmp(argv[i], "--format") && i + 1 < *argc) {
            EntryFormat = std::atoi(argv[++i]);
            if (EntryFormat < GF_PRACTICE_HOLE || EntryFormat > FormatCount) ok = false;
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
    for (int e = 1; e <= HumanSlots; e++)
        if (!PlayerRoster[e].isFree()) {
            EntryGroup = {1, {uint8_t(e - 1)}};
            return;
        }
    golfer(0) = PlayerRoster[0];
    EntryGroup = {1, {0}};
}

void playHoleEntry(int hole) {
    if (EntryGroup.count == 0) defaultGroup();
    for (int i = 0; i < EntryGroup.count; i++)
        golfer(EntryGroup.members[i]).setFlag(PF_PLAYS_ON_COURSE, true);
    resetRoundState();
    std::memset(TeamTurn, 0, sizeof TeamTurn);
    initShotPanels();
    // The driving range is its own format; any other hole is played as a practice hole
    // unless --format says otherwise (the ball then starts where that format puts it).
    int format = EntryFormat                ? EntryFormat
                 : hole == DrivingRangeHole ? GF_DRIVING_RANGE
                                            : GF_PRACTICE_HOLE;
    if (format == GF_CHIP_RANDOM) format = randomChipFormat();
    if (format == GF_DRIVING_RANGE) hole = DrivingRangeHole;
    if (hole == DrivingRangeHole) format = GF_DRIVING_RANGE;
    setTeamTurn(format);
    const int outcome = playHole(EntryGroup, format, hole, 1);
    static char text[LineUpMax * 64 + 64];
    size_t n = 0;
    for (int i = 0; i < EntryGroup.count; i++) {
        const PlayerRecord& r = golfer(EntryGroup.members[i]);
        n += size_t(std::snprintf(text + n, sizeof text - n, "Hole %d: %s %d strokes (par %d)\n",
                                  hole, r.name(), r.holeStrokes(), holePar(hole)));
    }
    if (outcome == MENU_TITLE && hole != DrivingRangeHole)
        n += size_t(std::snprintf(text + n, sizeof text - n, "(stopped)\n"));
    fatalExitf("%s%s", text, gameText(TEXT_END_MESSAGE) + 1);
}
