// The game program: the stand-in PC, then the game's own start-up.
#include "game/results/list_saves.h"
#include "game/roster/list_players.h"
#include "game/startup/command_entry.h"
#include "game/startup/demo_entry.h"
#include "game/startup/folder_entry.h"
#include "game/startup/hole_entry.h"
#include "game/startup/startup.h"
#include "pc/machine.h"

#include <cstdio>
#include <cstring>

#if defined(TARNEK_HAVE_SDL) && __has_include("pc/sdl/sdl_backend.h")
// Defined exactly when a windowBackend function exists. SDL is tried first and needs both its
// macro and its header; Emscripten comes next; with neither, main passes a null backend.
#define TARNEK_WINDOW 1
#include "pc/sdl/sdl_backend.h"
static const PcBackend* windowBackend() {
    return pcSdlBackend();
}
#elif defined(__EMSCRIPTEN__)
#define TARNEK_WINDOW 1
#include "pc/web/web_backend.h"
static const PcBackend* windowBackend() {
    return pcWebBackend();
}
#endif

#ifndef TARNEK_VERSION
// Used when the build does not define a version.
#define TARNEK_VERSION "unknown"
#endif

// An error stopped the game before it began.
constexpr int NoDisplayExitCode = 1;

int main(int argc, char** argv) {
    // Judged before anything else, so help, version and a bad command line return without entering
    // the game folder or starting the machine.
    switch (checkCommandLine(argc, argv)) {
    case COMMAND_HELP:
        printHelp(stdout);
        return 0;
    case COMMAND_VERSION:
        std::printf("tarnek %s\n", TARNEK_VERSION);
        return 0;
    case COMMAND_BAD:
        return CommandLineExitCode;
    default:
        break;
    }
    bool configReport = false, players = false, saves = false;
    int out = 1;
    // Takes the report switches out in place: out never passes i, so no unread argument is
    // overwritten. With "tarnek --list-saves --headless", "--headless" moves to argv[1] and argc
    // becomes 2.
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "--config-report"))
            configReport = true;
        else if (!std::strcmp(argv[i], "--list-players"))
            players = true;
        else if (!std::strcmp(argv[i], "--list-saves"))
            saves = true;
        else
            argv[out++] = argv[i];
    }
    const bool report = configReport || players || saves;
    argc = out;
    argv[argc] = nullptr;
    const bool demoOk = takeDemoArguments(&argc, argv);
    // The call stands left of && so that it runs even when the demo arguments were wrong.
    const bool holeOk = takeHoleArgument(&argc, argv) && demoOk;
    if (!holeOk) {
        printUsage(stderr);
        return CommandLineExitCode;
    }
    if (enterGameFolder(&argc, argv) != FOLDER_OK) return 1;
#ifdef TARNEK_WINDOW
    // Reports get no window backend, even in a build that has one.
    const PcBackend* windowed = report ? nullptr : windowBackend();
#else
    const PcBackend* windowed = nullptr;
#endif
    // A report plays nothing: the audio output (a WAV file among them) stays closed.
    switch (pcStart(argc, argv, windowed, report ? PC_AUDIO_UNUSED : PC_AUDIO_OPENED)) {
    case PC_OK:
        break;
    case PC_BAD_MACHINE_CFG: // its file and line said
        return CommandLineExitCode;
    case PC_NO_DISPLAY:
        std::fputs("no display: run with --headless, or try --demo --headless\n", stderr);
        return NoDisplayExitCode;
    default:
        printUsage(stderr);
        return CommandLineExitCode;
    }
    startDemoClock();
    // The reports exclude each other by order: the player list comes before the save list, and
    // both before the config report, which gameMain handles.
    if (players) pcExit(listPlayers(stdout));
    if (saves) pcExit(listSaves(stdout));
    gameMain(argc, argv, configReport);
}
