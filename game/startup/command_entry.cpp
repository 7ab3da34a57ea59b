/*
 * Checks a command line against two option tables and prints the usage and help texts, the option
 * lists coming from those same tables. The check only reads argv and removes nothing, so the code
 * that acts on an option still finds it there. The value text of a table row does double duty:
 * when it is not empty, the check skips one more argument and the help prints the text after the
 * name. A new row in GameOptions is therefore accepted and listed in the help without further
 * change.
 */
#include "game/startup/command_entry.h"

#include "pc/machine.h"

#include <cstring>

// The game's own options; the stand-in PC's are PcOptions.
constexpr PcOption GameOptions[] = {
    {"--help", "", "this text, then exit"},
    {"--version", "", "the program's version, then exit"},
    {"--game-folder", "DIR", "play in DIR (set up there when new) instead of the player's folder"},
    {"--discs", "DIR", "set the game folder up from the built game folder DIR (and its discs)"},
    {"--config-report", "", "print the settings read from golf.cfg and the command line, exit"},
    {"--list-players", "", "print the golfers of PLAYERS.DAT, then exit"},
    {"--list-saves", "", "print the saved games, then exit"},
    {"--demo", "", "computer golfers play a Medal round; any key or click ends it"},
    {"--holes", "N", "with --demo: the holes to play (1..18, 18)"},
    {"--seed", "S", "with --demo: the clock's first tick (the same seed, the same round)"},
    {"--hole", "N", "play hole N straight away (19: the driving range)"},
    {"--golfers", "LIST", "with --hole: roster entries A,B,...; with --demo: how many (4)"},
    {"--format", "F", "with --hole: the game format (14..16, 7, 10, 13, 17..25)"},
    {"--stroke-log", "FILE", "with --hole: one line per turn and per stroke into FILE"},
};
constexpr int GameOptionCount = int(sizeof GameOptions / sizeof GameOptions[0]);

// Names must match in full, so "--holes=9" is unknown. The game's table is searched first and
// would win if both tables held the same name.
static const PcOption* findOption(const char* name) {
    for (const PcOption& o : GameOptions)
        if (!std::strcmp(o.name, name)) return &o;
    for (const PcOption& o : PcOptions)
        if (!std::strcmp(o.name, name)) return &o;
    return nullptr;
}

// Digits only: "15" passes, while "", "+5" and "1.5" fail. The range of the number is not tested
// here.
static bool isNumber(const char* text) {
    if (!*text) return false;
    for (const char* p = text; *p; p++)
        if (*p < '0' || *p > '9') return false;
    return true;
}

// `format` must hold exactly one %s, which `what` fills. The result is COMMAND_BAD, so the check
// can report and leave in one statement.
static int wrong(const char* format, const char* what) {
    std::fputs("tarnek: ", stderr);
    std::fprintf(stderr, format, what);
    std::fputc('\n', stderr);
    printUsage(stderr);
    std::fputs("Try 'tarnek --help' for every option.\n", stderr);
    return COMMAND_BAD;
}

// With "--hole 7 30" the 7 is skipped as the value of --hole and 30 counts as SECONDS.
int checkCommandLine(int argc, char** argv) {
    int result = COMMAND_RUN;
    bool seconds = false;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (a[0] != '-') {
            if (!isNumber(a)) return wrong("not an option nor SECONDS: '%s'", a);
            if (seconds) return wrong("SECONDS given twice: '%s'", a);
            seconds = true;
            continue;
        }
        const PcOption* o = findOption(a);
        if (!o) return wrong("unknown option '%s'", a);
        // The increment both steps over the value and finds out whether there is one. The value
        // itself is not looked at: in "--hole --demo" the second word is the value.
        if (*o->value && ++i >= argc) return wrong("option '%s' needs a value", a);
        // The first of --help and --version decides, but the loop goes on, so a wrong argument
        // after it still gives COMMAND_BAD.
        if (result == COMMAND_RUN && !std::strcmp(a, "--help")) result = COMMAND_HELP;
        if (result == COMMAND_RUN && !std::strcmp(a, "--version")) result = COMMAND_VERSION;
    }
    return result;
}

void printUsage(FILE* out) {
    std::fputs("usage: tarnek [SECONDS] [OPTION...]\n"
               "       tarnek --demo [--holes N] [--golfers K] [--seed S] [--headless]\n"
               "       tarnek --hole N [--golfers A,B,...] [--format F] [--stroke-log FILE]\n",
               out);
}

// Pads name and value to one column: "--game-folder DIR" has 17 characters and gets 5 spaces. A
// combined name longer than 22 characters would be cut by snprintf, so widen NameColumn for such a
// row.
static void printOptions(FILE* out, const PcOption* options, int count) {
    constexpr int NameColumn = 22;
    for (int i = 0; i < count; i++) {
        char name[NameColumn + 1];
        std::snprintf(name, sizeof name, "%s%s%s", options[i].name, *options[i].value ? " " : "",
                      options[i].value);
        std::fprintf(out, "  %-*s %s\n", NameColumn, name, options[i].help);
    }
}

// SECONDS is in neither table, so its line is written out here and spaced by hand to match
// NameColumn.
void printHelp(FILE* out) {
    printUsage(out);
    std::fputs("\nThe golf game, on a stand-in PC: in a window, or headless without a display.\n"
               "\n"
               "  SECONDS                the seconds the game waits after a disc change "
               "(6..199, 15)\n",
               out);
    printOptions(out, GameOptions, GameOptionCount);
    std::fputs("\nThe stand-in PC:\n", out);
    printOptions(out, PcOptions, PcOptionCount);
    std::fputs("\nThe game folder is the working folder when it holds golf.cfg or machine.cfg,\n"
               "else $XDG_DATA_HOME/tarnek (~/.local/share/tarnek), set up at the first start.\n"
               "\n"
               "Exit codes:\n"
               "  0  the demo, a report, --help or --version ended\n"
               "  1  the game ended (the normal end, as the DOS program had it) or an error\n"
               "     stopped it (its message says which)\n"
               "  2  the command line is wrong\n",
               out);
}
