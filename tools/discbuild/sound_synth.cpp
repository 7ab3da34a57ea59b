/*
 * Builds sound effects as arithmetic on sample buffers, from decaying sine tones and shaped noise.
 * A synth function makes a wave of the requested length, adds its layers with ring, burst or loops
 * of its own, scales the result to a chosen peak and, unless the sound loops, fades the ends. The
 * helpers change the wave in place. Random values come from a SynthNoise local to the call with a
 * fixed seed, so the order and number of draws are part of the sound: an extra draw alters what
 * follows it.
 */
#include "tools/discbuild/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace {

const double TwoPi = 6.283185307179586;

// One-pole filters over a wave.
void lowPass(Wave& w, double cutoff, int rate) {
    // The factor a is the share of the gap to the input that y closes per sample: a 900 Hz cutoff
    // at 22050 Hz gives 1 - exp(-0.256), about 0.23. y starts at zero, as if silence came before
    // the wave.
    double a = 1 - std::exp(-TwoPi * cutoff / rate), y = 0;
    for (float& s : w) s = float(y += a * (s - y));
}
void highPass(Wave& w, double cutoff, int rate) {
    double a = 1 - std::exp(-TwoPi * cutoff / rate), y = 0;
    for (float& s : w) {
        y += a * (s - y);
        s = float(s - y);
    }
}

// A decaying resonance added at `start`.
void ring(Wave& w, int start, double freq, double amp, double decay, int rate) {
    // A negative start skips the part before the wave, while t still counts from start, so the
    // tone joins midway through its decay.
    for (size_t i = size_t(std::max(0, start)); i < w.size(); i++) {
        double t = double(i - start) / rate;
        double e = amp * std::exp(-t * decay);
        if (e < 1e-4) break;
        w[i] += float(e * std::sin(TwoPi * freq * t));
    }
}

// A burst of noise with an exponential decay.
void burst(Wave& w, SynthNoise& n, int start, double amp, double decay, int rate) {
    for (size_t i = size_t(std::max(0, start)); i < w.size(); i++) {
        double t = double(i - start) / rate;
        double e = amp * std::exp(-t * decay);
        // Stopping here also ends the draws from n, so amp, decay and the wave's length decide
        // where the noise sequence stands for the next layer.
        if (e < 1e-4) break;
        w[i] += float(e * n.next());
    }
}

void normalise(Wave& w, double peak) {
    // The tiny starting peak keeps a silent wave from dividing by zero.
    double m = 1e-9;
    for (float s : w) m = std::max(m, double(std::fabs(s)));
    for (float& s : w) s = float(s * peak / m);
}

// Short fades at both ends so nothing clicks.
void fadeEnds(Wave& w, int rate, double inSeconds, double outSeconds) {
    size_t in = size_t(inSeconds * rate), out = size_t(outSeconds * rate);
    // The first and last samples are multiplied by zero. A wave shorter than a fade stops the loop
    // early, and a fade of no samples skips the division.
    for (size_t i = 0; i < in && i < w.size(); i++) w[i] *= float(double(i) / in);
    for (size_t i = 0; i < out && i < w.size(); i++) w[w.size() - 1 - i] *= float(double(i) / out);
}

} // namespace

float SynthNoise::next() {
    return uniform() * 2 - 1;
}
float SynthNoise::uniform() {
    // A linear congruential step that relies on 32-bit wraparound. The lowest 8 bits are dropped
    // because they repeat soonest, and the 24 kept fit a float exactly, so the result stays below
    // 1.
    state = state * 1664525u + 1013904223u;
    return float((state >> 8) & 0xFFFFFF) / float(0x1000000);
}

Wave synthBirds(int variant, int rate, int samples) {
    Wave w(samples, 0.0f);
    SynthNoise n{0xB1D5u + uint32_t(variant) * 7919u};
    // A few birds, each singing phrases of chirps.
    const int birds = 2 + variant % 2;
    for (int b = 0; b < birds; b++) {
        double base = 2300 + 900 * n.uniform();
        double t = 0.05 + 0.4 * n.uniform();
        const double total = double(samples) / rate;
        while (t < total - 0.3) {
            int chirps = 2 + int(n.uniform() * 5);
            double pitch = base * (0.85 + 0.3 * n.uniform());
            double sweep = (n.uniform() < 0.5 ? -1 : 1) * (600 + 900 * n.uniform());
            double len = 0.04 + 0.06 * n.uniform();
            double amp = 0.25 + 0.25 * n.uniform();
            for (int c = 0; c < chirps; c++) {
                int start = int(t * rate), count = int(len * rate);
                double phase = 0;
                for (int i = 0; i < count && start + i < samples; i++) {
                    double u = double(i) / count;
                    double f = pitch + sweep * u + 120 * std::sin(TwoPi * 28 * u * len);
                    // Holds the pitch under half the sample rate, above which it would fold back
                    // as a wrong tone.
                    f = std::min(f, rate * 0.45);
                    // Phase is summed step by step because f changes per sample; computing it from
                    // f times the elapsed time would bend the pitch wrongly.
                    phase += TwoPi * f / rate;
                    double env = std::sin(3.14159265 * u);
                    w[start + i] += float(amp * env * env * std::sin(phase));
                }
                t += len + 0.025 + 0.05 * n.uniform();
            }
            t += 0.35 + 1.1 * n.uniform();
        }
    }
    // Faint leaves and air behind them.
    Wave air(samples);
    for (float& s : air) s = n.next() * 0.02f;
    lowPass(air, 900, rate);
    for (int i = 0; i < samples; i++) w[i] += air[i];
    normalise(w, 0.8);
    fadeEnds(w, rate, 0.05, 0.15);
    return w;
}

Wave synthWaves(int rate, int samples) {
    // The extra half second is the material for the crossfade that closes the loop.
    const int overlap = rate / 2;
    Wave raw(samples + overlap);
    SynthNoise n{0x3A7E5u};
    for (float& s : raw) s = n.next();
    Wave low = raw, high = raw;
    lowPass(low, 420, rate);
    lowPass(low, 420, rate);
    highPass(high, 1800, rate);
    Wave w(samples + overlap);
    const double period = double(samples) / rate / 2; // two swells per loop
    for (size_t i = 0; i < w.size(); i++) {
        double t = double(i) / rate;
        // The swell is zero at the start and has the same phase at samples + i as at i, so the
        // crossfade below blends two stretches with the same envelope.
        double swell = 0.5 - 0.5 * std::cos(TwoPi * t / period);
        double wash = std::pow(swell, 2.5);
        w[i] = float(low[i] * (0.25 + 0.9 * swell) * 2.5 + high[i] * wash * 0.6);
    }
    // The loop: the overlap past the end is faded into the start.
    for (int i = 0; i < overlap; i++) {
        // At i = 0 the sample is wholly the one that would have followed the loop's last, so the
        // jump back is smooth; by the end of the overlap the start's own sound has taken over.
        double a = double(i) / overlap;
        w[i] = float(w[i] * a + w[samples + i] * (1 - a));
    }
    w.resize(samples);
    // No fadeEnds here: it would put a dip at the join.
    normalise(w, 0.75);
    return w;
}

Wave synthClubHit(int kind, int rate, int samples) {
    Wave w(samples, 0.0f);
    SynthNoise n{0xC1BBu + uint32_t(kind)};
    struct Voice {
        double f1, f2, f3, decay, crack, thump;
    };
    static const Voice V[5] = {
        {1850, 3300, 5200, 32, 0.9, 0.6},  // wood: a bright crack with a hollow ring
        {2600, 4300, 1200, 45, 0.8, 0.35}, // iron: crisp click
        {1500, 2700, 900, 55, 0.55, 0.25}, // long chip
        {1300, 2400, 800, 70, 0.45, 0.2},  // short chip
        {1100, 2100, 650, 90, 0.35, 0.1},  // putt: a soft tick
    };
    const Voice& v = V[std::clamp(kind, 0, 4)];
    // A 5 ms lead-in leaves the strike clear of the 2 ms opening fade.
    int onset = rate / 200;
    burst(w, n, onset, v.crack, 260, rate);
    ring(w, onset, std::min(v.f1, rate * 0.45), 0.5, v.decay, rate);
    ring(w, onset, std::min(v.f2, rate * 0.45), 0.3, v.decay * 1.4, rate);
    ring(w, onset, std::min(v.f3, rate * 0.45), 0.2, v.decay * 1.8, rate);
    ring(w, onset, 140, v.thump, 30, rate);
    if (kind <= 1) { // the swish of the club before the strike
        Wave swish(onset + rate / 10);
        for (float& s : swish) s = n.next();
        highPass(swish, 2500, rate);
        for (size_t i = 0; i < swish.size() && i < w.size(); i++)
            w[i] += float(0.1 * swish[i] * double(i) / swish.size());
    }
    normalise(w, kind == 4 ? 0.6 : 0.9);
    fadeEnds(w, rate, 0.002, 0.02);
    return w;
}

Wave synthTreeHit(int rate, int samples) {
    Wave w(samples, 0.0f);
    SynthNoise n{0x7EEu};
    ring(w, 0, 380, 0.6, 45, rate);
    ring(w, 0, 820, 0.4, 60, rate);
    ring(w, 0, 1650, 0.25, 80, rate);
    burst(w, n, 0, 0.5, 120, rate);
    Wave leaves(samples);
    for (float& s : leaves) s = n.next();
    highPass(leaves, 2000, rate);
    for (int i = 0; i < samples; i++) {
        double t = double(i) / rate;
        // The rustle dies to about a third in 71 ms, and a 37 Hz flutter swings it between full
        // and silent.
        w[i] +=
            float(0.25 * leaves[i] * std::exp(-t * 14) * (0.5 + 0.5 * std::sin(TwoPi * 37 * t)));
    }
    normalise(w, 0.85);
    fadeEnds(w, rate, 0.001, 0.02);
    return w;
}

Wave synthSplash(int rate, int samples) {
    Wave w(samples);
    SynthNoise n{0x5A1A5u};
    for (float& s : w) s = n.next();
    Wave body = w;
    lowPass(body, 1400, rate);
    for (int i = 0; i < samples; i++) {
        double t = double(i) / rate;
        // Rises within some 10 ms and then decays: at 0.02 seconds it is 0.91 times 0.88, about
        // 0.80.
        double env = (1 - std::exp(-t * 120)) * std::exp(-t * 6.5);
        w[i] = float(env * (w[i] * 0.45 + body[i] * 1.4));
    }
    // Bubbles: little rising blips as the water settles.
    for (int b = 0; b < 14; b++) {
        int start = int((0.08 + 0.4 * n.uniform()) * rate);
        double f = 500 + 900 * n.uniform();
        int len = rate / 40;
        double phase = 0;
        for (int i = 0; i < len && start + i < samples; i++) {
            double u = double(i) / len;
            phase += TwoPi * f * (1 + 0.8 * u) / rate;
            w[start + i] += float(0.18 * std::sin(3.14159265 * u) * std::sin(phase));
        }
    }
    normalise(w, 0.85);
    fadeEnds(w, rate, 0.003, 0.08);
    return w;
}

Wave synthCupDrop(int rate, int samples) {
    Wave w(samples, 0.0f);
    SynthNoise n{0xC0Fu};
    // The ball rattles against the cup: hits closer and softer, then the thud at the bottom.
    double t = 0.03, gap = 0.16, amp = 0.8;
    // Gaps shrink from 0.16 by a factor of 0.72, so the ninth falls below 0.012 and at most eight
    // hits sound. The second test keeps half a second free for the thud; a wave of half a second
    // or less has no rattle.
    while (gap > 0.012 && t < double(samples) / rate - 0.5) {
        int at = int(t * rate);
        double shift = 0.9 + 0.2 * n.uniform();
        ring(w, at, 920 * shift, amp * 0.6, 38, rate);
        ring(w, at, 2150 * shift, amp * 0.35, 55, rate);
        ring(w, at, 3400 * shift, amp * 0.2, 80, rate);
        burst(w, n, at, amp * 0.3, 300, rate);
        t += gap;
        gap *= 0.72;
        amp *= 0.8;
    }
    int thud = int((t + 0.05) * rate);
    ring(w, thud, 180, 0.7, 18, rate);
    ring(w, thud, 610, 0.3, 30, rate);
    normalise(w, 0.85);
    fadeEnds(w, rate, 0.002, 0.2);
    return w;
}

Wave synthApplause(bool cheering, int rate, int samples) {
    Wave w(samples, 0.0f);
    SynthNoise n{cheering ? 0xC4EE5u : 0xC1A95u};
    const double total = double(samples) / rate;
    // Many hands, each clapping at its own pace; the crowd swells and dies away.
    for (int hand = 0; hand < 60; hand++) {
        double pace = 0.17 + 0.12 * n.uniform();
        double t = 0.05 + 0.3 * n.uniform();
        double stop = total * (0.55 + 0.4 * n.uniform());
        double tone = 0.6 + 0.8 * n.uniform();
        while (t < stop) {
            // Comes in over the first 0.25 seconds of the clip and goes out over the hand's last
            // 0.6, so hands with different stop times thin out gradually.
            double env = std::min(1.0, t / 0.25) * std::min(1.0, (stop - t) / 0.6);
            int at = int(t * rate), len = rate / 90;
            for (int i = 0; i < len && at + i < samples; i++)
                w[at + i] += float(env * 0.18 * tone * n.next() * std::exp(-double(i) / len * 4));
            t += pace * (0.9 + 0.2 * n.uniform());
        }
    }
    // Filtering now, before the voices are mixed in, spares their 450 to 900 Hz band.
    highPass(w, 700, rate);
    if (cheering) {
        // Voices: noise through two vowel-like bands, rising then falling.
        Wave crowd(samples);
        for (float& s : crowd) s = n.next();
        Wave a = crowd, b = crowd;
        lowPass(a, 900, rate);
        highPass(a, 450, rate);
        lowPass(b, 1700, rate);
        highPass(b, 1100, rate);
        for (int i = 0; i < samples; i++) {
            double t = double(i) / rate;
            double env = std::sin(3.14159265 * std::min(1.0, t / total)) *
                         (1 + 0.2 * std::sin(TwoPi * 1.3 * t));
            w[i] += float(env * (a[i] * 1.6 + b[i] * 0.9));
        }
    }
    normalise(w, 0.8);
    fadeEnds(w, rate, 0.02, 0.3);
    return w;
}
