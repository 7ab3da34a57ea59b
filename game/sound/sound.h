// The sound card through its driver on INT 66h: starting and removing the driver, playing,
// waiting for and stopping a sample buffer, spooling sample files from the disc, and the
// samples read at start-up. Everything returns at once (255 where it returns a value) when
// no card is selected (SoundCard 0).
#pragma once

#include "game/sound/cd_audio.h" // startCdAudio, stopCdAudio, MenuMusicCounter
#include "game/sound/disc.h"     // checkDisc, CurrentDisc

#include <cstdint>

// A block of conventional memory as the game keeps it.
struct ConventionalBlock {
    uint16_t segment;  // for the driver's calls
    uint16_t selector; // for freeing it
    uint32_t linear;   // for copying data in
};
constexpr uint32_t SoundBlockBytes = 65536;
extern ConventionalBlock DriverBlock, SampleBuffer1, SampleBuffer2;

// Allocates the driver block and the two sample buffers, loads "sbl0.bin" or "gus0.bin",
// hooks INT 66h and starts the driver; every failure ends the game. Registers stopSound
// with the exit path.
void startSound();
// Stops and removes the driver (06h, 01h), puts back INT 66h and frees the blocks, sample
// buffer 2 first. Returns AL of function 01h (0: removed). Called by the exit path.
int stopSound();
// Forgets the driver and the blocks without calling anything (tests, after a machine reset).
void resetSound();

// Function 11h for the buffer at `segment`, issued twice; AL of the second call.
int playSample(uint16_t segment);
// Polls function 13h until the driver reports the end of the buffer playing (`length`: its
// sample bytes, for the Gravis driver's position; `rate` in Hz). Does not poll the input, so
// it gives up once the sample's playing time and SampleWaitMarginMs have passed: 1 then.
int waitSampleEnd(uint32_t length, uint32_t rate);
constexpr uint32_t SampleWaitMarginMs = 500;
int stopPlaying();

// Plays `name` from "\golf\data\sounds\" on the disc in blocks of 30,000 bytes, returning
// when it has finished; a file that cannot be opened is skipped.
int spoolSample(const char* name);
// The same, but a button, Space or Enter (polled after each block starts) stops it.
int spoolSampleInterruptible(const char* name);
constexpr uint32_t SpoolBlockBytes = 30000;

// The samples start-up reads whole into memory.
enum ResidentSample {
    SND_TWEETS1,
    SND_TWEETS2,
    SND_TWEETS3,
    SND_TWEETS4,
    SND_HITBARK,
    SND_WAVES2LP,
    SND_PSWOOD1,
    SND_PSWOOD2,
    SND_CHIP1,
    SND_CHIP2,
    SND_PUTTBALL,
    SND_SINK1,
    SND_SPLASH,
    ResidentSampleCount
};
struct ResidentSampleFile {
    const char* fileName; // "tweets1.u8"
    uint32_t bytes;       // the buffer start-up reads it into
};
extern const ResidentSampleFile ResidentSampleFiles[ResidentSampleCount];
// The resident sample of that file name, or -1.
int residentSampleIndex(const char* fileName);
// The buffer of a resident sample by file name (start-up reads the file into it), or null.
uint8_t* residentSampleBuffer(const char* fileName);
uint8_t* residentSampleImage(int which);
// Copies a resident sample's file image to sample buffer 1 or 2 and plays it (no wait).
// The caller tests EffectsOn or CommentaryOn as the sound requires.
int playResidentSample(int which, int buffer);
// Waits for the end of a resident sample started by playResidentSample: its sample bytes and
// rate as its header gives them.
int waitResidentSampleEnd(int which);
