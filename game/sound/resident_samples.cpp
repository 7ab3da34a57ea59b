// The samples read whole at start-up, each in a buffer of its own, played from buffer 1 or 2.
#include "game/base/config.h"
#include "game/sound/sample_format.h"
#include "game/sound/sound.h"
#include "pc/memory.h"

#include <cstring>

// The byte counts fix each sample's place in Pool, so they must match the images stored there. The
// list must have ResidentSampleCount entries, since a missing one would leave a null name for
// strcmp.
constexpr ResidentSampleFile ResidentSampleFiles[ResidentSampleCount] = {
    {"tweets1.u8", 22362}, {"tweets2.u8", 13658},  {"tweets3.u8", 18637}, {"tweets4.u8", 49276},
    {"hitbark.u8", 1352},  {"waves2lp.u8", 54642}, {"pswood1.u8", 4868},  {"pswood2.u8", 4127},
    {"chip1.u8", 2032},    {"chip2.u8", 1536},     {"puttball.u8", 738},  {"sink1.u8", 17952},
    {"splash.u8", 6682},
};

static constexpr uint32_t poolBytes() {
    uint32_t n = 0;
    for (const ResidentSampleFile& s : ResidentSampleFiles) n += s.bytes;
    return n;
}
static uint8_t Pool[poolBytes()];

// The offset is the sum of the sizes before it: sample 2 starts at 22362 + 13658 = 36020.
uint8_t* residentSampleImage(int which) {
    if (which < 0 || which >= ResidentSampleCount) return nullptr;
    uint32_t at = 0;
    for (int i = 0; i < which; i++) at += ResidentSampleFiles[i].bytes;
    return Pool + at;
}

int residentSampleIndex(const char* fileName) {
    for (int i = 0; i < ResidentSampleCount; i++)
        if (!std::strcmp(ResidentSampleFiles[i].fileName, fileName)) return i;
    return -1;
}

// An unknown name gives index -1 and so a null pointer.
uint8_t* residentSampleBuffer(const char* fileName) {
    return residentSampleImage(residentSampleIndex(fileName));
}

// Copies the whole image, header included, over whatever the chosen block holds; a buffer value
// other than 2 means the first block.
int playResidentSample(int which, int buffer) {
    if (SoundCard == 0 || which < 0 || which >= ResidentSampleCount) return 255;
    const ConventionalBlock& b = buffer == 2 ? SampleBuffer2 : SampleBuffer1;
    if (b.segment == 0) return 255; // the driver was never started
    std::memcpy(pcLinear(b.linear), residentSampleImage(which), ResidentSampleFiles[which].bytes);
    return playSample(b.segment);
}

int waitResidentSampleEnd(int which) {
    if (SoundCard == 0 || which < 0 || which >= ResidentSampleCount) return 255;
    const uint32_t bytes = ResidentSampleFiles[which].bytes;
    // These values stand if the header does not parse, since parseSampleHeader then leaves info
    // alone: tweets1.u8 counts as 22362 - 32 = 22330 bytes.
    SampleInfo info = {bytes - uint32_t(SampleHeaderBytes), SampleDefaultRate,
                       SAMPLE_FORMAT_U8MONO};
    parseSampleHeader(residentSampleImage(which), bytes, &info);
    return waitSampleEnd(info.length, info.rate);
}
