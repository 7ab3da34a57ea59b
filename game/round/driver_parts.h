// Pieces of playHole shared by its files.
#pragma once

#include "game/course/camera.h"
#include "game/course/world.h"
#include "game/roster/lineup.h"

#include <cstdint>

struct PlayerRecord;

// A member's ball and its last stroke's spot.
WorldPoint ballOf(const PlayerRecord& r);
void putBall(PlayerRecord& r, const WorldPoint& p);
WorldPoint lastSpotOf(const PlayerRecord& r);
void putLastSpot(PlayerRecord& r, const WorldPoint& p);
// One stroke or penalty on the golfer's counters: the hole's, the round's, the par's.
void countStroke(PlayerRecord& r, int hole, int round);

// Whether the hole loaded has its fly-over films (the replay's window flag is per stroke).
extern bool HoleHasFlyover;

// Hole start: 2 (HoleSettled) when every member was settled, MENU_TITLE when the player
// turned down the hole's disc (the game saved at this hole), else 0 with the hole loaded.
int startHole(const LineUp& group, int format, int hole, int round);

// The view of the current golfer's ball for his turn; the lie under it.
struct TurnView {
    int32_t lie;
    int camera;
    ViewCamera view;
    int32_t inchesToPin;
    bool flyoverCandidate; // cleared when the shot screen left another camera selected
};
TurnView prepareTurnView(int player, bool keepAim);
// What prepareTurnView keeps from turn to turn: the camera last chosen, the next choice's
// fallback.
struct LastTurnState {
    int camera;
};
extern LastTurnState LastTurn;
void resetLastTurn();
// Lie index of the swing interface and the lie class.
int lieIndexFor(int32_t lie, int previous);
int lieClassFor(int32_t lie, int previous);

// Plays the turn's stroke from the golfer's ball: 1 when it ended out of play.
int playStroke(int player, const TurnView& turn);

// Waits ms and fades the picture out (end of a hole, hand-over to a human).
void pauseAndFade();
// Draws the result line of the turn.
void drawResultLine(int player);
