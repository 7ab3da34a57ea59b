/*
 * Asks a yes/no question in a box over the current screen and puts the screen back afterwards. The
 * pixels under the box and its frame are saved, the box is drawn, and a loop polls mouse and keys
 * until there is an answer. There is one static save buffer, so a second question must not open
 * while one is showing.
 */
#include "game/ui/confirm.h"

#include "game/base/texts.h"

#include "game/base/input.h"
#include "game/graphics/display.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

const MenuArea ConfirmBox = {200, 168, 240, 96};
const MenuArea ConfirmAreas[2] = {{232, 224, 72, 24}, {336, 224, 72, 24}};

constexpr uint8_t ColourBoxFrame = 38;
// The box is 240 by 96 and its frame adds 3 pixels on each side, giving 246 by 102.
constexpr int BoxPixels = 246 * 102; // the box with its frame

static uint8_t Saved[BoxPixels];

static void boxRows(bool save) {
    int x0 = ConfirmBox.x - 3, w = ConfirmBox.width + 6;
    for (int r = 0; r < ConfirmBox.height + 6; r++) {
        uint32_t at = uint32_t((ConfirmBox.y - 3 + r) * ScreenWidth + x0);
        if (save)
            readRun(at, Saved + r * w, w);
        else
            writeRun(at, Saved + r * w, w);
    }
}

static void drawButton(const MenuArea& a, const char* text) {
    fillRect(a.x, a.y, a.x + a.width - 1, a.y + a.height - 1, ColourButtonFace);
    frameArea(a, ColourBoxFrame);
    menuText(a, ColourButtonFace, (a.width - largeTextWidth(text)) / 2, 4, text);
}

bool confirmQuestion(const char* question) {
    static_assert((240 + 6) * (96 + 6) <= BoxPixels);
    // The pointer must be off the screen before the pixels are saved, or its picture would be
    // restored with them.
    menuHidePointer();
    boxRows(true);
    const MenuArea& b = ConfirmBox;
    fillRect(b.x, b.y, b.x + b.width - 1, b.y + b.height - 1, ColourToggleFace);
    frameArea(b, ColourBoxFrame);
    menuText(b, ColourToggleFace, (b.width - largeTextWidth(question)) / 2, 16, question);
    drawButton(ConfirmAreas[0], gameText(TEXT_YES));
    drawButton(ConfirmAreas[1], gameText(TEXT_NO));
    ButtonsReleased = 0; // the press that asked is no answer
    int answer = -1;
    while (answer < 0) {
        menuIdleStep();
        int hit = pressedArea(ConfirmAreas, 2);
        if (hit >= 0)
            answer = hit;
        else if (ButtonState == 2 || KeyState[SC_ESC])
            answer = 1;
    }
    // The right button and Esc also show the No button pressed, as answer is 1 for them too.
    pressButtonLook(ConfirmAreas[answer]);
    waitMs(70);
    menuHidePointer();
    boxRows(false);
    menuShowPointer();
    return answer == 0;
}
