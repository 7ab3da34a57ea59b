// The fly-over records: what the coder writes, the window's rules read back.
#include <gtest/gtest.h>

#include <vector>

#include "tools/discbuild/flyby_film.h"

namespace {

// Checks the fly-over coder against its decoder: a record made from two frames must turn the first
// into the second. frameOf supplies the frames, with values from 33 to 63 that differ at every
// byte between seeds 0, 1 and 2. The later tests follow the lengths that chain the records of an
// .out file, and cut a record short to see it refused.
std::vector<uint8_t> frameOf(int seed) {
    std::vector<uint8_t> f(FlybyFilmFrameBytes);
    for (size_t i = 0; i < f.size(); i++) f[i] = uint8_t(33 + (i * 7 + size_t(seed) * 13) % 31);
    return f;
}

} // namespace

TEST(FlybyRecords, RecordTurnsOneFrameIntoTheNext) {
    // A group is 4 bytes. The gap case changes groups 0, 700 and 7000, with 699 and 6299 unchanged
    // groups between them, more than one byte can count.
    struct Case {
        const char* name;
        void (*change)(std::vector<uint8_t>&);
    } cases[] = {
        {"nothing", [](std::vector<uint8_t>&) {}},
        {"first byte", [](std::vector<uint8_t>& f) { f[0] ^= 1; }},
        {"last byte", [](std::vector<uint8_t>& f) { f.back() ^= 1; }},
        {"gap over 255 groups",
         [](std::vector<uint8_t>& f) { f[3] ^= 1, f[4 * 700 + 2] ^= 1, f[4 * 7000] ^= 1; }},
        {"every group", [](std::vector<uint8_t>& f) { f = frameOf(5); }},
        {"noise",
         [](std::vector<uint8_t>& f) {
             for (size_t i = 0; i < f.size(); i++) f[i] = uint8_t((i * 2654435761u) >> 13);
         }},
        {"a long run",
         [](std::vector<uint8_t>& f) {
             std::fill(f.begin() + 1000, f.begin() + 9000, uint8_t(40));
         }},
        {"every other group",
         [](std::vector<uint8_t>& f) {
             for (size_t g = 0; g < f.size() / 4; g += 2) f[4 * g + 1] ^= 3;
         }},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> prev = frameOf(1);
        std::vector<uint8_t> next = prev;
        c.change(next);
        const std::vector<uint8_t> rec = flybyRecord(prev.data(), next.data());
        // The 2 bytes of the next length are counted with the record, and the sum may not pass
        // 32767, even when nearly every byte changes.
        EXPECT_LE(rec.size() + 2, 32767u) << c.name;
        std::vector<uint8_t> shown = prev;
        EXPECT_EQ(applyFlybyRecord(rec.data(), int(rec.size()), shown.data()), int(rec.size()))
            << c.name;
        EXPECT_EQ(shown, next) << c.name;
    }
}

TEST(FlybyRecords, OutFileChainsTheLengths) {
    std::vector<std::vector<uint8_t>> frames;
    for (int k = 0; k < 6; k++) frames.push_back(frameOf(k % 3));
    const std::vector<uint8_t> out = flybyOutFile(frames);
    // The first record is applied to the very frame it describes, so it changes nothing. A length
    // of 0 closes the chain.
    std::vector<uint8_t> shown = frames[0]; // the .bpp frame
    size_t at = 2;
    int length = out[0] | out[1] << 8;
    for (size_t k = 0; k < frames.size(); k++) {
        ASSERT_LE(at + size_t(length), out.size());
        ASSERT_GE(applyFlybyRecord(out.data() + at, length - 2, shown.data()), 0);
        EXPECT_EQ(shown, frames[k]) << k;
        at += size_t(length);
        length = out[at - 2] | out[at - 1] << 8;
    }
    EXPECT_EQ(length, 0);
    EXPECT_EQ(at, out.size());
}

TEST(FlybyRecords, TruncatedRecordIsRefused) {
    const std::vector<uint8_t> a = frameOf(1), b = frameOf(2);
    const std::vector<uint8_t> rec = flybyRecord(a.data(), b.data());
    std::vector<uint8_t> shown = a;
    EXPECT_EQ(applyFlybyRecord(rec.data(), int(rec.size()) - 3, shown.data()), -1);
}
