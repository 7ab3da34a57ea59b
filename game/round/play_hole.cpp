// playHole: the hole start, then turn after turn until every member has holed out.
#include "game/round/play_hole.h"

#include <algorithm>

#include "game/base/game_formats.h"
#include "game/base/input.h"
#include "game/base/menu_ids.h"
#include "game/computer/computer_shot.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/caddie.h"
#include "game/round/driver_parts.h"
#include "game/round/hole_outcome.h"
#include "game/round/order_of_play.h"
#include "game/round/remarks.h"
#include "game/shot/golfer.h"
#include "game/shot/panels.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "pc/clock.h"

static int humanStroke(int, int hole, int format) {
    return shotScreen(Shot, hole, format);
}

// The shot screen comes up while the computer thinks (its thinking steps, wired at start-up).
static int computerStroke(int player, int hole, int format) {
    // computerShot works on local copies: Round's state goes in through turn and Shot's through
    // in, and the results are copied back by hand below. Only the camera is handed over as part of
    // Shot itself.
    ComputerTurn turn = {};
    turn.activeTee = Round.activeTee;
    turn.lostStreak = Round.lostStreak[player];
    turn.format = format;
    turn.puttingMode = Round.puttingMode;
    turn.swingType = Round.swingType;
    StrokeInputs in = strokeFromSetup(Shot, Round.swingType, 0);
    const WorldPoint ball = golferBall();
    int32_t lie = groundTypeAt(ball);
    // A ball at the active tee's x and y counts as lying on a tee, whatever ground type was found
    // there.
    if (lie == GT_TEE1 || (ball.x == Round.activeTee.x && ball.y == Round.activeTee.y))
        lie = GT_TEE1;
    const int answer = computerShot(in, hole, lie, &Shot.camera, turn);
    Shot.club = in.club;
    Shot.power = in.power;
    Shot.stance = in.stance;
    Shot.spin = in.spin;
    Shot.aimX = in.aimX;
    Shot.aimY = in.aimY;
    Shot.curl = in.curl;
    Round.swingType = turn.swingType;
    // drawResultLine reads this club later to choose between feet and yards.
    Round.currentClub[player] = turn.currentClub;
    return answer;
}

StrokeSourceRec StrokeSource = {humanStroke, computerStroke};

void resetStrokeSource() {
    StrokeSource = {humanStroke, computerStroke};
}

// Moves the ball only; the strokes already counted are not touched here.
int restorePreviousSpot(int player) {
    PlayerRecord& r = golfer(player);
    putBall(r, lastSpotOf(r));
    return 0;
}

void pauseAndFade() {
    waitMs(3000);
    fadeOut(GamePalette);
}

// Set by playHole each turn and read by drawResultLine, whose line stays empty after an
// out-of-play stroke.
static bool lastOutOfPlay = false;

void drawResultLine(int player) {
    char line[48];
    PlayerRecord& r = golfer(player);
    // A player number outside the table gets club 0 instead of a read past its ends.
    const int club = player >= 0 && player < RoundGolfers ? Round.currentClub[player] : 0;
    resultLine(line, sizeof line, Round.lastShotInches, club, r.holedOut() != 0, lastOutOfPlay);
    if (line[0]) drawTextDirect(10, 180, line);
}

// Sets club, swing and power for a human golfer with a handicap, from the lie and the distance.
// The advice takes that distance twice, in inches and in whole yards: 5,000 inches go in as 138
// yards.
static void caddieTurn(int player, const TurnView& t) {
    PlayerRecord& r = golfer(player);
    const int before = Round.swingType;
    CaddieAdvice a = caddieAdvice(r.clubsCarried(), t.lie, t.inchesToPin, t.inchesToPin / 36,
                                  Round.currentFormat);
    Round.currentClub[player] = a.club;
    Round.swingType = a.swingType;
    Shot.power = a.power;
    // A new swing changes the golfer's stance, so he aims afresh.
    if (Round.swingType != before) {
        updateGolferPose();
        aimAtPin(Shot);
    }
}

// Of the three orders only the greensome can answer AbandonGolfer.
static int nextByFormat(const LineUp& group, int format) {
    switch (formatRow(format).order) {
    case PlayOrder::Alternate:
        return nextAlternate(group);
    case PlayOrder::Greensome:
        return nextGreensome(group);
    case PlayOrder::Farthest:
        break;
    }
    return nextFarthest(group);
}

// The longest distance to the pin among the balls still in play (for the stroke log).
static int32_t farthestInches(const LineUp& group) {
    int32_t far = 0;
    for (int i = 0; i < lineUpCount(group); i++) {
        PlayerRecord& m = golfer(group.members[i]);
        if (!m.holedOut()) far = std::max(far, inchesBetween(ballOf(m), Round.pinPosition));
    }
    return far;
}

static bool allHoledOut(const LineUp& group) {
    for (int i = 0; i < lineUpCount(group); i++)
        if (!golfer(group.members[i]).holedOut()) return false;
    return true;
}

// Each pass of the loop is one turn: prepare the view, set club and swing, count the stroke, get
// it from StrokeSource, fly it, settle the result and choose the next golfer. The loop ends only
// by a return: MENU_TITLE when a player quits, HoleFinished when nobody is left to play. Before
// it, an empty group gives HoleSettled, and a non-zero answer from startHole is passed on as it
// is.
int playHole(LineUp group, int format, int hole, int round) {
    if (lineUpCount(group) == 0) return HoleSettled;
    if (const int start = startHole(group, format, hole, round)) return start;
    // A member settled at the start has his score: the first turn is the first other one's,
    // so that no stroke is counted on top of a generated score.
    for (int i = 0; i < lineUpCount(group) && golfer(Round.currentPlayer).holedOut(); i++)
        Round.currentPlayer = group.members[i];
    lastOutOfPlay = false;
    bool penaltyAim = false;
    for (;;) {
        const int player = Round.currentPlayer;
        PlayerRecord& r = golfer(player);
        const bool onCourse = r.has(PF_PLAYS_ON_COURSE);
        const bool human = !isComputer(player);
        TurnView t = {};
        if (onCourse) t = prepareTurnView(player, penaltyAim);
        if (human) {
            // Putting fixes both swing and club. Otherwise a golfer with a handicap above 0 gets
            // the caddie's choice, and one without starts from a full swing at full power with
            // whatever club Round already holds for him.
            if (Round.puttingMode) {
                Round.swingType = Putt;
                Round.currentClub[player] = ClubPutter;
            } else if (r.handicap() > 0) {
                caddieTurn(player, t);
            } else {
                Round.swingType = FullSwing;
                Shot.power = FullPower;
            }
        }
        // nextGreensome uses this count as the index of the next drive, so it must go up once per
        // turn.
        Round.shotsThisHole++;
        countStroke(r, hole, round);
        // Comes after the branches above, so that Shot takes the club the putting rule or the
        // caddie has just set.
        Shot.club = Round.currentClub[player];

        bool stroke = false, computerStroke = !human;
        shotLogf("turn player %d strokes %d inches %d farthest %d ms %u", player, r.holeStrokes(),
                 inchesBetween(ballOf(r), Round.pinPosition), farthestInches(group),
                 unsigned(pcMicros() / 1000));
        if (onCourse) {
            // The shot screen offers the previous spot while no replay is pending.
            Round.previousSpotArmed = Round.penaltyReplay == 0;
            // The computer's aim is shown as far out as the aim it replaces.
            const int32_t reach = aimLength(Shot.aimX, Shot.aimY);
            int answer = human ? StrokeSource.human(player, hole, format)
                               : StrokeSource.computer(player, hole, format);
            shotLogf("result %d", answer);
            // The computer takes over within the same turn, so the stroke is not counted a second
            // time. Setting computerStroke makes its aim appear on screen below.
            if (human && answer == SHOT_COMPUTER) {
                computerStroke = true;
                answer = StrokeSource.computer(player, hole, format);
            }
            if (answer == SHOT_STOP) return MENU_TITLE;
            if (answer == SHOT_PREVIOUS_SPOT) {
                // The ball goes back but nothing is flown this turn; the next golfer is chosen
                // with the ball on its old spot. The flag set below keeps previousSpotArmed false
                // on the next turn.
                restorePreviousSpot(player);
                Round.penaltyReplay = 1; // offered once, until a stroke stays in play
            }
            // Any other answer that gets this far ends the turn without a flight, and without the
            // pause before the next golfer.
            stroke = answer == SHOT_PLAYED;
            // A camera changed on the shot screen replaces the one the turn was prepared with, and
            // flyoverCandidate is dropped with it.
            if (ShotScreen.currentCamera != t.camera) {
                t.camera = ShotScreen.currentCamera;
                t.flyoverCandidate = false;
            }
            t.view = Shot.camera;
            // The marker on the computer's aim, the golfer in the stance of its swing.
            if (computerStroke) showChosenStroke(Shot, reach);
            // Put back once the stroke is chosen, so that this turn's override does not carry into
            // the golfer's next one.
            r.lieOverride() = 0xFF;
        }
        lastOutOfPlay = false;
        if (stroke) lastOutOfPlay = playStroke(player, t) != 0;
        // Goes to prepareTurnView on the next turn, whoever plays it; on the driving range it
        // stays false.
        penaltyAim = lastOutOfPlay && hole != DrivingRangeHole;
        drawResultLine(player);
        // Setting the flag makes the order of play pass over this golfer. It has to follow
        // drawResultLine, which would otherwise report the last shot as holed.
        if (hole != DrivingRangeHole && !r.holedOut() && r.holeStrokes() >= MostStrokesOnHole) {
            r.holedOut() = 1;
            shotLogf("player %d picks up after %d strokes", player, r.holeStrokes());
        }

        // Every range shot starts from the tee again. The best drive is kept in whole yards, so
        // 9,000 and 9,035 inches both count as 250.
        if (format == GF_DRIVING_RANGE) {
            putBall(r, Round.activeTee);
            if (Round.lastShotInches / 36 > Round.bestDriveYards)
                Round.bestDriveYards = Round.lastShotInches / 36;
        }
        // The order of play reads ball positions and holed-out flags, so the pick-up and the
        // return to the tee must be done before this call.
        const int next = nextByFormat(group, format);
        if (next == AbandonGolfer) return MENU_TITLE;
        // nextGreensome can name a member whose drive is still due without looking at his
        // holed-out flag; the second test ends the hole when all are settled.
        if (next == NoGolfer || allHoledOut(group)) {
            if (isPracticeFormat(format)) pauseAndFade();
            return HoleFinished;
        }
        Round.currentPlayer = next;
        // The pause is for a human about to play after a real stroke; before a computer golfer
        // play goes straight on.
        if (!isComputer(next) && stroke) pauseAndFade();
    }
}
