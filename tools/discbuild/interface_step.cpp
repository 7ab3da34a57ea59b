// Fonts, interface pictures, menus, flags, help and palettes, on both discs, in both
// editions: the German files in their place, the English ones that differ below \en.
#include "game/base/config.h"
#include "game/base/edition.h"
#include "tools/discbuild/steps.h"
#include "tools/discbuild/ui_output.h"

#include <cstdio>

// The files of the English set whose bytes differ from the German set's, moved below \en.
static UiFiles englishOnly(const UiFiles& german, UiFiles& english) {
    UiFiles out;
    for (UiFile& f : english) {
        bool same = false;
        for (const UiFile& g : german)
            if (g.path == f.path) same = g.bytes == f.bytes;
        if (same) continue;
        f.path = std::string(EnglishFolder) + f.path;
        out.push_back(std::move(f));
    }
    return out;
}

int buildEditionFiles(UiFiles& german, UiFiles& english) {
    const int chosen = Language;
    Language = LANGUAGE_GERMAN;
    int bad = buildUiFiles(german);
    Language = LANGUAGE_ENGLISH;
    UiFiles all;
    bad |= buildUiFiles(all);
    Language = chosen;
    english = englishOnly(german, all);
    return bad;
}

int buildInterfaceData(const BuildContext& ctx) {
    UiFiles german, english;
    if (buildEditionFiles(german, english)) return 1;
    for (const std::string& disc : {ctx.disc1(), ctx.disc2()})
        if (writeUiFiles(german, disc) || writeUiFiles(english, disc)) return 1;
    if (writeContactSheets(german, ctx.out + "/sheets") ||
        writeContactSheets(english, ctx.out + "/sheets-en")) {
        std::fprintf(stderr, "discbuild: cannot write the contact sheets\n");
        return 1;
    }
    if (ctx.verbose)
        std::printf("discbuild: %zu interface files on each disc, %zu of them in English too\n",
                    german.size(), english.size());
    return 0;
}
