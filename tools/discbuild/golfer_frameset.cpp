/*
 * Packs a run of frame pictures into one byte block: a count, a table of eight bytes per frame,
 * the wipe masks, then the pixels. The table is reserved first and patched as each part's position
 * becomes known. A mask compares a frame with the one before it, so frames must come in playing
 * order. All masks stand ahead of all pixels, which keeps their 16-bit offsets small; pixel
 * offsets get 32 bits.
 */
#include "tools/discbuild/golfer_frameset.h"

#include <algorithm>

namespace {

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) out[at + i] = uint8_t(v >> (8 * i));
}
void put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
}

bool opaque(const GolferImage& im, int x, int y) {
    return x < 256 && im.at(x, y) != 0;
}

// Row runs: row offset, then per row (start, count, pixels), (0, 0) at the end.
void appendPixels(std::vector<uint8_t>& out, const GolferImage& im) {
    int top = -1, bottom = -1;
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < std::min(im.width, 256); x++)
            if (opaque(im, x, y)) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    // A blank picture still yields three bytes, row offset 0 and the closing pair, so its table
    // entry points at a complete record.
    if (top < 0) {
        out.insert(out.end(), {0, 0, 0});
        return;
    }
    top = std::min(top, 255);
    out.push_back(uint8_t(top));
    for (int y = top; y <= bottom; y++) {
        int left = -1, right = -1;
        for (int x = 0; x < std::min(im.width, 256); x++)
            if (opaque(im, x, y)) {
                if (left < 0) left = x;
                right = x;
            }
        // Count 0 closes the picture, so a gap between rows cannot be written as an empty run.
        if (left < 0) {
            out.insert(out.end(), {0, 1, 0}); // an empty row: one transparent pixel
            continue;
        }
        int count = right - left + 1;
        if (left + count > 256) count = 256 - left;
        if (count > 255) { // only a full-width row from column 0: drop its last pixel
            count = 255;
        }
        out.push_back(uint8_t(left));
        out.push_back(uint8_t(count));
        for (int x = left; x < left + count; x++) out.push_back(im.at(x, y));
    }
    out.insert(out.end(), {0, 0});
}

// Rows: advance byte (<= 100), runs (skip, count), 254; 255 at the end. Returns the rows.
int appendMask(std::vector<uint8_t>& out, const GolferImage* before, const GolferImage& now) {
    int rows = 0;
    if (before) {
        int line = 0;
        int height = std::max(before->height, now.height);
        for (int y = 0; y < height; y++) {
            std::vector<std::pair<int, int>> runs;
            for (int x = 0; x < std::min(before->width, 256); x++) {
                bool mark = opaque(*before, x, y) && !opaque(now, x, y);
                if (!mark) continue;
                if (!runs.empty() && runs.back().second == x)
                    runs.back().second = x + 1;
                else
                    runs.push_back({x, x + 1});
            }
            if (runs.empty()) continue;
            // Example: first marked row 150. Bytes 100, 254 spend rows 0 to 100 and set line to
            // 101, then the advance is 49. The extra row counts in the result.
            while (y - line > 100) { // an empty row to move down
                out.push_back(100);
                out.push_back(254);
                line += 101;
                rows++;
            }
            out.push_back(uint8_t(y - line));
            int end = 0;
            for (auto [x0, x1] : runs) {
                int skip = x0 - end;
                // 254 and 255 are markers where a skip is expected, so a skip of 255 becomes (253,
                // 0) followed by a skip of 2.
                while (skip > 253) {
                    out.push_back(253);
                    out.push_back(0);
                    skip -= 253;
                }
                int count = x1 - x0;
                // A run of all 256 columns becomes (skip, 255) and then (0, 1).
                while (count > 255) {
                    out.push_back(uint8_t(skip));
                    out.push_back(255);
                    skip = 0;
                    count -= 255;
                }
                out.push_back(uint8_t(skip));
                out.push_back(uint8_t(count));
                end = x1;
            }
            out.push_back(254);
            line = y + 1;
            rows++;
        }
    }
    out.push_back(255);
    return rows;
}

} // namespace

std::vector<uint8_t> writeFrameSet(const std::vector<GolferImage>& frames) {
    const size_t n = frames.size();
    std::vector<uint8_t> out(8 + 8 * n, 0);
    put32(out, 0, uint32_t(n));
    for (size_t f = 0; f < n; f++) {
        size_t at = out.size();
        int rows = appendMask(out, f ? &frames[f - 1] : nullptr, frames[f]);
        // An empty result cannot be mistaken for a set, since even one without frames has its
        // 8-byte header.
        if (at > 0x7FFF || rows > 0x7FFF) return {};
        put16(out, 8 + 8 * f, uint32_t(at));
        put16(out, 10 + 8 * f, uint32_t(rows));
    }
    for (size_t f = 0; f < n; f++) {
        put32(out, 12 + 8 * f, uint32_t(out.size()));
        appendPixels(out, frames[f]);
    }
    return out;
}
