// The BIOS keyboard translation: set-1 scan codes with Shift, Ctrl and Alt to INT 16h codes.
#include "pc/text_keys.h"

// Characters of the keys 00h..39h, plain and with Shift.
static const char Plain[] = "\0\x1b"
                            "1234567890-=\x08\x09"
                            "qwertyuiop[]\x0d\0"
                            "asdfghjkl;'`\0\\"
                            "zxcvbnm,./\0*\0 ";
// Indexed by scan code like Plain: 1Eh is 'a' there and 'A' here. A 0 marks a key without a
// character.
static const char Shifted[] = "\0\x1b"
                              "!@#$%^&*()_+\x08\0"
                              "QWERTYUIOP{}\x0d\0"
                              "ASDFGHJKL:\"~\0|"
                              "ZXCVBNM<>?\0*\0 ";
constexpr int CharKeys = 0x3A;

// Ctrl and Alt codes of the keys 00h..39h (0: none; letters are computed).
struct ModCodes {
    uint8_t scan;
    uint16_t ctrl, alt;
};
// Searched by scan code after letters and, for Alt, the digit row have been dealt with, so those
// keys are absent here except where Ctrl has a code of its own.
static const ModCodes Special[] = {
    {0x01, 0x011B, 0x0100}, {0x03, 0x0300, 0x7900}, {0x07, 0x071E, 0x7D00}, {0x0C, 0x0C1F, 0x8200},
    {0x0D, 0x0000, 0x8300}, {0x0E, 0x0E7F, 0x0E00}, {0x0F, 0x9400, 0xA500}, {0x1A, 0x1A1B, 0x1A00},
    {0x1B, 0x1B1D, 0x1B00}, {0x1C, 0x1C0A, 0x1C00}, {0x27, 0x0000, 0x2700}, {0x28, 0x0000, 0x2800},
    {0x29, 0x0000, 0x2900}, {0x2B, 0x2B1C, 0x2B00}, {0x33, 0x0000, 0x3300}, {0x34, 0x0000, 0x3400},
    {0x35, 0x0000, 0x3500}, {0x37, 0x9600, 0x3700}, {0x39, 0x3920, 0x3920},
};

// The keypad and grey keys 47h..53h: Ctrl codes and Alt codes (grey keys only).
static const uint8_t PadCtrl[13] = {0x77, 0x8D, 0x84, 0x8E, 0x73, 0x8F, 0x74,
                                    0x90, 0x75, 0x91, 0x76, 0x92, 0x93};
// Indexed by scan - 47h, as are PadCtrl and PadDigits. The 0 at 4Ch makes that key give nothing.
static const uint8_t PadAlt[13] = {0x97, 0x98, 0x99, 0x4A, 0x9B, 0x00, 0x9D,
                                   0x4E, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3};
static const char PadDigits[] = "789-456+1230.";

static bool isLetterKey(uint8_t scan) {
    char c = scan < CharKeys ? Plain[scan] : 0;
    return c >= 'a' && c <= 'z';
}

// Alt is tested before Ctrl and Ctrl before Shift, so with several held the first of these
// decides. Function keys and the keypad return early; what is left goes through the character
// tables.
uint16_t pcBiosKeyCode(uint8_t scan, int mods, bool extended, bool numLock) {
    bool shift = mods & PC_MOD_SHIFT, ctrl = mods & PC_MOD_CTRL, alt = mods & PC_MOD_ALT;
    uint16_t hi = uint16_t(scan << 8);
    if (scan >= 0x3B && scan <= 0x44) { // F1..F10
        int i = scan - 0x3B;
        // Alt-F1 (3Bh) gives 6800h, and Shift-F10 (44h) gives 5D00h from the line for Shift.
        if (alt) return uint16_t((0x68 + i) << 8);
        if (ctrl) return uint16_t((0x5E + i) << 8);
        if (shift) return uint16_t((0x54 + i) << 8);
        return hi;
    }
    if (scan == 0x57 || scan == 0x58) { // F11, F12
        int i = scan - 0x57;
        if (alt) return uint16_t((0x8B + i) << 8);
        if (ctrl) return uint16_t((0x89 + i) << 8);
        if (shift) return uint16_t((0x87 + i) << 8);
        return uint16_t((0x85 + i) << 8);
    }
    if (scan >= 0x47 && scan <= 0x53) {
        int i = scan - 0x47;
        if (extended && scan == 0x4A) return 0; // no grey key there
        if (alt) return extended ? uint16_t(PadAlt[i] << 8) : 0;
        if (ctrl) return uint16_t(PadCtrl[i] << 8);
        // Shift reverses NumLock: with NumLock on, 47h gives 4737h ('7'), and with Shift held as
        // well it gives 4700h.
        bool digits = !extended && (numLock != shift);
        if (digits || scan == 0x4A || scan == 0x4E) return uint16_t(hi | uint8_t(PadDigits[i]));
        if (scan == 0x4C) return 0;
        return hi;
    }
    // Grey slash and grey Enter share their scan codes with main keys, so they must be caught
    // before the tables are consulted.
    if (extended && scan == 0x35) return uint16_t(alt ? 0xA400 : ctrl ? 0x9500 : 0x352F);
    if (extended && scan == 0x1C) return uint16_t(alt ? 0xA600 : ctrl ? 0x1C0A : 0x1C0D);
    if (scan >= CharKeys) return 0;
    if (alt || ctrl) {
        // Ctrl turns a letter into 1..26: Ctrl-C is 2Eh with 'c' - 'a' + 1, or 2E03h. Alt leaves
        // the low byte 0.
        if (isLetterKey(scan)) return alt ? hi : uint16_t(hi | (Plain[scan] - 'a' + 1));
        // Alt-1 (02h) gives 7800h and Alt-0 (0Bh) gives 8100h.
        if (alt && scan >= 0x02 && scan <= 0x0B) return uint16_t((0x78 + scan - 0x02) << 8);
        for (const auto& s : Special)
            if (s.scan == scan) return alt ? s.alt : s.ctrl;
        return 0;
    }
    char c = shift ? Shifted[scan] : Plain[scan];
    if (scan == 0x0F && shift) return 0x0F00; // Shift-Tab
    if (!c) return 0;
    return uint16_t(hi | uint8_t(c));
}

uint16_t pcBiosKeyForChar(uint8_t ch) {
    if (ch == 0) return 0;
    // The lowest scan code wins when two keys give one character: '*' is found as Shift-8 and
    // gives 092Ah, not at the keypad's 37h. The search starts at 1 because entry 0 is no key.
    for (int s = 1; s < CharKeys; s++) {
        if (uint8_t(Plain[s]) == ch) return uint16_t(s << 8 | ch);
        if (uint8_t(Shifted[s]) == ch) return uint16_t(s << 8 | ch);
    }
    return ch;
}

uint16_t pcBiosKeyForCharMods(uint8_t ch, int mods) {
    // Letters are folded to lower case so that a capital alone does not add Shift; only the
    // caller's mods decide that.
    if (ch >= 'A' && ch <= 'Z') ch = uint8_t(ch - 'A' + 'a');
    for (int s = 1; s < CharKeys; s++)
        if (uint8_t(Plain[s]) == ch || uint8_t(Shifted[s]) == ch) {
            int m = mods;
            // A character found only in the shifted table implies Shift, but Alt still wins in
            // pcBiosKeyCode: '!' with Alt gives 7800h, the same as Alt-1.
            if (uint8_t(Shifted[s]) == ch && uint8_t(Plain[s]) != ch) m |= PC_MOD_SHIFT;
            return pcBiosKeyCode(uint8_t(s), m, false);
        }
    return 0;
}
