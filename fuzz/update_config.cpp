// GOLF.CFG and GOLF.BAT of arbitrary contents rewritten through the line store.
#include "pc/dosfile.h"
#include "pc/machine.h"
#include "update/line_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Writes the input to GOLF.CFG in a temporary folder mapped as drive D:, rewrites it once for each
// kind, and aborts if a rewrite reports failure or leaves UPDTEXT.$$$ behind. The folder is
// created once and reused.
static std::string Folder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    int argc = 1;
    pcStart(argc, argv, nullptr);
    if (Folder.empty()) {
        char tmpl[] = "/tmp/fuzzcfgXXXXXX";
        Folder = mkdtemp(tmpl);
    }
    dosMapDrive(3, Folder.c_str());
    for (RewriteKind kind : {REWRITE_CFG, REWRITE_BAT}) {
        // Written afresh for each kind, since the previous pass has already rewritten it.
        FILE* f = std::fopen((Folder + "/GOLF.CFG").c_str(), "wb");
        std::fwrite(data, 1, size, f);
        std::fclose(f);
        if (rewrite_text_file("D:\\GOLF.CFG", "D:\\UPDTEXT.$$$", kind) != 0) std::abort();
        if (access((Folder + "/UPDTEXT.$$$").c_str(), F_OK) == 0) std::abort();
    }
    return 0;
}
