#include "game/base/blaster_env.h"

#include "game/base/config.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

void parseBlasterVariable() {
    const char* v = std::getenv("BLASTER");
    if (!v) return;
    for (const char* p = v; *p; p++) {
        switch (std::toupper(uint8_t(*p))) {
        case 'A':
            SbPort = configPort(configNumber(p + 1));
            break;
        case 'I':
            SbIrq = uint16_t(configNumber(p + 1));
            break;
        case 'D':
            SbDma = uint16_t(configNumber(p + 1));
            break;
        default:
            break;
        }
    }
}

void parseUltrasndVariable() {
    const char* v = std::getenv("ULTRASND");
    if (!v) return;
    int field = 1;
    const char* p = v;
    while (*p) {
        if (field == 1)
            SbPort = configPort(configNumber(p));
        else if (field == 2)
            SbDma = uint16_t(configNumber(p));
        else if (field == 4)
            SbIrq = uint16_t(configNumber(p));
        const char* comma = std::strchr(p, ',');
        if (!comma) break;
        p = comma + 1;
        field++;
    }
}

void readSoundEnvironment(int card) {
    if (card == 1)
        parseBlasterVariable();
    else if (card == 2)
        parseUltrasndVariable();
}
