/*
 * Builds the game's sound data once and checks the files as their readers would see them: sample
 * headers, loudness of speech, the menu music and the driver files. The tests that need the build
 * share one result, made on first use and deleted when the program ends, and each of them first
 * asserts that the build succeeded. The tests of the header, the synthesiser and the speech maker
 * call their functions directly and do not touch that build. Several checks compare two results
 * byte for byte, so the tools have to give the same output for the same input.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/sound/sample_format.h"
#include "game/startup/resource_table.h"
#include "tools/discbuild/sound_files.h"
#include "tools/discbuild/sound_music.h"
#include "tools/discbuild/sound_speech.h"
#include "tools/discbuild/sound_synth.h"
#include "tools/discbuild/steps.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing reads as empty, so a caller has to check the size before it indexes the
// bytes.
std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads a little-endian number of up to four bytes: 44 AC 00 00 gives AC44 hex, or 44,100. It does
// not check the end of the buffer; the caller must have done so.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; i++) v |= uint32_t(b[at + i]) << (8 * i);
    return v;
}

// One sound build shared by the tests below (it runs espeak-ng and sox).
struct Built {
    fs::path out;
    // The result is kept instead of checked here, so that each test using the build can assert it
    // and fail under its own name.
    int rc;
    Built() {
        out = fs::temp_directory_path() / ("discbuild-sound-" + std::to_string(::getpid()));
        // Process ids come round again, so files left by an earlier run could otherwise pass for
        // this build's output.
        fs::remove_all(out);
        BuildContext ctx;
        ctx.out = out.string();
        rc = buildSoundData(ctx);
    }
    ~Built() { fs::remove_all(out); }
};
const Built& built() {
    // Made on the first call and destroyed at normal program exit, which removes the folder. A run
    // of tests that never call this does not pay for the build.
    static Built b;
    return b;
}

// Base names without ".u8", none longer than the eight characters DOS allows. These also go
// through the loudness test, which the effects below do not.
const char* const Spoken[] = {"intro",    "ballmile", "ahook",   "aslice",   "insandto",
                              "inwoods",  "sand",     "ilikeit", "beaushot", "gratshot",
                              "greatsht", "eagle",    "birdy",   "bogey",    "bitomess",
                              "disasthl", "disthole", "gotwet2", "betaluck", "congrats"};
const char* const Effects[] = {"tweets1",  "tweets2", "tweets3", "tweets4", "hitbark",
                               "waves2lp", "pswood1", "pswood2", "chip1",   "chip2",
                               "puttball", "sink1",   "splash",  "claps",   "cheers"};

} // namespace

TEST(SampleHeader, RoundTripsAndRefusesDamagedHeaders) {
    // In unsigned 8-bit sound 80 hex is the middle value, so the 100 bytes after the header are
    // silence.
    std::vector<uint8_t> file(SampleHeaderBytes + 100, 0x80);
    writeSampleHeader(file.data(), 100, 11025);
    SampleInfo info{};
    ASSERT_EQ(parseSampleHeader(file.data(), file.size(), &info), SAMPLE_OK);
    EXPECT_EQ(info.length, 100u);
    EXPECT_EQ(info.rate, 11025u);
    EXPECT_EQ(file[30], 0x80); // the two bytes the spooler plays first are silence
    EXPECT_EQ(file[31], 0x80);
    // Each case overwrites one byte of a good file and passes a size to the parser. In the case
    // {4, 100, size - 1} the byte keeps its value, so the missing last byte alone makes the length
    // wrong.
    struct Case {
        size_t at;
        uint8_t value;
        size_t size;
        int expect;
    } cases[] = {
        {0, 'X', file.size(), SAMPLE_BAD_MAGIC},      {18, 7, file.size(), SAMPLE_BAD_FORMAT},
        {16, 0, file.size(), SAMPLE_BAD_FORMAT},      {4, 101, file.size(), SAMPLE_BAD_LENGTH},
        {4, 100, file.size() - 1, SAMPLE_BAD_LENGTH}, {0, 'U', 31, SAMPLE_SHORT},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = file;
        bad[c.at] = c.value;
        // This case needs the pair at 16 and 17 to be zero together, so the second byte is cleared
        // as well.
        if (c.at == 16) bad[17] = 0;
        EXPECT_EQ(parseSampleHeader(bad.data(), c.size, nullptr), c.expect) << c.at;
    }
    // As the game plays a spooled block: bytes 4..7 rewritten, 8..15 cleared.
    std::vector<uint8_t> block = file;
    // A length below the data present is accepted, here 50 with 100 bytes there, while 101 was
    // refused above.
    block[4] = 50;
    for (int i = 8; i < 16; i++) block[i] = 0;
    ASSERT_EQ(parseSampleHeader(block.data(), block.size(), &info), SAMPLE_OK);
    EXPECT_EQ(info.length, 50u);
}

TEST(SoundBuild, EverySampleDecodesWithTheRateAndLengthItsHeaderSays) {
    ASSERT_EQ(built().rc, 0);
    std::vector<std::string> names(std::begin(Effects), std::end(Effects));
    names.insert(names.end(), std::begin(Spoken), std::end(Spoken));
    // With the 15 effects and 20 phrases this makes 54 names, each looked for on both discs.
    for (int h = 1; h <= 19; h++) names.push_back("hole" + std::to_string(h));
    for (const std::string& n : names)
        for (const char* disc : {"disc1", "disc2"}) {
            SCOPED_TRACE(n + " on " + disc);
            std::vector<uint8_t> f =
                readFile(built().out / "discs" / disc / "golf/data/sounds" / (n + ".u8"));
            SampleInfo info{};
            ASSERT_EQ(parseSampleHeader(f.data(), f.size(), &info), SAMPLE_OK);
            // Stricter than the parser, which also takes a length smaller than the data: on the
            // disc nothing may follow the sound.
            EXPECT_EQ(info.length, f.size() - SampleHeaderBytes);
            EXPECT_EQ(info.rate, 11025u);
            EXPECT_GT(info.length, 500u);
            // Read whole at start-up: no bigger than the start-up buffer.
            const ResourceEntry* r = findResource(("\\golf\\data\\sounds\\" + n + ".u8").c_str());
            // The lookup gives null for a sound that is not in the start-up table, and then no
            // buffer size applies.
            if (r) {
                EXPECT_LE(f.size(), r->size);
            }
        }
}

// Speech is speech in both editions: loud enough to hear, never clipped, not one long
// silence; each edition says its own words (the English ones below en/).
TEST(SoundBuild, SpeechIsAudibleAndUnclipped) {
    ASSERT_EQ(built().rc, 0);
    std::vector<std::string> names(std::begin(Spoken), std::end(Spoken));
    for (int h = 1; h <= 19; h++) names.push_back("hole" + std::to_string(h));
    const fs::path german = built().out / "discs/disc1/golf/data/sounds";
    const fs::path english = built().out / "discs/disc1/en/golf/data/sounds";
    for (const std::string& n : names)
        for (const fs::path& folder : {german, english}) {
            SCOPED_TRACE(folder.string() + " " + n);
            std::vector<uint8_t> f = readFile(folder / (n + ".u8"));
            ASSERT_GT(f.size(), SampleHeaderBytes + 11025u / 2); // half a second at least
            double sum = 0;
            size_t clipped = 0, loud = 0;
            for (size_t i = SampleHeaderBytes; i < f.size(); i++) {
                // Puts the middle value 128 at 0 and the range at -1 to just under 1, so 0 becomes
                // -1 and 255 becomes 0.992.
                double v = (f[i] - 128) / 128.0;
                sum += v * v;
                // A sample at either end of the range counts as clipped, and a single one fails
                // the test.
                clipped += f[i] == 0 || f[i] == 255;
                // Above 0.1 means at least 13 steps away from the middle, as 12 / 128 is 0.094.
                // More than a twentieth of the samples must be that loud, so one click in a silent
                // file is not enough.
                loud += std::fabs(v) > 0.1;
            }
            const size_t n8 = f.size() - SampleHeaderBytes;
            EXPECT_GT(std::sqrt(sum / n8), 0.03);
            EXPECT_EQ(clipped, 0u);
            EXPECT_GT(loud, n8 / 20);
            // Done on the English pass only, so each pair is compared once. Equal files would mean
            // that one edition had been given the other's speech.
            if (folder == english) {
                EXPECT_NE(f, readFile(german / (n + ".u8")));
            }
        }
    // The introductions differ by hole.
    EXPECT_NE(readFile(built().out / "discs/disc1/golf/data/sounds/hole3.u8"),
              readFile(built().out / "discs/disc1/golf/data/sounds/hole4.u8"));
}

// Track 2 is a 16-bit WAV of a minute or more whose end runs smoothly into its start.
TEST(SoundBuild, MenuMusicIsALongSeamlessLoop) {
    ASSERT_EQ(built().rc, 0);
    for (const char* disc : {"disc1", "disc2"}) {
        std::vector<uint8_t> w = readFile(built().out / "discs" / disc / "tracks/track02.wav");
        ASSERT_GT(w.size(), 44u);
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
        // These offsets hold for the plain 44-byte WAV header, with the data chunk straight after
        // the format chunk.
        const uint32_t channels = le(w, 22, 2), rate = le(w, 24, 4), bits = le(w, 34, 2);
        const uint32_t data = le(w, 40, 4);
        EXPECT_EQ(bits, 16u);
        // Also keeps the sample reads below within the file, since the frame count comes from this
        // number.
        ASSERT_EQ(data, w.size() - 44);
        // A frame is one 16-bit sample per channel. In stereo at 44,100 frames a second, 60
        // seconds would take 10,584,000 bytes.
        const double seconds = double(data) / (channels * 2) / rate;
        EXPECT_GE(seconds, 60.0);
        // The jump from the last frame to the first is no bigger than the piece's own steps.
        auto sample = [&](size_t frame, size_t ch) {
            // The cast restores the sign: FFFF hex is read as 65,535 and becomes -1.
            return int16_t(le(w, 44 + (frame * channels + ch) * 2, 2));
        };
        const size_t frames = data / (channels * 2);
        // The largest step between neighbouring frames, measured on the first channel, as is the
        // seam. The seam may be at most half of it.
        int steepest = 0;
        for (size_t i = 1; i < frames; i++)
            steepest = std::max(steepest, std::abs(sample(i, 0) - sample(i - 1, 0)));
        EXPECT_LE(std::abs(sample(0, 0) - sample(frames - 1, 0)), steepest / 2);
    }
}

TEST(SoundBuild, DriverFilesAreSmallAndNameTheirCard) {
    ASSERT_EQ(built().rc, 0);
    struct Case {
        const char* name;
        int card;
    } cases[] = {{"sbl0.bin", DRIVER_CARD_SB}, {"gus0.bin", DRIVER_CARD_GUS}};
    for (const Case& c : cases) {
        std::vector<uint8_t> f = readFile(built().out / "game" / c.name);
        EXPECT_LT(f.size(), 65536u);
        EXPECT_GE(f.size(), 5u); // the game patches bytes 2 and 3
        // The card is recognised from the file's contents; the name is not passed in.
        EXPECT_EQ(driverFileCard(f.data(), f.size()), c.card);
    }
    std::vector<uint8_t> junk(64, 0);
    // Zero stands for a file that belongs to no known card.
    EXPECT_EQ(driverFileCard(junk.data(), junk.size()), 0);
}

// Effects are made from fixed seeds: the same bytes every build, and the loop of the waves
// has no step at its seam.
TEST(SoundSynth, EffectsRepeatAndTheWavesLoop) {
    EXPECT_EQ(synthBirds(2, 11025, 5000), synthBirds(2, 11025, 5000));
    EXPECT_EQ(synthClubHit(0, 11025, 4000), synthClubHit(0, 11025, 4000));
    // Another first argument must change the sound, otherwise the two checks above would also pass
    // for a function that ignores it.
    EXPECT_NE(synthClubHit(0, 11025, 4000), synthClubHit(4, 11025, 4000));
    Wave w = synthWaves(11025, 54610);
    // Besides the length, this makes sure that there is a first and a last sample to compare at
    // the seam.
    ASSERT_EQ(w.size(), 54610u);
    float steepest = 0;
    for (size_t i = 1; i < w.size(); i++) steepest = std::max(steepest, std::fabs(w[i] - w[i - 1]));
    EXPECT_LE(std::fabs(w.front() - w.back()), steepest);
}

// The same words give the same bytes in two fresh caches (no dither, no clock in them).
TEST(SoundSpeech, SpeakingRepeatsByteForByte) {
    // Two separate caches below one folder, so the second call cannot simply be answered with the
    // file the first one stored.
    const fs::path base =
        fs::temp_directory_path() / ("discbuild-speech-" + std::to_string(::getpid()));
    std::vector<uint8_t> a, b;
    ASSERT_TRUE(speak("Great shot!", "en-gb+m3", 11025, (base / "a").string(), a));
    ASSERT_TRUE(speak("Great shot!", "en-gb+m3", 11025, (base / "b").string(), b));
    EXPECT_EQ(a, b);
    // Two results that are equal but nearly empty would pass the comparison, so a minimum size is
    // asked for too.
    EXPECT_GT(a.size(), 5000u);
    fs::remove_all(base);
}
