// The card's port, IRQ and DMA channel from the BLASTER and ULTRASND values.
#include "game/base/blaster_env.h"
#include "game/base/config.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct EnvCase {
    const char* value; // nullptr: not set
    uint16_t port, irq, dma;
};

void expectFrom(const char* name, SoundEnvironment (*parse)(SoundEnvironment), const EnvCase& c) {
    resetConfig();
    if (c.value)
        setenv(name, c.value, 1);
    else
        unsetenv(name);
    const SoundEnvironment e = parse({SbPort, SbIrq, SbDma});
    EXPECT_EQ(e.port, c.port) << name << "=" << (c.value ? c.value : "(unset)");
    EXPECT_EQ(e.irq, c.irq) << c.value;
    EXPECT_EQ(e.dma, c.dma) << c.value;
    unsetenv(name);
}

TEST(BlasterEnv, BlasterLettersAnywhereInAnyCase) {
    const EnvCase cases[] = {
        {"A240 I7 D3 T6", 0x240, 7, 3},
        {"a240 i7 d3 t6", 0x240, 7, 3},
        {"A220 I5 D1 H5 P330 T6", 0x220, 5, 1}, // H, P and T are skipped
        {"I10", 0x220, 10, 1},                  // the others keep their defaults
        {"T6 D0", 0x220, 5, 0},
        {"A220 A240", 0x240, 5, 1}, // the later one wins
        {"", 0x220, 5, 1},
        {nullptr, 0x220, 5, 1},
        {"A330I9D7", 0x330, 9, 7}, // no separators needed
    };
    for (const EnvCase& c : cases) expectFrom("BLASTER", parseBlasterVariable, c);
}

TEST(BlasterEnv, UltrasndFieldsByPosition) {
    const EnvCase cases[] = {
        {"240,1,1,11,7", 0x240, 11, 1},
        {"260,5,6,7,5", 0x260, 7, 5}, // field 3 (the second DMA) is skipped
        {"220,3", 0x220, 5, 3},       // fields missing: defaults stay
        {"240", 0x240, 5, 1},
        {",,,12", 0x000, 12, 0}, // empty fields read as 0
        {nullptr, 0x220, 5, 1},
    };
    for (const EnvCase& c : cases) expectFrom("ULTRASND", parseUltrasndVariable, c);
}

} // namespace
