// A headless machine with QWIL set up, and a scripted user behind the idle interrupt.
#pragma once

#include "pc/backend.h"
#include "pc/machine.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/text_keys.h"
#include "pc/textscreen.h"
#include "tests/support/machine_fixture.h"
#include "update/qwil/qwil.h"

#include <functional>
#include <string>
#include <vector>

namespace qwiltest {

// Actions run one per idle call (INT 28h) while the library waits.
struct IdleScript {
    // Steps run in order, at most one for an idle call, so an action that has to be seen by the
    // library before the next one gets a step of its own.
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    int idles = 0;
};
inline IdleScript Script;

// The index moves on before the step runs. Idle calls after the last step still count in idles but
// do nothing else.
inline void onIdle(PcRegs&) {
    Script.idles++;
    if (Script.next < Script.steps.size()) Script.steps[Script.next++]();
}

// Gives a test a fresh machine, heap and script, so steps left by an earlier test cannot run. The
// DOS screen is saved last, at the requested size, and stays as one live heap block until it is
// loaded back.
inline void startScreen(int columns = 80, int rows = 25) {
    startMachine();
    pcTextSetHostSize(columns, rows);
    qwil_reset();
    qwil_reset_heap();
    Script = IdleScript{};
    pcSetVector(0x28, onIdle);
    save_dos_screen();
}

// Turns a library key code into the BIOS word, scan code high and character low. Backspace, Tab,
// Enter and Esc are picked out first, because 8, 9 and 13 would otherwise fall into the
// Ctrl-letter range below and arrive as Ctrl-H, Ctrl-I and Ctrl-M.
inline uint16_t biosKey(int k) {
    switch (k) {
    case 8:
        return 0x0E08;
    case 9:
        return 0x0F09;
    case 13:
        return 0x1C0D;
    case 27:
        return 0x011B;
    default:
        break;
    }
    // Codes from 256 up carry a scan code and no character: 256 + 0x2D becomes 0x2D00.
    if (k >= 256) return uint16_t((k - 256) << 8);
    if (k >= 1 && k <= 26) return pcBiosKeyForCharMods(uint8_t('a' + k - 1), PC_MOD_CTRL);
    return pcBiosKeyForChar(uint8_t(k));
}

inline void keys(std::initializer_list<int> ks) {
    for (int k : ks) pcBiosKeyPush(biosKey(k));
}
inline void typeText(const char* text) {
    for (const char* p = text; *p; p++) pcBiosKeyPush(biosKey(uint8_t(*p)));
}

inline char ch(int x, int y) {
    return char(get_screen_code(x, y) & 0xFF);
}
inline int attr(int x, int y) {
    return get_screen_code(x, y) >> 8;
}
// A screen line as text (empty cells as '.').
inline std::string row(int y, int from = 0, int to = -1) {
    if (to < 0) to = Qwil.screenwidth - 1;
    std::string s;
    for (int x = from; x <= to; x++) {
        char c = ch(x, y);
        s += c == 0 ? '.' : c;
    }
    return s;
}
// Cells go in row by row, so cell (x, y) is at y * screenwidth + x; tests index the result that
// way.
inline std::vector<uint16_t> snapshot() {
    std::vector<uint16_t> cells;
    for (int y = 0; y < Qwil.screenheight; y++)
        for (int x = 0; x < Qwil.screenwidth; x++) cells.push_back(get_screen_code(x, y));
    return cells;
}
// The letter depends on x + y, so neighbouring cells differ and text put back one cell off shows
// up in a comparison.
inline void fillScreen() {
    for (int y = 0; y < Qwil.screenheight; y++)
        for (int x = 0; x < Qwil.screenwidth; x++)
            put_screen_code(x, y, uint16_t(('a' + (x + y) % 26) | 0x1700));
}

// The mouse at a text position with these buttons held.
inline void mouseAt(int x, int y, int buttons) {
    // The mouse driver counts in units of 8 to a text cell, in both directions.
    pcMouseMoveTo(x * 8, y * 8);
    pcMouseButtons(buttons);
}

} // namespace qwiltest
