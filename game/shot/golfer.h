// The golfer at the ball: pose from the aim, the frame set for the pose and distance, the swing.
#pragma once

#include <cstddef>
#include <cstdint>

// Direction 1..6 of the aim marker seen from the ball (4..6 towards the viewer).
int facingDirection(int32_t ballX, int32_t ballY, int32_t markerCentreX, int32_t markerCentreY);
// The animation number for a direction, swing type and sex (loadGolfer's table).
int golferAnimationFor(int direction, int swingType, bool female);
// The golfer file name for the pose ("m_drsr03.cmp"); shadow: the shadow set's name.
void golferFileName(char* out, size_t size, int direction, int swingType, bool female,
                    bool leftHanded, int sizeClass, bool shadow);

// Direction from the aim marker and the ball; forces the putt on the green; sets the shadow's
// colour for the golfer's sex.
int golferFacing();
// Loads the sets for the pose at this distance; Golfer.pos must hold the ball's screen point.
void loadGolfer(int32_t distance);
// Places the golfer at the ball in the current view: anchor, lift above a bank, load.
void placeGolfer();
void drawStandingGolfer();
void eraseStandingGolfer();
// The resting ball and its shadow drawn, what they cover kept for the stroke.
void drawRestingBall();
// The ball, its shadow and the golfer drawn anew, in the order the screen first drew them, as
// after a rectangle of the view was put back over part of them.
void redrawBallAndGolfer();
// The set for the current aim, swing type and club is not the one loaded.
bool golferPoseChanged();
// Reloads and redraws the golfer when the pose for the current aim or swing type changed.
void updateGolferPose();
// One swing frame (wipe, then draw), f from 1.
void drawSwingFrame(int f);
int golferFrameCount();
int golferImpactFrame();
