/*
 * Reads PCM WAV data into 16-bit stereo samples and writes such samples out as a WAV file. Reading
 * loads the whole file and walks its chunks before converting any sample. Writing starts with
 * pcWavOpen, which puts a header in place; appends then add frames behind it, and the header is
 * rewritten with the current length as the file grows and at closing.
 */
#include "pc/wav.h"

#include "pc/internal.h"

#include <cstring>

static uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
static uint16_t le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// The outputs are set only after the format has been accepted, so a false return leaves both as
// they were.
bool pcParseWav(const uint8_t* d, size_t size, std::vector<int16_t>* stereo, uint32_t* rate) {
    if (size < 12 || std::memcmp(d, "RIFF", 4) || std::memcmp(d + 8, "WAVE", 4)) return false;
    uint16_t channels = 0, bits = 0;
    uint32_t sampleRate = 0;
    const uint8_t* pcm = nullptr;
    size_t pcmBytes = 0;
    for (size_t at = 12; at + 8 <= size;) {
        uint32_t len = le32(d + at + 4);
        size_t body = at + 8, room = size - body;
        // A chunk that claims more bytes than the file has is cut to what is there, so a truncated
        // recording still plays.
        size_t n = len < room ? len : room;
        if (!std::memcmp(d + at, "fmt ", 4) && n >= 16) {
            if (le16(d + body) != 1) return false; // PCM only
            channels = le16(d + body + 2);
            sampleRate = le32(d + body + 4);
            bits = le16(d + body + 14);
        } else if (!std::memcmp(d + at, "data", 4)) {
            pcm = d + body;
            pcmBytes = n;
        }
        // Leaving here keeps the next position from passing the end of the data.
        if (len >= room) break;
        // Chunks are padded to an even length: a 5-byte body is followed by one pad byte.
        at = body + len + (len & 1);
    }
    if (!pcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
        sampleRate < 1000 || sampleRate > 192000)
        return false;
    const size_t bytesPerFrame = size_t(channels) * (bits / 8);
    // The division drops an incomplete frame at the end.
    const size_t frames = pcmBytes / bytesPerFrame;
    stereo->resize(frames * 2);
    for (size_t i = 0; i < frames; i++) {
        const uint8_t* f = pcm + i * bytesPerFrame;
        int16_t s[2];
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (int c = 0; c < channels; c++)
            s[c] = bits == 16 ? int16_t(le16(f + 2 * c)) : int16_t((int(f[c]) - 128) * 256);
        (*stereo)[2 * i] = s[0];
        (*stereo)[2 * i + 1] = channels == 2 ? s[1] : s[0];
    }
    *rate = sampleRate;
    return true;
}

bool pcReadWavFile(const char* hostPath, std::vector<int16_t>* stereo, uint32_t* rate) {
    pcBeforeHostRead(hostPath);
    FILE* f = std::fopen(hostPath, "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return pcParseWav(bytes.data(), bytes.size(), stereo, rate);
}

static void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i));
}

// Overwrites the first 44 bytes in place and then returns to the end of the file, where the next
// append must continue.
static void writeHeader(PcWavWriter& w) {
    const uint32_t rate = w.rate;
    uint8_t h[44];
    uint64_t bytes = w.frames * 4;
    // Sizes in the header are 32 bits wide, so the length is capped such that adding 36 cannot
    // wrap.
    uint32_t data = bytes > 0xFFFFFFF0u - 36 ? 0xFFFFFFF0u - 36 : uint32_t(bytes);
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    h[20] = 1, h[21] = 0; // PCM
    h[22] = 2, h[23] = 0; // stereo
    put32(h + 24, rate);
    put32(h + 28, rate * 4);
    h[32] = 4, h[33] = 0;
    h[34] = 16, h[35] = 0;
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, data);
    std::fseek(w.file, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, w.file);
    std::fseek(w.file, 0, SEEK_END);
}

bool pcWavOpen(PcWavWriter& w, const char* hostPath, uint32_t rate) {
    w.file = std::fopen(hostPath, "wb");
    w.frames = 0;
    if (!w.file) return false;
    w.rate = rate;
    // The header for zero frames reserves the space that later calls overwrite.
    writeHeader(w);
    return true;
}

void pcWavAppend(PcWavWriter& w, const int16_t* stereo, int frames) {
    if (!w.file || frames <= 0) return;
    uint8_t buf[4096 * 4];
    for (int done = 0; done < frames;) {
        int n = frames - done < 4096 ? frames - done : 4096;
        for (int i = 0; i < 2 * n; i++) {
            // Samples are split into bytes by hand, low byte first, so the file does not depend on
            // the host's byte order.
            uint16_t v = uint16_t(stereo[2 * done + i]);
            buf[2 * i] = uint8_t(v);
            buf[2 * i + 1] = uint8_t(v >> 8);
        }
        std::fwrite(buf, 4, size_t(n), w.file);
        done += n;
    }
    // The old count shows whether a whole second was crossed: at 44100 Hz, going from 44000 to
    // 44200 frames changes the quotient from 0 to 1.
    uint64_t before = w.frames;
    w.frames += uint64_t(frames);
    // About once a second of audio the header is brought up to date, so a run that ends
    // without closing still leaves a file that reads to nearly its end.
    if (before / w.rate != w.frames / w.rate) writeHeader(w);
}

void pcWavClose(PcWavWriter& w) {
    if (!w.file) return;
    writeHeader(w);
    std::fclose(w.file);
    // The null pointer makes a second close, or a late append, do nothing.
    w.file = nullptr;
}
