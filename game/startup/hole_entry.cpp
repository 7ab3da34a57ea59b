// A loop of its own for one golfer's strokes on one hole.
#include "game/startup/hole_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/course/camera.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/palette.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/shot/golfer.h"
#include "game/shot/meters.h"
#include "game/shot/panels.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "game/shot/stroke.h"
#include "game/startup/startup.h"

int HoleEntryNumber = 0;
const char* StrokeLogPath = nullptr;

constexpr int ClubPutter = 16; // the putter (club indexes of the roster's bags)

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
        } else {
            argv[out++] = argv[i];
        }
    }
    *argc = out;
    argv[out] = nullptr;
    return ok;
}

static int firstHumanEntry() {
    for (int e = 1; e <= HumanSlots; e++)
        if (!PlayerRoster[e].isFree()) return e;
    return 0;
}

static int lieIndexFor(int32_t lie, int previous) {
    switch (lie) {
    case GT_ROUGH:
        return 0;
    case GT_PATH:
        return 1;
    case GT_WOODS:
        return 2;
    case GT_WATERSIDE:
        return 3;
    case GT_FAIRWAY1:
        return 4;
    case GT_FAIRWAY2:
        return 5;
    case GT_TEE1:
        return 6;
    case GT_TEE2:
        return 7;
    case GT_BUNKER1:
        return 8;
    case GT_BUNKER2:
        return 9;
    case GT_BUNKER3:
        return 10;
    default:
        return previous;
    }
}

// One line per stroke: what the launch got and where the ball went.
static void logStroke(const StrokeResult& s, int stroke) {
    const StrokeInputs& in = s.inputs;
    shotLogf("stroke %d club %d power %d stance %d spin %d aim %d,%d curl %d swing %d lie %d "
             "zone %d,%d stops %d,%d putt %d,%d yards %d steps %d holed %d",
             stroke, in.club, in.power, in.stance, in.spin, in.aimX, in.aimY, in.curl, in.swingType,
             in.lie, LastMeter.L0, LastMeter.U0, LastMeter.firstStop, LastMeter.secondStop,
             LastMeter.putScale, LastMeter.putStop, yardsBetween(s.start, s.rest), s.steps,
             s.outcome.holed);
    LastMeter = MeterTrace{};
}

static bool sameSpot(const WorldPoint& a, const WorldPoint& b) {
    return a.x == b.x && a.y == b.y;
}

void playHoleEntry(int hole) {
    const int entry = firstHumanEntry();
    PlayerRecord& golfer = PlayerRoster[entry];
    CurrentGolfer = golfer.image;
    resetRoundState();
    Round.currentFormat = 2;
    Round.currentHole = hole;
    Round.currentRound = 1;
    Round.currentPlayer = entry - 1;
    Round.groupSize = 1;
    golfer.holeStrokes() = 0;
    golfer.holedOut() = 0;
    loadHole(hole, 2);
    const bool holeHasFlyby = FlybyAvailable;
    const WorldPoint tee = Hole.teePositions[teeFor(golfer.flags(), golfer.handicap())];
    setGolferBall(tee);
    setRecordPoint(CurrentGolfer, PR_LAST_SHOT, tee);
    Round.pinPosition = Hole.pinPosition;
    Round.pinPosition.height =
        queryGround(Round.pinPosition.x >> 10, Round.pinPosition.y >> 10).height * 1024;
    for (int t = 0; t < 3; t++) Round.teePositions[t] = Hole.teePositions[t];
    initShotPanels();
    int club = ClubPutter;
    for (int c = 15; c >= 0; c--)
        if (golfer.clubsCarried()[c]) club = c;
    int camera = 0;
    resetShotSetup(Shot);
    bool quit = false;
    while (!golfer.holedOut() && !quit) {
        WorldPoint ball = golferBall();
        const GroundResult g = queryGround(ball.x >> 10, ball.y >> 10);
        int32_t lie = g.groundType == GT_TEE1 ? GT_FAIRWAY1 : g.groundType;
        ball.height = g.height * 1024;
        setGolferBall(ball);
        Round.puttingMode = lie == GT_GREEN || lie == GT_OUTERGREEN;
        camera = chooseCamera(ball, Round.puttingMode ? 1 : 0, camera);
        for (int t = 2; t >= 0; t--)
            if (sameSpot(ball, Hole.teePositions[t])) camera = t, lie = GT_TEE1;
        if (camera >= Hole.cameraCount) camera = 0;
        Round.lieIndex = lieIndexFor(lie, Round.lieIndex);
        Round.swingType = Round.puttingMode ? 4 : 0;
        Shot.club = Round.puttingMode ? ClubPutter : club;
        ShotScreen.currentCamera = camera;
        ShotScreen.hole = hole;
        ShotScreen.panelsHidden = 0;
        showLieIcon(lie);
        Golfer.loaded = 0;
        setView();
        aimAtPin(Shot);
        golfer.holeStrokes()++;
        Round.shotsThisHole++;
        const int answer = shotScreen(Shot, hole, 2);
        shotLogf("result %d", answer);
        if (answer == SHOT_STOP) {
            quit = true;
            break;
        }
        if (answer == SHOT_PREVIOUS_SPOT) setGolferBall(recordPoint(CurrentGolfer, PR_LAST_SHOT));
        if (answer == SHOT_COMPUTER) golfer.holeStrokes()--; // no computer golfer to hand it to
        // The turn was counted before the stroke, whether or not one follows.
        if (answer != SHOT_PLAYED) continue;
        if (Shot.club != ClubPutter) club = Shot.club;
        const StrokeResult s = simulateStroke(Shot, Round.swingType, lie);
        logStroke(s, golfer.holeStrokes());
        const int32_t restLie = queryGround(s.rest.x >> 10, s.rest.y >> 10).groundType;
        replayStroke(s, holeHasFlyby && flyoverWanted(s, camera, 2, restLie), hole,
                     Round.swingType);
        Round.lastShotInches = inchesBetween(s.start, s.rest);
        if (s.outcome.holed) golfer.holedOut() = 1;
        const bool outOfPlay = !s.outcome.holed && s.outcome.unplayable;
        if (outOfPlay && hole != 19) {
            golfer.holeStrokes()++;
            setGolferBall(s.start);
        } else {
            setGolferBall(hole == 19 ? tee : s.safe);
            setRecordPoint(CurrentGolfer, PR_LAST_SHOT, s.start);
            resetShotSetup(Shot);
            if (hole == 19 && Round.lastShotInches / 36 > Round.bestDriveYards)
                Round.bestDriveYards = Round.lastShotInches / 36;
        }
        Round.previousSpotArmed = 1;
        waitMs(3000);
        fadeOut(GamePalette);
    }
    fatalExitf("Hole %d: %s %d strokes (par %d)\n%s", hole, golfer.name(), golfer.holeStrokes(),
               holeParFor(hole), NormalEndMessage + 1);
}
