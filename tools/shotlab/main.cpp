// shotlab: strokes played through the game's own flight code, for players and course makers.
//   shotlab clubs [options]                 every club on level ground, as a table
//   shotlab hole DISCDIR HOLE --from X,Y [--to X,Y | --aim DEG] [options]
// Positions are in yards (world units / 189,410); "tee" and "pin" name the hole's own.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/shot/club_panel.h"
#include "pc/dosfile.h"
#include "tools/shotlab/lab.h"

static void usage() {
    // Goes to stderr, so redirected table or JSON output stays free of it.
    std::fprintf(stderr,
                 "usage: shotlab clubs [--lie L] [--swing full|3/4|long|short|putt] [--wind X,Y]\n"
                 "                     [--strength P] [--firmness F] [--handicap H] [--female]\n"
                 "                     [--stance S] [--spin S] [--power P] [--json]\n"
                 "       shotlab hole DISCDIR HOLE --from X,Y|tee [--to X,Y|pin | --aim DEG]\n"
                 "                     [--club C] [--view N] [the options above] [--json]\n"
                 "lies: tee fairway rough bunker green outergreen path woods waterside ...\n");
}

// A lie or club of -1 means not given. The view counts from 1, so 0 leaves the choice to the game.
struct Options {
    StrokeInputs stroke;
    int lie = -1, club = -1, view = 0;
    bool json = false, haveFrom = false, haveTo = false, haveAim = false;
    bool fromTee = false, toPin = false;
    double fromX = 0, fromY = 0, toX = 0, toY = 0, aimDeg = 0;
};

static bool pair(const char* s, double* a, double* b) {
    char* end;
    *a = std::strtod(s, &end);
    // The first number must stop exactly at the comma and the second at the end of the word:
    // "12.5,-3" passes, "12.5 -3" and "1,2x" fail.
    if (*end != ',') return false;
    *b = std::strtod(end + 1, &end);
    return *end == 0;
}

// Parses the options from argv[i]; false with a message on a bad one.
static bool parseOptions(int argc, char** argv, int i, Options& o) {
    // Only part of the result lands in Options: --female, --handicap, --wind, --strength and
    // --firmness write straight into the game's records. Those records must be reset before this
    // runs, not after.
    o.stroke = defaultStroke();
    for (; i < argc; i++) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // In the branches that join the name test with need(), a missing value makes the test
        // false and the chain runs on to the last else, so the option is rejected there as well.
        auto need = [&]() {
            if (!v) std::fprintf(stderr, "shotlab: %s needs a value\n", a.c_str());
            return v != nullptr;
        };
        if (a == "--json")
            o.json = true;
        else if (a == "--female")
            CurrentGolfer[PR_FLAGS] |= 2;
        else if (a == "--lie") {
            if (!need() || (o.lie = labLie(v)) < 0)
                return std::fprintf(stderr, "shotlab: bad lie\n"), false;
            i++;
        } else if (a == "--swing") {
            if (!need() || (o.stroke.swingType = labSwing(v)) < 0)
                return std::fprintf(stderr, "shotlab: bad swing\n"), false;
            i++;
        } else if (a == "--club") {
            if (!need() || (o.club = labClub(v)) < 0)
                return std::fprintf(stderr, "shotlab: bad club\n"), false;
            i++;
        } else if (a == "--wind") {
            double x, y;
            if (!need() || !pair(v, &x, &y))
                return std::fprintf(stderr, "shotlab: --wind X,Y\n"), false;
            // Fractions are cut off. The wind goes into the Hole record, which is why runHole has
            // to carry it across loadHole.
            Hole.windX = int32_t(x), Hole.windY = int32_t(y);
            i++;
        } else if (a == "--strength" && need())
            Conditions.windStrength = std::atoi(argv[++i]);
        else if (a == "--firmness" && need())
            Conditions.groundFirmness = std::atoi(argv[++i]);
        else if (a == "--handicap" && need())
            CurrentGolfer[PR_HANDICAP] = uint8_t(std::atoi(argv[++i]));
        else if (a == "--stance" && need())
            o.stroke.stance = std::atoi(argv[++i]);
        else if (a == "--spin" && need())
            o.stroke.spin = std::atoi(argv[++i]);
        else if (a == "--view" && need())
            o.view = std::atoi(argv[++i]);
        else if (a == "--curl" && need())
            o.stroke.curl = std::atoi(argv[++i]);
        else if (a == "--power" && need())
            o.stroke.power = int32_t(std::atof(argv[++i]) * 65536);
        else if (a == "--from" && need()) {
            o.haveFrom = true;
            if (!std::strcmp(v, "tee"))
                o.fromTee = true;
            else if (!pair(v, &o.fromX, &o.fromY))
                return std::fprintf(stderr, "shotlab: --from X,Y\n"), false;
            i++;
        } else if (a == "--to" && need()) {
            o.haveTo = true;
            if (!std::strcmp(v, "pin"))
                o.toPin = true;
            else if (!pair(v, &o.toX, &o.toY))
                return std::fprintf(stderr, "shotlab: --to X,Y\n"), false;
            i++;
        } else if (a == "--aim" && need()) {
            o.haveAim = true;
            o.aimDeg = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "shotlab: unknown option %s\n", a.c_str());
            return false;
        }
    }
    // Whatever swing type defaultStroke supplies, the launch gets one from FullSwing to Putt.
    if (o.stroke.swingType < FullSwing || o.stroke.swingType > Putt) o.stroke.swingType = FullSwing;
    return true;
}

// Rounds to the nearest unit. An int32_t holds about 11,337 yards either way, so larger option
// values don't fit.
static int32_t yardsToWorld(double y) {
    return int32_t(std::lround(y * WORLD_UNITS_PER_YARD));
}
static double worldToYards(int32_t w) {
    return double(w) / WORLD_UNITS_PER_YARD;
}

// Uses the lie, the stroke and the JSON flag; --club, --view, --from, --to and --aim have no
// effect on the table.
static int runClubs(Options& o) {
    const int lie = o.lie < 0 ? GT_FAIRWAY1 : o.lie;
    labLevelMap(lie);
    // The third member is y: 3000 / 4 = 750 yards ahead, beyond the map's far edge at about 692.
    Hole.pinPosition = {0, 0, 3000 * WORLD_UNITS_PER_YARD / 4}; // off the map: never holed
    // The stroke carries its own lie apart from the map, so both must be given the same one.
    o.stroke.lie = lie;
    if (o.json)
        std::printf("{\"lie\":\"%s\",\"swing\":%d,\"clubs\":[", groundEvalLabel(lie),
                    o.stroke.swingType);
    else
        std::printf(
            "club  carry  total   apex  steps   (yards, yards, feet; %s, level, no trees)\n",
            groundPanelLabel(lie));
    for (int c = 0; c < ClubCount; c++) {
        // A fresh copy for each club, so the club and aim set below never reach the shared
        // options.
        StrokeInputs s = o.stroke;
        s.club = c;
        // As the shot screen aims with the marker on a pin at the club's yardage straight ahead.
        s.aimX = 0;
        // Aim vectors are in units of 1,024 world units: 200 yards gives 200 * 189,410 / 1,024 =
        // 36,994. The product is taken in 64 bits before dividing.
        s.aimY = int32_t(int64_t(clubYardage(c)) * WORLD_UNITS_PER_YARD / 1024);
        // Flight state and lie override are cleared for every club, so a row doesn't depend on the
        // one before.
        resetBallFlight();
        setGolferLieOverride(NoLieOverride);
        LabResult r = labStroke(s, {0, 0, 0}, nullptr);
        // The comma is printed before every club but the first, which keeps the JSON array valid.
        if (o.json)
            std::printf(
                "%s{\"club\":\"%s\",\"carry\":%.1f,\"total\":%.1f,\"apex\":%.1f,\"steps\":%d}",
                c ? "," : "", ClubName(c), r.carryYards, r.totalYards, r.apexFeet, r.steps);
        else
            std::printf("%-4s %6.1f %6.1f %6.1f %6d\n", ClubName(c), r.carryYards, r.totalYards,
                        r.apexFeet, r.steps);
    }
    if (o.json) std::printf("]}\n");
    return 0;
}

// Returns 2 for a hole number out of range, a missing --from or a hole that isn't on the disc.
// --lie is not used here, since the lie comes from the ground under the ball.
static int runHole(const char* disc, int hole, Options& o) {
    if (hole < 1 || hole > 19) return std::fprintf(stderr, "shotlab: hole 1..19\n"), 2;
    if (!o.haveFrom) return std::fprintf(stderr, "shotlab: hole needs --from\n"), 2;
    // The disc folder becomes the current drive before the file check and loadHole, which look for
    // the hole's files there.
    dosMapDrive(2, disc);
    dosSetDrive(2);
    DriveString[0] = 0;
    char map[64];
    std::snprintf(map, sizeof map, GroundMapPath, hole);
    // Checked before loading, so an absent hole ends in a message.
    if (dosFileSize(map) < 0)
        return std::fprintf(stderr, "shotlab: hole %d is not on %s\n", hole, disc), 2;
    // Taken before loadHole, which fills the same record, and put back after it. A wind of 0,0
    // counts as not given, so the hole's own wind stays.
    const int32_t windX = Hole.windX, windY = Hole.windY;
    const bool windSet = windX || windY;
    loadHole(hole, 2);
    if (windSet) Hole.windX = windX, Hole.windY = windY;
    WorldPoint from = o.fromTee ? Hole.teePositions[0]
                                : WorldPoint{yardsToWorld(o.fromX), 0, yardsToWorld(o.fromY)};
    // A typed position has no height, so the ground supplies it; the tee's height is replaced the
    // same way.
    GroundResult g = queryGround(from.x / 1024, from.y / 1024);
    from.height = g.height * 1024;
    // On either kind of green the stroke becomes a putt whatever --swing says, though a club given
    // with --club is kept.
    const bool putting = g.groundType == GT_GREEN || g.groundType == GT_OUTERGREEN;
    setGolferLieOverride(NoLieOverride);
    setGolferBall(from);
    StrokeInputs s = o.stroke;
    s.lie = g.groundType;
    // Without --club the choice is the putter on a green and club 0 elsewhere.
    s.club = o.club >= 0 ? o.club : putting ? ClubPutter : 0;
    if (putting) s.swingType = Putt;
    // The aim vector as the shot screen makes it: (target - ball) / 1,024, the target being the
    // point aimed at (the pin, --to), or a point at the club's yardage in direction --aim.
    WorldPoint to = Hole.pinPosition;
    // --aim wins over --to, and with neither the pin is the target. Degrees turn from +y towards
    // +x: at 90 a club of 150 yards puts the target 28,411,500 units further along x.
    if (o.haveAim) {
        const double reach = double(clubYardage(s.club)) * WORLD_UNITS_PER_YARD;
        to = {from.x + int32_t(std::lround(std::sin(o.aimDeg * M_PI / 180) * reach)), 0,
              from.y + int32_t(std::lround(std::cos(o.aimDeg * M_PI / 180) * reach))};
    } else if (o.haveTo && !o.toPin) {
        to = {yardsToWorld(o.toX), 0, yardsToWorld(o.toY)};
    }
    s.aimX = (to.x - from.x) / 1024, s.aimY = (to.y - from.y) / 1024;
    // A target less than 1,024 units away on both axes divides down to 0,0, which has no
    // direction, so the stroke is pointed along +y.
    if (s.aimX == 0 && s.aimY == 0) s.aimY = 1;
    Scene.puttingMode = putting;
    // Putts ask for a mode 1 view. On a hole without cameras the view is -1 and the flight gets no
    // camera.
    int view = Hole.cameraCount > 0 ? chooseCamera(from, putting ? 1 : 0, 0) : -1;
    // --view 3 selects index 2; a number outside the hole's cameras leaves the game's choice in
    // place.
    if (o.view > 0 && o.view <= Hole.cameraCount) view = o.view - 1;
    ViewCamera cam;
    // The view is loaded before its camera is built. cam stays unset for -1, so labStroke is then
    // passed null instead of its address.
    if (view >= 0) {
        loadView(view, hole);
        cam = buildCamera(view);
    }
    resetBallFlight();
    LabResult r = labStroke(s, from, view >= 0 ? &cam : nullptr);
    const char* lie = groundEvalLabel(r.restLie);
    // The JSON gives the view as an index from 0, with -1 for none; the text below adds 1, so it
    // matches --view and shows 0 for none.
    if (o.json) {
        std::printf(
            "{\"hole\":%d,\"club\":\"%s\",\"view\":%d,\"from\":[%.2f,%.2f],\"rest\":[%.2f,%.2f,%."
            "2f],"
            "\"lie\":\"%s\",\"holed\":%s,\"outOfPlay\":%s,\"hitTree\":%s,\"safe\":[%.2f,%.2f],"
            "\"carry\":%.1f,\"total\":%.1f,\"apex\":%.1f,\"steps\":%d}\n",
            hole, ClubName(s.club), view, worldToYards(from.x), worldToYards(from.y),
            worldToYards(r.rest.x), worldToYards(r.rest.y), worldToYards(r.rest.height), lie,
            r.outcome.holed ? "true" : "false", r.outcome.unplayable ? "true" : "false",
            r.outcome.hitScenery ? "true" : "false", worldToYards(r.safe.x), worldToYards(r.safe.y),
            r.carryYards, r.totalYards, r.apexFeet, r.steps);
    } else {
        std::printf("hole %d, %s from %.1f,%.1f (view %d)\n", hole, ClubName(s.club),
                    worldToYards(from.x), worldToYards(from.y), view + 1);
        std::printf("rest      %.1f,%.1f  height %.2f yd\n", worldToYards(r.rest.x),
                    worldToYards(r.rest.y), worldToYards(r.rest.height));
        std::printf("lie       %s\n", lie);
        std::printf("holed     %s\nout       %s\ntree      %s\n", r.outcome.holed ? "yes" : "no",
                    r.outcome.unplayable ? "yes" : "no", r.outcome.hitScenery ? "yes" : "no");
        std::printf("safe      %.1f,%.1f\n", worldToYards(r.safe.x), worldToYards(r.safe.y));
        std::printf("carry %.1f yd, total %.1f yd, apex %.1f ft, %d steps\n", r.carryYards,
                    r.totalYards, r.apexFeet, r.steps);
    }
    return 0;
}

int main(int argc, char** argv) {
    // These resets come before parsing because parseOptions writes options into the same records;
    // run later, they would wipe them.
    resetHole();
    resetCurrentGolfer();
    resetComposite();
    resetConditions();
    resetBallFlight();
    if (argc < 2) return usage(), 2;
    Options o;
    if (!std::strcmp(argv[1], "clubs")) {
        // Options start after the command word here, and after the disc folder and hole number for
        // "hole".
        if (!parseOptions(argc, argv, 2, o)) return usage(), 2;
        return runClubs(o);
    }
    if (!std::strcmp(argv[1], "hole") && argc >= 4) {
        if (!parseOptions(argc, argv, 4, o)) return usage(), 2;
        // A hole that isn't a number becomes 0 through atoi, and runHole turns that away with its
        // range message.
        return runHole(argv[2], std::atoi(argv[3]), o);
    }
    // Reached by an unknown command, and by "hole" without both a folder and a number.
    usage();
    return 2;
}
