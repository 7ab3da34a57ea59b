/*
 * Computes the camera path of a hole's fly-over and packs the film's frames as differences.
 * flyoverPath places eye and target with linePoint and terrainHeight. flybyRecord collects the
 * changed groups of four bytes as distances and pixels, which skipStream and pixelStream then
 * code, each stream ending in a 0 byte. flybyOutFile chains the records, and applyFlybyRecord
 * decodes one onto the frame before it. Coders and decoder share the control bytes, so they must
 * change together.
 */
#include "tools/discbuild/flyby_film.h"

#include <algorithm>
#include <cmath>

// One yard is about 92.5 steps, so 10 yards become 925 * 2048 = 1894400. The clamp keeps the
// 16-bit entry from wrapping, which limits a coordinate to about 354 yards either way.
static int32_t entryValue(double yards) {
    // Entries are stored as value >> 11 in 16 bits.
    double v = yards * 189410.0 / 2048.0;
    v = std::clamp(v, -32767.0, 32767.0);
    return int32_t(std::lround(v)) * 2048;
}

void flyoverPath(const HoleTerrain& t, WorldPoint* eyes, WorldPoint* targets) {
    const CourseHole& h = *t.hole;
    const double len = lineLength(h.line);
    for (int k = 0; k < 128; k++) {
        const double f = k / 127.0;
        // The straight share of 0.3 keeps the camera moving at both ends, where the smooth curve
        // alone would stand still.
        const double ease = f * f * (3 - 2 * f) * 0.7 + f * 0.3;
        // Runs from 35 yards behind the line's start to 60 before its end; with len = 400, from
        // -35 to 340.
        const double s = -35 + (len - 25) * ease;
        Vec2 dir;
        Vec2 p = linePoint(h.line, std::max(0.0, s), &dir);
        // Behind the start, the camera steps back from the first point against the line's
        // direction.
        if (s < 0) p = {p.x + dir.x * s, p.y + dir.y * s};
        const double ahead = std::min(110.0, std::max(40.0, len - s));
        // Within 110 yards of the end the look point reaches the end of the line, and from then on
        // the camera holds the pin.
        Vec2 look = s + ahead >= len ? h.pin : linePoint(h.line, s + ahead);
        const double height = terrainHeight(t, p.x, p.y) + 34 - 16 * f;
        const double lookHeight = terrainHeight(t, look.x, look.y) + 2;
        eyes[k] = {entryValue(p.x), entryValue(height), entryValue(p.y)};
        targets[k] = {entryValue(look.x), entryValue(lookHeight), entryValue(look.y)};
    }
}

namespace {

void skipStream(const std::vector<uint8_t>& entries, std::vector<uint8_t>* out) {
    size_t i = 0;
    while (i < entries.size()) {
        size_t run = 1;
        while (i + run < entries.size() && entries[i + run] == entries[i] && run < 63) run++;
        // Distance 1, a change right after the last one, has its own one-byte code. 1 1 1 1 5 9
        // becomes C4 02 05 09 00. Runs stop at 63 because the count has six bits.
        if (entries[i] == 1) {
            out->push_back(uint8_t(0xC0 | run));
            i += run;
        } else if (run >= 3) {
            out->push_back(uint8_t(0x80 | run));
            out->push_back(entries[i]);
            i += run;
        } else {
            // A literal up to the next run worth coding.
            size_t n = 0;
            // The literal ends before a 1 or before three equal entries, which are shorter as
            // codes of their own, and at 127 so that its count stays below 0x80.
            while (i + n < entries.size() && n < 127) {
                if (entries[i + n] == 1) break;
                size_t r = 1;
                while (i + n + r < entries.size() && entries[i + n + r] == entries[i + n] && r < 3)
                    r++;
                if (r >= 3) break;
                n++;
            }
            if (n == 0) n = 1;
            out->push_back(uint8_t(n));
            for (size_t k = 0; k < n; k++) out->push_back(entries[i + k]);
            i += n;
        }
    }
    out->push_back(0);
}

// Like skipStream but without the code for ones, so the run count has seven bits and reaches 127.
void pixelStream(const std::vector<uint8_t>& px, std::vector<uint8_t>* out) {
    size_t i = 0;
    while (i < px.size()) {
        size_t run = 1;
        while (i + run < px.size() && px[i + run] == px[i] && run < 127) run++;
        if (run >= 3) {
            out->push_back(uint8_t(0x80 | run));
            out->push_back(px[i]);
            i += run;
            continue;
        }
        size_t n = 0;
        while (i + n < px.size() && n < 127) {
            size_t r = 1;
            while (i + n + r < px.size() && px[i + n + r] == px[i + n] && r < 3) r++;
            if (r >= 3) break;
            n++;
        }
        if (n == 0) n = 1;
        out->push_back(uint8_t(n));
        for (size_t k = 0; k < n; k++) out->push_back(px[i + k]);
        i += n;
    }
    out->push_back(0);
}

} // namespace

std::vector<uint8_t> flybyRecord(const uint8_t* prev, const uint8_t* next) {
    std::vector<uint8_t> entries, pixels;
    const int groups = FlybyFilmFrameBytes / 4;
    int last = -1; // the group P points at (-1: before the first, P at 0 with g = 0)
    int at = 0;    // P in groups
    for (int gIndex = 0; gIndex < groups; gIndex++) {
        const uint8_t* a = prev + 4 * gIndex;
        const uint8_t* b = next + 4 * gIndex;
        if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3]) continue;
        // Entries are bytes: long gaps are bridged by rewriting unchanged groups.
        while (gIndex - at > 255) {
            // A gap of 600 becomes 255, 255, 90. The groups in between are equal in both frames,
            // so writing them again changes nothing.
            at += 255;
            entries.push_back(255);
            for (int k = 0; k < 4; k++) pixels.push_back(next[4 * at + k]);
        }
        // The distance is counted from the last group written, and from group 0 at the start, so a
        // change in the very first group gives 0.
        entries.push_back(uint8_t(gIndex - at));
        at = gIndex;
        last = gIndex;
        for (int k = 0; k < 4; k++) pixels.push_back(b[k]);
    }
    (void)last;
    std::vector<uint8_t> out;
    skipStream(entries, &out);
    pixelStream(pixels, &out);
    return out;
}

std::vector<uint8_t> flybyOutFile(const std::vector<std::vector<uint8_t>>& frames) {
    std::vector<std::vector<uint8_t>> records;
    // The first frame is compared with itself, which gives an empty record of just the two end
    // bytes.
    for (size_t k = 0; k < frames.size(); k++)
        records.push_back(
            flybyRecord(k ? frames[k - 1].data() : frames[0].data(), frames[k].data()));
    std::vector<uint8_t> out;
    auto put16 = [&](size_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    // Each length counts the record plus the two bytes of the next length behind it; a 0 after the
    // last record ends the chain.
    put16(records.empty() ? 0 : records[0].size() + 2);
    for (size_t k = 0; k < records.size(); k++) {
        out.insert(out.end(), records[k].begin(), records[k].end());
        put16(k + 1 < records.size() ? records[k + 1].size() + 2 : 0);
    }
    return out;
}

int applyFlybyRecord(const uint8_t* rec, int size, uint8_t* frame) {
    std::vector<uint8_t> skips;
    int i = 0;
    for (;;) {
        if (i >= size) return -1;
        const uint8_t c = rec[i++];
        if (c == 0) break;
        if (c < 0x80) {
            if (i + c > size) return -1;
            skips.insert(skips.end(), rec + i, rec + i + c);
            i += c;
        } else if (c < 0xC0) {
            if (i >= size) return -1;
            skips.insert(skips.end(), size_t(c & 0x3F), rec[i++]);
        } else
            skips.insert(skips.end(), size_t(c & 0x3F), uint8_t(1));
    }
    size_t next = 0;
    int p = 0, g = 0;
    // At the start of each group p moves on by the next distance, times four. It is never moved by
    // the writing itself, so distance 1 means the neighbouring group. Bytes that would land
    // outside the frame are dropped.
    auto put = [&](uint8_t v) {
        if (g == 0) p += 4 * (next < skips.size() ? skips[next++] : 0);
        if (p + g >= 0 && p + g < FlybyFilmFrameBytes) frame[p + g] = v;
        g = (g + 1) & 3;
    };
    for (;;) {
        // A failure from here on leaves the frame partly changed; one in the skip stream leaves it
        // untouched.
        if (i >= size) return -1;
        const uint8_t c = rec[i++];
        if (c == 0) break;
        if (c < 0x80) {
            if (i + c > size) return -1;
            for (int k = 0; k < c; k++) put(rec[i + k]);
            i += c;
        } else {
            if (i >= size) return -1;
            for (int k = 0; k < (c & 0x7F); k++) put(rec[i]);
            i++;
        }
    }
    return i;
}
