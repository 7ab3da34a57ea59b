// golf.cfg, the command line and the configuration values they set.
#include "game/base/config.h"

#include "game/base/blaster_env.h"
#include "game/base/buffers.h"
#include "pc/dosfile.h"
#include "pc/locale.h"
#include "pc/machine.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The display values stay 0 when golf.cfg has no line for them; readConfigLines remarks only on a
// missing drive line.
int VideoMode = 0;
int BankFactor = 0;
uint32_t ReadWindow = 0;
uint32_t WriteWindow = 0;
int SoundCard = 0;
uint16_t SbPort = 0x220;
uint16_t SbIrq = 5;
uint16_t SbDma = 1;
char DriveString[3] = "";
int CdDriveIndex = 0;
int DiscSettleSeconds = 15;
bool FlybyAvailable = false;
bool GrabEnabled = false;
bool FlybyOn = false;
bool LandingViewOn = true;
bool EffectsOn = false;
bool CommentaryOn = false;
int Language = LANGUAGE_GERMAN;
bool LanguageRead = false;

// Repeats the initial values above, so a changed default must be changed in both places.
// FlybyBuffer and GrabBuffer are left alone, and a later "flyby" or "grab" line reuses them.
void resetConfig() {
    VideoMode = 0;
    BankFactor = 0;
    ReadWindow = WriteWindow = 0;
    SoundCard = 0;
    SbPort = 0x220;
    SbIrq = 5;
    SbDma = 1;
    DriveString[0] = 0;
    CdDriveIndex = 0;
    DiscSettleSeconds = 15;
    FlybyAvailable = false;
    GrabEnabled = false;
    FlybyOn = false;
    LandingViewOn = true;
    EffectsOn = false;
    CommentaryOn = false;
    Language = LANGUAGE_GERMAN;
    LanguageRead = false;
}

// Text without digits gives 0, so callers cannot tell a missing number from a written zero.
int configNumber(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') p++;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Clamped after each digit, which keeps both the value and its negation within int.
        if (value > 0x7FFFFFFFL) value = 0x7FFFFFFFL;
    }
    return int(negative ? -value : value);
}

// In 16 bits, as the port is: a number too large for a port wraps instead of overflowing.
uint16_t configPort(int n) {
    // 388 splits into 3, 8 and 8: 3 * 256 + 8 * 16 + 8 = 904 = 0x388. The parts become unsigned
    // before they are multiplied, so a negative number wraps too.
    const uint32_t hundreds = uint32_t(n / 100), tens = uint32_t(n % 100 / 10);
    return uint16_t(hundreds * 256 + tens * 16 + uint32_t(n % 10));
}

void applyCommandLine(int argc, char** argv) {
    if (argc < 2) return;
    int seconds = configNumber(argv[1]);
    // Accepts 6 to 199; anything else, including text that converts to 0, keeps the current value.
    if (seconds > 5 && seconds < 200) DiscSettleSeconds = seconds;
}

// A case-sensitive prefix test: "soundcard" also matches "sound", but "Sound" does not.
static bool startsWith(const char* line, const char* key) {
    return !std::strncmp(line, key, std::strlen(key));
}

// A column past the end yields the terminating zero, so a bare "drive" read at column 6 is an
// empty value instead of a read beyond the string.
static const char* valueAt(const char* line, size_t column) {
    size_t len = std::strlen(line);
    return column <= len ? line + column : line + len;
}

// Line order matters: the environment variable replaces SB values read before the card line, while
// SB lines after it replace the variable's. With two card lines the last one sets SoundCard.
static void chooseCard(int card) {
    SoundCard = card;
    EffectsOn = CommentaryOn = true;
    const SoundEnvironment e = readSoundEnvironment(card, {SbPort, SbIrq, SbDma});
    SbPort = e.port;
    SbIrq = e.irq;
    SbDma = e.dma;
}

static const char* const LanguageKey = "language";
static const char* const LanguageCodes[LANGUAGE_COUNT] = {"de", "en"};

const char* languageCode(int language) {
    // Any value but English maps to "de", so an unexpected number never indexes outside the table.
    return LanguageCodes[language == LANGUAGE_ENGLISH ? LANGUAGE_ENGLISH : LANGUAGE_GERMAN];
}

// A code the game does not know leaves the line unread: the locale chooses.
static void readLanguageLine(const char* line) {
    const char* v = valueAt(line, std::strlen(LanguageKey));
    while (*v == ' ' || *v == '\t') v++;
    for (int l = 0; l < LANGUAGE_COUNT; l++) {
        // Only the start is compared, so "english" selects "en" as well.
        if (startsWith(v, LanguageCodes[l])) {
            Language = l;
            LanguageRead = true;
        }
    }
}

// Only returns the choice; Language and LanguageRead stay as they are, and storing the result is
// up to the caller.
int languageFromLocale() {
    return pcLocaleStartsWith("de") ? LANGUAGE_GERMAN : LANGUAGE_ENGLISH;
}

// Returns false when the line ends the reading.
static bool configLine(const char* line) {
    if (startsWith(line, "sound")) {
        chooseCard(1);
    } else if (startsWith(line, "gravis")) {
        chooseCard(2);
    } else if (startsWith(line, "flyby")) {
        FlybyAvailable = true;
        // The null test keeps a second "flyby" line from allocating again.
        if (!FlybyBuffer) FlybyBuffer = static_cast<uint8_t*>(std::malloc(FlybyBufferSize));
        if (!FlybyBuffer) {
            pcPrint("not enough memory for flyby\n");
            pcPrint("\n");
            FlybyAvailable = false;
        }
        FlybyOn = true;
    } else if (startsWith(line, "grab")) {
        GrabEnabled = true;
        if (!GrabBuffer) GrabBuffer = static_cast<uint8_t*>(std::malloc(GrabBufferSize));
        if (!GrabBuffer) {
            pcPrint("not enough memory for screengrab\n");
            pcPrint("\n");
        }
    } else if (startsWith(line, LanguageKey)) {
        readLanguageLine(line);
    } else if (startsWith(line, "mode")) {
        VideoMode = configNumber(valueAt(line, 4));
    } else if (startsWith(line, "page")) {
        BankFactor = configNumber(valueAt(line, 4));
    } else if (startsWith(line, "read")) {
        // A segment times 16 is its linear address: 40960 * 16 = 0xA0000.
        ReadWindow = uint32_t(configNumber(valueAt(line, 4))) * 16;
    } else if (startsWith(line, "write")) {
        WriteWindow = uint32_t(configNumber(valueAt(line, 5))) * 16;
    } else if (startsWith(line, "SBIrq")) {
        // The number is read directly behind the key, so only blanks may separate them: "SBIrq 5"
        // gives 5, "SBIrq=5" gives 0.
        SbIrq = uint16_t(configNumber(valueAt(line, 5)));
    } else if (startsWith(line, "SBDma")) {
        SbDma = uint16_t(configNumber(valueAt(line, 5)));
    } else if (startsWith(line, "SBPort")) {
        SbPort = configPort(configNumber(valueAt(line, 7))); // one separator after the key
    } else if (startsWith(line, "drive")) {
        // Column 6 skips the key and one separator: "drive E:" stores "E:" and gives index 4.
        const char* v = valueAt(line, 6);
        DriveString[0] = v[0];
        // The second character is read only if the first is not the terminator, as nothing valid
        // follows that.
        DriveString[1] = v[0] ? v[1] : 0;
        DriveString[2] = 0;
        // Drops a line end caught in the two characters, so "drive E" and its newline store just
        // "E".
        for (int i = 0; i < 2; i++)
            if (DriveString[i] == '\n' || DriveString[i] == '\r') DriveString[i] = 0;
        // Set only while the index is 0, so a later drive line changes DriveString but no longer
        // an index already chosen.
        if (CdDriveIndex == 0 && v[0]) CdDriveIndex = std::toupper(uint8_t(v[0])) - 'A';
    } else {
        return false; // "end", or a line that matches no key
    }
    return true;
}

// The display values the card accepts: its two modes, the bank step of its window
// granularity (1..64 KB: 64 / granularity) and the segment of its window.
constexpr int ModeLowRes = 0x100, ModeHighRes = 0x101;
constexpr int LargestBankStep = 64;
constexpr int WindowSegment = 0xA000;

// Accepts the powers of two from 1 to 64; 0, 3 and 128 fail. A granularity of 4 KB needs 64 / 4 =
// 16.
static bool isBankStep(int page) {
    for (int step = 1; step <= LargestBankStep; step *= 2)
        if (page == step) return true;
    return false;
}

// What a display line must hold, or null when its value is one the card takes.
static const char* displayValueProblem(const char* line) {
    // Uses the same keys, columns and conversion as configLine, so the value checked is the value
    // later stored; keep the two in step. Lines with other keys give null.
    if (startsWith(line, "mode")) {
        const int mode = configNumber(valueAt(line, 4));
        if (mode != ModeLowRes && mode != ModeHighRes)
            return "mode must be 256 (640 x 400) or 257 (640 x 480)";
    } else if (startsWith(line, "page")) {
        if (!isBankStep(configNumber(valueAt(line, 4))))
            return "page must be 64 divided by the card's window granularity in KB: 1, 2, 4, "
                   "8, 16, 32 or 64";
    } else if (startsWith(line, "read")) {
        if (configNumber(valueAt(line, 4)) != WindowSegment)
            return "read must be 40960 (the window's segment A000h)";
    } else if (startsWith(line, "write")) {
        if (configNumber(valueAt(line, 5)) != WindowSegment)
            return "write must be 40960 (the window's segment A000h)";
    }
    return nullptr;
}

// Holds a quoted line of up to 511 characters together with the line number and the longest
// problem text.
constexpr size_t MessageBytes = 768;

constexpr const char* ConfigKeys =
    "sound, gravis, flyby, grab, mode, page, read, write, SBIrq, SBDma, SBPort, drive, end";

// The line without its line end, control characters escaped.
static void quotedLine(char* out, size_t size, const char* line) {
    // Stops at the first CR or LF, or takes the whole line if it has neither.
    size_t n = std::strcspn(line, "\r\n");
    pcTerminalText(out, size, line, n, false);
}

// A returned message lives in the static buffer: the caller must not free it, and the next
// rejected line overwrites it. The file is left open for the caller to close.
const char* readConfigLines(DosFile* file) {
    static char wrong[MessageBytes];
    char line[128];
    int number = 0;
    bool driveSet = false;
    while (dosGets(line, sizeof line, file)) {
        number++;
        // Noted before the line is applied, and only for lines actually reached: a drive line
        // below "end" does not count.
        if (startsWith(line, "drive")) driveSet = true;
        // A display value the card cannot take would give a garbled screen: end here instead.
        if (const char* problem = displayValueProblem(line)) {
            char text[128 * 4];
            quotedLine(text, sizeof text, line);
            std::snprintf(wrong, sizeof wrong, "golf.cfg line %d: \"%s\": %s\n", number, text,
                          problem);
            // Returns before configLine sees the line, so the rejected value is not stored, though
            // settings from earlier lines remain in force.
            return wrong;
        }
        if (configLine(line)) continue;
        // Reading stops here, as it always has; say so unless the line is "end".
        if (!startsWith(line, "end")) {
            char text[128 * 4];
            quotedLine(text, sizeof text, line);
            std::fprintf(stderr,
                         "golf.cfg line %d: \"%s\" is not a setting; the lines from here on are "
                         "not read (settings: %s)\n",
                         number, text, ConfigKeys);
        }
        // "end" and an unknown line both stop the reading without an error; the result is still
        // null.
        break;
    }
    // Just a remark on stderr: reading succeeds and CdDriveIndex keeps its value.
    if (!driveSet)
        std::fprintf(stderr, "golf.cfg: no \"drive\" line names the CD-ROM drive (drive D:)\n");
    return nullptr;
}

// golf.cfg is a few short lines; a longer file keeps what fits.
constexpr int ConfigFileSize = 4096;
constexpr int ConfigLineSize = 128;

// Collects the old lines in memory, writes the new file under a temporary name and swaps it in
// last, so a failure while writing leaves golf.cfg as it was.
bool saveLanguage() {
    static char text[ConfigFileSize];
    size_t used = 0;
    DosFile* in = dosOpen("golf.cfg", "r");
    if (!in) return false;
    char line[ConfigLineSize];
    while (dosGets(line, sizeof line, in)) {
        // Drops each old language line, so repeated saves do not pile them up.
        if (startsWith(line, LanguageKey)) continue;
        size_t len = std::strlen(line);
        // Stops before a line that does not fit whole, so none is cut in the middle: with 4090
        // bytes used, 5 more fit and 6 do not.
        if (used + len >= sizeof text) break;
        std::memcpy(text + used, line, len);
        used += len;
    }
    dosClose(in);
    DosFile* out = dosOpen("golf.$$$", "w");
    if (!out) return false;
    // The language goes first because readConfigLines stops at "end" or an unknown line and would
    // miss it further down. The line buffer is free for reuse here, as reading is over.
    std::snprintf(line, sizeof line, "%s %s\n", LanguageKey, languageCode(Language));
    bool ok = dosPuts(line, out) >= 0 && dosWrite(text, 1, used, out) == used;
    // The flush stands before "&& ok" so that it runs even after a failed write, and its own
    // failure counts too.
    ok = dosFlush(out) == 0 && ok;
    dosClose(out);
    // The replacement is tried only when everything was written; otherwise, or if it fails, the
    // temporary file is removed.
    if (!ok || dosReplace("golf.$$$", "golf.cfg") != 0) {
        dosRemove("golf.$$$");
        return false;
    }
    return true;
}

// Reads the globals without changing them, so it shows the state at the moment of the call.
void printConfigReport() {
    pcPrintf("VideoMode         %d (0x%X)\n", VideoMode, unsigned(VideoMode));
    pcPrintf("BankFactor        %d\n", BankFactor);
    pcPrintf("ReadWindow        0x%05X\n", unsigned(ReadWindow));
    pcPrintf("WriteWindow       0x%05X\n", unsigned(WriteWindow));
    pcPrintf("SoundCard         %d (%s)\n", SoundCard,
             SoundCard == 1   ? "Sound Blaster"
             : SoundCard == 2 ? "Gravis Ultrasound"
                              : "none");
    pcPrintf("SbPort            0x%X\n", unsigned(SbPort));
    pcPrintf("SbIrq             %u\n", unsigned(SbIrq));
    pcPrintf("SbDma             %u\n", unsigned(SbDma));
    pcPrintf("DriveString       \"%s\"\n", DriveString);
    pcPrintf("CdDriveIndex      %d\n", CdDriveIndex);
    pcPrintf("DiscSettleSeconds %d\n", DiscSettleSeconds);
    pcPrintf("FlybyAvailable    %s\n", FlybyAvailable ? "on" : "off");
    pcPrintf("GrabEnabled       %s\n", GrabEnabled ? "on" : "off");
    pcPrintf("FlybyOn           %s\n", FlybyOn ? "on" : "off");
    pcPrintf("LandingViewOn     %s\n", LandingViewOn ? "on" : "off");
    pcPrintf("EffectsOn         %s\n", EffectsOn ? "on" : "off");
    pcPrintf("CommentaryOn      %s\n", CommentaryOn ? "on" : "off");
    // "(locale)" appears whenever no language line was accepted, which includes a line with an
    // unknown code.
    pcPrintf("Language          %s%s\n", languageCode(Language), LanguageRead ? "" : " (locale)");
}
