/*
 * Lets the player type a name or a short number into a menu field. The edit functions change only
 * the buffer and its length and report the outcome; the two loops at the end poll input once per
 * retrace, pass it on and redraw. Names take characters from the text input and Enter and
 * Backspace from scan codes, while numbers use scan codes alone.
 */
#include "game/ui/editors.h"

#include "game/base/input.h"
#include "game/graphics/font_tables.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"
#include "pc/text_input.h"

// The cursor shows for 15 retraces and is blank for the next 15.
constexpr int BlinkFrames = 15;
constexpr uint8_t EditBackground = 46; // a field of colour 63 in its toggled look

constexpr uint8_t Cp437AccentedFirst = 0x80; // Ç .. Ü
constexpr uint8_t Cp437AccentedLast = 0x9A;
constexpr uint8_t Cp437AcuteFirst = 0xA0; // á .. Ñ
constexpr uint8_t Cp437AcuteLast = 0xA5;
constexpr uint8_t Cp437SharpS = 0xE1;

bool nameChar(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
           (c >= Cp437AccentedFirst && c <= Cp437AccentedLast) ||
           (c >= Cp437AcuteFirst && c <= Cp437AcuteLast) || c == Cp437SharpS;
}

char digitKeyChar(uint8_t code) {
    // Relies on the scan codes of 1 to 9 being consecutive: SC_1 + 4 gives '5'. Zero is tested
    // separately.
    if (code >= SC_1 && code <= SC_9) return char('1' + code - SC_1);
    if (code == SC_0) return '0';
    return 0;
}

int nameEditKey(char* buf, int& len, int, uint8_t code) {
    // Enter is ignored while the name is empty, so a name has at least one character.
    if (code == SC_ENTER) return len > 0 ? EDIT_DONE : EDIT_IGNORED;
    if (code == SC_BACKSPACE) {
        if (len == 0) return EDIT_IGNORED;
        buf[--len] = 0;
        return EDIT_GOING;
    }
    return EDIT_IGNORED;
}

int nameEditChar(char* buf, int& len, int maxLen, uint8_t typed) {
    if (!nameChar(typed) || len >= maxLen) return EDIT_IGNORED;
    buf[len++] = char(typed);
    buf[len] = 0;
    // Filling the last place finishes the entry without Enter: with maxLen 8 the eighth character
    // returns EDIT_DONE. maxLen must be at least 1, or nothing could end the entry.
    return len >= maxLen ? EDIT_DONE : EDIT_GOING;
}

// Unlike a name, a number may be confirmed empty, and the second digit does not finish it; a third
// is ignored until Backspace makes room.
int numberEditKey(char* buf, int& len, uint8_t code) {
    if (code == SC_ENTER) return EDIT_DONE;
    if (code == SC_BACKSPACE) {
        if (len == 0) return EDIT_IGNORED;
        buf[--len] = 0;
        return EDIT_GOING;
    }
    char c = digitKeyChar(code);
    if (!c || len >= 2) return EDIT_IGNORED;
    buf[len++] = c;
    buf[len] = 0;
    return EDIT_GOING;
}

// The first key down other than the shifts, or 0.
static uint8_t keyDown() {
    // Shift is skipped because it is held down while capitals are typed and would otherwise count
    // as a key of its own. With several keys down, the lowest scan code wins.
    for (int code = 1; code < 128; code++)
        if (KeyState[code] && code != SC_LEFT_SHIFT && code != SC_RIGHT_SHIFT) return uint8_t(code);
    return 0;
}

static void waitKeysUp() {
    while (keyDown()) waitRetraceStart();
}

// The text, then the cursor ("-" or a blank), then the rest of the field cleared.
static void showName(const MenuArea& field, const char* text, bool cursor) {
    int end = menuText(field, EditBackground, 5, 4, text);
    // The blank overwrites a cursor drawn earlier.
    end = menuText(field, EditBackground, end, 4, cursor ? "-" : " ");
    clearFieldTail(field, EditBackground, end);
}

// The digits centred round x = 20, the cursor after them while a place is free; nothing
// crosses the field's frame.
static void showNumber(const MenuArea& field, const char* text, bool cursor) {
    char digits[3] = {0};
    int n = 0;
    for (const char* p = text; *p && n < 2; p++) digits[n++] = *p;
    fillRect(field.x + 3, field.y + 3, field.x + field.width - 4, field.y + field.height - 4,
             EditBackground);
    // A text 16 wide starts at 20 - 4 - 8 = 8; one 28 wide would start at 2 and is moved to 3,
    // clear of the frame.
    int x = 20 - 4 - largeTextWidth(digits) / 2;
    if (x < 3) x = 3;
    int end = menuText(field, EditBackground, x, 4, digits);
    if (cursor && n < 2 && end + largeTextWidth("-") <= field.width - 3)
        menuText(field, EditBackground, end, 4, "-");
}

void editName(const MenuArea& field, char* buf, int maxLen) {
    toggleButtonLook(field);
    int len = 0;
    buf[0] = 0;
    showName(field, buf, true);
    waitKeysUp();
    pcClearTextInput(); // what was typed before the field opened
    for (int frame = 0;; frame++) {
        waitRetraceStart();
        if (frame % BlinkFrames == 0) showName(field, buf, (frame / BlinkFrames) % 2 == 0);
        // A typed character is handled first and skips the scan code check for this frame.
        if (const uint8_t typed = pcTextChar()) {
            const int r = nameEditChar(buf, len, maxLen, typed);
            if (r != EDIT_IGNORED) showName(field, buf, r != EDIT_DONE);
            if (r == EDIT_DONE) break;
            continue;
        }
        uint8_t code = keyDown();
        if (!code) continue;
        int r = nameEditKey(buf, len, maxLen, code);
        if (r == EDIT_IGNORED) {
            // Waiting for release makes one press count once, so a held Backspace deletes a single
            // character.
            waitKeysUp();
            continue;
        }
        showName(field, buf, r != EDIT_DONE);
        waitKeysUp();
        if (r == EDIT_DONE) break;
    }
    showName(field, buf, false);
    toggleButtonLook(field);
}

void editNumber(const MenuArea& field, char* buf) {
    toggleButtonLook(field);
    int len = 0;
    buf[0] = 0;
    showNumber(field, buf, true);
    waitKeysUp();
    for (int frame = 0;; frame++) {
        waitRetraceStart();
        if (frame % BlinkFrames == 0) showNumber(field, buf, (frame / BlinkFrames) % 2 == 0);
        uint8_t code = keyDown();
        if (!code) continue;
        int r = numberEditKey(buf, len, code);
        if (r != EDIT_IGNORED) showNumber(field, buf, true);
        // Without this wait a held digit key would fill both places.
        waitKeysUp();
        if (r == EDIT_DONE) break;
    }
    if (len == 0) {
        buf[0] = '0';
        buf[1] = 0;
    }
    // Clears the digits from the field; the result remains in buf.
    showNumber(field, "", false);
    toggleButtonLook(field);
}
