// The game program: the stand-in PC, then the game's own start-up.
#include "game/results/list_saves.h"
#include "game/roster/list_players.h"
#include "game/startup/demo_entry.h"
#include "game/startup/hole_entry.h"
#include "game/startup/startup.h"
#include "pc/machine.h"

#include <cstdio>
#include <cstring>

#if defined(TARNEK_HAVE_SDL) && __has_include("pc/sdl/sdl_backend.h")
#define TARNEK_WINDOW 1
#include "pc/sdl/sdl_backend.h"
#endif

int main(int argc, char** argv) {
    bool configReport = false, players = false, saves = false;
    int out = 1;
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
    [[maybe_unused]] bool report = configReport || players || saves;
    argc = out;
    argv[argc] = nullptr;
    const bool demoOk = takeDemoArguments(&argc, argv);
    const bool holeOk = takeHoleArgument(&argc, argv) && demoOk;
#ifdef TARNEK_WINDOW
    const PcBackend* windowed = report ? nullptr : pcSdlBackend();
#else
    const PcBackend* windowed = nullptr;
#endif
    if (!holeOk || pcStart(argc, argv, windowed) != PC_OK) {
        std::fprintf(
            stderr,
            "usage: tarnek [SECONDS] [--config-report] [--list-players] [--list-saves] [--hole N]\n"
            "              [--golfers A,B,...] [--format F] [--stroke-log FILE]\n"
            "              [--demo [--holes N] [--golfers K] [--seed S]]\n"
            "              [--headless] [--script FILE] [--frames DIR] [--max-ms N]\n"
            "              [--machine FILE]\n");
        return 2;
    }
    startDemoClock();
    if (players) pcExit(listPlayers(stdout));
    if (saves) pcExit(listSaves(stdout));
    gameMain(argc, argv, configReport);
}
