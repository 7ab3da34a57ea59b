// Fonts, interface pictures, menus, flags, help and palettes, on both discs.
#include "tools/discbuild/steps.h"
#include "tools/discbuild/ui_output.h"

#include <cstdio>

int buildInterfaceData(const BuildContext& ctx) {
    UiFiles files;
    if (buildUiFiles(files)) return 1;
    for (const std::string& disc : {ctx.disc1(), ctx.disc2()})
        if (writeUiFiles(files, disc)) return 1;
    if (writeContactSheets(files, ctx.out + "/sheets")) {
        std::fprintf(stderr, "discbuild: cannot write the contact sheets\n");
        return 1;
    }
    if (ctx.verbose) std::printf("discbuild: %zu interface files on each disc\n", files.size());
    return 0;
}
