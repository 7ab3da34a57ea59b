// The mixer, the WAV files in and out, and the machine's output in machine time.
#include "pc/clock.h"
#include "pc/mixer.h"
#include "tests/pc/sound_machine.h"

#include <algorithm>

namespace {

// Builds a 44-byte header followed by the samples, one int per sample with the channels
// interleaved. A nonzero claimedData replaces only the length in the data chunk, so the header can
// promise more than follows.
std::vector<uint8_t> wavImage(int channels, int bits, uint32_t rate, const std::vector<int>& v,
                              uint32_t claimedData = 0) {
    uint32_t data = uint32_t(v.size()) * uint32_t(bits / 8);
    std::vector<uint8_t> out(44);
    auto p32 = [&](size_t at, uint32_t x) {
        for (int i = 0; i < 4; i++) out[at + size_t(i)] = uint8_t(x >> (8 * i));
    };
    std::memcpy(&out[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    p32(4, 36 + data);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    p32(16, 16);
    // Format 1 is integer PCM. For the one-byte fields only the low byte is set; the high bytes
    // stay 0 from the vector.
    out[20] = 1;
    out[22] = uint8_t(channels);
    p32(24, rate);
    p32(28, rate * uint32_t(channels * bits / 8));
    out[32] = uint8_t(channels * bits / 8);
    out[34] = uint8_t(bits);
    std::memcpy(&out[36], "data", 4);
    p32(40, claimedData ? claimedData : data);
    for (int x : v) {
        out.push_back(uint8_t(x));
        // A 24-bit image gets one byte per value although its header counts three, which is enough
        // for the case that must be refused.
        if (bits == 16) out.push_back(uint8_t(x >> 8));
    }
    return out;
}

TEST(Wav, TracksReadAsStereoFrames) {
    std::vector<int16_t> f;
    uint32_t rate = 0;
    auto a = wavImage(2, 16, 22050, {1000, -1000, 2000, -2000});
    ASSERT_TRUE(pcParseWav(a.data(), a.size(), &f, &rate));
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(f, (std::vector<int16_t>{1000, -1000, 2000, -2000}));
    auto b = wavImage(1, 8, 11025, {128, 255, 0});
    ASSERT_TRUE(pcParseWav(b.data(), b.size(), &f, &rate));
    // 8-bit samples are unsigned around 128: (255 - 128) * 256 = 32512 and (0 - 128) * 256 =
    // -32768, each copied to both channels.
    EXPECT_EQ(f, (std::vector<int16_t>{0, 0, 127 * 256, 127 * 256, -32768, -32768}));
    auto c = wavImage(2, 16, 22050, {5, 6}, 1000000); // data chunk claims more than there is
    ASSERT_TRUE(pcParseWav(c.data(), c.size(), &f, &rate));
    // The length is cut to the 4 bytes present, one frame of two values.
    EXPECT_EQ(f.size(), 2u);
    auto d = wavImage(2, 24, 22050, {1, 2, 3});
    EXPECT_FALSE(pcParseWav(d.data(), d.size(), &f, &rate));
    auto e = a;
    e[20] = 3; // floating point
    EXPECT_FALSE(pcParseWav(e.data(), e.size(), &f, &rate));
    EXPECT_FALSE(pcParseWav(a.data(), 30, &f, &rate)); // no data chunk
}

TEST(Mixer, EffectsAreInterpolatedAndTheSumIsClipped) {
    static PcMixer m;
    m.effect.on = true;
    m.effect.rate = 11025;
    m.effect.length = 3;
    m.effect.startFrame = 10;
    m.effect.samples[0] = 128, m.effect.samples[1] = 228, m.effect.samples[2] = 28;
    int16_t out[2 * 10];
    pcMixRender(m, 9, out, 10);
    // frame 9 before the start; then a sample every second frame, midpoints between
    const int16_t want[] = {0, 0, 12800, 25600, 0, -25600, -25600, 0, 0, 0};
    // Sample 228 gives (228 - 128) * 256 = 25600. Frame 15 repeats -25600 because the last sample
    // has no next one to blend with, and the effect is over from frame 16.
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(out[2 * i], want[i]) << i;
        EXPECT_EQ(out[2 * i + 1], want[i]) << i;
    }
    m.effectVolume = 50;
    pcMixRender(m, 12, out, 1);
    EXPECT_EQ(out[0], 12800);
    // with music at full scale the sum clips
    m.effectVolume = 100;
    m.music.on = true;
    m.music.rate = 22050;
    m.music.frames = {30000, -30000};
    m.music.startFrame = 0;
    // Left 30000 + 25600 = 55600 is held at 32767; right -30000 + 25600 = -4400 fits.
    pcMixRender(m, 12, out, 1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -4400);
    m.effect.on = false;
    m.music.on = false;
}

TEST(Mixer, MusicLoopsWithoutAGap) {
    static PcMixer m;
    m.music.on = true;
    m.music.rate = 22050;
    m.music.frames = {1, -1, 2, -2, 3, -3};
    m.music.startFrame = 0;
    int16_t out[2 * 7];
    pcMixRender(m, 1000, out, 7); // 1000 = 333 loops + 1
    const int16_t want[] = {2, 3, 1, 2, 3, 1, 2};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(out[2 * i], want[i]);
        EXPECT_EQ(out[2 * i + 1], -want[i]);
    }
    // a track shorter than one output step wraps several times a frame, and stays inside
    m.music.rate = 192000;
    // 192000 / 22050 is about 8.7 source frames per output frame, while the track has one;
    // subtracting the length just once would leave the position past the end.
    m.music.frames = {7, -7};
    pcMixRender(m, 5, out, 7);
    for (int i = 0; i < 7; i++) EXPECT_EQ(out[2 * i], 7);
}

using MachineAudio = SoundMachine;

// 28 and 228 lie 100 either side of 128, so they mix to -25600 and 25600; at 11025 Hz the frames
// between them come out as 0.
uint8_t square(uint32_t i) {
    return i & 1 ? 228 : 28;
}

// Frames of the WAV whose left channel is not 0.
std::vector<size_t> soundingFrames(const std::vector<int16_t>& f) {
    std::vector<size_t> at;
    for (size_t i = 0; i < f.size() / 2; i++)
        if (f[2 * i]) at.push_back(i);
    return at;
}

TEST_F(MachineAudio, TheWavFileHoldsTheEffectAtItsMachineTimeAndVolume) {
    const struct {
        const char* volume;
        int peak;
    } cases[] = {{"", 25600}, {"volume = 50\n", 12800}, {"volume = 0 100\n", 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.volume);
        // Each case starts a machine and a WAV file of its own, so frame numbers count from the
        // restart. Of two volume numbers the first is the effect's: 0 100 silences it.
        restart(std::string("drive C = .\naudio = wav out.wav\n") + c.volume);
        hookDriver(PC_DRIVER_SB);
        driver(0x00);
        uint16_t buf = dpmiBlock(0x1000);
        // buf is a segment, so the linear address is buf * 16.
        sampleBuffer(uint32_t(buf) * 16, 5512, 11025, 5512, square); // half a second
        pcDelayMs(200);
        driver(0x11, buf);
        pcDelayMs(1000);
        pcAudioStop();
        uint32_t rate = 0;
        std::vector<int16_t> f = readWav("out.wav", &rate);
        EXPECT_EQ(rate, 22050u);
        // Silence is written as well: 200 + 1000 ms make 26460 frames.
        EXPECT_NEAR(double(f.size() / 2), 1.2 * 22050, 30);
        std::vector<size_t> at = soundingFrames(f);
        if (!c.peak) {
            EXPECT_TRUE(at.empty());
            continue;
        }
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(at.front(), 4410u); // 200 ms
        // 5512 samples at two frames each last 11024 frames.
        EXPECT_NEAR(double(at.back()), 4410 + 11024, 2);
        int peak = 0;
        for (size_t i : at) {
            peak = std::max(peak, int(f[2 * i]));
            ASSERT_EQ(f[2 * i], f[2 * i + 1]);
        }
        EXPECT_EQ(peak, c.peak);
    }
}

TEST_F(MachineAudio, AMachineWithoutOutputStillPlaysInItsTime) {
    restart("drive C = .\naudio = off\n");
    hookDriver(PC_DRIVER_SB);
    driver(0x00);
    uint16_t buf = dpmiBlock(0x1000);
    sampleBuffer(uint32_t(buf) * 16, 11025, 11025, 11025);
    driver(0x11, buf);
    // 11025 samples at 11025 Hz are one second, which must pass on the machine's clock although
    // nothing is output.
    EXPECT_NEAR(double(playedFor(PC_DRIVER_SB, 0)), 1e6, 3000);
}

TEST_F(MachineAudio, MachineCfgAudioLines) {
    const struct {
        const char* line;
        bool ok;
    } cases[] = {
        {"audio = sdl", true},      {"audio = off", true},    {"audio = wav a.wav", true},
        {"audio = wav", false},     {"audio = loud", false},  {"volume = 100", true},
        {"volume = 30 70", true},   {"volume = 101", false},  {"volume = -1", false},
        {"changer = manual", true}, {"changer = auto", true}, {"changer = sometimes", false}};
    for (auto c : cases) {
        // The drive line is the same in every case, so only the tested line can decide whether the
        // start succeeds.
        write("machine.cfg", std::string("drive C = .\n") + c.line + "\n");
        EXPECT_EQ(startMachineWith(root / "machine.cfg") == PC_OK, c.ok) << c.line;
    }
}

} // namespace
