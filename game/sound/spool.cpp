// Spooling a sample file: one buffer plays while the other is filled with the next block.
#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/sound/sound.h"
#include "pc/dosfile.h"
#include "pc/memory.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int SpoolHeaderBytes = 30; // read from the file; the samples follow from offset 30
constexpr uint32_t BlockOffset = 32; // where the driver reads the samples in a buffer

[[noreturn]] void spoolFailed() {
    fatalExit("\nUnable to spool sample.");
}

void setBlockLength(uint8_t* header, uint32_t length) {
    for (int i = 0; i < 4; i++) header[4 + i] = uint8_t(length >> (8 * i));
    std::memset(header + 8, 0, 8);
}

void readBlock(DosFile* f, const ConventionalBlock& buffer, uint32_t length) {
    if (dosRead(pcLinear(buffer.linear + BlockOffset), 1, length, f) != length) spoolFailed();
}

uint32_t nextBlock(long& remaining) {
    if (remaining < 0) remaining = 0; // a file of 30 or 31 bytes: an empty block
    uint32_t block = remaining < long(SpoolBlockBytes) ? uint32_t(remaining) : SpoolBlockBytes;
    remaining -= long(block);
    return block;
}

// A button, Space or Enter after a poll.
bool interrupted() {
    pollInput(5);
    return ButtonState != 0 || KeyState[SC_SPACE] || KeyState[SC_ENTER];
}

int spool(const char* name, bool interruptible) {
    if (SoundCard == 0 || SampleBuffer1.segment == 0) return 255;
    char path[128];
    std::snprintf(path, sizeof path, "%s\\golf\\data\\sounds\\%s", DriveString, name);
    DosFile* f = dosOpen(path, "rb");
    if (!f) return 0;
    dosSeek(f, 0, SEEK_END);
    long remaining = dosTell(f) - 32;
    dosSeek(f, 0, SEEK_SET);
    uint8_t header[SpoolHeaderBytes];
    if (dosRead(header, 1, SpoolHeaderBytes, f) != size_t(SpoolHeaderBytes)) spoolFailed();
    auto stopHere = [&]() {
        if (!interruptible || !interrupted()) return false;
        stopPlaying();
        dosClose(f);
        return true;
    };
    uint32_t playing = nextBlock(remaining);
    setBlockLength(header, playing);
    std::memcpy(pcLinear(SampleBuffer1.linear), header, SpoolHeaderBytes);
    readBlock(f, SampleBuffer1, playing);
    playSample(SampleBuffer1.segment);
    if (stopHere()) return 0;
    while (remaining > 0) {
        uint32_t block = nextBlock(remaining);
        setBlockLength(header, block);
        std::memcpy(pcLinear(SampleBuffer2.linear), header, SpoolHeaderBytes);
        readBlock(f, SampleBuffer2, block);
        waitSampleEnd(playing);
        playSample(SampleBuffer2.segment);
        playing = block;
        if (stopHere()) return 0;
        if (remaining > 0) {
            block = nextBlock(remaining);
            setBlockLength(header, block);
            readBlock(f, SampleBuffer1, block);
            std::memcpy(pcLinear(SampleBuffer1.linear), header, SpoolHeaderBytes);
            waitSampleEnd(playing);
            playSample(SampleBuffer1.segment);
            playing = block;
            if (stopHere()) return 0;
        }
    }
    waitSampleEnd(playing);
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
