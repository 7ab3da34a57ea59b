/*
 * Draws a five-row box around one text; message_box then waits for Enter and destroys it, while
 * message_box_leave hands it to the caller.
 */
#include "update/qwil/message.h"

#include "update/qwil/keys.h"
#include "update/qwil/screen.h"
#include "update/qwil/window.h"
#include "update/qwil/words.h"

#include <cstring>

Window* message_box_leave(const char* text, const char* title, const char* footer) {
    int width = int(std::strlen(text)) + 4;
    if (width > Qwil.screenwidth - 2) width = Qwil.screenwidth - 2;
    Window* w = create_window(-1, -1, width, 5, title, footer);
    if (!w) return nullptr;
    print_window(w);
    window_keys(w);
    put_window_text_centre(2, w->textColour, text);
    // The box may stay open with no key wait after it, so it is shown now.
    qwil_show();
    return w;
}

void message_box(const char* text, const char* title) {
    Window* w = message_box_leave(text, title, qwilWord(QWIL_ENTER_CONTINUE));
    if (!w) return;
    while (mouse_key() != KEY_ENTER) idle();
    destroy_window(w);
}
