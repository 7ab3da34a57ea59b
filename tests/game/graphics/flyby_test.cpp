// Fly-over records: the skip list, the groups of four and the runs.
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/graphics/cmp_encode.h"
#include "game/graphics/display.h"
#include "game/graphics/flyby.h"
#include "pc/dosfile.h"
#include "tests/support/machine_fixture.h"

namespace {

TEST(FlyoverRecord, SkipListPlacesGroupsOfFour) {
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
        std::vector<int> changed; // offsets written, in order of the values 1, 2, 3...
    } cases[] = {
        // skip literal (2, 1); pixels literal 1..8: group 2, then the group right after it.
        {"literal",
         {0x02, 2, 1, 0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8, 0x00},
         {8, 9, 10, 11, 12, 13, 14, 15}},
        // a skip entry of 0 writes over the group just written
        {"zero", {0x02, 1, 0, 0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8, 0x00}, {4, 5, 6, 7}},
        // run of ones (C2): two entries of 1; a pixel run of 8 of value 9 across both groups
        {"runs", {0xC2, 0x00, 0x88, 9, 0x00}, {4, 5, 6, 7, 8, 9, 10, 11}},
        // a value run of skips (82 03): two entries of 3
        {"skip run", {0x82, 3, 0x00, 0x85, 7, 0x00}, {12, 13, 14, 15, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> frame(64, 0), skip(64, 0xEE);
        const int used = decodeFlyoverRecord(c.record.data(), c.record.size(), frame.data(),
                                             frame.size(), skip.data(), skip.size());
        EXPECT_EQ(used, int(c.record.size()));
        std::vector<int> written;
        for (int i = 0; i < 64; i++)
            if (frame[size_t(i)]) written.push_back(i);
        EXPECT_EQ(written, c.changed);
        // Values go in order: the last group written holds the last pixels.
        EXPECT_EQ(frame[size_t(c.changed.back())], c.record[c.record.size() - 2]);
    }
}

TEST(FlyoverRecord, ARecordCutShortStops) {
    const uint8_t rec[] = {0x03, 1, 1}; // the skip literal runs past the end
    uint8_t frame[16] = {}, skip[16];
    EXPECT_EQ(decodeFlyoverRecord(rec, sizeof rec, frame, sizeof frame, skip, sizeof skip), -1);
    // Pixels beyond the frame are dropped, not written.
    const uint8_t far[] = {0x01, 200, 0x00, 0x84, 5, 0x00};
    EXPECT_EQ(decodeFlyoverRecord(far, sizeof far, frame, sizeof frame, skip, sizeof skip), 6);
    for (uint8_t v : frame) EXPECT_EQ(v, 0);
}

// A long stream of short codes, its groups of four crossing every seam of the decoder's
// buffering, lands where the skip list puts each group; the last group stays partial.
TEST(FlyoverRecord, LongStreamsOfShortCodes) {
    constexpr int Groups = 3000, Pixels = Groups * 4 - 1;
    std::vector<uint8_t> rec;
    for (int g = 0; g < Groups; g += 60) {
        rec.push_back(60); // skip literal: entries 1 and 2 in turn
        for (int i = 0; i < 60; i++) rec.push_back(uint8_t(1 + (g + i) % 2));
    }
    rec.push_back(0x00);
    std::vector<uint8_t> pixels;
    for (int at = 0, k = 0; at < Pixels; k++) {
        const int n = std::min(k % 3 + 1, Pixels - at);
        if (k % 2) { // a run of n copies
            rec.push_back(uint8_t(0x80 | n));
            rec.push_back(uint8_t(1 + k % 250));
            for (int i = 0; i < n; i++) pixels.push_back(uint8_t(1 + k % 250));
        } else { // a literal of n bytes
            rec.push_back(uint8_t(n));
            for (int i = 0; i < n; i++) {
                rec.push_back(uint8_t(1 + (at + i) % 251));
                pixels.push_back(uint8_t(1 + (at + i) % 251));
            }
        }
        at += n;
    }
    rec.push_back(0x00);
    std::vector<uint8_t> frame(Groups * 12, 0), want(frame.size(), 0), skip(Groups + 1, 0);
    for (size_t i = 0, pos = 0; i < pixels.size(); i++) {
        if (i % 4 == 0) pos += 4 * size_t(1 + (i / 4) % 2);
        want[pos + i % 4] = pixels[i];
    }
    EXPECT_EQ(decodeFlyoverRecord(rec.data(), rec.size(), frame.data(), frame.size(), skip.data(),
                                  skip.size()),
              int(rec.size()));
    EXPECT_EQ(frame, want);
}

// The plain reading of a record, one skip entry and one pixel at a time.
int referenceDecode(const uint8_t* rec, size_t size, uint8_t* frame, size_t frameSize,
                    uint8_t* skip, size_t cap) {
    size_t at = 0, n = 0;
    const auto push = [&](uint8_t v) {
        if (n < cap - 1) skip[n++] = v;
    };
    for (;;) {
        if (at >= size) return -1;
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            for (int i = 0; i < code; i++) {
                if (at >= size) return -1;
                push(rec[at++]);
            }
        } else {
            if (code < 0xC0 && at >= size) return -1;
            const uint8_t v = code < 0xC0 ? rec[at++] : 1;
            for (int i = 0; i < (code & 0x3F); i++) push(v);
        }
    }
    skip[n] = 0;
    size_t b = 0, pos = 0;
    const auto put = [&](uint8_t v) {
        if (b % 4 == 0) pos += 4 * size_t(b / 4 < n ? skip[b / 4] : 0);
        if (pos + b % 4 < frameSize) frame[pos + b % 4] = v;
        b++;
    };
    for (;;) {
        if (at >= size) return -1;
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            for (int i = 0; i < code; i++) {
                if (at >= size) return -1;
                put(rec[at++]);
            }
        } else {
            if (at >= size) return -1;
            const uint8_t v = rec[at++];
            for (int i = 0; i < (code & 0x7F); i++) put(v);
        }
    }
    return int(at);
}

// How a generated record is made: its skip entries, its pixels against the frame, its end.
enum class Skips { Ones, Mixed, Wild };
struct RecordShape {
    const char* name;
    size_t frameSize, cap;
    Skips skips;
    int groups;    // skip entries written
    double pixels; // pixel bytes, as a share of 4 * groups
    bool cut;      // the record stops at a random byte
};

std::vector<uint8_t> makeRecord(const RecordShape& s, std::mt19937& rng) {
    const auto below = [&](int n) { return int(rng() % uint32_t(n)); };
    std::vector<uint8_t> rec;
    for (int g = 0; g < s.groups;) {
        const int kind = below(10);
        if (s.skips != Skips::Wild && kind < (s.skips == Skips::Ones ? 8 : 5)) {
            const int k = std::min(1 + below(63), s.groups - g); // a run of ones
            rec.push_back(uint8_t(0xC0 | k));
            g += k;
        } else if (kind < 8) {
            const int k = std::min(1 + below(127), s.groups - g); // literal entries
            rec.push_back(uint8_t(k));
            for (int i = 0; i < k; i++)
                rec.push_back(uint8_t(s.skips == Skips::Wild ? below(256)
                                      : below(4)             ? 1
                                                             : below(9)));
            g += k;
        } else {
            const int k = std::min(below(64), s.groups - g); // one value k times, k may be 0
            rec.push_back(uint8_t(0x80 | k));
            rec.push_back(uint8_t(below(s.skips == Skips::Wild ? 256 : 6)));
            g += std::max(k, 1);
        }
    }
    rec.push_back(0x00);
    const int pixels = int(s.pixels * 4 * s.groups) + below(4);
    for (int p = 0; p < pixels;) {
        const int k = std::min(below(128), pixels - p);
        if (below(2)) {
            rec.push_back(uint8_t(0x80 | k));
            rec.push_back(uint8_t(below(256)));
        } else {
            rec.push_back(uint8_t(k));
            for (int i = 0; i < k; i++) rec.push_back(uint8_t(below(256)));
        }
        p += std::max(k, 1);
    }
    rec.push_back(0x00);
    if (s.cut) rec.resize(size_t(below(int(rec.size()))));
    return rec;
}

// Generated records, well-formed and not, decode as the plain reading does: the same frame,
// the same skip list, the same bytes used.
TEST(FlyoverRecord, MatchesThePlainReading) {
    constexpr size_t Frame = FlybyFrameW * FlybyFrameH, Groups = Frame / 4, Guard = 8;
    const RecordShape shapes[] = {
        {"whole frame of ones", Frame, 40000, Skips::Ones, int(Groups), 1.0, false},
        {"mixed skips", Frame, 40000, Skips::Mixed, int(Groups) / 2, 1.0, false},
        {"pixels short of the groups", Frame, 40000, Skips::Mixed, 3000, 0.4, false},
        {"pixels past the skip list", Frame, 40000, Skips::Ones, 2000, 3.0, false},
        {"groups past the frame's end", 4000, 40000, Skips::Wild, 600, 1.0, false},
        {"skip list past its cap", 2000, 50, Skips::Mixed, 400, 1.0, false},
        {"cut short", Frame, 40000, Skips::Mixed, 2000, 1.0, true},
        {"cut short, wild", 3000, 300, Skips::Wild, 500, 1.5, true},
    };
    std::mt19937 rng(1234);
    for (const RecordShape& s : shapes) {
        SCOPED_TRACE(s.name);
        for (int k = 0; k < 20; k++) {
            const std::vector<uint8_t> rec = makeRecord(s, rng);
            // The frame's buffer runs on past it: nothing may be written there.
            std::vector<uint8_t> frame(s.frameSize + Guard), skip(s.cap, 0xEE);
            for (uint8_t& v : frame) v = uint8_t(rng());
            std::vector<uint8_t> wantFrame = frame, wantSkip = skip;
            const int want = referenceDecode(rec.data(), rec.size(), wantFrame.data(), s.frameSize,
                                             wantSkip.data(), wantSkip.size());
            EXPECT_EQ(decodeFlyoverRecord(rec.data(), rec.size(), frame.data(), s.frameSize,
                                          skip.data(), skip.size()),
                      want);
            EXPECT_EQ(frame, wantFrame);
            EXPECT_EQ(skip, wantSkip);
        }
    }
}

// A hole's film shown again and again (each tee shot shows it): every showing, whole or broken
// off, puts the same frames on the screen as decoding the film's records in turn, and a disc
// change reads the film anew.
class FlyoverFilm : public MachineTest {
  protected:
    static constexpr int Hole = 3, Frames = 12;
    std::vector<std::vector<uint8_t>> records;
    std::vector<uint8_t> firstFrame;

    void SetUp() override {
        MachineTest::SetUp();
        dosMapDrive(2, root.c_str());
        dosSetDrive(2);
        DriveString[0] = 0;
        WriteWindow = ReadWindow = 0xA0000;
        BankFactor = 1;
        VideoMode = 256;
        setVideoMode(VideoMode);
        FlybyAvailable = true;
        resetDiscManifest();
        std::vector<uint8_t> border(FlybyBorderW * FlybyBorderH, 77);
        writeBytes("golf/data/graphics/flybor.cmp", cmpEncode(border.data(), border.size()));
    }
    void writeBytes(const std::string& rel, const std::vector<uint8_t>& b) {
        write(rel, std::string(b.begin(), b.end()));
    }
    // A film of Frames records (each ending in the next one's length) from `seed`.
    void writeFilm(uint32_t seed) {
        std::mt19937 rng(seed);
        firstFrame.assign(FlybyFrameBytes, 0);
        for (uint8_t& v : firstFrame) v = uint8_t(rng());
        const RecordShape shape = {
            "film", FlybyFrameW * FlybyFrameH, 40000, Skips::Mixed, 3000, 1.0, false};
        records.clear();
        for (int k = 0; k < Frames; k++) records.push_back(makeRecord(shape, rng));
        std::vector<uint8_t> film;
        for (size_t k = 0; k <= records.size(); k++) {
            const size_t next = k < records.size() ? records[k].size() + 2 : 0;
            film.push_back(uint8_t(next)), film.push_back(uint8_t(next >> 8));
            if (k < records.size()) film.insert(film.end(), records[k].begin(), records[k].end());
        }
        char name[64];
        std::snprintf(name, sizeof name, "golf/data/flybys/flyby%02d.bpp", Hole);
        writeBytes(name, firstFrame);
        std::snprintf(name, sizeof name, "golf/data/flybys/flyby%02d.out", Hole);
        writeBytes(name, film);
    }
    // The frames the film's records give, decoded in turn from its first frame.
    std::vector<std::vector<uint8_t>> decodedFrames() const {
        std::vector<uint8_t> frame = firstFrame, skip(40000);
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t>& r : records) {
            decodeFlyoverRecord(r.data(), r.size(), frame.data(), FlybyFrameW * FlybyFrameH,
                                skip.data(), skip.size());
            out.emplace_back(frame.begin(), frame.begin() + FlybyFrameW * FlybyFrameH);
        }
        return out;
    }
    std::vector<uint8_t> window() const {
        std::vector<uint8_t> w;
        for (int y = 0; y < FlybyFrameH; y++)
            for (int x = 0; x < FlybyFrameW; x++)
                w.push_back(readPixel(uint32_t((FlybyFrameY + y) * ScreenWidth + FlybyFrameX + x)));
        return w;
    }
    // Shows the film's first `count` frames; each is on screen as decoded (the dot aside).
    void showAndCheck(int count, const std::vector<std::vector<uint8_t>>& want) {
        static const int32_t trail[400] = {}; // the dot at the window's corner
        FlybyAvailable = true;
        openFlyover(Hole);
        for (int k = 0; k < count; k++) {
            showFlyoverFrame(k, trail);
            std::vector<uint8_t> shown = window(), expected = want[size_t(k)];
            shown[0] = expected[0] = 0;
            ASSERT_EQ(shown, expected) << "frame " << k;
        }
        closeFlyover();
    }
};

TEST_F(FlyoverFilm, EveryShowingShowsTheFramesInTurn) {
    writeFilm(5);
    const auto want = decodedFrames();
    for (int count : {Frames, Frames, 5, Frames, 1, 8, Frames}) {
        SCOPED_TRACE(count);
        showAndCheck(count, want);
    }
    // Another film on a changed disc: read anew.
    writeFilm(6);
    resetDiscManifest();
    const auto other = decodedFrames();
    ASSERT_NE(other, want);
    showAndCheck(7, other);
    showAndCheck(Frames, other);
}

} // namespace
