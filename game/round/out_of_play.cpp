/*
 * Shows and sounds the notice for a ball out of play, on top of the view already drawn. The ground
 * type under the ball is read once at the start and decides both whether ball and shadow are
 * erased and whether the splash can be heard.
 */
#include "game/round/out_of_play.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/input.h"
#include "game/base/work_regions.h"
#include "game/course/composite.h"
#include "game/course/ground.h"
#include "game/graphics/sprite.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/shot/golfer.h"
#include "game/shot/shot_resources.h"
#include "game/sound/effects.h"

int outOfPlayNotice(int player) {
    const WorldPoint ball = ballOf(golfer(player));
    const int32_t t = groundTypeAt(ball);
    if (t == GT_WATER) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE,
                     Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                     Scene.ballSize);
    }
    // Frames count from 0, so this is the last frame of the swing.
    if (golferFrameCount() > 0) drawSwingFrame(golferFrameCount() - 1);
    // Without a work buffer or a successful decode the picture is skipped, but the sounds still
    // play.
    if (WorkBuffer &&
        decodeShotPicture("mul.cmp", workRegion(MessagePictureRegion), MessagePictureRegion.size))
        drawPicture(workRegion(MessagePictureRegion), 170, 170, 300, 64, 0);
    if (SoundCard) {
        if (t == GT_WATER && EffectsOn) {
            spoolEffect("splash.u8");
            spoolEffect("gotwet2.u8");
        }
        if (CommentaryOn) spoolEffect("betaluck.u8");
    }
    return 1;
}
