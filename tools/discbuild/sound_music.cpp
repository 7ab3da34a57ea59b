/*
 * Mixes a stereo loop out of note and chord tables. composeMenuMusic sizes one Mix to the whole
 * loop, and the instrument functions add their notes into it through Mix::add, which carries tails
 * past the end back to the start. Positions are given in beats and become frames through beats().
 * When all sections are in, a wrapped echo is added and both channels are scaled by their common
 * peak.
 */
#include "tools/discbuild/sound_music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "tools/discbuild/sound_synth.h"

namespace {

const double TwoPi = 6.283185307179586;
const double Tempo = 96; // beats a minute, four to the bar

// `beat` counts from the start of the section (0 to 32) and `length` is in beats too; the caller
// adds the section's own offset.
struct Note {
    double beat, length;
    int midi;
};

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Melody of the two 8-bar sections (D major).
const Note SectionA[] = {
    {0, 1.5, 66},  {1.5, .5, 69},  {2, 2, 74},                  // D
    {4, 1, 73},    {5, 1, 71},     {6, 1.5, 69}, {7.5, .5, 66}, // Bm
    {8, 1.5, 67},  {9.5, .5, 71},  {10, 1, 74},  {11, 1, 76},   // G
    {12, 3, 73},   {15, 1, 69},                                 // A
    {16, 1.5, 78}, {17.5, .5, 76}, {18, 1, 74},  {19, 1, 69},   // D
    {20, 1.5, 73}, {21.5, .5, 69}, {22, 2, 66},                 // F#m
    {24, 1, 67},   {25, 1, 71},    {26, 1, 73},  {27, 1, 76},   // G A
    {28, 4, 74},                                                // D
};
const Note SectionB[] = {
    {0, 1, 71},    {1, 1, 74},     {2, 2, 79},               // G
    {4, 1.5, 78},  {5.5, .5, 76},  {6, 2, 73},               // A
    {8, 1, 69},    {9, 1, 73},     {10, 2, 78},              // F#m
    {12, 1.5, 76}, {13.5, .5, 74}, {14, 2, 71},              // Bm
    {16, 1, 67},   {17, 1, 71},    {18, 1, 76}, {19, 1, 74}, // Em
    {20, 2, 73},   {22, 1, 71},    {23, 1, 69},              // A
    {24, 1.5, 66}, {25.5, .5, 69}, {26, 2, 74},              // D
    {28, 2, 76},   {30, 2, 73},                              // A
};
// Chords per half bar: voicings (four notes) and the bass root.
struct Chord {
    // Lowest note first; the piano strums them in this order.
    int notes[4];
    int root;
};
const Chord D{{50, 57, 62, 66}, 50}, Bm{{47, 54, 59, 62}, 47}, G{{43, 55, 59, 62}, 43},
    A{{45, 52, 57, 61}, 45}, Fsm{{42, 54, 57, 61}, 42}, Em{{40, 52, 55, 59}, 40};
// Sixteen entries of two beats fill the 32 beats of a section, so both chord tables must keep this
// size.
const Chord* const ChordsA[16] = {&D, &D, &Bm,  &Bm,  &G, &G, &A, &A,
                                  &D, &D, &Fsm, &Fsm, &G, &A, &D, &D};
const Chord* const ChordsB[16] = {&G,  &G,  &A, &A, &Fsm, &Fsm, &Bm, &Bm,
                                  &Em, &Em, &A, &A, &D,   &D,   &A,  &A};

// `length` is in frames per channel. It must be above zero, and both vectors that long, before the
// first add, which takes a remainder by it.
struct Mix {
    std::vector<float> left, right;
    int rate;
    size_t length;
    // Adds a sample at frame i (wrapping: the piece is a loop).
    void add(size_t i, double v, double pan) {
        size_t k = i % length;
        // Pan runs from -1 (left) to 1 (right), and the centre leaves both sides at v. The piano's
        // -0.35 gives 1.35 v on the left and 0.65 v on the right.
        left[k] += float(v * (1 - pan) * 0.5 * 2);
        right[k] += float(v * (1 + pan) * 0.5 * 2);
    }
};

// The result keeps its fraction: one beat at 22050 is 13781.25 frames. Callers cut it to a whole
// frame from the absolute beat, so the error does not add up over the piece.
double beats(double b, int rate) {
    return b * 60.0 / Tempo * rate;
}

// The note is held for its length, then fades for a further quarter second; by the cut it has
// fallen to about one percent, which avoids a click.
void flute(Mix& m, double startBeat, double lengthBeats, int midi, double amp) {
    const double f = hz(midi);
    const size_t start = size_t(beats(startBeat, m.rate));
    const double dur = beats(lengthBeats, m.rate) / m.rate;
    const size_t n = size_t((dur + 0.25) * m.rate);
    double phase = 0;
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / m.rate;
        double env = std::min(1.0, t / 0.04) * (t < dur ? 1.0 : std::exp(-(t - dur) * 18));
        double vib = 1 + 0.004 * std::sin(TwoPi * 5.2 * t) * std::min(1.0, t / 0.3);
        // The phase is summed step by step because the vibrato keeps changing the frequency;
        // multiplying the changing frequency by t would make the pitch swing wider as the note
        // goes on.
        phase += TwoPi * f * vib / m.rate;
        double v = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        m.add(start + i, amp * env * v, 0.05);
    }
}

// One sine bends the phase of another at the same frequency. The bend fades faster than the note,
// so the attack is bright and the rest mellow. Notes ring for a fixed 1.6 seconds and overlap the
// next chord.
void piano(Mix& m, double startBeat, int midi, double amp, double pan) {
    const double f = hz(midi);
    const size_t start = size_t(beats(startBeat, m.rate));
    const size_t n = size_t(1.6 * m.rate);
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / m.rate;
        double index = 1.4 * std::exp(-t * 4);
        double v = std::sin(TwoPi * f * t + index * std::sin(TwoPi * f * t));
        double env = std::min(1.0, t / 0.004) * std::exp(-t * 2.2);
        m.add(start + i, amp * env * v, pan);
    }
}

void bass(Mix& m, double startBeat, double lengthBeats, int midi, double amp) {
    const double f = hz(midi);
    const size_t start = size_t(beats(startBeat, m.rate));
    const double dur = beats(lengthBeats, m.rate) / m.rate;
    const size_t n = size_t((dur + 0.1) * m.rate);
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / m.rate;
        // The string dies away from the start, even while held; after `dur` a much steeper fade
        // ends it within the extra tenth of a second.
        double env = std::min(1.0, t / 0.006) * std::exp(-t * 1.8) *
                     (t < dur ? 1.0 : std::exp(-(t - dur) * 40));
        double v = std::sin(TwoPi * f * t) + 0.3 * std::sin(TwoPi * 2 * f * t) +
                   0.1 * std::sin(TwoPi * 3 * f * t);
        m.add(start + i, amp * env * v, 0);
    }
}

void kick(Mix& m, double startBeat, double amp) {
    const size_t start = size_t(beats(startBeat, m.rate));
    double phase = 0;
    for (size_t i = 0; i < size_t(0.3 * m.rate); i++) {
        double t = double(i) / m.rate;
        // The pitch drops from 115 Hz towards 45 Hz, which makes the thump.
        phase += TwoPi * (45 + 70 * std::exp(-t * 30)) / m.rate;
        m.add(start + i, amp * std::exp(-t * 11) * std::sin(phase), 0);
    }
}

void noiseHit(Mix& m, SynthNoise& n, double startBeat, double amp, double decay, double tone,
              double pan) {
    const size_t start = size_t(beats(startBeat, m.rate));
    double low = 0;
    for (size_t i = 0; i < size_t(0.25 * m.rate); i++) {
        double t = double(i) / m.rate;
        double s = n.next();
        // `low` follows the noise slowly, and subtracting it leaves the high part. A larger `tone`
        // follows faster and so removes more of the bass: 0.6 for the ticks, 0.15 for the brush.
        low += tone * (s - low);
        m.add(start + i, amp * std::exp(-t * decay) * (s - low), pan);
    }
}

} // namespace

std::vector<float> composeMenuMusic(int rate) {
    const int bars = 32; // A B A B, 80 seconds
    Mix m;
    m.rate = rate;
    // 128 beats at 22050 make 1,764,000 frames. The length must be whole bars, or the loop would
    // stumble at the seam.
    m.length = size_t(std::lround(beats(bars * 4, rate)));
    m.left.assign(m.length, 0);
    m.right.assign(m.length, 0);
    SynthNoise n{0x6D75u};
    for (int section = 0; section < 4; section++) {
        const bool b = section & 1;
        const double at = section * 32; // beats
        const Note* mel = b ? SectionB : SectionA;
        const size_t count = b ? std::size(SectionB) : std::size(SectionA);
        for (size_t i = 0; i < count; i++) {
            // The second time round the melody plays an octave higher and softer, with the
            // original pitch quietly beneath it.
            flute(m, at + mel[i].beat, mel[i].length, mel[i].midi + (section >= 2 ? 12 : 0),
                  section >= 2 ? 0.11 : 0.15);
            if (section >= 2) flute(m, at + mel[i].beat, mel[i].length, mel[i].midi, 0.07);
        }
        const Chord* const* chords = b ? ChordsB : ChordsA;
        for (int half = 0; half < 16; half++) {
            const Chord& c = *chords[half];
            // Each chord lasts two beats. The strum below sets its notes 0.012 beats apart, about
            // 7.5 ms.
            const double hb = at + half * 2;
            // Comping: on the beat and just before the next.
            for (double off : {0.0, 1.5})
                for (int k = 0; k < 4; k++)
                    piano(m, hb + off + k * 0.012, c.notes[k], off ? 0.035 : 0.05, -0.35);
            // Roots drop an octave unless they are already below 45, which keeps the bass in
            // range: D 50 becomes 38, G 43 stays. The short note after it is seven semitones
            // higher, the fifth.
            bass(m, hb, 1.5, c.root - 12 + (c.root < 45 ? 12 : 0), 0.28);
            bass(m, hb + 1.5, 0.5, c.root - 12 + 7 + (c.root < 45 ? 12 : 0), 0.2);
            kick(m, hb, half % 2 ? 0.35 : 0.45);
            noiseHit(m, n, hb + 1, 0.12, 22, 0.15, 0.1); // brush on two and four
            for (int e = 0; e < 4; e++)
                noiseHit(m, n, hb + e * 0.5, e % 2 ? 0.05 : 0.03, 45, 0.6, 0.45);
        }
    }
    // A little room: two feedback delays, run twice round the loop so the tail wraps.
    for (int side = 0; side < 2; side++) {
        std::vector<float>& ch = side ? m.right : m.left;
        std::vector<float> wet(m.length, 0);
        // The delays differ between the sides, which spreads the echo across the stereo field.
        const size_t d1 = size_t(rate * (side ? 0.0437 : 0.0391)),
                     d2 = size_t(rate * (side ? 0.0613 : 0.0571));
        // In the first pass the opening frames read a still empty end of `wet`; the second pass
        // finds the real tail there.
        for (int pass = 0; pass < 2; pass++)
            for (size_t i = 0; i < m.length; i++) {
                // Adding the length before subtracting keeps the unsigned index from going below
                // zero.
                float a = wet[(i + m.length - d1) % m.length],
                      c = wet[(i + m.length - d2) % m.length];
                // The feedback gains add up to 0.65; at 1 or more the echo would no longer die
                // away.
                wet[i] = ch[i] * 0.3f + a * 0.35f + c * 0.3f;
            }
        for (size_t i = 0; i < m.length; i++) ch[i] += wet[i] * 0.5f;
    }
    // The tiny start value prevents a division by zero if the mix is silent.
    double peak = 1e-9;
    for (size_t i = 0; i < m.length; i++)
        peak = std::max({peak, double(std::fabs(m.left[i])), double(std::fabs(m.right[i]))});
    std::vector<float> out(m.length * 2);
    for (size_t i = 0; i < m.length; i++) {
        // One peak for both sides keeps the stereo balance; the loudest sample ends at 0.85.
        out[2 * i] = float(m.left[i] * 0.85 / peak);
        out[2 * i + 1] = float(m.right[i] * 0.85 / peak);
    }
    return out;
}
