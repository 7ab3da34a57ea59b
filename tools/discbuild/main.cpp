// discbuild: turns course/ into the discs, the game folder and the update disc.
#include "tools/discbuild/steps.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

// Returns 2, which main passes on as the exit code.
static int usage() {
    std::fprintf(stderr,
                 "usage: discbuild OUTDIR [--course DIR] [--verbose] [--quick] [--contact-sheet] "
                 "[--print-spots]\n");
    return 2;
}

// Exit code 2 means bad usage, 1 a folder that could not be made; otherwise it is the code of the
// first step that failed.
int main(int argc, char** argv) {
    BuildContext ctx;
    ctx.source = "course";
    for (int i = 1; i < argc; i++) {
        // A trailing --course without a value fails this test and reaches the dash branch, which
        // prints the usage.
        if (!std::strcmp(argv[i], "--course") && i + 1 < argc)
            ctx.source = argv[++i];
        else if (!std::strcmp(argv[i], "--verbose"))
            ctx.verbose = true;
        else if (!std::strcmp(argv[i], "--quick"))
            ctx.quick = true;
        else if (!std::strcmp(argv[i], "--contact-sheet"))
            ctx.contactSheet = true;
        else if (!std::strcmp(argv[i], "--print-spots"))
            ctx.printSpots = true;
        else if (argv[i][0] == '-')
            return usage();
        else
            ctx.out = argv[i];
    }
    if (ctx.out.empty()) return usage();
    std::error_code ec;
    for (const std::string& dir : {ctx.disc1(), ctx.disc2(), ctx.gameFolder(), ctx.updateDisc()}) {
        std::filesystem::create_directories(dir, ec);
        // An existing folder is no error to create_directories, so building again into the same
        // OUTDIR passes here.
        if (ec) {
            std::fprintf(stderr, "discbuild: cannot create %s\n", dir.c_str());
            return 1;
        }
    }
    // Order matters: the manifests come last because they checksum what already lies on the discs.
    int (*steps[])(const BuildContext&) = {buildCourseData, buildInterfaceData, buildGolferData,
                                           buildSoundData,  buildGameFolder,    buildDiscManifests};
    for (auto step : steps)
        if (int rc = step(ctx)) return rc;
    return 0;
}
