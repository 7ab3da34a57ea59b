/*
 * Turns a stroke into a starting velocity and moves the ball in fixed-point steps until it rests,
 * is holed or runs out of steps. A flight needs launchBall for velocity and spin, then beginFlight
 * for the safe positions, then flyBall, which has stepBall bounce, roll or fly the ball before it
 * checks the pin and the scenery. BallFlight carries spin, ground factors and the safe history
 * between these calls, so a second flight overwrites the first one's state.
 */
#include "game/flight/flight.h"

#include "game/base/bytes.h"

#include <cstring>

#include "game/course/camera.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/scenery_map.h"
#include "game/graphics/display.h"

FlightConditions Conditions = {100, 0};
BallFlightState BallFlight;
WorldPoint FlightPath[MaxFlightSteps];
int32_t FlybyTrail[FlybyTrailEntries + 1];
int FlybyTrailCount = 0;

// Squared inches to the pin: holing within 3 inches (a root under 16), pulled in from 2 (from 4).
constexpr uint32_t InchesSquaredNear = 16, InchesSquaredPulled = 4;

// The downhill direction of the last slope rolled on: a ball rolls on one triangle for many
// steps, and the direction depends on the normal alone.
struct SlopeMemo {
    FixedVec normal;
    FixedVec downhill; // x and y level, unit; height the slope's fall
    // While this is false the stored normal is not compared, so an empty record cannot pass for a
    // real slope.
    bool known;
};
static SlopeMemo LastSlope;

void resetConditions() {
    Conditions = {100, 0};
}

void resetBallFlight() {
    resetSceneryMap();
    LastSlope.known = false;
    std::memset(&BallFlight, 0, sizeof BallFlight);
    // The holing pull divides by 64 times this count, so the zero left by memset would divide by
    // zero.
    BallFlight.pullCount = 1;
    std::memset(FlybyTrail, 0, sizeof FlybyTrail);
    FlybyTrailCount = 0;
}

StrokeInputs defaultStroke() {
    // The values follow the field order of StrokeInputs: 0 and 1024 are aimX and aimY, and the
    // closing 10 is the lie.
    return {0, 21 * 65536, 3, 8, 0, 1024, 0, 0, 10};
}

// Unlisted types get the values of type 0. Type 1 at firmness 5 gives a rollFactor of 95 * 5 + 2 =
// 477; the halving truncates, so a firmness of 1 or -1 leaves the roll unchanged.
void groundFactors(int32_t type, int32_t* rollFactor, int32_t* bounceFactor) {
    int32_t base = 50, bounce = 20;
    switch (type) {
    case 0:
        base = 50, bounce = 20;
        break;
    case 1:
        base = 95, bounce = 20;
        break;
    case 2:
        base = 92, bounce = 17;
        break;
    case 3:
        base = 90, bounce = 14;
        break;
    case 4:
        base = 2, bounce = 1;
        break;
    case 5:
        base = 96, bounce = 20;
        break;
    case 6:
        base = 99, bounce = 25;
        break;
    case 7:
        base = 98, bounce = 25;
        break;
    case 8:
    case 9:
        base = 97, bounce = 25;
        break;
    case 10:
    case 11:
        base = 98, bounce = 30;
        break;
    case 12:
        base = 80, bounce = 3;
        break;
    case 13:
        base = 70, bounce = 2;
        break;
    case 14:
        base = 50, bounce = 1;
        break;
    default:
        break;
    }
    // The firmness term is applied once.
    *rollFactor = base * 5 + Conditions.groundFirmness / 2;
    *bounceFactor = bounce;
}

FixedVec launchBall(const StrokeInputs& s) {
    LaunchFactors f = clubLieFactors(s.club, s.lie, s.swingType);
    BallFlight.loft = f.loft;
    BallFlight.powerFactor = f.powerFactor;
    FixedVec aim = normalize({s.aimX, 0, s.aimY, 0});
    // Loft is a percentage of the level aim: 100 gives 65500, about 45 degrees. Normalizing
    // afterwards makes a higher loft take away level speed.
    FixedVec l = {aim.x, wrapMul(BallFlight.loft, 655), aim.y, 0};
    const int swing = s.swingType >= FullSwing && s.swingType <= Putt ? s.swingType : FullSwing;
    int32_t side = wrapMul(wrapSub(s.stance, 3), 20);
    int32_t back = wrapAdd(wrapMul(wrapSub(s.spin, 8), 10), 327);
    side = wrapMul(side, SwingTable[swing].sideSpinPercent) / 100;
    back = wrapMul(back, SwingTable[swing].backSpinPercent) / 100;
    if (s.curl == 100) BallFlight.powerFactor /= 10;
    // Any curl replaces the side spin from stance and swing type: 10 gives -102 and -10 gives 102.
    // At exactly 100 the power also falls to a tenth.
    if (s.curl > 0) side = wrapSub(wrapMul(-7, s.curl), 32);
    if (s.curl < 0) side = wrapSub(32, wrapMul(7, s.curl));
    BallFlight.sideSpin = side;
    BallFlight.backSpin = back;
    l = normalize(l);
    // Full power, 1376256, with a powerFactor of 100 gives 10922. The two reductions below
    // multiply: 9829 after one, 8846 after both.
    int32_t speed = wrapMul(s.power, BallFlight.powerFactor) / 12600;
    if (golferHandicap() > 0) speed = wrapMul(speed, 9) / 10;
    if (golferFemale()) speed = wrapMul(speed, 9) / 10;
    // Dividing by 256 before and after the product multiplies two 16.16 values without leaving 32
    // bits.
    FixedVec v = {wrapMul(l.x / 256, speed) / 256, wrapMul(l.height / 256, speed) / 256,
                  wrapMul(l.y / 256, speed) / 256, 0};
    BallFlight.velocity = v;
    return v;
}

void beginFlight(const WorldPoint& start, WorldPoint* safe) {
    *safe = start;
    // With the whole history at the start, the safe position stays there until three playable
    // steps have pushed it out.
    for (auto& p : BallFlight.safeHistory) p = start;
    BallFlight.pullCount = 1;
}

// Expects groundFactors to have filled bounceFactor for this step, since a hard landing in
// GT_BUNKER1 replaces it. That happens only while no lie override is set, so the first hard
// landing decides the lie.
FixedVec bounceBall(FixedVec v, const FixedVec& n, int32_t type) {
    if (type == GT_BUNKER1 && golferLieOverride() == NoLieOverride) {
        if (v.height < -40000) {
            BallFlight.bounceFactor = 1;
            setGolferLieOverride(GT_BUNKER3);
        } else if (v.height < -20000) {
            BallFlight.bounceFactor = 2;
            setGolferLieOverride(GT_BUNKER2);
        }
    }
    // Reflects v about the slope, v - 2(v.n)n: 181 squared is 32761, about half of 65536, which
    // supplies the factor 2. On level ground a height of -20000 becomes 19820, and a bounceFactor
    // of 20 leaves 3964.
    const int32_t c = dot16(v, n) / 181;
    v.x = wrapSub(v.x, wrapMul(n.x / 181, c));
    v.height = wrapSub(v.height, wrapMul(n.height / 181, c));
    v.y = wrapSub(v.y, wrapMul(n.y / 181, c));
    int32_t e = 2 * Conditions.groundFirmness + BallFlight.bounceFactor;
    // Soft ground can push the sum below zero (2 * -5 + 1 = -9), which would turn the rebound
    // downwards.
    if (e < 1) e = 1;
    v.height = wrapMul(e, v.height) / 100;
    return v;
}

// The first cross product runs level along the slope, the second points down it. The level part is
// then stretched to unit length while height keeps the fall, so slopeRoll can scale by steepness.
// A level normal gives zero.
static FixedVec downhillOf(const FixedVec& n) {
    FixedVec d = {0, 0, 0, 0};
    if (n.height != FixedOne) {
        FixedVec a = cross16(n, {0, FixedOne, 0, 0});
        FixedVec b = cross16(n, a);
        d = normalize(b);
    }
    const int32_t dh = d.height;
    d.height = 0;
    if (d.x != 0 || d.y != 0) d = normalize(d);
    d.height = dh;
    return d;
}

static bool sameVec(const FixedVec& a, const FixedVec& b) {
    return a.x == b.x && a.height == b.height && a.y == b.y && a.w == b.w;
}

FixedVec slopeRoll(FixedVec v, const FixedVec& n) {
    if (!LastSlope.known || !sameVec(LastSlope.normal, n)) LastSlope = {n, downhillOf(n), true};
    const FixedVec& d = LastSlope.downhill;
    const int32_t dh = d.height;
    // The height of downhill is negative, so subtracting speeds the ball up down the slope.
    // Halving both factors keeps the product within 2^30, where full units would wrap; the gain is
    // at most 128 a step.
    v.x = wrapSub(v.x, wrapMul(d.x >> 1, dh >> 1) / 8388608);
    v.y = wrapSub(v.y, wrapMul(d.y >> 1, dh >> 1) / 8388608);
    return v;
}

FixedVec rollFriction(FixedVec v) {
    // A slow ball loses another tenth of its speed per step, so that it comes to rest. stepBall
    // reloads rollFactor at every step, so the cut does not build up.
    if (iabs(v.x) < 983 && iabs(v.height) < 983 && iabs(v.y) < 983) BallFlight.rollFactor -= 50;
    v.x = wrapMul(v.x, BallFlight.rollFactor) / 500;
    v.y = wrapMul(v.y, BallFlight.rollFactor) / 500;
    v.x = wrapSub(v.x, wrapMul(v.x / 256, BallFlight.backSpin) / 256);
    v.y = wrapSub(v.y, wrapMul(v.y / 256, BallFlight.backSpin) / 256);
    BallFlight.backSpin = wrapMul(BallFlight.backSpin, 8) / 10;
    BallFlight.sideSpin = wrapMul(BallFlight.sideSpin, 8) / 10;
    return v;
}

FixedVec airStep(FixedVec v) {
    const uint32_t sum = uint32_t(wrapMul(v.y >> 8, v.y)) + uint32_t(wrapMul(v.x >> 8, v.x)) +
                         uint32_t(wrapMul(v.height >> 8, v.height));
    const int32_t s = isqrt16(sum);
    const int32_t drag = 4096 - s / 2000;
    const int32_t side = BallFlight.sideSpin;
    // Side spin turns the path: 20 with v.y at 10000 adds 2 to v.x. The next line already uses the
    // new v.x.
    v.x = wrapAdd(v.x, wrapMul(v.y, side) / 100000);
    v.y = wrapSub(v.y, wrapMul(v.x, side) / 100000);
    v.x = wrapMul(v.x, 997) / 1000;
    v.y = wrapMul(v.y, 997) / 1000;
    // From here x and y carry a factor of 4096, taken off by the shift by 12 below; lift then
    // brings in 8192, taken off by the shift by 13 in the wind lines.
    v.x = wrapMul(v.x, drag);
    v.y = wrapMul(v.y, drag);
    v.height = wrapAdd(v.height, wrapMul(BallFlight.backSpin, s) >> 12);
    // Without back spin this is exactly 8192, which leaves the speed alone. With it, a climbing
    // ball loses level speed and a falling one gains some.
    const int32_t lift = wrapSub(8388608, wrapMul(BallFlight.backSpin >> 4, v.height >> 5)) >> 10;
    v.x = wrapMul(v.x >> 12, lift);
    v.y = wrapMul(v.y >> 12, lift);
    BallFlight.backSpin = wrapMul(BallFlight.backSpin, 996) / 1000;
    const int32_t strength = Conditions.windStrength;
    v.x = wrapAdd(v.x >> 13, wrapMul(wrapMul(Hole.windX, 2), strength) / 100);
    v.y = wrapAdd(v.y >> 13, wrapMul(wrapMul(Hole.windY, 2), strength) / 100);
    return v;
}

int stepBall(WorldPoint* pos, FixedVec* v, WorldPoint* safe, int32_t* groundHeight) {
    GroundResult g = queryGround(pos->x >> 10, pos->y >> 10);
    const FixedVec& n = g.unit;
    groundFactors(g.groundType, &BallFlight.rollFactor, &BallFlight.bounceFactor);
    int result;
    // The playable test uses the position before the move. safe trails it by three playable steps
    // and stays put over water, out of bounds or off the map.
    if (g.groundType != GT_OUT_OF_BOUNDS && g.groundType != GT_WATER &&
        g.groundType != GT_OFF_MAP) {
        *safe = BallFlight.safeHistory[0];
        BallFlight.safeHistory[0] = BallFlight.safeHistory[1];
        BallFlight.safeHistory[1] = BallFlight.safeHistory[2];
        BallFlight.safeHistory[2] = *pos;
        result = 0;
    } else {
        result = 1;
    }
    *groundHeight = g.height;
    BallFlight.groundHeight = g.height;
    const int32_t ground = wrapMul(g.height, 1024);
    // A fast fall below the ground bounces, a nearly level ball at the ground rolls, and one above
    // it flies. A ball still under the ground but rising at 655 or more matches no case and keeps
    // its velocity until it is out.
    if (ground > pos->height && v->height <= -2048) {
        pos->height = ground;
        *v = bounceBall(*v, n, g.groundType);
    } else if (pos->height <= wrapAdd(ground, 10) && v->height > -2048 && v->height < 655) {
        v->height = 0;
        *v = slopeRoll(*v, n);
        *v = rollFriction(*v);
        pos->height = ground;
    } else if (ground <= pos->height) {
        v->height = wrapSub(v->height, 328);
        *v = airStep(*v);
    }
    // Velocity is per half step, hence the factor 2.
    pos->x = wrapAdd(pos->x, wrapMul(2, v->x));
    pos->height = wrapAdd(pos->height, wrapMul(2, v->height));
    pos->y = wrapAdd(pos->y, wrapMul(2, v->y));
    return result;
}

int hitsScenery(const WorldPoint& ball, const ViewCamera& cam, int32_t groundHeight) {
    if (ball.height / 1024 <= groundHeight + SceneryReach) return 0; // near the ground
    const int32_t d = eyeDistance(ball, cam.eye);
    // The tile map settles most of the cost cheaply; when it cannot rule scenery out, the exact
    // pixel below decides. Depth 500 with the ball at 485 is a hit, at 470 a miss.
    if (sceneryClear(ball, cam, d, SceneryReach)) return 0;
    const ScreenPoint s = projectPoint(ball, cam);
    const int32_t gap = depthAt(s.x, s.y) - d;
    return gap > -SceneryReach && gap < SceneryReach;
}

// Steps come in fours from 104, so step 104 uses frame 0 and step 108 frame 1. Pixel (320, 200)
// packs as 112 + 256 * 70 = 18032. Off the screen the entry is 0; in the border strip the previous
// entry is repeated.
static void appendTrail(const WorldPoint& ball, int step) {
    int frame = (step - 101) >> 2;
    if (frame > 125) frame = 125;
    const ScreenPoint s = projectPoint(ball, flybyCamera(frame));
    int32_t entry = 0;
    if (s.x >= 0 && s.x < ScreenWidth && s.y >= 0 && s.y < ScreenHeight) {
        const int u = uint8_t(s.x * 7 / 20), w = uint8_t(s.y * 7 / 20);
        if (u > 0 && u < 224 && w > 0 && w < 140)
            entry = u + 256 * w;
        else
            entry = FlybyTrailCount > 0 ? FlybyTrail[FlybyTrailCount - 1] : 0;
    }
    if (FlybyTrailCount < FlybyTrailEntries) FlybyTrail[FlybyTrailCount++] = entry;
}

FlightOutcome flyBall(FixedVec* v, int maxSteps, const ViewCamera* cam, WorldPoint* ball,
                      WorldPoint* safe, int* step, bool record, void (*onStep)()) {
    FlightOutcome out = {0, 0, 0};
    // FlightPath is indexed by step, so this bound keeps the recording inside the array.
    if (maxSteps > MaxFlightSteps) maxSteps = MaxFlightSteps;
    if (record) {
        std::memset(FlybyTrail, 0, sizeof FlybyTrail);
        FlybyTrailCount = 0;
    }
    const bool mapped = record && cam;
    if (mapped) mapScenery();
    const WorldPoint& pin = Hole.pinPosition;
    BallFlight.pullCount = 1;
    for (;;) {
        if (iabs(v->x) <= 65 && iabs(v->height) <= 65 && iabs(v->y) <= 65) break;
        if (*step >= maxSteps || out.holed) break;
        int32_t gh = 0;
        out.unplayable = stepBall(ball, v, safe, &gh);
        if (onStep) onStep();
        const uint32_t inches2 = inchesSquared(pin, *ball);
        // Both sides count in units of 65536, as 64 ground units make one: a ball flying well
        // above the cup is not caught.
        if (inches2 < InchesSquaredNear && ball->height / 65536 < (gh + 100) / 64) {
            if (inches2 >= InchesSquaredPulled) {
                const FixedVec dir =
                    normalize({wrapSub(ball->x, pin.x), wrapSub(ball->height, pin.height),
                               wrapSub(ball->y, pin.y), 0});
                const int32_t k = wrapMul(BallFlight.pullCount, 64);
                // dir points from the pin to the ball, so subtracting pulls it inwards. The pull
                // weakens with each use: 1024, 512, then 341 for a full component.
                v->x = wrapSub(v->x, dir.x / k);
                v->y = wrapSub(v->y, dir.y / k);
                v->x = wrapMul(v->x, 19) / 20;
                v->y = wrapMul(v->y, 19) / 20;
                BallFlight.pullCount++;
            } else {
                const int32_t s =
                    isqrt16(uint32_t(wrapMul(v->x, v->x)) + uint32_t(wrapMul(v->y, v->y)));
                // A faster ball runs over the hole. Holing leaves the loop before this step is
                // recorded or counted.
                if (s < 4096) {
                    out.holed = 1;
                    break;
                }
            }
        }
        if (cam && hitsScenery(*ball, *cam, gh)) {
            v->x /= 10;
            v->y /= 10;
            v->height = -3277;
            out.hitScenery = 1;
        }
        if (record) {
            if (*step > 100 && *step % 4 == 0) appendTrail(*ball, *step);
            FlightPath[*step] = *ball;
        }
        *step = *step + 1;
    }
    // The array has one entry beyond FlybyTrailEntries, so this copy fits even when the trail is
    // full.
    if (record && FlybyTrailCount > 0)
        FlybyTrail[FlybyTrailCount] = FlybyTrail[FlybyTrailCount - 1];
    if (mapped) forgetScenery();
    BallFlight.velocity = *v;
    return out;
}
