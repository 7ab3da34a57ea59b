// Spooling a sample file: one buffer plays while the other is filled with the next block.
#include "game/base/bytes.h"
#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/base/edition.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/sound/skip_watch.h"
#include "game/sound/sound.h"
#include "pc/clock.h"
#include "pc/dosfile.h"
#include "pc/memory.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int SpoolHeaderBytes = 30; // read from the file; the samples follow from offset 30
constexpr uint32_t BlockOffset = 32; // where the driver reads the samples in a buffer
constexpr int HeaderRateOffset = 16; // the driver's playback rate in the header

[[noreturn]] void spoolFailed() {
    fatalExit("\nUnable to spool sample.");
}

uint32_t nextBlock(long& remaining) {
    if (remaining < 0) remaining = 0; // a file of 30 or 31 bytes: an empty block
    uint32_t block = remaining < long(SpoolBlockBytes) ? uint32_t(remaining) : SpoolBlockBytes;
    remaining -= long(block);
    return block;
}

// The next block of the file into `buffer` behind the header, its length in the header.
uint32_t fillBlock(DosFile* f, uint8_t* header, const ConventionalBlock& buffer, long& remaining) {
    uint32_t block = nextBlock(remaining);
    writeU32(header + 4, block);
    std::memset(header + 8, 0, 8);
    std::memcpy(pcLinear(buffer.linear), header, SpoolHeaderBytes);
    if (dosRead(pcLinear(buffer.linear + BlockOffset), 1, block, f) != block) spoolFailed();
    return block;
}

constexpr int SkipPollMs = 5;

// Waits for the end of the block playing; when interruptible, the input is polled meanwhile
// and a key or button pressed ends the wait at once (true).
bool waitBlockOrSkip(uint32_t length, uint32_t rate, bool interruptible) {
    if (!interruptible) {
        waitSampleEnd(length, rate);
        return false;
    }
    const uint64_t limit = sampleWaitLimit(length, rate);
    while (!sampleEnded(length) && pcMicros() < limit)
        if (pollSkip(SkipPollMs)) return true;
    return false;
}

int spool(const char* name, bool interruptible) {
    if (SoundCard == 0 || SampleBuffer1.segment == 0) return 255;
    char plain[128], path[128];
    std::snprintf(plain, sizeof plain, "%s\\golf\\data\\sounds\\%s", DriveString, name);
    const char* chosen = editionPath(plain, path, sizeof path);
    DosFile* f = dosOpen(chosen, "rb");
    if (!f) return 0;
    requireIntactDiscFile(chosen);
    dosSeek(f, 0, SEEK_END);
    long remaining = dosTell(f) - 32;
    dosSeek(f, 0, SEEK_SET);
    uint8_t header[SpoolHeaderBytes];
    if (dosRead(header, 1, SpoolHeaderBytes, f) != size_t(SpoolHeaderBytes)) spoolFailed();
    const uint32_t rate = readU16(header + HeaderRateOffset);
    auto stopHere = [&]() {
        stopPlaying();
        dosClose(f);
        return SpoolStopped;
    };
    if (interruptible) startSkipWatch();
    uint32_t playing = fillBlock(f, header, SampleBuffer1, remaining);
    playSample(SampleBuffer1.segment);
    // Buffer 2 and buffer 1 by turns: one fills while the other plays.
    const ConventionalBlock* buffers[2] = {&SampleBuffer1, &SampleBuffer2};
    for (int next = 1; remaining > 0; next ^= 1) {
        uint32_t block = fillBlock(f, header, *buffers[next], remaining);
        if (waitBlockOrSkip(playing, rate, interruptible)) return stopHere();
        playSample(buffers[next]->segment);
        playing = block;
    }
    if (waitBlockOrSkip(playing, rate, interruptible)) return stopHere();
    dosClose(f);
    return 0;
}

} // namespace

int spoolSample(const char* name) {
    return spool(name, false);
}

int spoolSampleInterruptible(const char* name) {
    return spool(name, true);
}
