/*
 * Turns the two sound card variables into port, IRQ and DMA, starting from the caller's values and
 * replacing what the text names. readSoundEnvironment picks the parser by card number.
 */
#include "game/base/blaster_env.h"

#include "game/base/config.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

SoundEnvironment parseBlasterVariable(SoundEnvironment e) {
    const char* v = std::getenv("BLASTER");
    if (!v) return e;
    for (const char* p = v; *p; p++) {
        // Letters count in either case and a repeated one overrides the earlier: "A220 I5 D1"
        // gives port 0x220, IRQ 5, DMA 1.
        switch (std::toupper(uint8_t(*p))) {
        case 'A':
            e.port = configPort(configNumber(p + 1));
            break;
        case 'I':
            e.irq = uint16_t(configNumber(p + 1));
            break;
        case 'D':
            e.dma = uint16_t(configNumber(p + 1));
            break;
        default:
            break;
        }
    }
    return e;
}

SoundEnvironment parseUltrasndVariable(SoundEnvironment e) {
    const char* v = std::getenv("ULTRASND");
    if (!v) return e;
    // Fields are counted by commas, and 3 and 5 onwards are skipped: "220,1,1,5,5" gives port
    // 0x220, DMA 1, IRQ 5.
    int field = 1;
    const char* p = v;
    while (*p) {
        if (field == 1)
            e.port = configPort(configNumber(p));
        else if (field == 2)
            e.dma = uint16_t(configNumber(p));
        else if (field == 4)
            e.irq = uint16_t(configNumber(p));
        const char* comma = std::strchr(p, ',');
        if (!comma) break;
        p = comma + 1;
        field++;
    }
    return e;
}

SoundEnvironment readSoundEnvironment(int card, SoundEnvironment start) {
    if (card == 1) return parseBlasterVariable(start);
    if (card == 2) return parseUltrasndVariable(start);
    return start;
}
