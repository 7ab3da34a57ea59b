// The decoder on hand-packed code streams.
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "tests/game/graphics/cmp_test_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned Clear = 256;
constexpr unsigned End = 257;

using Bytes = std::vector<uint8_t>;

// A stream of (code, width) pairs.
struct Code {
    unsigned code;
    unsigned width;
};

Bytes pack(const std::vector<Code>& codes) {
    CodePacker p;
    for (const Code& c : codes) p.put(c.code, c.width);
    return p.finish();
}

struct Decoded {
    CmpResult result;
    Bytes out;
};

Decoded decode(const Bytes& stream, size_t destSize = 1 << 20, size_t maxOut = SIZE_MAX,
               const uint8_t* map = nullptr) {
    Decoded d;
    d.out.assign(destSize, 0xEE);
    d.result = cmpDecode(d.out.data(), destSize, stream.data(), stream.size(), maxOut, map);
    d.out.resize(d.result.written);
    return d;
}

// The stream after a clear: `count` literal codes at the widths the decoder expects while
// entries are being added (entry 257 + k is learnt from the k-th code after the first).
struct LiteralRun {
    std::vector<Code> codes;
    Bytes bytes;
    unsigned width; // width of the code that follows
};

LiteralRun literalRun(size_t count, unsigned seed) {
    LiteralRun r;
    unsigned x = seed;
    for (size_t k = 0; k < count; k++) {
        x = x * 1103515245u + 12345u;
        uint8_t b = uint8_t(x >> 16);
        unsigned next = k == 0 ? 258 : unsigned(257 + k); // decoder's nextCode when read
        unsigned w = next < 512 ? 9 : next < 1024 ? 10 : next < 2048 ? 11 : 12;
        r.codes.push_back({b, w});
        r.bytes.push_back(b);
    }
    unsigned next = count <= 1 ? 258 : unsigned(257 + count);
    if (next > 4096) next = 4096;
    r.width = next < 512 ? 9 : next < 1024 ? 10 : next < 2048 ? 11 : 12;
    return r;
}

TEST(CmpDecode, SmallStreams) {
    struct Case {
        const char* name;
        std::vector<Code> codes;
        int status;
        Bytes out;
    };
    const Case cases[] = {
        {"defined entry used twice",
         {{Clear, 9}, {65, 9}, {66, 9}, {258, 9}, {258, 9}, {End, 9}},
         CMP_OK,
         {65, 66, 65, 66, 65, 66}},
        {"code not yet defined",
         {{Clear, 9}, {65, 9}, {66, 9}, {258, 9}, {260, 9}, {End, 9}},
         CMP_OK,
         {65, 66, 65, 66, 65, 66, 65}},
        {"run of one byte through the undefined case",
         {{Clear, 9}, {7, 9}, {258, 9}, {259, 9}, {End, 9}},
         CMP_OK,
         {7, 7, 7, 7, 7, 7}},
        {"clear in mid-stream resets the table",
         {{Clear, 9}, {65, 9}, {66, 9}, {258, 9}, {Clear, 9}, {67, 9}, {68, 9}, {258, 9}, {End, 9}},
         CMP_OK,
         {65, 66, 65, 66, 67, 68, 67, 68}},
        {"repeated clears", {{Clear, 9}, {Clear, 9}, {5, 9}, {End, 9}}, CMP_OK, {5}},
        {"end right after clear", {{Clear, 9}, {End, 9}}, CMP_OK, {}},
        {"data before any clear", {{65, 9}, {End, 9}}, CMP_BAD_CODE, {}},
        {"entry as first code after clear", {{Clear, 9}, {258, 9}, {End, 9}}, CMP_BAD_CODE, {}},
        {"code beyond the table",
         {{Clear, 9}, {65, 9}, {66, 9}, {260, 9}, {End, 9}},
         CMP_BAD_CODE,
         {65, 66}},
        {"code far beyond the table",
         {{Clear, 9}, {65, 9}, {66, 9}, {511, 9}},
         CMP_BAD_CODE,
         {65, 66}},
        {"stream ends without end code",
         {{Clear, 9}, {65, 9}, {66, 9}, {258, 9}},
         CMP_TRUNCATED,
         {65, 66, 65, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stream = pack(c.codes);
        Decoded d = decode(stream);
        EXPECT_EQ(d.result.status, c.status);
        EXPECT_EQ(d.out, c.out);
        EXPECT_LE(d.result.consumed, stream.size());
    }
}

TEST(CmpDecode, EmptyAndCutStreamsAreTruncated) {
    Bytes picture = makePicture(PictureKind::Scene, 20000);
    Bytes stream = cmpEncode(picture.data(), picture.size());
    Decoded whole = decode(stream);
    ASSERT_EQ(whole.result.status, CMP_OK);
    ASSERT_EQ(whole.out, picture);
    EXPECT_EQ(whole.result.consumed, stream.size());

    for (size_t cut : {size_t(0), size_t(1), size_t(2), stream.size() / 3, stream.size() - 2,
                       stream.size() - 1}) {
        SCOPED_TRACE(cut);
        Bytes part(stream.begin(), stream.begin() + long(cut));
        Decoded d = decode(part);
        EXPECT_EQ(d.result.status, CMP_TRUNCATED);
        EXPECT_LE(d.result.consumed, cut);
        ASSERT_LE(d.out.size(), picture.size());
        EXPECT_TRUE(std::equal(d.out.begin(), d.out.end(), picture.begin()));
    }
}

// After entry 511, 1023 and 2047 is added the next code is one bit wider; a stream that
// leans on each newly learnt entry decodes right only if the width changes exactly there.
TEST(CmpDecode, WidthGrowsAfterEntries511_1023_2047) {
    for (unsigned entry : {511u, 1023u, 2047u}) {
        SCOPED_TRACE(entry);
        size_t literals = entry - 257 + 1; // the first code defines nothing
        LiteralRun run = literalRun(literals, entry);
        std::vector<Code> codes{{Clear, 9}};
        codes.insert(codes.end(), run.codes.begin(), run.codes.end());
        unsigned wider = run.width;
        EXPECT_EQ(1u << (wider - 1), entry + 1);
        // The newest entry, an earlier one, a literal, then the end: all at the new width.
        codes.push_back({entry, wider});
        codes.push_back({300, wider});
        codes.push_back({0x5A, wider});
        codes.push_back({End, wider});
        Bytes expect = run.bytes;
        expect.push_back(run.bytes[literals - 2]);
        expect.push_back(run.bytes[literals - 1]);
        expect.push_back(run.bytes[300 - 257 - 1]);
        expect.push_back(run.bytes[300 - 257]);
        expect.push_back(0x5A);
        Decoded d = decode(pack(codes));
        EXPECT_EQ(d.result.status, CMP_OK);
        EXPECT_EQ(d.out, expect);

        // One entry earlier the width is still the old one.
        std::vector<Code> early{{Clear, 9}};
        early.insert(early.end(), run.codes.begin(), run.codes.end() - 1);
        early.push_back({entry - 1, wider - 1});
        early.push_back({End, wider});
        Bytes eexpect(run.bytes.begin(), run.bytes.end() - 1);
        eexpect.push_back(run.bytes[literals - 3]);
        eexpect.push_back(run.bytes[literals - 2]);
        Decoded e = decode(pack(early));
        EXPECT_EQ(e.result.status, CMP_OK);
        EXPECT_EQ(e.out, eexpect);
    }
}

TEST(CmpDecode, ClearAfterWidthGrewStartsAgainAtNineBits) {
    LiteralRun run = literalRun(600, 3);
    std::vector<Code> codes{{Clear, 9}};
    codes.insert(codes.end(), run.codes.begin(), run.codes.end());
    codes.push_back({Clear, run.width});
    codes.push_back({1, 9});
    codes.push_back({2, 9});
    codes.push_back({258, 9});
    codes.push_back({End, 9});
    Bytes expect = run.bytes;
    for (uint8_t b : {1, 2, 1, 2}) expect.push_back(b);
    Decoded d = decode(pack(codes));
    EXPECT_EQ(d.result.status, CMP_OK);
    EXPECT_EQ(d.out, expect);
}

// A full table stays in use without a clear: no entry past 4095 is made, entry 4095 keeps
// its string, and the codes go on at 12 bits.
TEST(CmpDecode, FullTableUsedOnWithoutClear) {
    LiteralRun run = literalRun(3839, 11); // defines 258..4095
    ASSERT_EQ(run.width, 12u);
    std::vector<Code> codes{{Clear, 9}};
    codes.insert(codes.end(), run.codes.begin(), run.codes.end());
    Bytes expect = run.bytes;
    const uint8_t a = run.bytes[3837], b = run.bytes[3838]; // entry 4095
    for (int i = 0; i < 3; i++) {
        codes.push_back({4095, 12});
        codes.push_back({0x11, 12});
        expect.insert(expect.end(), {a, b, 0x11});
    }
    codes.push_back({258, 12});
    expect.insert(expect.end(), {run.bytes[0], run.bytes[1]});
    codes.push_back({End, 12});
    Decoded d = decode(pack(codes));
    EXPECT_EQ(d.result.status, CMP_OK);
    EXPECT_EQ(d.out, expect);

    // 4095 as the not-yet-defined code just when the table fills.
    std::vector<Code> kwk{{Clear, 9}};
    kwk.insert(kwk.end(), run.codes.begin(), run.codes.end() - 1);
    kwk.push_back({4095, 12});
    kwk.push_back({End, 12});
    Bytes kexpect(run.bytes.begin(), run.bytes.end() - 1);
    kexpect.push_back(run.bytes[3837]);
    kexpect.push_back(run.bytes[3837]);
    Decoded k = decode(pack(kwk));
    EXPECT_EQ(k.result.status, CMP_OK);
    EXPECT_EQ(k.out, kexpect);
}

// maxOut is checked before each code: the string that reaches or passes it is finished, and
// nothing after it is decoded. The destination size is a hard stop.
TEST(CmpDecode, OutputLimits) {
    // Strings of growing length: 9, 9 9, 9 9 9, ... (a run decodes as 1, 2, 3, ... bytes).
    std::vector<Code> codes{{Clear, 9}, {9, 9}};
    size_t total = 1;
    for (unsigned c = 258; c < 300; c++) {
        codes.push_back({c, 9});
        total += c - 256;
    }
    codes.push_back({End, 9});
    Bytes stream = pack(codes);
    // Output ends after strings: 1, 3, 6, 10, 15, ...
    struct Case {
        size_t destSize;
        size_t maxOut;
        int status;
        size_t written;
    };
    const Case cases[] = {
        {4096, 0, CMP_OK, 0},
        {4096, 1, CMP_OK, 1},
        {4096, 2, CMP_OK, 3},
        {4096, 3, CMP_OK, 3},
        {4096, 7, CMP_OK, 10},
        {4096, 11, CMP_OK, 15},
        {4096, SIZE_MAX, CMP_OK, total},
        {total, SIZE_MAX, CMP_OK, total},
        {total - 1, SIZE_MAX, CMP_FULL, total - 1},
        {12, SIZE_MAX, CMP_FULL, 12},
        {12, 11, CMP_FULL, 12},
        {0, SIZE_MAX, CMP_FULL, 0},
        {0, 0, CMP_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dest " << c.destSize << " maxOut " << c.maxOut);
        Bytes buf(c.destSize + 64, 0xEE);
        CmpResult r = cmpDecode(buf.data(), c.destSize, stream.data(), stream.size(), c.maxOut);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.written, c.written);
        for (size_t i = 0; i < r.written; i++) ASSERT_EQ(buf[i], 9) << i;
        for (size_t i = r.written; i < buf.size(); i++) ASSERT_EQ(buf[i], 0xEE) << i;
    }
}

TEST(CmpDecode, LimitOnLargePicture) {
    // A stream of 150,000 bytes decoded with maxOut 100,000 stops after the first string
    // that reaches or passes 100,000 bytes.
    Bytes picture = makePicture(PictureKind::Scene, 150000, 4);
    Bytes stream = cmpEncode(picture.data(), picture.size());
    Decoded d = decode(stream, 1 << 20, 100000);
    EXPECT_EQ(d.result.status, CMP_OK);
    EXPECT_GE(d.out.size(), 100000u);
    EXPECT_LT(d.out.size(), 100000u + 4096u);
    EXPECT_TRUE(std::equal(d.out.begin(), d.out.end(), picture.begin()));
    Decoded shorter = decode(stream, 1 << 20, 99999);
    EXPECT_LE(shorter.out.size(), d.out.size());
}

// Strings are copied in whole blocks that may run past the string; whatever stops the decode
// (the end code, maxOut, a cut source) and wherever it stops, the bytes past the output read
// as they did before, and the output is the picture's start.
TEST(CmpDecode, NothingPastTheOutputChanges) {
    struct Case {
        size_t maxOut;
        size_t cutAt; // source bytes kept; SIZE_MAX for all
    };
    const Case cases[] = {
        {SIZE_MAX, SIZE_MAX}, {1, SIZE_MAX},     {8190, SIZE_MAX},   {8193, SIZE_MAX},
        {12000, SIZE_MAX},    {16380, SIZE_MAX}, {100001, SIZE_MAX}, {SIZE_MAX, 9},
        {SIZE_MAX, 3000},     {SIZE_MAX, 20001}, {SIZE_MAX, 50000},
    };
    for (PictureKind kind : {PictureKind::Noise, PictureKind::Runs, PictureKind::Scene}) {
        const Bytes picture = makePicture(kind, 150000, 3);
        const Bytes stream = cmpEncode(picture.data(), picture.size());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << int(kind) << " maxOut " << c.maxOut << " cut " << c.cutAt);
            Bytes buf(picture.size() + 40000);
            for (size_t i = 0; i < buf.size(); i++) buf[i] = uint8_t(i * 7 + 1);
            const Bytes before = buf;
            const size_t n = c.cutAt < stream.size() ? c.cutAt : stream.size();
            CmpResult r = cmpDecode(buf.data(), buf.size(), stream.data(), n, c.maxOut);
            ASSERT_LE(r.written, picture.size());
            EXPECT_EQ(r.status, c.cutAt < stream.size() ? CMP_TRUNCATED : CMP_OK);
            EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + long(r.written), picture.begin()));
            for (size_t i = r.written; i < buf.size(); i++) ASSERT_EQ(buf[i], before[i]) << i;
        }
    }
}

TEST(CmpDecode, MappedWritesMapOr33) {
    uint8_t map[256];
    for (int b = 0; b < 256; b++) map[b] = uint8_t(255 - b);
    map[7] = 0;
    map[200] = 0;
    Bytes direct = pack({{Clear, 9}, {7, 9}, {8, 9}, {258, 9}, {260, 9}, {200, 9}, {End, 9}});
    Decoded d = decode(direct, 64, SIZE_MAX, map);
    EXPECT_EQ(d.result.status, CMP_OK);
    EXPECT_EQ(d.out, (Bytes{33, 247, 33, 247, 33, 247, 33, 33}));

    for (PictureKind kind : {PictureKind::Noise, PictureKind::Runs, PictureKind::Scene}) {
        Bytes picture = makePicture(kind, 256000, 9);
        for (size_t i = 0; i < picture.size(); i += 97) picture[i] = 7;
        Bytes stream = cmpEncode(picture.data(), picture.size());
        Decoded m = decode(stream, picture.size(), SIZE_MAX, map);
        ASSERT_EQ(m.result.status, CMP_OK);
        ASSERT_EQ(m.out.size(), picture.size());
        for (size_t i = 0; i < picture.size(); i++) {
            uint8_t want = map[picture[i]] ? map[picture[i]] : 33;
            ASSERT_EQ(m.out[i], want) << i;
        }
    }
}

} // namespace
