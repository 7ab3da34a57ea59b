// Starting and ending the machine; machine.cfg; the console.
#include "pc/machine.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/cp437.h"
#include "pc/dosfile.h"
#include "pc/internal.h"
#include "pc/textscreen.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

// Turns a command line and machine.cfg into a running machine and later ends it. pcStart resets
// the parts, takes its own options out of argv, reads the file into PcConfig and opens a backend,
// which PcActive points to until pcExit closes it. A close request is just a flag: pcRequestClose
// sets it and pcCallCloseHandler delivers it to the owner's handler. The console functions near
// the end turn code page 437 bytes into text for the host's terminal; fatal messages and the
// screenshot notice build on them.
PcMachineConfig PcConfig;
// Null before a backend is open and again once pcExit has closed it, so whatever may run then has
// to test it.
const PcBackend* PcActive = nullptr;
static void (*CloseHandler)() = nullptr;
static bool CloseRequested = false;
static bool InCloseHandler = false;
static bool Started = false;

// pcStart clears the handler through resetMachine, so it has to be set after pcStart.
void pcSetCloseHandler(void (*handler)()) {
    CloseHandler = handler;
}
void pcRequestClose() {
    CloseRequested = true;
}
bool pcMachineStarted() {
    return Started;
}

// The flag is cleared before the handler runs, so a request made meanwhile is kept for a later
// call. InCloseHandler stops a nested call when the handler itself waits. Without a handler the
// process ends with code 1.
void pcCallCloseHandler() {
    if (!CloseRequested || InCloseHandler) return;
    CloseRequested = false;
    InCloseHandler = true;
    if (CloseHandler)
        CloseHandler();
    else
        pcExit(1);
    InCloseHandler = false;
}

// A machine without an open backend counts as headless too.
bool pcIsHeadless() {
    return !PcActive || !PcActive->realTime;
}

// A text of nothing but blanks gives an empty string. The \r in the set lets a file with CR LF
// line ends read like one with LF.
static std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// tolower wants the value of an unsigned char; without the cast a byte such as E4h could arrive
// negative.
static std::string lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

// An absolute path stays as it is; "cd1" with the base "games" becomes "games/cd1".
static std::string hostFolderOf(const std::string& base, const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return base.empty() ? path : base + "/" + path;
}

// Any value but these four words means off; no error is reported.
static bool onOff(const std::string& v) {
    std::string l = lower(v);
    return l == "on" || l == "yes" || l == "1" || l == "true";
}

// Trailing slashes go first, or "cds/disc1/" would give an empty name instead of "disc1".
static std::string baseName(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    size_t slash = f.find_last_of('/');
    return slash == std::string::npos ? f : f.substr(slash + 1);
}

// machine.cfg: "key = value" lines, '#' comments.
//   drive C = FOLDER        a drive is a host folder (relative to machine.cfg's folder)
//   cdrom D = FOLDER ...    the CD changer's drive and its discs, the first one in the drive
//   current = C:\GOLF       the current drive and directory
//   scale = N, fullscreen = on, aspect = 4:3, granularity = 64, controller = NAME
//   scaling = integer | fit | stretch   how the picture fills the window and the full screen
//   present = auto | renderer | software | surface   the window's drawing path
//   title = TEXT, icon = FILE      the window's title and its icon (a BMP, relative to machine.cfg)
//   unfocused = pause | run        pause: the clock stops and the sound is muted out of focus
//   master = N, mute = on          the window's volume 0..100 (F9/F10) and its mute (M)
//   audio = sdl | off | wav FILE   sound through the window's audio device (the default), none,
//                                  or everything mixed into a WAV file (relative to machine.cfg)
//   volume = N [M]                 0..100: effects and music (one value: both)
//   changer = auto | manual        auto: the CD changer turns to the next disc by itself
//   pad BUTTON = left | right | none | KEY   a game controller's button (a, b, start, ...)
//   pad speed = N                  the pointer's speed at full tilt of the left stick
static int readMachineConfig(const std::string& path, bool required) {
    std::ifstream in(path);
    // A file that can't be opened is an error only when --machine named it; otherwise the defaults
    // set by resetMachine stand.
    if (!in) {
        if (required) {
            std::fprintf(stderr, "machine: cannot read %s\n", path.c_str());
            return PC_BAD_MACHINE_CFG;
        }
        return PC_OK;
    }
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? "." : path.substr(0, slash);
    PcConfig.folder = base;
    PcConfig.path = path;
    std::string line, current;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        // The cut comes before any parsing, so a # can't be part of a value such as a title or a
        // folder name.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "machine: %s:%d: expected key = value\n", path.c_str(), lineNo);
            return PC_BAD_MACHINE_CFG;
        }
        std::string key = lower(trim(line.substr(0, eq))), value = trim(line.substr(eq + 1));
        // "drive C" gives the word "drive" and the letter "c", "pad start" gives "pad" and
        // "start"; letter stays empty for a key of one word.
        std::istringstream ks(key);
        std::string word, letter;
        ks >> word >> letter;
        if ((word == "drive" || word == "cdrom") && letter.size() == 1 &&
            std::isalpha(uint8_t(letter[0]))) {
            // Drives are numbered from A = 0, so C is 2, as in pcStart's default mapping.
            int d = std::toupper(uint8_t(letter[0])) - 'A';
            std::istringstream vs(value);
            std::string folder;
            std::vector<std::string> folders;
            // Blanks separate the folders, so a folder's name can't contain one. Later discs are
            // checked here as well, so a wrong name shows up at the start and not at a disc
            // change.
            while (vs >> folder) {
                folders.push_back(hostFolderOf(base, folder));
                struct stat st;
                if (stat(folders.back().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                    std::fprintf(stderr, "machine: %s:%d: %s %c: no folder %s\n", path.c_str(),
                                 lineNo, word.c_str(), char('A' + d), folders.back().c_str());
                    return PC_BAD_MACHINE_CFG;
                }
            }
            if (folders.empty()) {
                std::fprintf(stderr, "machine: %s:%d: %s %c = %s\n", path.c_str(), lineNo,
                             word.c_str(), char('A' + d),
                             word == "cdrom" ? "FOLDER... (a folder per disc)" : "FOLDER");
                return PC_BAD_MACHINE_CFG;
            }
            dosMapDrive(d, folders[0].c_str());
            if (word == "cdrom") {
                PcConfig.cdDrive = d;
                PcConfig.discs = folders;
                // discLabels runs parallel to discs: label i is the last path part of folder i.
                // Without the clear, a second cdrom line would add its labels behind the old ones.
                PcConfig.discLabels.clear();
                for (auto& f : folders) PcConfig.discLabels.push_back(baseName(f));
                PcConfig.discInDrive = 0;
                dosSetVolumeLabel(d, PcConfig.discLabels[0].c_str());
            } else {
                dosSetVolumeLabel(d, baseName(folders[0]).c_str());
            }
        } else if (word == "current") {
            // Held back until the whole file is read, because the drive it names may be defined
            // further down.
            current = value;
        } else if (word == "scale") {
            // Bounded, so that the window size (picture x scale) stays far inside an int.
            char* end = nullptr;
            long scale = std::strtol(value.c_str(), &end, 10);
            // Checked as a long before it is narrowed. An unmoved end means there were no digits,
            // a leftover character as in "2x" is refused, and strtol answers an overflow with the
            // largest or smallest long, which the range check turns away.
            if (end == value.c_str() || *end || scale < 0 || scale > PcMaxScale) {
                std::fprintf(stderr, "machine: %s:%d: scale must be a number 0 to %d\n",
                             path.c_str(), lineNo, PcMaxScale);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.scale = int(scale);
        } else if (word == "fullscreen") {
            PcConfig.fullscreen = onOff(value);
        } else if (word == "aspect") {
            // Only the exact text 4:3 turns this on; any other value turns it off.
            PcConfig.aspect43 = value == "4:3";
        } else if (word == "scaling") {
            std::string v = lower(value);
            if (v != "integer" && v != "fit" && v != "stretch") {
                std::fprintf(stderr, "machine: %s:%d: scaling = integer, fit or stretch\n",
                             path.c_str(), lineNo);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.scaling = v == "fit"       ? PC_SCALE_FIT
                               : v == "stretch" ? PC_SCALE_STRETCH
                                                : PC_SCALE_INTEGER;
        } else if (word == "present") {
            // PcConfig.present holds the position in this table, "software" being 2, so the order
            // is part of the setting.
            static const char* const Paths[] = {"auto", "renderer", "software", "surface"};
            std::string v = lower(value);
            int found = -1;
            for (int i = 0; i < 4; i++)
                if (v == Paths[i]) found = i;
            if (found < 0) {
                std::fprintf(stderr,
                             "machine: %s:%d: present = auto, renderer, software or surface\n",
                             path.c_str(), lineNo);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.present = found;
        } else if (word == "title") {
            PcConfig.title = value;
        } else if (word == "icon") {
            PcConfig.icon = value.empty() ? "" : hostFolderOf(base, value);
        } else if (word == "unfocused") {
            std::string v = lower(value);
            if (v != "pause" && v != "run") {
                std::fprintf(stderr, "machine: %s:%d: unfocused = pause or run\n", path.c_str(),
                             lineNo);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.focusPause = v == "pause";
        } else if (word == "master") {
            char* end = nullptr;
            long v = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end || v < 0 || v > PcMaxVolume) {
                std::fprintf(stderr, "machine: %s:%d: master = 0..%d\n", path.c_str(), lineNo,
                             PcMaxVolume);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.masterVolume = int(v);
        } else if (word == "mute") {
            PcConfig.muted = onOff(value);
        } else if (word == "granularity") {
            const int g = std::atoi(value.c_str());
            // Turning the number back into text catches what atoi lets through: "64k" reads as 64
            // but differs from "64", and so does "064".
            if (value != std::to_string(g) || (g != 4 && g != 8 && g != 16 && g != 32 && g != 64)) {
                std::fprintf(stderr, "machine: %s:%d: granularity = 4, 8, 16, 32 or 64 (KB)\n",
                             path.c_str(), lineNo);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.granularityKb = g;
        } else if (word == "audio") {
            std::istringstream vs(value);
            std::string kind, file;
            vs >> kind >> file;
            kind = lower(kind);
            // A file name belongs to wav alone: "sdl out.wav" and a bare "wav" both end in the
            // error below.
            if (kind == "sdl" && file.empty()) {
                PcConfig.audio = PC_AUDIO_SDL;
            } else if (kind == "off" && file.empty()) {
                PcConfig.audio = PC_AUDIO_OFF;
            } else if (kind == "wav" && !file.empty()) {
                PcConfig.audio = PC_AUDIO_WAV;
                PcConfig.audioFile = hostFolderOf(base, file);
            } else {
                std::fprintf(stderr, "machine: %s:%d: audio = sdl, off or wav FILE\n", path.c_str(),
                             lineNo);
                return PC_BAD_MACHINE_CFG;
            }
        } else if (word == "volume") {
            std::istringstream vs(value);
            int effects = -1, music = -1;
            vs >> effects;
            // "volume = 70" sets both to 70; "volume = 70 40" sets the effects to 70 and the music
            // to 40.
            if (!(vs >> music)) music = effects;
            if (effects < 0 || effects > 100 || music < 0 || music > 100) {
                std::fprintf(stderr, "machine: %s:%d: volume = 0..100 [0..100]\n", path.c_str(),
                             lineNo);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.effectVolume = effects;
            PcConfig.musicVolume = music;
        } else if (word == "changer") {
            std::string v = lower(value);
            if (v != "auto" && v != "manual") {
                std::fprintf(stderr, "machine: %s:%d: changer = auto or manual\n", path.c_str(),
                             lineNo);
                return PC_BAD_MACHINE_CFG;
            }
            PcConfig.changerAuto = v == "auto";
        } else if (word == "controller") {
            PcConfig.controller = value;
        } else if (word == "pad") {
            // The key's second word is the button or "speed", already in lower case; pcSetPadKey
            // judges it together with the value.
            if (!pcSetPadKey(letter, value)) {
                std::fprintf(stderr,
                             "machine: %s:%d: pad BUTTON = left, right, none or a key; "
                             "pad speed = %d..%d\n",
                             path.c_str(), lineNo, PcPadMinSpeed, PcPadMaxSpeed);
                return PC_BAD_MACHINE_CFG;
            }
        } else {
            std::fprintf(stderr, "machine: %s:%d: unknown key %s\n", path.c_str(), lineNo,
                         key.c_str());
            return PC_BAD_MACHINE_CFG;
        }
    }
    if (!current.empty()) pcSetCurrentFromConfig(current);
    return PC_OK;
}

// Sound stops first, while PcConfig still has the settings it was started with. pcResetMemory
// clears the megabyte, so a reset that stores anything there has to run after it.
static void resetMachine() {
    pcAudioStop();
    PcConfig = PcMachineConfig{};
    pcResetFiles();
    pcResetMemory();
    pcResetVideo();
    pcResetTextScreen();
    pcResetKeyboard();
    pcResetMouse();
    pcResetGamePort();
    pcResetVectors();
    pcHeadlessReset();
    pcResetSoundDriver();
    pcResetCd();
    CloseHandler = nullptr;
    CloseRequested = false;
}

// pcStart compares the names itself, so a new option needs an entry here, a branch there and a
// larger PcOptionCount.
const PcOption PcOptions[PcOptionCount] = {
    {"--headless", "", "no window even where a display exists (virtual time)"},
    {"--script", "FILE", "headless: timed input events (keys, clicks, marks, close)"},
    {"--frames", "DIR", "headless: PNG pictures of the display at script marks and at exit"},
    {"--max-ms", "N", "headless: end as if the window closed after N ms of machine time"},
    {"--machine", "FILE", "the machine's set-up instead of machine.cfg of the game folder"},
};

// The steps depend on each other: the reset empties PcConfig before the file fills it, the options
// may name that file, and the chosen backend decides which clock runs. The first step that fails
// ends the start with its PcStartResult.
int pcStart(int& argc, char** argv, const PcBackend* windowed, PcAudioUse audio) {
    resetMachine();
    bool headless = windowed == nullptr;
    std::string machinePath, script, frames;
    // -1 means that no limit was given; 0 is a real limit.
    long long maxMs = -1;
    // Arguments that aren't the machine's own move down over the removed ones: "game --headless x"
    // becomes "game x" with argc 2.
    int out = 1;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Steps i past the value, so the loop doesn't take it for an argument of its own; false
        // when the command line ends before it.
        auto value = [&](std::string& dest) {
            if (i + 1 >= argc) return false;
            dest = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            headless = true;
        else if (a == "--script") {
            if (!value(script)) return PC_BAD_OPTION;
        } else if (a == "--frames") {
            if (!value(frames)) return PC_BAD_OPTION;
        } else if (a == "--machine") {
            if (!value(machinePath)) return PC_BAD_OPTION;
        } else if (a == "--max-ms") {
            if (!value(v)) return PC_BAD_OPTION;
            maxMs = std::atoll(v.c_str());
        } else
            argv[out++] = argv[i];
    }
    argc = out;
    // Keeps the null that C guarantees after the last argument; out is at most the old argc, so
    // the slot exists.
    argv[argc] = nullptr;

    // C is the working folder unless machine.cfg maps it; this comes first so that the file's
    // lines win.
    dosMapDrive(2, ".");
    dosSetVolumeLabel(2, "");
    if (int rc = readMachineConfig(machinePath.empty() ? "machine.cfg" : machinePath,
                                   !machinePath.empty()))
        return rc;

    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A tty will do for the terminal; the browser's page is its display.
    bool needsDisplay = windowed && std::strcmp(windowed->name, "terminal") != 0 &&
                        std::strcmp(windowed->name, "web") != 0;
    // An empty variable counts as unset, and either kind of display is enough.
    if (!headless && needsDisplay && !(display && *display) && !(wayland && *wayland))
        return PC_NO_DISPLAY;
    PcActive = nullptr;
    // A null windowed has already set headless, so the pointer is followed only when there is one.
    // A terminal or web backend that fails to open falls through to the headless one below.
    if (!headless && windowed->open) {
        if (windowed->open())
            PcActive = windowed;
        else if (needsDisplay)
            return PC_NO_DISPLAY;
    }
    if (!PcActive) {
        PcActive = pcHeadlessBackend();
        PcActive->open();
    }
    pcSetVirtualTime(!PcActive->realTime);
    // With virtual time the clock stays at midnight, where pcResetMemory put it, so that a run
    // repeats.
    if (PcActive->realTime) pcStartBiosClockFromWallClock();
    // With a window these three options are accepted but have no effect.
    if (!PcActive->realTime) {
        if (!frames.empty()) {
            mkdir(frames.c_str(), 0777);
            pcHeadlessSetFramesDir(frames.c_str());
        }
        if (!script.empty()) pcHeadlessSetScript(script.c_str());
        if (maxMs >= 0) pcHeadlessSetMaxMs(uint64_t(maxMs));
    }
    // Puts the first ticks in place for programs that read them through a pcLinear pointer, which
    // does no refresh of its own.
    pcUpdateBiosClock();
    if (audio == PC_AUDIO_OPENED) pcAudioStart();
    Started = true;
    return PC_OK;
}

// While it is null pcShowFatalMessage does nothing. resetMachine leaves it alone, so unlike the
// close handler it may be set before pcStart.
static void (*MessageBox)(const char* utf8) = nullptr;

void pcSetMessageBox(void (*show)(const char* utf8)) {
    MessageBox = show;
}

constexpr size_t MessageBoxBytes = 2048;

// Has to be called before pcExit, which drops PcActive. A text too long for the buffer is cut
// between two letters, not inside one.
void pcShowFatalMessage(const char* text) {
    if (!MessageBox || !PcActive || !PcActive->realTime) return;
    while (*text == '\n' || *text == '\r') text++; // the console's blank line before it
    static char utf8[MessageBoxBytes];
    pcTerminalText(utf8, sizeof utf8, text, std::strlen(text), true);
    // A text of line ends alone leaves nothing to show, so no empty box appears.
    if (utf8[0]) MessageBox(utf8);
}

// Also works when no backend was opened: the frame and the close are then skipped. The last
// headless frame is written before the close, while the backend still stands.
void pcExit(int code) {
    pcAudioStop();
    if (PcActive) {
        if (!PcActive->realTime) pcHeadlessWriteFrame("exit");
        if (PcActive->close) PcActive->close();
    }
    PcActive = nullptr;
    Started = false;
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(code);
}

constexpr uint8_t AsciiDelete = 0x7F;
constexpr size_t TerminalCharMost = 5; // \xNN, or a UTF-8 letter of up to 4 bytes

// The terminal form of one byte into `out` (at least TerminalCharMost bytes); its length.
static int terminalChar(uint8_t c, bool layout, char* out) {
    if (c >= 0x80) return utf8Encode(cp437ToUnicode(c, false), out);
    const bool control = c < 0x20 || c == AsciiDelete;
    // Other control bytes are spelt out, so ESC prints as the four characters \x1B instead of
    // starting a terminal sequence. snprintf adds a 0, hence the room for five.
    if (control && !(layout && (c == '\n' || c == '\t' || c == '\r')))
        return std::snprintf(out, TerminalCharMost, "\\x%02X", c);
    out[0] = char(c);
    return 1;
}

// A letter goes in whole or not at all, and the test with >= keeps a byte for the final 0. With
// size 4 and two letters of two bytes each, the second no longer fits: the result is 2 bytes and
// the 0.
size_t pcTerminalText(char* out, size_t size, const char* text, size_t most, bool layout) {
    size_t n = 0;
    char one[TerminalCharMost];
    // `most` is tested first, so a text of exactly that length needs no 0 at its end.
    for (size_t i = 0; i < most && text[i]; i++) {
        const int len = terminalChar(uint8_t(text[i]), layout, one);
        if (n + size_t(len) >= size) break;
        std::memcpy(out + n, one, size_t(len));
        n += size_t(len);
    }
    // With size 0 the loop stops at once and out isn't touched.
    if (size) out[n < size ? n : size - 1] = 0;
    return n;
}

void pcPrint(const char* text) {
    char buf[TerminalCharMost];
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(text); *p; p++)
        std::fwrite(buf, 1, size_t(terminalChar(*p, true, buf)), stdout);
    // Flushed on each call, so text without a line end, such as a prompt, shows at once.
    std::fflush(stdout);
}

void pcPrintf(const char* format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    // A longer result is cut to 1023 bytes, counted before pcPrint turns letters into UTF-8.
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    pcPrint(buf);
}

// Takes the first number not in use, so the number of a deleted picture is filled again. Gives -1
// when there is no picture or no free number.
int pcScreenshot() {
    PcDisplay d = pcDisplay();
    if (!d.pixels) return -1;
    // The result isn't needed: the folder may exist already, and if it can't be made, the write
    // below fails and says so.
    mkdir("screenshots", 0777);
    char path[64];
    for (int n = 1; n < 100000; n++) {
        std::snprintf(path, sizeof path, "screenshots/screen%04d.png", n);
        struct stat st;
        if (stat(path, &st) != 0) {
            // Cleared so that a failure which sets no errno is reported as "write error" and not
            // with a stale reason.
            errno = 0;
            const int rc = pcWritePng(path, d.pixels, d.width, d.height, d.dac);
            if (rc == 0) {
                pcPrintf("Screenshot written to %s\n", path);
                return 0;
            }
            // A full disk leaves no half picture behind.
            const int error = errno;
            // remove may change errno, so the reason was saved before it.
            std::remove(path);
            std::fprintf(stderr, "Screenshot could not be written to %s: %s\n", path,
                         error ? std::strerror(error) : "write error");
            return rc;
        }
    }
    return -1;
}
