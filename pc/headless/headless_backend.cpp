// The headless backend: virtual time, a script of timed input events, PNG frames.
//
// Script: one event a line, "TIME COMMAND ARGS"; TIME in milliseconds of machine time, or
// "+N" for N after the previous event; '#' starts a comment.
//   key NAME [down|up]   a key (Esc, Enter, Space, A, F1, Left, 0x1C, ...); without down/up
//                        it is pressed and released 100 ms later; F11 is the CD changer's
//                        button (next disc), as in the window
//   move X Y             the mouse to display pixel (X, Y)
//   press left|right     a mouse button down;  release left|right  up
//   click X Y            move there, left button down and up 100 ms later
//   joystick AX AY BUTTONS   a joystick on the game port (axes -32768..32767)
//   mark NAME            writes NAME.png of the display into the frames folder
//   screenshot           as F12 does with a window
//   close                the user closes the window
// Without "close", the run is closed 5 s after the last event (or at --max-ms); without a
// script, after ten minutes of machine time.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/keynames.h"
#include "pc/machine.h"
#include "pc/text_input.h"
#include "pc/text_keys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int CdChangeKey = 0x57; // F11

enum EventKind { EV_KEY, EV_MOVE, EV_BUTTONS, EV_JOYSTICK, EV_MARK, EV_SCREENSHOT, EV_CLOSE };

struct ScriptEvent {
    uint64_t micros;
    EventKind kind;
    int a = 0, b = 0, c = 0;
    bool flag = false;
    std::string text;
};
ScriptEvent event(uint64_t t, EventKind kind) {
    ScriptEvent e;
    e.micros = t;
    e.kind = kind;
    return e;
}

struct HeadlessState {
    std::vector<ScriptEvent> events;
    size_t next = 0;
    std::string frames;
    uint64_t endMicros = 0; // 0: none
    int buttons = 0;
    bool shiftHeld = false;
    bool closed = false;
};
HeadlessState Headless;

void addKey(uint64_t t, const PcKeyName& k, bool down) {
    ScriptEvent e = event(t, EV_KEY);
    e.a = k.code;
    e.flag = down;
    e.b = k.extended;
    Headless.events.push_back(e);
}

bool parseLine(const std::string& raw, uint64_t& last, int lineNo, const char* path) {
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::string time, cmd;
    if (!(in >> time)) return true;
    auto fail = [&](const char* why) {
        std::fprintf(stderr, "script %s:%d: %s\n", path, lineNo, why);
        return false;
    };
    if (!(in >> cmd)) return fail("missing command");
    uint64_t ms = std::strtoull(time.c_str() + (time[0] == '+'), nullptr, 10);
    uint64_t t = time[0] == '+' ? last + ms * 1000 : ms * 1000;
    last = t;
    if (cmd == "key") {
        std::string name, how;
        in >> name >> how;
        PcKeyName k;
        if (!pcLookupKey(name.c_str(), &k)) return fail("unknown key");
        if (how == "down" || how.empty()) addKey(t, k, true);
        if (how == "up" || how.empty()) addKey(how.empty() ? t + 100000 : t, k, false);
    } else if (cmd == "move" || cmd == "click") {
        ScriptEvent e = event(t, EV_MOVE);
        if (!(in >> e.a >> e.b)) return fail("expected X Y");
        Headless.events.push_back(e);
        if (cmd == "click") {
            ScriptEvent p = event(t, EV_BUTTONS);
            p.a = 1;
            p.flag = true;
            Headless.events.push_back(p);
            p.micros = t + 100000;
            p.flag = false;
            Headless.events.push_back(p);
        }
    } else if (cmd == "press" || cmd == "release") {
        std::string which;
        in >> which;
        ScriptEvent e = event(t, EV_BUTTONS);
        e.a = which == "right" ? 2 : which == "both" ? 3 : 1;
        e.flag = cmd == "press";
        Headless.events.push_back(e);
    } else if (cmd == "joystick") {
        ScriptEvent e = event(t, EV_JOYSTICK);
        if (!(in >> e.a >> e.b >> e.c)) return fail("expected AX AY BUTTONS");
        Headless.events.push_back(e);
    } else if (cmd == "mark") {
        ScriptEvent e = event(t, EV_MARK);
        if (!(in >> e.text)) return fail("expected a name");
        Headless.events.push_back(e);
    } else if (cmd == "screenshot") {
        Headless.events.push_back(event(t, EV_SCREENSHOT));
    } else if (cmd == "close") {
        Headless.events.push_back(event(t, EV_CLOSE));
    } else {
        return fail("unknown command");
    }
    return true;
}

// A scripted key types what it gives on the US layout, as the window's text input would.
void typeOnUsLayout(uint8_t code, bool down, bool extended) {
    constexpr uint8_t LeftShift = 0x2A, RightShift = 0x36;
    if (!extended && (code == LeftShift || code == RightShift)) Headless.shiftHeld = down;
    if (!down) return;
    const uint8_t c = uint8_t(pcBiosKeyCode(code, Headless.shiftHeld ? PC_MOD_SHIFT : 0, extended));
    if (c < 0x20 || c >= 0x7F) return;
    const char text[2] = {char(c), 0};
    pcTextInput(text);
}

void runEvent(const ScriptEvent& e) {
    switch (e.kind) {
    case EV_KEY:
        if (e.a == CdChangeKey && !e.b) { // the changer's button, as in the window
            if (e.flag) pcCdChangeDisc();
            break;
        }
        pcKeyboardScancode(uint8_t(e.a), e.flag, e.b != 0);
        typeOnUsLayout(uint8_t(e.a), e.flag, e.b != 0);
        break;
    case EV_MOVE:
        pcMouseMoveTo(e.a, e.b);
        break;
    case EV_BUTTONS:
        Headless.buttons = e.flag ? Headless.buttons | e.a : Headless.buttons & ~e.a;
        pcMouseButtons(Headless.buttons);
        break;
    case EV_JOYSTICK:
        pcJoystickState(true, e.a, e.b, e.c);
        break;
    case EV_MARK:
        pcHeadlessWriteFrame(e.text.c_str());
        break;
    case EV_SCREENSHOT:
        pcScreenshot();
        break;
    case EV_CLOSE:
        Headless.closed = true;
        pcRequestClose();
        break;
    }
}

bool headlessOpen() {
    return true;
}
void headlessClose() {}
void headlessPresent() {}

void headlessPump() {
    pcHeadlessRunScript();
}

const PcBackend HeadlessBackend = {"headless",      false,        headlessOpen, headlessClose,
                                   headlessPresent, headlessPump, nullptr};

} // namespace

void pcHeadlessRunScript() {
    uint64_t now = pcMicros();
    while (Headless.next < Headless.events.size() && Headless.events[Headless.next].micros <= now)
        runEvent(Headless.events[Headless.next++]);
    if (Headless.endMicros && now >= Headless.endMicros && !Headless.closed) {
        Headless.closed = true;
        pcRequestClose();
    }
}

const PcBackend* pcHeadlessBackend() {
    return &HeadlessBackend;
}

void pcHeadlessSetScript(const char* path) {
    Headless.events.clear();
    Headless.next = 0;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "script: cannot read %s\n", path);
        std::exit(2);
    }
    std::string line;
    uint64_t last = 0;
    int n = 0;
    while (std::getline(in, line))
        if (!parseLine(line, last, ++n, path)) std::exit(2);
    std::stable_sort(
        Headless.events.begin(), Headless.events.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.micros < b.micros; });
    uint64_t lastEvent = Headless.events.empty() ? 0 : Headless.events.back().micros;
    Headless.endMicros = lastEvent + 5000000;
}

void pcHeadlessSetFramesDir(const char* dir) {
    Headless.frames = dir;
}
void pcHeadlessSetMaxMs(uint64_t ms) {
    Headless.endMicros = ms * 1000;
}

void pcHeadlessWriteFrame(const char* name) {
    if (Headless.frames.empty()) return;
    PcDisplay d = pcLastGraphicsDisplay();
    if (!d.pixels) return;
    std::string path = Headless.frames + "/" + name + ".png";
    pcWritePng(path.c_str(), d.pixels, d.width, d.height, d.dac);
}

void pcHeadlessReset() {
    Headless = HeadlessState{};
    Headless.endMicros = 600000000;
}
