// A form of every field type fed arbitrary keys, then confirmed.
#include "pc/backend.h"
#include "pc/machine.h"
#include "pc/text_keys.h"
#include "pc/textscreen.h"
#include "update/qwil/qwil.h"

#include <cstdint>

// Builds a form of fifteen labels and fields, queues keys made from the input, and only then lets
// read_form consume them. The first byte supplies the form's last argument, and the following
// pairs become keys. Afterwards the form is closed, the field values are freed and the saved
// screen is restored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    int argc = 1;
    pcStart(argc, argv, nullptr);
    qwil_reset();
    qwil_reset_heap();
    save_dos_screen();
    static const ListOption options[] = {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {nullptr, 0}};
    ListBox lb{nullptr, 0, 0, options};
    static char text[] = "C:\\BRISOL\\";
    Label labels[15];
    Field fields[15];
    for (int i = 0; i < 15; i++) {
        labels[i] =
            Label{1, int16_t(1 + i), int16_t(i), nullptr, "L", nullptr, i == 14 ? &lb : nullptr};
        fields[i] = Field{3,     int16_t(1 + i), int16_t(1 + i * 3 % 20), i == 5 ? text : nullptr,
                          "XYZ", nullptr};
    }
    fields[14].fieldX = 40;
    fields[14].fieldY = 1;
    Form* f = create_form(-1, -1, 60, 18, "Fuzz", "[Esc] Exit, [Enter]", labels, fields, 15,
                          nullptr, 0, size ? data[0] % 15 : 0);
    if (!f) return 0;
    // Two bytes a key: a character, or 256 + a scan code.
    for (size_t i = 1; i + 1 < size && i < 400; i += 2) {
        // An odd first byte selects a scan code: 1, 0x48 becomes 328 and is pushed as 0x4800, the
        // up arrow.
        int key = data[i] & 1 ? 256 + data[i + 1] : data[i + 1];
        if (key == 27 || key == 13 || key == 324) continue; // these end the form
        pcBiosKeyPush(key >= 256 ? uint16_t((key - 256) << 8) : pcBiosKeyForChar(uint8_t(key)));
    }
    // Enter, then Esc, end the queue, so read_form finds a closing key after the random ones.
    pcBiosKeyPush(0x1C0D);
    pcBiosKeyPush(0x011B);
    read_form(f, 1);
    close_form(f);
    for (auto& fd : fields) free_field_value(fd.value);
    load_dos_screen();
    return 0;
}
