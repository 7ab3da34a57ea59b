// Round trips through the encoder and the decoder.
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "tests/game/graphics/cmp_test_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void expectRoundTrip(const Bytes& data, CmpEncodeStats* statsOut = nullptr) {
    CmpEncodeStats stats{};
    Bytes stream = cmpEncode(data.data(), data.size(), &stats);
    // Exactly sized destination plus a guard band the decoder must leave alone.
    Bytes out(data.size() + 32, 0xC3);
    CmpResult r = cmpDecode(out.data(), data.size(), stream.data(), stream.size(), SIZE_MAX);
    ASSERT_EQ(r.status, CMP_OK);
    ASSERT_EQ(r.written, data.size());
    EXPECT_EQ(r.consumed, stream.size());
    EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));
    for (size_t i = data.size(); i < out.size(); i++) ASSERT_EQ(out[i], 0xC3);
    EXPECT_GE(stats.clears, 1u);
    EXPECT_GE(stats.codes, 2u);
    if (statsOut) *statsOut = stats;
}

TEST(CmpEncode, RoundTripsPictureSizes) {
    for (PictureKind kind : {PictureKind::Noise, PictureKind::Runs, PictureKind::Scene}) {
        for (size_t size : {size_t(256000), size_t(256832)}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " size " << size);
            expectRoundTrip(makePicture(kind, size, unsigned(size)));
        }
    }
}

TEST(CmpEncode, RoundTripsSmallAndDegenerateInputs) {
    const Bytes cases[] = {
        {},
        {0},
        {255},
        {1, 1},
        {1, 2, 1, 2, 1, 2, 1},
        Bytes(5000, 0),    // one long run: each string one longer than the last
        Bytes(200000, 42), // long enough to fill the table with one byte's runs
    };
    for (const Bytes& c : cases) {
        SCOPED_TRACE(c.size());
        expectRoundTrip(c);
    }
    // Every byte value, then every pair, so the table fills and wraps several times.
    Bytes pairs;
    for (int a = 0; a < 256; a++)
        for (int b = 0; b < 256; b++) pairs.insert(pairs.end(), {uint8_t(a), uint8_t(b)});
    expectRoundTrip(pairs);
}

TEST(CmpEncode, ClearsWhereATableNoLongerFits) {
    // A picture whose second half is unlike its first: the encoder must not stay with a
    // table learnt on the first half.
    Bytes mixed = makePicture(PictureKind::Runs, 128000, 2);
    Bytes noise = makePicture(PictureKind::Noise, 128000, 3);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    CmpEncodeStats stats{};
    expectRoundTrip(mixed, &stats);
    EXPECT_GE(stats.clears, 2u);
}

TEST(CmpEncode, KeepsAFullTableThatStillFits) {
    // The same noise four times over: the table learnt on the first copy codes the later
    // ones better than a fresh table would, so the encoder never clears again.
    Bytes once = makePicture(PictureKind::Noise, 6000, 7);
    Bytes four;
    for (int k = 0; k < 4; k++) four.insert(four.end(), once.begin(), once.end());
    CmpEncodeStats stats{};
    expectRoundTrip(four, &stats);
    EXPECT_EQ(stats.clears, 1u);
    // Against noise of the same length that never repeats.
    Bytes fresh = makePicture(PictureKind::Noise, four.size(), 8);
    EXPECT_LT(cmpEncode(four.data(), four.size()).size(),
              cmpEncode(fresh.data(), fresh.size()).size() * 9 / 10);
}

TEST(CmpEncode, CompressesRunsAndScenes) {
    for (PictureKind kind : {PictureKind::Runs, PictureKind::Scene}) {
        Bytes p = makePicture(kind, 256000, 6);
        Bytes stream = cmpEncode(p.data(), p.size());
        EXPECT_LT(stream.size(), p.size() / 4) << int(kind);
    }
    // Noise cannot shrink, but 12-bit codes must not blow it up by much either.
    Bytes n = makePicture(PictureKind::Noise, 256000, 6);
    EXPECT_LT(cmpEncode(n.data(), n.size()).size(), n.size() * 3 / 2);
}

} // namespace
