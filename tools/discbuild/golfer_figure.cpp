/*
 * Builds a golfer with a club as a cloud of overlapping spheres for one frame of a stroke. swingAt
 * turns the frame number into arm and wrist angles, and pose derives the joints from them and from
 * the stroke's row in Shapes, then fills the limbs through Builder. Poses are worked out
 * right-handed with the ball at the origin, y up, the target along +z and the golfer at negative x
 * facing it. Scaling, mirroring and turning follow afterwards, and both public functions must
 * apply them alike.
 */
#include "tools/discbuild/golfer_figure.h"

#include <algorithm>
#include <cmath>

namespace {

using V = GolferVec;
V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V operator*(V a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
double dot(V a, V b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V cross(V a, V b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(V a) {
    return std::sqrt(dot(a, a));
}
// A vector of almost no length gives straight up instead of a division by zero.
V unit(V a) {
    double l = length(a);
    return l > 1e-12 ? a * (1.0 / l) : V{0, 1, 0};
}
V lerp(V a, V b, double t) {
    return a + (b - a) * t;
}
// Turns v about the unit axis k by a radians.
V rotate(V v, V k, double a) {
    double c = std::cos(a), s = std::sin(a);
    // Rodrigues' formula; it holds only while k has length 1.
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1 - c));
}
double rad(double degrees) {
    return degrees * 3.14159265358979323846 / 180.0;
}
double smooth(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

// How a stroke is set up and how far it swings (angles in degrees).
struct StrokeShape {
    double ankleX, stanceHalf;
    V pelvis;
    double tilt; // spine forward tilt at address
    V hands;     // lead hand at address
    V head;      // club face at address (just behind the ball)
    double thetaTop, cockTop, thetaFinish, cockFinish;
    double turnRatio;  // shoulder turn per degree of swing
    double straighten; // share of the spine tilt given up at the finish
    double headTurn;   // head turn towards the target at the finish
    double heelLift;
    double topShare; // backswing share of the frames up to the impact
    int clubKind;    // 0 driver, 1 wedge, 2 putter
};

// Indexed by GolferPose::stroke, so the order of the rows counts. Angles are positive away from
// the target, which makes thetaTop positive and thetaFinish negative, and 0 is the address
// position.
const StrokeShape Shapes[3] = {
    // swing
    {-0.92,
     0.23,
     {-0.98, 0.88, 0},
     30,
     {-0.62, 0.74, 0},
     {-0.035, 0.035, 0},
     148,
     105,
     -200,
     -80,
     0.52,
     0.65,
     70,
     0.07,
     0.62,
     0},
    // chip
    {-0.64,
     0.13,
     {-0.70, 0.86, 0},
     34,
     {-0.42, 0.64, 0},
     {-0.025, 0.022, 0},
     80,
     40,
     -95,
     -25,
     0.45,
     0.3,
     35,
     0.03,
     0.6,
     1},
    // putt
    {-0.44,
     0.16,
     {-0.50, 0.87, 0},
     40,
     {-0.23, 0.70, 0},
     {-0.018, 0.02, 0},
     17,
     0,
     -22,
     0,
     0.55,
     0.0,
     0,
     0.0,
     0.55,
     2},
};

struct Swing {
    double theta, cock; // radians
    double after;       // 0 up to the impact, then 0..1 through the follow-through
};

// Backswing up to top, downswing to the impact, then follow-through. For the full swing with
// impact 20, top is 12, and frame 6 gives smooth(0.5) * 148 = 74 degrees.
Swing swingAt(const StrokeShape& k, const GolferPose& p) {
    // The bounds keep the divisors above zero: last lies beyond impact, and top is at least 1.
    // With impact 1, top is 1 too, and the downswing branch is never entered.
    int impact = std::max(1, p.impactFrame);
    int last = std::max(impact + 1, p.frameCount - 1);
    int top = std::clamp(int(std::lround(impact * k.topShare)), 1, impact - 1 > 0 ? impact - 1 : 1);
    double f = p.frame;
    Swing s{0, 0, 0};
    if (f <= top) {
        double u = f / top;
        s.theta = k.thetaTop * smooth(u);
        // The wrists start to cock only after a fifth of the backswing.
        s.cock = k.cockTop * smooth((u - 0.2) / 0.8);
    } else if (f <= impact) {
        double u = (f - top) / double(impact - top);
        // Both angles reach 0 at the impact, so the club comes back to its address position at the
        // ball. The arms gain speed all the way down, and the wrists hold longer: halfway, 75% of
        // theta is left but almost 94% of cock.
        s.theta = k.thetaTop * (1 - u * u);
        s.cock = k.cockTop * (1 - u * u * u * u);
    } else {
        double u = std::min(1.0, (f - impact) / double(last - impact));
        // Starts fast and slows down to the finish, carrying on the speed of the impact.
        double e = 1 - (1 - u) * (1 - u);
        s.theta = k.thetaFinish * e;
        s.cock = k.cockFinish * smooth(u * 1.8);
        s.after = u;
    }
    s.theta = rad(s.theta);
    s.cock = rad(s.cock);
    return s;
}

struct Builder {
    std::vector<GolferSphere>* out;
    void ball(V c, double r, uint8_t m, bool thin = false) {
        out->push_back({c.x, c.y, c.z, r, m, thin});
    }
    // Spheres stand 0.35 of the smaller radius apart, close enough to look like one solid limb. A
    // forearm of 0.29 with radii 0.04 and 0.033 takes 27. Even a chain of no length gives two.
    void chain(V a, V b, double ra, double rb, uint8_t m, bool thin = false) {
        double len = length(b - a);
        double step = std::max(0.003, std::min(ra, rb) * 0.35);
        int n = std::max(1, int(std::ceil(len / step)));
        for (int i = 0; i <= n; i++) {
            double t = double(i) / n;
            ball(lerp(a, b, t), ra + (rb - ra) * t, m, thin);
        }
    }
};

// Two-bone reach from root to target, the joint bending towards pole.
V bend(V root, V target, double a, double b, V pole) {
    V d = target - root;
    double dist = length(d);
    V dir = unit(d);
    double reach = a + b;
    // When the target is out of reach, both bones are lengthened in proportion, so the hand or
    // foot still meets its target. The 0.999 leaves the joint a trace of bend.
    if (dist > reach * 0.999) {
        double k = dist / (reach * 0.999);
        a *= k;
        b *= k;
    }
    // Law of cosines: x is how far along the straight line the joint lies, h how far it stands off
    // to the side.
    double x = (a * a - b * b + dist * dist) / (2 * dist);
    double h = std::sqrt(std::max(0.0, a * a - x * x));
    // Only the part of pole at right angles to the limb counts; if the two are parallel, +x stands
    // in for it.
    V side = pole - dir * dot(pole, dir);
    if (length(side) < 1e-9) side = V{1, 0, 0};
    return root + dir * x + unit(side) * h;
}

struct Rig {
    V clubFace;
};

// Appends the spheres to *out and returns the club face, both still unscaled and right-handed. A
// stroke outside 0..2 takes the nearest row.
Rig pose(const GolferPose& p, std::vector<GolferSphere>* out) {
    const StrokeShape& k = Shapes[std::clamp(p.stroke, 0, 2)];
    const Swing sw = swingAt(k, p);
    const bool female = p.female;
    const V up{0, 1, 0}, toTarget{0, 0, 1};
    Builder b{out};

    // Trunk.
    double tilt = rad(k.tilt) * (1 - k.straighten * smooth(sw.after));
    // The hips move towards the target only in strokes that lift the heel, so a putt keeps them
    // still.
    V pelvis = k.pelvis + V{0, 0, 0.07} * smooth(sw.after) * (k.heelLift > 0 ? 1 : 0);
    V spine{std::sin(tilt), std::cos(tilt), 0};
    double spineLen = female ? 0.50 : 0.53;
    V neck = pelvis + spine * spineLen;
    double turn = sw.theta * k.turnRatio;
    // The limits lie just outside the present strokes: the full swing ends at -200 * 0.52 = -104
    // degrees.
    turn = std::clamp(turn, rad(-105), rad(95));
    // The hips turn about the vertical by less than half the shoulders' angle, while the shoulders
    // turn about the tilted spine.
    V hipSide = rotate(toTarget, up, turn * 0.45);
    V shoulderSide = rotate(toTarget, spine, turn);

    // Hands and club, rotated in the swing plane about the chest.
    const V chest0 = k.pelvis + V{std::sin(rad(k.tilt)), std::cos(rad(k.tilt)), 0} * spineLen -
                     V{std::sin(rad(k.tilt)), std::cos(rad(k.tilt)), 0} * 0.06;
    // The chest at address (chest0) gives the arm its length and direction; this one follows the
    // moving spine. At address and at the impact they are the same point, so the hand is then
    // exactly at k.hands.
    const V chest = neck - spine * 0.06;
    const V arm0 = k.hands - chest0;
    const V plane = unit(cross(toTarget, arm0));
    const double clubLen = length(k.head - k.hands);
    const V club0 = unit(k.head - k.hands);
    // The part of +x at right angles to the shaft: the way the toe of the club points at address.
    V toe0 = V{1, 0, 0} - club0 * dot(V{1, 0, 0}, club0);
    toe0 = unit(toe0);
    V hand = chest + rotate(arm0, plane, sw.theta);
    // The shaft turns in its own plane (through the target line), so that it lies along the
    // target line at the top and behind the golfer's back at the finish.
    const V shaftPlane = unit(cross(toTarget, club0));
    // The wrist angle is added to the arm's, so the club swings further than the hands. The toe
    // takes the same turn and stays square to the shaft.
    V clubDir = rotate(club0, shaftPlane, sw.theta + sw.cock);
    V toe = rotate(toe0, shaftPlane, sw.theta + sw.cock);
    V face = hand + clubDir * clubLen;
    V rearHand = hand + clubDir * 0.085;

    double shoulderHalf = female ? 0.165 : 0.19;
    V shoulderMid = neck - spine * 0.05;
    V leadShoulder = shoulderMid + shoulderSide * shoulderHalf;
    V rearShoulder = shoulderMid - shoulderSide * shoulderHalf;
    // The elbows bend down towards the hips; the shares of shoulderSide below pull each one a
    // little to the inside.
    V elbowPole = unit(pelvis - shoulderMid) + V{0, -0.3, 0};
    V leadElbow = bend(leadShoulder, hand, 0.29, 0.29, elbowPole - shoulderSide * 0.2);
    V rearElbow = bend(rearShoulder, rearHand, 0.29, 0.29, elbowPole + shoulderSide * 0.2);

    // Legs and feet.
    double hipHalf = female ? 0.10 : 0.09;
    V leadHip = pelvis + hipSide * hipHalf - V{0, 0.05, 0};
    V rearHip = pelvis - hipSide * hipHalf - V{0, 0.05, 0};
    V leadAnkle{k.ankleX, 0.08, k.stanceHalf};
    V rearAnkle{k.ankleX, 0.08, -k.stanceHalf};
    double lift = k.heelLift * smooth(sw.after * 1.5);
    // The rear heel rises and moves towards the ball and the target, and is fully up after two
    // thirds of the follow-through.
    rearAnkle = rearAnkle + V{lift * 0.9, lift, lift * 1.2};
    V kneePole{1, 0, 0};
    V leadKnee = bend(leadHip, leadAnkle, 0.46, 0.44, kneePole + V{0, 0, 0.3});
    V rearKnee = bend(rearHip, rearAnkle, 0.46, 0.44, kneePole + V{0, 0, -0.3});
    const uint8_t legWear = GM_TROUSERS, skin = GM_SKIN;
    b.chain(leadHip, leadKnee, 0.085, 0.06, female ? skin : legWear);
    b.chain(rearHip, rearKnee, 0.085, 0.06, female ? skin : legWear);
    b.chain(leadKnee, leadAnkle, 0.058, 0.042, female ? skin : legWear);
    b.chain(rearKnee, rearAnkle, 0.058, 0.042, female ? skin : legWear);
    V footForward{1, 0, 0};
    b.chain(leadAnkle - footForward * 0.05 - V{0, 0.04, 0},
            leadAnkle + footForward * 0.17 - V{0, 0.05, 0}, 0.045, 0.04, GM_SHOES);
    V rearToe{k.ankleX + 0.17, 0.03, -k.stanceHalf};
    if (lift > 0) rearToe = rearToe + V{lift * 1.5, 0, lift * 1.5};
    b.chain(rearAnkle - footForward * 0.05 - V{0, 0.04, 0}, rearToe, 0.045, 0.04, GM_SHOES);

    // Torso: cross-sections from the hips up to the shoulders.
    const int sections = 14;
    for (int i = 0; i <= sections; i++) {
        double t = double(i) / sections;
        double width, depth;
        if (t < 0.3) {
            width = (female ? 0.37 : 0.34) +
                    ((female ? 0.29 : 0.30) - (female ? 0.37 : 0.34)) * (t / 0.3);
            depth = 0.22 - 0.03 * (t / 0.3);
        } else if (t < 0.78) {
            double u = (t - 0.3) / 0.48;
            width = (female ? 0.29 : 0.30) + ((female ? 0.33 : 0.39) - (female ? 0.29 : 0.30)) * u;
            depth = 0.19 + 0.04 * u;
        } else {
            double u = (t - 0.78) / 0.22;
            width = (female ? 0.33 : 0.39) + ((female ? 0.35 : 0.41) - (female ? 0.33 : 0.39)) * u;
            depth = 0.23 - 0.08 * u;
        }
        // The twist is spread over the trunk: hip direction up to t = 0.15, shoulder direction
        // from 0.75.
        V side = unit(lerp(hipSide, shoulderSide, smooth((t - 0.15) / 0.6)));
        V c = pelvis + spine * (spineLen * t);
        double r = depth * 0.5;
        // The outer balls are set in by their radius, so the row is exactly width wide. At a man's
        // hips, width 0.34 and depth 0.22 give half = 0.06 and four balls.
        double half = std::max(0.0, width * 0.5 - r);
        int across = std::max(1, int(std::ceil(2 * half / (r * 0.5))));
        uint8_t m = t < 0.2 ? (female ? GM_TROUSERS : GM_TROUSERS) : GM_SHIRT;
        for (int j = 0; j <= across; j++) b.ball(c + side * (-half + 2 * half * j / across), r, m);
    }
    if (female) {
        // A skirt over the tops of the legs.
        for (int side = 0; side < 2; side++) {
            V hip = side ? rearHip : leadHip;
            V knee = side ? rearKnee : leadKnee;
            b.chain(hip + V{0, 0.04, 0}, lerp(hip, knee, 0.55), 0.11, 0.125, GM_TROUSERS);
        }
    }
    b.ball(leadShoulder, 0.068, GM_SHIRT);
    b.ball(rearShoulder, 0.068, GM_SHIRT);

    // Arms and hands.
    for (int side = 0; side < 2; side++) {
        V s = side ? rearShoulder : leadShoulder;
        V e = side ? rearElbow : leadElbow;
        V h = side ? rearHand : hand;
        // The sleeve ends at 45% of the upper arm; skin goes on from there.
        V sleeve = lerp(s, e, 0.45);
        b.chain(s, sleeve, 0.058, 0.052, GM_SHIRT);
        b.chain(sleeve, e, 0.045, 0.04, GM_SKIN);
        b.chain(e, h, 0.04, 0.033, GM_SKIN);
        b.ball(h, 0.043, side ? GM_SKIN : GM_GLOVE);
    }

    // Neck and head.
    V headUp = unit(lerp(spine, up, 0.35 + 0.5 * smooth(sw.after)));
    // The angle is negative because a positive turn about up would take +x away from the target.
    V look = rotate(V{1, 0, 0}, up, -rad(k.headTurn) * smooth(sw.after));
    V lookDown =
        unit(look * std::cos(rad(35)) - up * std::sin(rad(35)) * (1 - 0.8 * smooth(sw.after)));
    b.chain(neck, neck + headUp * 0.09, 0.05, 0.05, GM_SKIN);
    V head = neck + headUp * 0.17 + look * 0.025;
    b.ball(head, 0.102, GM_SKIN);
    b.ball(head + lookDown * 0.095, 0.022, GM_SKIN); // nose
    // The hair is a larger ball set back, so it covers the crown and back of the head while the
    // face stays in front of it.
    b.ball(head - look * 0.022 + headUp * 0.014, 0.104, GM_HAIR);
    if (female) {
        V tie = head - look * 0.09 + headUp * 0.035;
        b.chain(tie, tie - look * 0.06 - headUp * 0.14, 0.045, 0.028, GM_HAIR);
        b.chain(head + headUp * 0.07 + look * 0.03, head + headUp * 0.06 + look * 0.15, 0.022,
                0.018, GM_CAP);
    } else {
        b.ball(head + headUp * 0.03 - look * 0.006, 0.1, GM_CAP);
        b.chain(head + headUp * 0.065 + look * 0.05, head + headUp * 0.05 + look * 0.16, 0.028,
                0.024, GM_CAP);
    }

    // The club: grip, shaft and head.
    V gripTop = hand - clubDir * 0.03;
    b.chain(gripTop, hand + clubDir * 0.2, 0.013, 0.011, GM_SHAFT, true);
    b.chain(hand + clubDir * 0.2, face - clubDir * 0.03, 0.007, 0.006, GM_SHAFT, true);
    // The driver's head is three balls along the toe; wedge and putter get a thin bar whose length
    // and place along the toe differ.
    if (k.clubKind == 0) {
        b.ball(face - toe * 0.012, 0.038, GM_CLUBHEAD);
        b.ball(face + toe * 0.022, 0.04, GM_CLUBHEAD);
        b.ball(face + toe * 0.05, 0.034, GM_CLUBHEAD);
    } else {
        double r = k.clubKind == 1 ? 0.02 : 0.016;
        double reach = k.clubKind == 1 ? 0.06 : 0.09;
        V c = face + toe * (k.clubKind == 1 ? 0.008 : -0.02);
        b.chain(c - toe * 0.02, c + toe * reach, r, r * 0.9, GM_CLUBHEAD, true);
    }
    return Rig{face};
}

// Mirror for the left hand, then turn the scene about the ball.
void place(const GolferPose& p, double& x, double& z) {
    if (p.leftHanded) x = -x;
    double a = rad(p.yawDegrees);
    double nx = x * std::cos(a) + z * std::sin(a);
    double nz = -x * std::sin(a) + z * std::cos(a);
    x = nx;
    z = nz;
}

double sexScale(const GolferPose& p) {
    return p.female ? 0.93 : 1.0;
}

} // namespace

void buildGolferSpheres(const GolferPose& p, std::vector<GolferSphere>& out) {
    out.clear();
    pose(p, &out);
    double s = sexScale(p);
    // Scaling about the origin keeps the ball's spot and the ground in place, so a smaller figure
    // still stands at the ball.
    for (GolferSphere& g : out) {
        g.x *= s;
        g.y *= s;
        g.z *= s;
        g.r *= s;
        place(p, g.x, g.z);
    }
}

// Runs the whole pose and drops its spheres, so that the point fits the club drawn by
// buildGolferSpheres for the same pose.
GolferVec golferClubHead(const GolferPose& p) {
    std::vector<GolferSphere> scratch;
    V face = pose(p, &scratch).clubFace * sexScale(p);
    place(p, face.x, face.z);
    return face;
}
