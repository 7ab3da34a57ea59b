// Decoding terminal input: plain bytes, UTF-8, CSI and SS3 key sequences with xterm
// modifiers, the Linux console's function keys, Alt as an Esc prefix, SGR mouse reports.
#include "pc/terminal/term_keys.h"

#include "pc/cp437.h"
#include "pc/text_keys.h"

#include <cstring>

namespace {

constexpr uint8_t Esc = 0x1B;

// Scan codes of the keys the sequences name.
enum : uint8_t {
    K_F1 = 0x3B,
    K_F5 = 0x3F,
    K_F6 = 0x40,
    K_F11 = 0x57,
    K_F12 = 0x58,
    K_HOME = 0x47,
    K_UP = 0x48,
    K_PGUP = 0x49,
    K_LEFT = 0x4B,
    K_RIGHT = 0x4D,
    K_END = 0x4F,
    K_DOWN = 0x50,
    K_PGDN = 0x51,
    K_INS = 0x52,
    K_DEL = 0x53,
};

// Result of reading one item from the front of the bytes.
struct Parsed {
    int used;  // bytes taken; 0: incomplete
    bool some; // an event was made
    TermEvent event;
};

// A code of 0 takes the bytes but makes no event, so callers can pass on a failed key lookup
// unchecked.
Parsed keyEvent(int used, uint16_t code) {
    Parsed p{used, code != 0, {}};
    p.event.kind = TERM_KEY;
    p.event.key = code;
    return p;
}

// With 0 this asks for more bytes; with a positive count it drops that many silently.
Parsed nothing(int used) {
    return Parsed{used, false, {}};
}

// xterm modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl, 8 meta).
int modsOf(int param) {
    if (param < 2) return 0;
    // Parameter 6 leaves bits 5, which is Shift and Ctrl; meta counts as Alt.
    int bits = param - 1, m = 0;
    if (bits & 1) m |= PC_MOD_SHIFT;
    if (bits & (2 | 8)) m |= PC_MOD_ALT;
    if (bits & 4) m |= PC_MOD_CTRL;
    return m;
}

uint16_t greyKey(uint8_t scan, int mods) {
    // F1..F10 are scan codes 3Bh..44h; with F11 and F12 they are the keys not marked extended for
    // pcBiosKeyCode.
    bool extended = !(scan >= K_F1 && scan <= 0x44) && scan != K_F11 && scan != K_F12;
    return pcBiosKeyCode(scan, mods, extended);
}

// The key of "CSI n ~".
uint8_t tildeKey(int n, int* mods) {
    switch (n) {
    case 1:
    case 7:
        return K_HOME;
    case 2:
        return K_INS;
    case 3:
        return K_DEL;
    case 4:
    case 8:
        return K_END;
    case 5:
        return K_PGUP;
    case 6:
        return K_PGDN;
    case 23:
        return K_F11;
    case 24:
        return K_F12;
    default:
        break;
    }
    // The numbering skips 16: 15 is F5 and 17 is F6, so each run needs its own base.
    if (n >= 11 && n <= 15) return uint8_t(K_F1 + n - 11);
    if (n >= 17 && n <= 21) return uint8_t(K_F6 + n - 17);
    // The Linux console's Shift-F1..F8.
    static const int shifted[8] = {25, 26, 28, 29, 31, 32, 33, 34};
    // The gaps at 27 and 30 rule out plain arithmetic, so the place in the table gives the key: 28
    // is at index 2, Shift-F3.
    for (int i = 0; i < 8; i++)
        if (shifted[i] == n) {
            *mods |= PC_MOD_SHIFT;
            return uint8_t(K_F1 + i);
        }
    return 0;
}

// A letter final of CSI or SS3: cursor keys, Home, End, F1..F4.
uint8_t letterKey(uint8_t f) {
    switch (f) {
    case 'A':
        return K_UP;
    case 'B':
        return K_DOWN;
    case 'C':
        return K_RIGHT;
    case 'D':
        return K_LEFT;
    case 'H':
        return K_HOME;
    case 'F':
        return K_END;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return uint8_t(K_F1 + f - 'P');
    default:
        return 0;
    }
}

int mouseBit(int button) {
    // Terminal buttons run left, middle, right, while the event's bits run left, right, middle, so
    // 1 becomes 4 and 2 stays 2.
    return button == 0 ? 1 : button == 2 ? 2 : 4;
}

Parsed mouseEvent(TermDecoder& d, int used, int b, int x, int y, bool release) {
    if (b & 64) return nothing(used); // wheel
    int button = b & 3;
    if (!(b & 32)) { // not a motion report
        // Button 3 is a release that names no button, so it clears them all; an SGR release clears
        // just the one it names.
        if (release || button == 3)
            d.buttons &= button == 3 ? 0 : ~mouseBit(button);
        else
            d.buttons |= mouseBit(button);
    }
    Parsed p{used, true, {}};
    p.event.kind = TERM_MOUSE;
    // Reports count cells from 1, events from 0; a 0 in the report stays at the edge.
    p.event.column = x > 0 ? x - 1 : 0;
    p.event.row = y > 0 ? y - 1 : 0;
    p.event.buttons = d.buttons;
    return p;
}

// CSI ... : bytes from p[0] = Esc, p[1] = '['.
Parsed parseCsi(TermDecoder& d, const uint8_t* p, int n, int extraMods) {
    if (n < 3) return nothing(0);
    if (p[2] == '[') { // Linux console F1..F5: Esc [ [ A..E
        if (n < 4) return nothing(0);
        if (p[3] >= 'A' && p[3] <= 'E')
            return keyEvent(4, greyKey(uint8_t(K_F1 + p[3] - 'A'), extraMods));
        return nothing(4);
    }
    if (p[2] == 'M') { // X10 mouse: three bytes follow
        if (n < 6) return nothing(0);
        // X10 adds 32 to each value to keep it printable: a press of the left button at the top
        // left cell comes as 32, 33, 33.
        int b = p[3] - 32;
        return mouseEvent(d, 6, b, p[4] - 32, p[5] - 32, (b & 3) == 3);
    }
    int i = 2;
    bool sgrMouse = p[2] == '<';
    if (sgrMouse || p[2] == '?' || p[2] == '>' || p[2] == '=') i++;
    int params[8] = {0}, count = 0;
    bool any = false;
    for (; i < n; i++) {
        uint8_t c = p[i];
        if (c >= '0' && c <= '9') {
            // The limit keeps a long run of digits from overflowing: a value stops growing at
            // 99999 at most. Parameters after the eighth are read past.
            if (count < 8 && params[count] < 10000) params[count] = params[count] * 10 + (c - '0');
            any = true;
        } else if (c == ';' || c == ':') {
            if (count < 8) count++;
        } else if (c >= 0x20 && c <= 0x2F) {
            // intermediate
        } else {
            break;
        }
    }
    // The limit of 40 is below the 64 bytes of pending, so an endless sequence is dropped here
    // before it fills the buffer.
    if (i >= n) return nothing(n > 40 ? n : 0); // incomplete (or garbage to drop)
    uint8_t f = p[i];
    int used = i + 1;
    if (f < 0x40 || f > 0x7E) return nothing(used);
    int nparams = any || count ? count + 1 : 0;
    if (sgrMouse) {
        if ((f != 'M' && f != 'm') || nparams < 3) return nothing(used);
        return mouseEvent(d, used, params[0], params[1], params[2], f == 'm');
    }
    if (p[2] == '?' || p[2] == '>' || p[2] == '=') return nothing(used); // replies
    // In "CSI 1;5A" the second parameter, 5, gives Ctrl, so the key is Ctrl-Up.
    int mods = extraMods | (nparams >= 2 ? modsOf(params[1]) : 0);
    switch (f) {
    case '~':
    case '^':
    case '$':
    case '@': {
        if (f == '^' || f == '@') mods |= PC_MOD_CTRL;
        if (f == '$' || f == '@') mods |= PC_MOD_SHIFT;
        // tildeKey can add Shift to mods itself, so it has to run before greyKey reads them.
        uint8_t k = tildeKey(params[0], &mods);
        return k ? keyEvent(used, greyKey(k, mods)) : nothing(used);
    }
    case 'Z':
        return keyEvent(used, 0x0F00);
    case 'u': { // "CSI code ; mods u"
        int code = params[0];
        if (code == 27) return keyEvent(used, mods & PC_MOD_ALT ? 0x0100 : 0x011B);
        if (code == 13) return keyEvent(used, pcBiosKeyCode(0x1C, mods, false));
        if (code == 9) return keyEvent(used, pcBiosKeyCode(0x0F, mods, false));
        if (code == 127 || code == 8) return keyEvent(used, pcBiosKeyCode(0x0E, mods, false));
        if (code > 32 && code < 127) {
            if (mods & (PC_MOD_CTRL | PC_MOD_ALT))
                return keyEvent(used, pcBiosKeyForCharMods(uint8_t(code), mods));
            return keyEvent(used, pcBiosKeyForChar(uint8_t(code)));
        }
        return nothing(used);
    }
    default: {
        uint8_t k = letterKey(f);
        return k ? keyEvent(used, greyKey(k, mods)) : nothing(used);
    }
    }
}

// SS3: Esc O [digits] final.
Parsed parseSs3(const uint8_t* p, int n, int extraMods) {
    // Any digits before the final are the modifier: Esc O 5 P is Ctrl-F1.
    int i = 2, mod = 0;
    while (i < n && p[i] >= '0' && p[i] <= '9') mod = mod * 10 + (p[i++] - '0');
    if (i >= n) return nothing(0);
    uint8_t f = p[i];
    int used = i + 1;
    int mods = extraMods | modsOf(mod);
    if (uint8_t k = letterKey(f)) return keyEvent(used, greyKey(k, mods));
    if (f == 'M') return keyEvent(used, 0x1C0D);
    // The application keypad.
    static const char pad[] = "*+,-./0123456789";
    // The table follows the finals from 'j': 'p' is at index 6, the character 0, and 'y' at index
    // 15, the 9.
    if (f >= 'j' && f <= 'y') return keyEvent(used, pcBiosKeyForChar(uint8_t(pad[f - 'j'])));
    return nothing(used);
}

uint16_t plainByte(uint8_t c) {
    switch (c) {
    case 0x00:
        return 0x0300;
    case 0x08:
    case 0x7F:
        return 0x0E08;
    case 0x09:
        return 0x0F09;
    case 0x0D:
        return 0x1C0D;
    default:
        break;
    }
    // Ctrl-H, Ctrl-I and Ctrl-M share the bytes of Backspace, Tab and Enter and were taken as
    // those keys above; byte 3 becomes Ctrl with 'c'.
    if (c >= 1 && c <= 26) return pcBiosKeyForCharMods(uint8_t('a' + c - 1), PC_MOD_CTRL);
    if (c == 0x1C) return 0x2B1C;
    if (c == 0x1D) return 0x1B1D;
    if (c == 0x1E) return 0x071E;
    if (c == 0x1F) return 0x0C1F;
    return pcBiosKeyForChar(c);
}

// Alt with the byte after an Esc.
uint16_t altByte(uint8_t c) {
    switch (c) {
    case 0x7F:
    case 0x08:
        return 0x0E00;
    case 0x09:
        return 0xA500;
    case 0x0D:
        return 0x1C00;
    default:
        break;
    }
    if (c >= 1 && c <= 26) return pcBiosKeyForCharMods(uint8_t('a' + c - 1), PC_MOD_ALT);
    if (c > 32 && c < 127) return pcBiosKeyForCharMods(c, PC_MOD_ALT);
    // parseOne then drops both the Esc and this byte.
    return 0;
}

uint8_t unicodeToCp437(uint32_t cp) {
    // Searches the upper half alone, so 0 is free to mean no such character.
    for (int c = 0x80; c < 0x100; c++)
        if (cp437ToUnicode(uint8_t(c), false) == cp) return uint8_t(c);
    return 0;
}

Parsed parseUtf8(const uint8_t* p, int n) {
    uint8_t c = p[0];
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (len == 1 || c >= 0xF8) return nothing(1); // a stray continuation byte
    if (n < len) return nothing(0);
    // Keeps the lead byte's payload bits: 1Fh, 0Fh or 07h for two, three or four bytes. C3h A9h
    // gives E9h.
    uint32_t cp = c & (0x3F >> (len - 1));
    for (int i = 1; i < len; i++) {
        // The offending byte is left in place, to be read as an item of its own: after C3h 41h the
        // A still arrives.
        if ((p[i] & 0xC0) != 0x80) return nothing(i);
        cp = cp << 6 | (p[i] & 0x3F);
    }
    uint8_t ch = unicodeToCp437(cp);
    return ch ? keyEvent(len, pcBiosKeyForChar(ch)) : nothing(len);
}

// One item from the front; `final`: no more bytes will complete it.
Parsed parseOne(TermDecoder& d, const uint8_t* p, int n, bool final) {
    if (p[0] != Esc) {
        if (p[0] >= 0x80) {
            Parsed u = parseUtf8(p, n);
            if (u.used == 0 && final) return nothing(n);
            return u;
        }
        return keyEvent(1, plainByte(p[0]));
    }
    if (n == 1) return final ? keyEvent(1, 0x011B) : nothing(0);
    Parsed r{};
    if (p[1] == '[') {
        r = parseCsi(d, p, n, 0);
    } else if (p[1] == 'O') {
        r = parseSs3(p, n, 0);
    } else if (p[1] == Esc) { // Alt with a sequence, or Esc twice
        if (n == 2) return final ? keyEvent(1, 0x011B) : nothing(0);
        if (p[2] == '[' || p[2] == 'O') {
            // Parsing starts at the second Esc, so the first is added to the count below; an
            // incomplete 0 must stay 0.
            r = p[2] == '[' ? parseCsi(d, p + 1, n - 1, PC_MOD_ALT)
                            : parseSs3(p + 1, n - 1, PC_MOD_ALT);
            if (r.used) r.used++;
        } else {
            // Just the first Esc is taken, since the second may begin a sequence of its own.
            return keyEvent(1, 0x011B);
        }
    } else {
        return keyEvent(2, altByte(p[1]));
    }
    if (r.used == 0 && final) return keyEvent(1, 0x011B); // Esc, then the bytes as typed
    return r;
}

int drain(TermDecoder& d, bool final, TermEvent* out, int maxOut) {
    int made = 0, at = 0;
    while (at < d.count) {
        Parsed r = parseOne(d, d.pending + at, d.count - at, final);
        // With final set, parseOne takes at least one byte each time, so the loop empties pending.
        if (r.used == 0) break;
        // Past maxOut, events are lost but their bytes are still taken and the held buttons still
        // updated.
        if (r.some && made < maxOut) out[made++] = r.event;
        at += r.used;
    }
    std::memmove(d.pending, d.pending + at, size_t(d.count - at));
    d.count -= at;
    return made;
}

} // namespace

void termDecoderReset(TermDecoder& d) {
    std::memset(&d, 0, sizeof d);
}

int termDecode(TermDecoder& d, const uint8_t* bytes, int count, uint64_t now, TermEvent* out,
               int maxOut) {
    int made = 0;
    for (int i = 0; i < count; i++) {
        // A full buffer is forced empty first, which makes room for the byte stored below.
        if (d.count == int(sizeof d.pending)) made += drain(d, true, out + made, maxOut - made);
        if (d.count == 0) d.since = now;
        d.pending[d.count++] = bytes[i];
        // Plain bytes go at once; a sequence waits for its end.
        int before = d.count;
        made += drain(d, false, out + made, maxOut - made);
        if (d.count < before) d.since = now; // what is left began with this read
    }
    return made;
}

int termDecodeIdle(TermDecoder& d, uint64_t now, TermEvent* out, int maxOut) {
    // Measured from the first pending byte: with since at 1000, a lone Esc becomes a key from
    // 41000 on.
    if (d.count == 0 || now < d.since + TermEscTimeoutMicros) return 0;
    return drain(d, true, out, maxOut);
}

uint64_t termDecoderDeadline(const TermDecoder& d) {
    return d.count ? d.since + TermEscTimeoutMicros : 0;
}
