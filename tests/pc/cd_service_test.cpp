// The CD service on INT F0h: door status, the changer (its button and by itself), audio tracks.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/dosfile.h"
#include "tests/pc/sound_machine.h"

namespace {

class CdService : public SoundMachine {
  protected:
    // Three discs in the changer of drive D:, each with its label file; disc 1 holds track 2.
    void discs(const char* changer) {
        for (int d = 1; d <= 3; d++)
            write("disc" + std::to_string(d) + "/LABEL.TXT",
                  "Orvalle CD-ROM\r\nDisc number : " + std::to_string(d) + "\r\n");
        std::vector<uint8_t> wav = trackImage();
        write("disc1/tracks/track02.wav", std::string(wav.begin(), wav.end()));
        restart(std::string("drive C = .\ncdrom D = disc1 disc2 disc3\naudio = wav out.wav\n") +
                changer);
    }
    // A tenth of a second of (1000, -1000) at 22050 Hz.
    static std::vector<uint8_t> trackImage() {
        std::vector<int16_t> f(2 * 2205);
        for (size_t i = 0; i < f.size(); i++) f[i] = int16_t(i & 1 ? -1000 : 1000);
        PcWavWriter w;
        std::string tmp = std::filesystem::temp_directory_path() / "cdtrack.wav";
        pcWavOpen(w, tmp.c_str(), 22050);
        pcWavAppend(w, f.data(), 2205);
        pcWavClose(w);
        std::ifstream in(tmp, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static PcRegs cd(uint16_t ax, uint16_t drive = 3) {
        PcRegs r;
        r.ax = ax;
        r.bx = drive;
        pcInt(0xF0, r);
        return r;
    }
    static bool doorOpen() { return cd(100).ax & 0x0800; }
    static int discInDrive() {
        DosFile* f = dosOpen("D:\\LABEL.TXT", "r");
        if (!f) return 0;
        char line[80] = "";
        dosGets(line, sizeof line, f);
        dosGets(line, sizeof line, f);
        dosClose(f);
        return std::atoi(line + 14);
    }
    // Asks the door status every 10 ms as a disc change does; the time the door opened (µs
    // after the first ask), or 0 when it stayed shut for `ms`.
    static uint64_t doorOpensWithin(int ms, int readEveryMs = 0) {
        uint64_t t0 = pcMicros();
        for (int t = 0; t < ms; t += 10) {
            if (doorOpen()) return pcMicros() - t0;
            if (readEveryMs && t % readEveryMs == 0) discInDrive();
            pcDelayMs(10);
        }
        return 0;
    }
};

TEST_F(CdService, TheButtonTurnsToTheNextDiscWithTheDoorOpenMeanwhile) {
    discs("changer = manual\n");
    EXPECT_EQ(discInDrive(), 1);
    EXPECT_FALSE(doorOpen());
    for (int next : {2, 3, 1}) {
        pcCdChangeDisc();
        EXPECT_TRUE(doorOpen());
        EXPECT_EQ(discInDrive(), 0); // nothing to read with the door open
        pcDelayMs(1000);
        EXPECT_TRUE(doorOpen());
        pcDelayMs(600);
        EXPECT_FALSE(doorOpen());
        EXPECT_EQ(discInDrive(), next);
        EXPECT_STREQ(dosVolumeLabel(3), ("disc" + std::to_string(next)).c_str());
    }
    EXPECT_EQ(doorOpensWithin(3000), 0u); // manual: it never turns by itself
}

TEST_F(CdService, TheAutomaticChangerTurnsAfterASecondOfDoorQuestions) {
    discs("");
    uint64_t opened = doorOpensWithin(3000);
    EXPECT_GE(opened, 1000000u);
    EXPECT_LE(opened, 1020000u);
    pcDelayMs(1600);
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(discInDrive(), 2);
    // a program that reads the drive meanwhile is not waiting for a change
    EXPECT_EQ(doorOpensWithin(3000, 500), 0u);
    EXPECT_EQ(discInDrive(), 2);
}

TEST_F(CdService, TracksPlayLoopingAndTheDriveIsBusyWhileItSpinsUp) {
    discs("changer = manual\n");
    EXPECT_EQ(cd(2).ax >> 8, 0);
    EXPECT_TRUE(pcAudioMusicPlaying());
    pcDelayMs(350);
    EXPECT_EQ(cd(0).ax >> 8, 0);
    EXPECT_FALSE(pcAudioMusicPlaying());
    pcDelayMs(100);
    PcRegs missing = cd(3);
    EXPECT_TRUE(missing.carry);
    EXPECT_EQ(missing.ax >> 8, 0x01); // an error, not busy: no retry helps
    EXPECT_TRUE(cd(2, 4).carry);      // not the CD drive
    pcAudioStop();
    uint32_t rate;
    std::vector<int16_t> f = readWav("out.wav", &rate);
    ASSERT_GE(f.size(), 2u * 22050 * 44 / 100);
    for (size_t i = 0; i < 7717; i++) { // 350 ms: three loops and a half, no gap
        ASSERT_EQ(f[2 * i], 1000) << i;
        ASSERT_EQ(f[2 * i + 1], -1000) << i;
    }
    for (size_t i = 7718; i < f.size() / 2; i++) ASSERT_EQ(f[2 * i], 0) << i;

    // the door opening stops the music; after the change the drive is busy for a second
    restart("drive C = .\ncdrom D = disc1 disc1\nchanger = manual\n");
    cd(2);
    pcCdChangeDisc();
    EXPECT_FALSE(pcAudioMusicPlaying());
    EXPECT_EQ(cd(2).ax >> 8, 0x80);
    pcDelayMs(1600);
    EXPECT_EQ(cd(2).ax >> 8, 0x80);
    pcDelayMs(1000);
    EXPECT_EQ(cd(2).ax >> 8, 0);
}

} // namespace
