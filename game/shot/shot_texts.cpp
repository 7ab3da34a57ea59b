/*
 * Composes the hole and golfer texts and renders them into the pixel buffers behind two icons.
 * writeShotTexts gathers the values, holeText and golferText format them, and setText sizes the
 * sprite and paints it. Nothing reaches the display until the icons are redrawn.
 */
#include "game/shot/shot_texts.h"

#include <cstdio>
#include <cstring>

#include "game/base/texts.h"
#include "game/course/course_table.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/shot/panel_layout.h"
#include "game/shot/shot_state.h"

static void setText(int icon, uint8_t* pixels, int capacity, const char* text) {
    SpriteDesc& d = ShotPanels.icons[icon];
    measureText(d, 4, 2, text);
    // Rows are cut so that the plate fits the buffer: a text 100 wide and 40 high with room for
    // 3000 pixels keeps 30 rows.
    if (d.width * d.height > capacity) d.height = int16_t(capacity / (d.width ? d.width : 1));
    std::memset(pixels, 0, size_t(capacity));
    d.frames = pixels;
    // A plate behind the letters so that they read over any scenery.
    for (int y = 0; y < d.height; y++)
        for (int x = 0; x < d.width; x++)
            pixels[y * d.width + x] =
                (x == 0 || y == 0 || x == d.width - 1 || y == d.height - 1) ? 50 : 33;
    drawTextIntoSprite(d, 0, 4, 2, text);
}

void setHoleText(const char* text) {
    setText(ICON_HOLE_TEXT, ShotPanels.holeTextPixels, int(sizeof ShotPanels.holeTextPixels), text);
}

void setGolferText(const char* text) {
    setText(ICON_GOLFER_TEXT, ShotPanels.golferTextPixels, int(sizeof ShotPanels.golferTextPixels),
            text);
}

// Hole 19 is tested first and ignores the distance; under 36 inches the club no longer matters.
// Divisions drop the remainder: 400 inches reads 33 feet with the putter and 11 yards with another
// club.
void holeText(char* out, int size, int hole, int par, int32_t inches, bool putter,
              int32_t bestDrive) {
    if (hole == 19) {
        if (bestDrive > 0)
            std::snprintf(out, size_t(size), gameText(SHOT_RANGE_BEST), bestDrive);
        else
            std::snprintf(out, size_t(size), "%s", gameText(SHOT_RANGE));
    } else if (inches < 36) {
        std::snprintf(out, size_t(size), gameText(SHOT_HOLE_INCHES), hole, par, inches);
    } else if (putter) {
        std::snprintf(out, size_t(size), gameText(SHOT_HOLE_FEET), hole, par, inches / 12);
    } else {
        std::snprintf(out, size_t(size), gameText(SHOT_HOLE_YARDS), hole, par, inches / 36);
    }
}

void golferText(char* out, int size, const char* name, int strokes, int club) {
    // The format comes from the text table, so each version of it must take name, strokes, club
    // name and yards in this order.
    std::snprintf(out, size_t(size), gameText(SHOT_GOLFER), name, strokes, ClubName(club),
                  clubYardage(club));
}

void writeShotTexts(int hole) {
    char text[96];
    holeText(text, sizeof text, hole, holePar(hole), inchesBetween(golferBall(), Round.pinPosition),
             Shot.club == ClubPutter, Round.bestDriveYards);
    setHoleText(text);
    golferText(text, sizeof text, currentGolferName(), golferHoleStrokes(), Shot.club);
    setGolferText(text);
}
