// The installer's file viewer on an arbitrary UPDATE.TXT, moved through by keys.
#include "pc/dosfile.h"
#include "pc/machine.h"
#include "pc/textscreen.h"
#include "update/qwil/qwil.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Writes the input after its first three bytes to UPDATE.TXT in a temporary folder mapped as D:,
// then opens it in the viewer with a screen size and heap budget taken from those three bytes.
// Keys chosen by the file's bytes move through it, followed by a fixed sequence.
static std::string Folder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    int argc = 1;
    pcStart(argc, argv, nullptr);
    if (Folder.empty()) {
        char tmpl[] = "/tmp/fuzzviewXXXXXX";
        Folder = mkdtemp(tmpl);
    }
    dosMapDrive(3, Folder.c_str());
    // The first bytes choose the screen and the memory; the rest is the file.
    int columns = size > 0 ? 20 + data[0] % 120 : 80;
    // Gives 3 to 62 rows.
    int rows = size > 1 ? 3 + data[1] % 60 : 25;
    long freeBytes = size > 2 ? long(data[2]) * 4000 : 400000;
    size_t skip = size < 3 ? size : 3;
    FILE* f = std::fopen((Folder + "/UPDATE.TXT").c_str(), "wb");
    std::fwrite(data + skip, 1, size - skip, f);
    std::fclose(f);
    pcTextSetHostSize(columns, rows);
    qwil_reset();
    qwil_reset_heap();
    // Set after the heap reset and before the viewer is created, so creation already runs under
    // this budget.
    QwilHeap.freeBytes = freeBytes;
    save_dos_screen();
    ViewFile* v =
        create_view_file(-2, -2, 0, 0, "D:\\UPDATE.TXT", data[0] & 1, nullptr, nullptr, 0);
    if (v) {
        static const int keys[] = {KEY_END,   KEY_PGUP,  KEY_DOWN,      KEY_RIGHT, KEY_RIGHT,
                                   KEY_HOME,  KEY_PGDN,  KEY_PGDN,      KEY_UP,    KEY_LEFT,
                                   KEY_ENTER, KEY_SPACE, KEY_CTRL_PGDN, KEY_UP,    KEY_CTRL_PGUP};
        show_view_page(v);
        // At most 64 keys, from the same bytes as the file's start; byte 15 wraps to index 0,
        // KEY_END.
        for (size_t i = skip; i < size && i < skip + 64; i++)
            view_file_key(v, keys[data[i] % (sizeof keys / sizeof keys[0])]);
        for (int k : keys) view_file_key(v, k);
        close_view_file(v);
    }
    load_dos_screen();
    return 0;
}
