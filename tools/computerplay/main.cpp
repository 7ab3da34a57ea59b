// computerplay: computer golfers play the built course without screens, to measure how well
// they play. Each stroke is decided by computerShot and played by launchBall and flyBall on
// the golfer's view, with stroke and distance for balls out of play, as on the course.
//   computerplay DISCS [--rounds N] [--handicaps 0,10,20] [--holes N] [--seed S] [--per-hole]
// DISCS is the builder's discs folder (disc1 and disc2 inside).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/game_formats.h"
#include "game/computer/computer_shot.h"
#include "game/computer/scatter.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/course_table.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/flight.h"
#include "game/roster/roster.h"
#include "game/sound/disc.h"
#include "pc/crand.h"
#include "pc/dosfile.h"

namespace {

// Plays whole rounds for each handicap and prints one line of averages per handicap. main prepares
// the game's global state and the golfer's record, then calls playHoleAlone hole by hole; that
// function adds decision times and trial counts to Totals itself and returns the rest as a
// HoleResult for main to add. Hole, CurrentGolfer, Scene and Search are globals changed in place,
// so holes must be played one after another. Wind and rand() seeds come from the run's seed, the
// round, the handicap and the hole.
constexpr int MaxStrokes = 15; // a golfer picks up after this many on a hole

// The strokes include penalties. The fairway, green and pickedUp fields are 0 or 1, so that main
// can simply add them up.
struct HoleResult {
    int strokes, putts, lost, fairwayChance, fairwayHit, greenInRegulation, pickedUp;
};

// Sums for one handicap; main starts a fresh one for each. The per-hole arrays are indexed by hole
// number from 1, hence 19 places for 18 holes.
struct Totals {
    std::vector<int> rounds;
    int holes = 0, putts = 0, lost = 0, fairwayChances = 0, fairwaysHit = 0, greens = 0;
    int pickedUp = 0, decisions = 0;
    long trials = 0;
    double decisionSeconds = 0;
    int holeStrokes[19] = {}, holeCount[19] = {};
};

std::string Discs;
// Counts the --trace options: one prints each stroke, two also list the candidates the search
// weighed.
int Trace = 0;

// The disc that holds the hole goes into the drive the game reads.
void insertDiscFor(int hole) {
    // Holes 14 to 18 are read from disc2, the others from disc1.
    const int disc = hole >= 14 && hole <= 18 ? 2 : 1;
    const std::string dir = Discs + (disc == 2 ? "/disc2" : "/disc1");
    dosMapDrive(2, dir.c_str());
    dosSetDrive(2);
    CurrentDisc = disc;
}

// Scrambles two numbers into one, with unsigned arithmetic wrapping on purpose. The order of the
// arguments matters, so mix(a, b) and mix(b, a) generally differ.
uint32_t mix(uint32_t a, uint32_t b) {
    uint32_t h = a * 2654435761u ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}

// World coordinates are 1,024 times finer than those queryGround takes, hence the shifts. Callers
// multiply the height by 1024 to bring it back to world scale; height may be null when only the
// ground type is wanted.
int groundAt(const WorldPoint& p, int32_t* height) {
    GroundResult g = queryGround(p.x >> 10, p.y >> 10);
    if (height) *height = g.height;
    return g.groundType;
}

// Plays one hole until the ball is holed or the golfer picks up. The stroke count lives in the
// golfer's record, not in a local variable, and is copied to the result at the end.
HoleResult playHoleAlone(int player, int hole, uint32_t seed, Totals& t) {
    HoleResult r = {};
    insertDiscFor(hole);
    loadHole(hole, GF_MEDAL);
    // The clock byte the game seeds wind and rand() from, drawn from the run's seed.
    const uint32_t byte = mix(seed, uint32_t(hole)) & 255;
    holeWind(uint8_t(byte), &Hole.windX, &Hole.windY);
    // The wind byte and the seed give a second value of 0 to 255, so the same seed and hole start
    // rand() the same way each time.
    crtSrand(mix(byte, seed) & 255);
    CurrentGolfer = golfer(player).image;
    setGolferLieOverride(NoLieOverride);
    int32_t gh = 0;
    groundAt(Hole.pinPosition, &gh);
    // The pin is set on the ground found beneath it before any stroke is decided.
    Hole.pinPosition.height = gh * 1024;
    if (Trace) {
        std::printf("hole %d pin ground %d DepthUnits, cup %s; pin %d,%d; targets", hole, gh,
                    Hole.pinPosition.height / 65536 < (gh + 100) / 64 ? "open" : "shut",
                    Hole.pinPosition.x / 189410, Hole.pinPosition.y / 189410);
        for (int k = 0; k < Hole.targetPointCount; k++)
            std::printf(" %d,%d", Hole.TargetPoints[k].x / 189410, Hole.TargetPoints[k].y / 189410);
        std::printf("\n");
    }
    const uint8_t* rec = CurrentGolfer;
    // The tee depends on the flags and handicap in the record, so main must set both before the
    // hole starts.
    const WorldPoint tee = Hole.teePositions[teeFor(rec[PR_FLAGS], rec[PR_HANDICAP])];
    const int par = holePar(hole);
    CurrentGolfer[PR_STROKES_ON_HOLE] = 0;
    // MaxCameras stands for "no view yet on this hole". It forces loadView on the first view even
    // if CurrentView has the same number left from the hole before.
    int lostStreak = 0, lastCamera = MaxCameras;
    for (;;) {
        // Tested before a stroke, so a penalty can carry the count past the limit: a fifteenth
        // stroke that is lost ends the hole at 16.
        if (CurrentGolfer[PR_STROKES_ON_HOLE] >= MaxStrokes) {
            r.pickedUp = 1;
            break;
        }
        WorldPoint ball = golferBall();
        int32_t h = 0;
        int32_t lie = groundAt(ball, &h);
        // Tee ground is played as fairway unless the ball lies exactly on a tee position; the loop
        // below then restores GT_TEE1 and uses the tee's number as the camera.
        if (lie == GT_TEE1) lie = GT_FAIRWAY1;
        ball.height = h * 1024;
        setGolferBall(ball);
        const bool putting = lie == GT_GREEN || lie == GT_OUTERGREEN;
        int cam = chooseCamera(ball, putting ? 1 : 0, lastCamera);
        for (int k = 2; k >= 0; k--)
            if (ball.x == Hole.teePositions[k].x && ball.y == Hole.teePositions[k].y)
                cam = k, lie = GT_TEE1;
        ViewCamera view;
        // Without a usable camera the stroke is still played: computerShot and flyBall then get a
        // null view.
        const bool haveView = cam >= 0 && cam < Hole.cameraCount;
        if (haveView) {
            if (cam != CurrentView || lastCamera == MaxCameras) loadView(cam, hole);
            view = buildCamera(cam);
            lastCamera = cam;
        }
        Scene.puttingMode = putting;
        // Counted before the stroke is decided, so the count already includes it when the results
        // below are judged.
        CurrentGolfer[PR_STROKES_ON_HOLE]++;
        const bool firstStroke = CurrentGolfer[PR_STROKES_ON_HOLE] == 1;
        ComputerTurn turn = {
            tee, lostStreak, GF_MEDAL, putting ? 1 : 0, putting ? 4 : 0, putting ? 16 : 0};
        StrokeInputs shot = defaultStroke();
        // Only computerShot is timed; loading views and flying the real ball stay out of
        // ms/decision.
        const auto t0 = std::chrono::steady_clock::now();
        computerShot(shot, hole, lie, haveView ? &view : nullptr, turn);
        t.decisionSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        t.decisions++;
        t.trials += Search.trialFlights;
        if (putting) r.putts++;
        if (Trace > 1)
            for (int k = 0; k < Search.candidateCount; k++) {
                const ShotCandidate& c = Search.candidates[k];
                std::printf("    %3d %s power %6.2f stance %d spin %2d aim %6d,%6d score %d%s\n", k,
                            ClubName(c.club), c.power / 65536.0, c.stance, c.spin, c.aimX, c.aimY,
                            c.score, k == Search.bestCandidate ? " best" : "");
            }

        shot.lie = lie;
        setGolferLieOverride(NoLieOverride);
        // Keeps the starting point, to which the ball returns if this stroke is lost.
        const WorldPoint spot = ball;
        FixedVec v = launchBall(shot);
        WorldPoint rest = spot, safe;
        beginFlight(spot, &safe);
        int steps = 0;
        const FlightOutcome out =
            flyBall(&v, MaxFlightSteps, haveView ? &view : nullptr, &rest, &safe, &steps, true);
        if (Trace) {
            std::printf("  from %.1f,%.1f to %.1f,%.1f (pin %.1f,%.1f) wind %d,%d\n",
                        spot.x / 189410.0, spot.y / 189410.0, rest.x / 189410.0, rest.y / 189410.0,
                        Hole.pinPosition.x / 189410.0, Hole.pinPosition.y / 189410.0, Hole.windX,
                        Hole.windY);
            std::printf(
                "  hole %d stroke %d lie %d cam %d club %s swing %d power %.2f stance %d "
                "spin %d curl %d aim %d,%d trials %d: %d yd to pin -> %d yd, lie %d%s%s%s\n",
                hole, CurrentGolfer[PR_STROKES_ON_HOLE], lie, cam, ClubName(shot.club),
                shot.swingType, shot.power / 65536.0, shot.stance, shot.spin, shot.curl, shot.aimX,
                shot.aimY, Search.trialFlights, yardsBetween(Hole.pinPosition, spot),
                yardsBetween(Hole.pinPosition, rest), groundAt(rest, nullptr),
                out.holed ? " holed" : "", out.unplayable ? " OUT" : "",
                out.hitScenery ? " tree" : "");
        }
        if (out.holed) {
            // Holing out early also counts as a green in regulation, such as a second stroke holed
            // on a par 4.
            if (CurrentGolfer[PR_STROKES_ON_HOLE] <= par - 2) r.greenInRegulation = 1;
            break;
        }
        setGolferBall(rest);
        // A ball that no camera can show from its safe spot is treated as lost, just like an
        // unplayable one.
        const bool shown = chooseCamera(safe, 0, MaxCameras) < Hole.cameraCount;
        if (out.unplayable || !shown) {
            r.lost++;
            lostStreak++;
            // Stroke and distance: a lost tee shot counts 1, the penalty makes 2, and the next
            // ball from the same spot is stroke 3. The continue skips the fairway test, so a lost
            // tee shot is not counted as a fairway chance.
            CurrentGolfer[PR_STROKES_ON_HOLE]++; // the penalty
            setGolferBall(spot);
            continue;
        }
        lostStreak = 0;
        setGolferBall(safe);
        const int restLie = groundAt(safe, nullptr);
        // Only the first stroke on holes above par 3 is judged for the fairway.
        if (firstStroke && par > 3) {
            r.fairwayChance = 1;
            r.fairwayHit = restLie == GT_FAIRWAY1 || restLie == GT_FAIRWAY2;
        }
        // Needs GT_GREEN itself, not the outer green, with two strokes left for putting: by stroke
        // 2 on a par 4. Once set, it stays set for the hole.
        if (restLie == GT_GREEN && CurrentGolfer[PR_STROKES_ON_HOLE] <= par - 2)
            r.greenInRegulation = 1;
    }
    r.strokes = CurrentGolfer[PR_STROKES_ON_HOLE];
    return r;
}

double mean(const std::vector<int>& v) {
    double s = 0;
    for (int x : v) s += x;
    return v.empty() ? 0 : s / v.size();
}
// Sample standard deviation, dividing by one less than the count: rounds of 70 and 74 give the
// root of 8 / 1, about 2.83. Fewer than two rounds give 0.
double spread(const std::vector<int>& v) {
    const double m = mean(v);
    double s = 0;
    for (int x : v) s += (x - m) * (x - m);
    return v.size() > 1 ? std::sqrt(s / (v.size() - 1)) : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: computerplay DISCS [--rounds N] [--handicaps 0,10,20] "
                             "[--holes N] [--seed S] [--per-hole]\n");
        return 2;
    }
    Discs = argv[1];
    int rounds = 20, holes = 18;
    uint32_t seed = 1;
    bool perHole = false;
    std::vector<int> handicaps = {0, 10, 20};
    for (int i = 2; i < argc; i++) {
        const std::string a = argv[i];
        // An option at the very end gets an empty value instead of a read past argv; atoi and
        // strtoul turn that into 0.
        const char* v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--rounds")
            rounds = std::atoi(v), i++;
        else if (a == "--holes")
            holes = std::atoi(v), i++;
        else if (a == "--seed")
            seed = uint32_t(std::strtoul(v, nullptr, 10)), i++;
        else if (a == "--trace")
            Trace++;
        else if (a == "--scatter")
            ScatterPercent = std::atoi(v), i++;
        else if (a == "--per-hole")
            perHole = true;
        else if (a == "--handicaps") {
            handicaps.clear();
            // atoi stops at the comma by itself; the pointer is then moved past it, so "0,10,20"
            // gives three handicaps.
            for (const char* p = v; *p;) {
                handicaps.push_back(std::atoi(p));
                while (*p && *p != ',') p++;
                if (*p == ',') p++;
            }
            i++;
        } else {
            std::fprintf(stderr, "computerplay: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // Done once for the whole run. initRoster has to come before the loop, which writes handicaps
    // and flags into the roster's records.
    ensureWorkBuffers();
    resetHole();
    resetComposite();
    resetConditions();
    resetBallFlight();
    initRoster();
    DriveString[0] = 0;
    std::printf("handicap rounds  mean  sd   best worst  vs par  fairways greens  putts/hole "
                "lost/round  picked-up  trials/decision  ms/decision\n");
    for (size_t g = 0; g < handicaps.size(); g++) {
        // Each handicap gets a golfer of its own, from number 10 upwards in the order given.
        const int player = 10 + int(g);
        PlayerRecord& rec = golfer(player);
        rec.handicap() = uint8_t(handicaps[g]);
        rec.setFlag(PF_FEMALE, false);
        Totals t;
        for (int round = 0; round < rounds; round++) {
            int total = 0;
            for (int hole = 1; hole <= holes; hole++) {
                // The same for all holes of a round; playHoleAlone mixes in the hole number. As
                // the handicap takes part, golfers of different handicaps do not share their winds
                // and rand() seeds by design of this value.
                const uint32_t s = mix(mix(seed, uint32_t(round)), uint32_t(handicaps[g] + 100));
                HoleResult r = playHoleAlone(player, hole, s, t);
                total += r.strokes;
                t.holes++;
                t.putts += r.putts;
                t.lost += r.lost;
                t.fairwayChances += r.fairwayChance;
                t.fairwaysHit += r.fairwayHit;
                t.greens += r.greenInRegulation;
                t.pickedUp += r.pickedUp;
                t.holeStrokes[hole] += r.strokes;
                t.holeCount[hole]++;
            }
            t.rounds.push_back(total);
        }
        // The lowest total is the best round, so best starts high and worst at 0.
        int best = 999, worst = 0;
        for (int x : t.rounds) best = x < best ? x : best, worst = x > worst ? x : worst;
        // Par is taken over the holes actually played, so "vs par" also holds for a run shortened
        // with --holes.
        const int par = parThrough(holes);
        std::printf(
            "%8d %6d %5.1f %4.1f %5d %5d %+7.1f %7.0f%% %5.0f%% %10.2f %11.2f %10d "
            "%16.1f %12.1f\n",
            handicaps[g], rounds, mean(t.rounds), spread(t.rounds), best, worst,
            mean(t.rounds) - par, t.fairwayChances ? 100.0 * t.fairwaysHit / t.fairwayChances : 0.0,
            100.0 * t.greens / t.holes, double(t.putts) / t.holes, double(t.lost) / rounds,
            t.pickedUp, double(t.trials) / t.decisions, 1000.0 * t.decisionSeconds / t.decisions);
        if (perHole) {
            std::printf("  per hole (par: mean):");
            for (int h = 1; h <= holes; h++)
                std::printf(" %d(%d):%.2f", h, holePar(h),
                            double(t.holeStrokes[h]) / t.holeCount[h]);
            std::printf("\n");
        }
        // Shows each handicap's line as soon as it is finished, even when the output goes to a
        // file or pipe.
        std::fflush(stdout);
    }
    return 0;
}
