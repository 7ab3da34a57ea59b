// The game program: the stand-in PC, then the game's own start-up.
#include "game/startup/startup.h"
#include "pc/machine.h"

#include <cstdio>
#include <cstring>

#if defined(TARNEK_HAVE_SDL) && __has_include("pc/sdl/sdl_backend.h")
#define TARNEK_WINDOW 1
#include "pc/sdl/sdl_backend.h"
#endif

int main(int argc, char** argv) {
    bool configReport = false;
    int out = 1;
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "--config-report"))
            configReport = true;
        else
            argv[out++] = argv[i];
    }
    argc = out;
    argv[argc] = nullptr;
#ifdef TARNEK_WINDOW
    const PcBackend* windowed = configReport ? nullptr : pcSdlBackend();
#else
    const PcBackend* windowed = nullptr;
#endif
    if (pcStart(argc, argv, windowed) != PC_OK) {
        std::fprintf(stderr,
                     "usage: tarnek [SECONDS] [--config-report] [--headless] [--script FILE] "
                     "[--frames DIR] [--max-ms N] [--machine FILE]\n");
        return 2;
    }
    gameMain(argc, argv, configReport);
}
