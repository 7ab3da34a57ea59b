/*
 * Turns UTF-8 text into code page 437 bytes and keeps them in a fixed ring until they are read one
 * at a time. Text goes in at head + count and comes out at head, so the order of typing is kept.
 */
#include "pc/text_input.h"

#include "pc/cp437.h"

namespace {

struct TextInputState {
    uint8_t chars[TextInputQueueBytes];
    int head, count;
};
TextInputState TextIn;

// The code point at s (advanced past it); 0xFFFD for a broken sequence.
uint32_t utf8Decode(const char*& s) {
    const uint8_t c = uint8_t(*s++);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    if (c >= 0x80 && c < 0xC0) return 0xFFFD;
    for (; extra > 0; extra--) {
        const uint8_t d = uint8_t(*s);
        // The byte that breaks the sequence is not consumed, so a string cut short still ends the
        // caller's loop at its zero.
        if ((d & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (d & 0x3F);
        s++;
    }
    return cp;
}

} // namespace

void pcTextInput(const char* utf8) {
    while (*utf8) {
        const int c = unicodeToCp437(utf8Decode(utf8));
        // Zero is never queued, because pcTextChar returns it for an empty queue.
        if (c <= 0 || TextIn.count == TextInputQueueBytes) continue;
        TextIn.chars[(TextIn.head + TextIn.count++) % TextInputQueueBytes] = uint8_t(c);
    }
}

uint8_t pcTextChar() {
    if (TextIn.count == 0) return 0;
    const uint8_t c = TextIn.chars[TextIn.head];
    TextIn.head = (TextIn.head + 1) % TextInputQueueBytes;
    TextIn.count--;
    return c;
}

void pcClearTextInput() {
    TextIn = TextInputState{};
}
