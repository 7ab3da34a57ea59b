/*
 * Turns a rendered picture of floating-point colours into palette bytes and a depth file.
 * viewBytes drives the work: it has quantise choose 190 colours, shifts the indices, draws the
 * frame, adds palette and colour map, then collects depth codes through depthCodeOfCell. quantise
 * works on a histogram of 6-bit colours rather than on pixels, splitting groups of colours and
 * then refining their means. mapToFixed is a separate route for pictures that must use a given
 * palette.
 */
#include "tools/discbuild/render_quant.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/course/camera.h"
#include "game/course/depth.h"
#include "tools/discbuild/ui_palette.h"

namespace {

// One distinct colour and its number of pixels; the key packs 6 bits each of red, green and blue,
// red highest.
struct Bin {
    uint32_t key, count;
};
// A run of neighbouring bins. A split sorts only inside its own run, so the ranges of the other
// boxes stay valid.
struct Box {
    int begin, end; // range in the bin list
    uint64_t count;
    int lo[3], hi[3];
};

int channel(uint32_t key, int c) {
    return int((key >> (12 - 6 * c)) & 63);
}

// Recounts the pixels and shrinks the bounds to the colours actually in the range.
void fitBox(const std::vector<Bin>& bins, Box* b) {
    b->count = 0;
    for (int c = 0; c < 3; c++) b->lo[c] = 63, b->hi[c] = 0;
    for (int i = b->begin; i < b->end; i++) {
        b->count += bins[size_t(i)].count;
        for (int c = 0; c < 3; c++) {
            const int v = channel(bins[size_t(i)].key, c);
            b->lo[c] = std::min(b->lo[c], v), b->hi[c] = std::max(b->hi[c], v);
        }
    }
}

// Rounds to the nearest of 64 levels: 0.5 gives 31.5 and so 32. Values outside 0..1 are clamped.
uint8_t six(float v) {
    const int q = int(std::lround(double(v) * 63));
    return uint8_t(std::clamp(q, 0, 63));
}

} // namespace

// count must be 1 to 256: there is always a first box, and indices are single bytes.
void quantise(const float* rgb, int pixels, int count, uint8_t* palette6, uint8_t* index) {
    std::vector<uint32_t> hist(1 << 18, 0);
    std::vector<uint32_t> keys(static_cast<size_t>(pixels));
    for (int i = 0; i < pixels; i++) {
        const uint32_t k = uint32_t(six(rgb[i * 3])) << 12 | uint32_t(six(rgb[i * 3 + 1])) << 6 |
                           six(rgb[i * 3 + 2]);
        keys[size_t(i)] = k;
        hist[k]++;
    }
    std::vector<Bin> bins;
    for (uint32_t k = 0; k < hist.size(); k++)
        if (hist[k]) bins.push_back({k, hist[k]});
    std::vector<Box> boxes;
    Box all = {0, int(bins.size()), 0, {}, {}};
    fitBox(bins, &all);
    boxes.push_back(all);
    while (int(boxes.size()) < count) {
        // Split the box with the most weight times extent.
        int pick = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); i++) {
            const Box& b = boxes[i];
            if (b.end - b.begin < 2) continue;
            const int ext = std::max({b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]});
            // The square root softens the spread: 100 pixels over extent 16 score 400, 150 over
            // extent 4 score 300.
            const double score = double(b.count) * std::sqrt(double(ext));
            if (ext > 0 && score > bestScore) bestScore = score, pick = int(i);
        }
        // No box can be split any more, as when the picture has fewer distinct colours than count.
        if (pick < 0) break;
        Box b = boxes[size_t(pick)];
        int axis = 0;
        for (int c = 1; c < 3; c++)
            if (b.hi[c] - b.lo[c] > b.hi[axis] - b.lo[axis]) axis = c;
        // Comparing keys on a tie fixes the order fully, so the palette does not depend on the
        // sort algorithm.
        std::sort(bins.begin() + b.begin, bins.begin() + b.end, [axis](const Bin& p, const Bin& q) {
            return channel(p.key, axis) != channel(q.key, axis)
                       ? channel(p.key, axis) < channel(q.key, axis)
                       : p.key < q.key;
        });
        // Cuts where the running count reaches half, leaving a bin on each side: counts 5, 1, 1, 1
        // have half 4, so the cut follows the first.
        uint64_t half = b.count / 2, run = 0;
        int cut = b.begin + 1;
        for (int i = b.begin; i < b.end - 1; i++) {
            run += bins[size_t(i)].count;
            cut = i + 1;
            if (run >= half) break;
        }
        Box a = {b.begin, cut, 0, {}, {}}, c = {cut, b.end, 0, {}, {}};
        fitBox(bins, &a);
        fitBox(bins, &c);
        boxes[size_t(pick)] = a;
        boxes.push_back(c);
    }
    // Means of the boxes, then two refinement passes over the bins.
    std::vector<double> acc(size_t(count) * 4);
    std::vector<int> centre(size_t(count) * 3, 0);
    int used = int(boxes.size());
    for (int i = 0; i < used; i++) {
        double s[3] = {0, 0, 0}, w = 0;
        for (int j = boxes[size_t(i)].begin; j < boxes[size_t(i)].end; j++) {
            for (int c = 0; c < 3; c++)
                s[c] += channel(bins[size_t(j)].key, c) * double(bins[size_t(j)].count);
            w += bins[size_t(j)].count;
        }
        for (int c = 0; c < 3; c++)
            centre[size_t(i) * 3 + c] = int(std::lround(s[c] / std::max(w, 1.0)));
    }
    // Spare palette entries repeat the first colour; the search below looks only at the used ones.
    for (int i = used; i < count; i++)
        for (int c = 0; c < 3; c++) centre[size_t(i) * 3 + c] = centre[c];
    std::vector<uint8_t> nearest(bins.size());
    for (int pass = 0; pass < 3; pass++) {
        std::fill(acc.begin(), acc.end(), 0.0);
        for (size_t j = 0; j < bins.size(); j++) {
            const int r = channel(bins[j].key, 0), g = channel(bins[j].key, 1),
                      b = channel(bins[j].key, 2);
            int best = 0, bestD = 1 << 30;
            for (int i = 0; i < used; i++) {
                const int dr = r - centre[size_t(i) * 3], dg = g - centre[size_t(i) * 3 + 1],
                          db = b - centre[size_t(i) * 3 + 2];
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestD) bestD = d, best = i;
            }
            nearest[j] = uint8_t(best);
            double* a = &acc[size_t(best) * 4];
            a[0] += r * double(bins[j].count), a[1] += g * double(bins[j].count),
                a[2] += b * double(bins[j].count);
            a[3] += bins[j].count;
        }
        // The last pass only assigns, so that the indices agree with the final centres.
        if (pass == 2) break;
        // A centre that won no pixels keeps its place, which avoids a division by zero.
        for (int i = 0; i < used; i++)
            if (acc[size_t(i) * 4 + 3] > 0)
                for (int c = 0; c < 3; c++)
                    centre[size_t(i) * 3 + c] =
                        int(std::lround(acc[size_t(i) * 4 + c] / acc[size_t(i) * 4 + 3]));
    }
    for (int i = 0; i < count; i++)
        for (int c = 0; c < 3; c++)
            palette6[i * 3 + c] = uint8_t(std::clamp(centre[size_t(i) * 3 + c], 0, 63));
    // The histogram now serves as a table from colour key to palette index.
    for (size_t j = 0; j < bins.size(); j++) hist[bins[j].key] = nearest[j];
    for (int i = 0; i < pixels; i++) index[i] = uint8_t(hist[keys[size_t(i)]]);
}

void mapToFixed(const float* rgb, int width, int height, const uint8_t* pal, int first, int last,
                uint8_t* out) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const size_t o = size_t(y) * width + x;
            // The offset runs from -1.875 to 1.875 and is the same for all three channels, so it
            // shifts brightness rather than hue.
            const double dz = (bayer[y & 3][x & 3] - 7.5) / 16.0 * 4.0; // about a third of a step
            int best = first, bestD = 1 << 30;
            const int r = int(rgb[o * 3] * 63 + dz), g = int(rgb[o * 3 + 1] * 63 + dz),
                      b = int(rgb[o * 3 + 2] * 63 + dz);
            // Brightness and colour apart: a dark green stays green rather than turning into
            // the grey of the same brightness.
            const int y0 = 30 * r + 59 * g + 11 * b;
            for (int i = first; i <= last; i++) {
                const int pr = pal[i * 3], pg = pal[i * 3 + 1], pb = pal[i * 3 + 2];
                // The weights sum to 100, so dividing by 10 matches the tenfold scale of the
                // colour terms. One step of grey in all channels gives dy 10 and du and dv 0.
                const int dy = (y0 - (30 * pr + 59 * pg + 11 * pb)) / 10;
                const int du = (b - pb) * 10 - dy, dv = (r - pr) * 10 - dy;
                const int d = dy * dy + 2 * (du * du + dv * dv);
                if (d < bestD) bestD = d, best = i;
            }
            out[o] = uint8_t(best);
        }
}

uint16_t depthCodeOfCell(const RenderOutput& r, int column, int row) {
    // depthAt reads row 200 - (y >> 1): the row's first picture line is 400 - 2 * row.
    int y = 400 - 2 * row;
    if (y > 398) y = 398;
    const int x = 2 * column;
    const size_t o = size_t(y) * r.width + x;
    if (r.kind[o] == SAMPLE_SKY) return 0;
    // Distance 100 gives about 18497 units; from about 346 on, the cap of 64000 applies.
    const double units = double(r.distance[o]) * 189410.0 / 1024.0;
    return depthCodeFor(int32_t(std::min(units, 64000.0)));
}

// The render must be 640 x 400, since the sizes and offsets here are fixed.
void viewBytes(const RenderOutput& r, ViewBytes* out) {
    const int pixels = 640 * 400;
    out->picture.assign(256832, 0);
    std::vector<uint8_t> idx(static_cast<size_t>(pixels));
    uint8_t pal[190 * 3];
    quantise(r.rgb.data(), pixels, 190, pal, idx.data());
    uint8_t* pic = out->picture.data();
    for (int i = 0; i < pixels; i++) pic[i] = uint8_t(64 + idx[size_t(i)]);
    for (int x = 0; x < 640; x++) pic[x] = pic[399 * 640 + x] = 254;
    for (int y = 0; y < 400; y++) pic[y * 640] = pic[y * 640 + 639] = 254;
    uint8_t* p576 = pic + 256000;
    std::memcpy(p576, pal, sizeof pal);
    // The stored palette starts at colour 64, so entry 190 is colour 254.
    p576[190 * 3] = 10, p576[190 * 3 + 1] = 12, p576[190 * 3 + 2] = 10; // 254: the frame
    p576[191 * 3] = p576[191 * 3 + 1] = p576[191 * 3 + 2] = 0;          // 255: black
    interfaceColourMap(p576, pic + 256576);
    std::vector<uint8_t> d(128000);
    for (int row = 0; row < 200; row++)
        for (int col = 0; col < 320; col++) {
            const uint16_t code = depthCodeOfCell(r, col, row);
            // High bytes fill the first 64000 bytes, low bytes the second.
            d[size_t(row) * 320 + col] = uint8_t(code >> 8);
            d[64000 + size_t(row) * 320 + col] = uint8_t(code);
        }
    out->depth.resize(128000);
    out->depth[0] = d[0];
    // Previous minus current, modulo 256, running on across the two planes: 5 then 7 stores 254,
    // and 5 - 254 gives 7 again.
    for (size_t k = 1; k < d.size(); k++) out->depth[k] = uint8_t(d[k - 1] - d[k]);
}
