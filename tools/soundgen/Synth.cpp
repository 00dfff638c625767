/*
 * Mixes synthetic notes into one sample buffer. The instruments work alike: each turns its start
 * and length into sample counts with Index, computes an envelope times a waveform, and sums it
 * through Add, which alone decides what happens past the end. Notes therefore overlap freely and
 * may exceed full scale until Normalize or Finish sets the level, so these come last. Noise comes
 * from a seeded NoiseSource, which keeps the result repeatable.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A one-pole smoothing of a signal: the coefficient for a cut-off frequency at the rate.
double OnePole(double cutoff, int32_t rate) {
    // The result lies between 0 and 1; 3500 Hz at a rate of 22050 gives about 0.63. The floor of 1
    // Hz keeps the filter moving.
    return 1.0 - std::exp(-kTwoPi * std::max(cutoff, 1.0) / rate);
}

// Rises over `attack` seconds with a half sine, so notes start without a click.
double Attack(double t, double attack) {
    if (t >= attack) return 1.0;
    return std::sin(0.5 * std::numbers::pi * t / attack);
}

} // namespace

double NoiseSource::Next() {
    // The shift keeps the upper 24 bits of a 32-bit state, as the low bits of such a generator
    // repeat soonest; 0 maps to -1 and the largest value to just below 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

Synth::Synth(int32_t rate, double seconds)
    : rate_(rate), samples_(static_cast<size_t>(std::llround(seconds * rate)), 0.0) {}

int64_t Synth::Index(double seconds) const {
    return std::llround(seconds * rate_);
}

void Synth::Add(int64_t index, double value) {
    const auto n = static_cast<int64_t>(samples_.size());
    // With wrap, sample 441010 of a 441000-sample loop lands on 10; a negative index stays
    // negative and is dropped below.
    if (wrap_ && n > 0) index %= n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += value;
}

double Synth::MidiToHz(int32_t note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void Synth::Bell(double at, double freq, double amp, double decay) {
    static constexpr double ratios[] = {1.0, 2.0, 2.76, 5.40, 8.93};
    static constexpr double gains[] = {1.0, 0.35, 0.45, 0.18, 0.07};
    const int64_t start = Index(at);
    // After five decay times the fundamental is down to e^-5, under 1%, so stopping there leaves
    // only a tiny step.
    const int64_t count = Index(decay * 5.0);
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        double v = 0.0;
        for (size_t p = 0; p < std::size(ratios); ++p) {
            const double f = freq * ratios[p];
            // Skips partials close to half the rate, which would alias: at 22050 the limit is
            // 9922.5 Hz, so a 2093 Hz bell loses its 5.40 and 8.93 partials.
            if (f >= rate_ * 0.45) continue;
            v += gains[p] * std::exp(-t * (1.0 + p * 0.9) / decay) * std::sin(kTwoPi * f * t);
        }
        Add(start + i, amp * Attack(t, 0.003) * v);
    }
}

// Sums three short partials and a 4 ms burst of low-passed noise for the strike. Unlike Bell it
// has no limit on the partials, so freq × 4.25 must stay below half the rate; 1700 Hz reaches
// 7225.
void Synth::Wood(double at, double freq, double amp, uint32_t seed) {
    static constexpr double ratios[] = {1.0, 2.32, 4.25};
    static constexpr double gains[] = {1.0, 0.5, 0.22};
    static constexpr double decays[] = {0.045, 0.025, 0.012};
    const int64_t start = Index(at);
    const int64_t count = Index(0.25);
    NoiseSource noise(seed);
    double lp = 0.0;
    const double k = OnePole(freq * 3.0, rate_);
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        double v = 0.0;
        for (size_t p = 0; p < std::size(ratios); ++p)
            v += gains[p] * std::exp(-t / decays[p]) * std::sin(kTwoPi * freq * ratios[p] * t);
        lp += k * (noise.Next() - lp);
        v += 0.6 * lp * std::exp(-t / 0.004);
        Add(start + i, amp * Attack(t, 0.001) * v);
    }
}

void Synth::Metal(double at, double freq, double amp, double decay) {
    static constexpr double ratios[] = {1.0, 2.41, 3.87, 5.33, 7.11};
    static constexpr double gains[] = {1.0, 0.6, 0.4, 0.25, 0.12};
    const int64_t start = Index(at);
    const int64_t count = Index(decay * 5.0);
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        double v = 0.0;
        for (size_t p = 0; p < std::size(ratios); ++p) {
            const double f = freq * ratios[p];
            if (f >= rate_ * 0.45) continue;
            // Adding p shifts each partial by p radians so that they do not all start in step;
            // Attack still brings the first sample to 0.
            v += gains[p] * std::exp(-t * (1.0 + p * 0.6) / decay) * std::sin(kTwoPi * f * t + p);
        }
        Add(start + i, amp * Attack(t, 0.0008) * v);
    }
}

void Synth::Mallet(double at, double freq, double amp, double decay) {
    const int64_t start = Index(at);
    const int64_t count = Index(decay * 5.0);
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double v = std::exp(-t / decay) * std::sin(kTwoPi * freq * t) +
                         0.25 * std::exp(-t / (decay * 0.2)) * std::sin(kTwoPi * freq * 3.99 * t);
        Add(start + i, amp * Attack(t, 0.002) * v);
    }
}

void Synth::Keys(double at, double freq, double amp, double length) {
    const int64_t start = Index(at);
    const int64_t count = Index(length + 0.4);
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Frequency modulation: the depth falls from 1.2 with a 0.25 s time constant, so a note
        // starts bright and turns into nearly a plain sine.
        const double index = 1.2 * std::exp(-t / 0.25);
        const double mod = index * std::sin(kTwoPi * freq * 2.0 * t);
        const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.1);
        const double body = std::exp(-t / 1.6);
        Add(start + i, amp * Attack(t, 0.006) * body * release * std::sin(kTwoPi * freq * t + mod));
    }
}

void Synth::Bass(double at, double freq, double amp, double length) {
    const int64_t start = Index(at);
    const int64_t count = Index(length + 0.15);
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.04);
        const double v = std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * freq * 2.0 * t) * std::exp(-t / 0.2);
        Add(start + i, amp * Attack(t, 0.008) * std::exp(-t / 0.9) * release * v);
    }
}

void Synth::Glide(double at, double f0, double f1, double amp, double length) {
    const int64_t start = Index(at);
    const int64_t count = Index(length);
    double phase = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        // Equal steps in u give equal musical intervals: from 420 to 780 Hz the middle is about
        // 572 Hz, not 600. Both ends must be above 0.
        const double f = f0 * std::pow(f1 / f0, u);
        // Phase is summed step by step, since multiplying a moving f by the whole elapsed time
        // would give the wrong pitch.
        phase += kTwoPi * f / rate_;
        const double env = std::sin(std::numbers::pi * std::min(1.0, u * 4.0) * 0.5) * (1.0 - u) * (1.0 - u);
        Add(start + i, amp * env * (std::sin(phase) + 0.15 * std::sin(2.0 * phase)));
    }
}

void Synth::NoiseSweep(double at, double length, double c0, double c1, double hp, double amp, uint32_t seed) {
    const int64_t start = Index(at);
    const int64_t count = Index(length);
    NoiseSource noise(seed);
    double lp1 = 0.0;
    double lp2 = 0.0;
    double low = 0.0;
    const double kh = OnePole(hp, rate_);
    for (int64_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        const double k = OnePole(c0 * std::pow(c1 / c0, u), rate_);
        lp1 += k * (noise.Next() - lp1);
        lp2 += k * (lp1 - lp2);
        // The low signal follows what lies below hp; taking it off lp2 leaves a band whose top
        // slides from c0 to c1.
        low += kh * (lp2 - low);
        const double env = std::sin(std::numbers::pi * u);
        Add(start + i, amp * env * env * (lp2 - low));
    }
}

void Synth::Pop(double at, double freq, double amp) {
    const int64_t start = Index(at);
    const int64_t count = Index(0.09);
    double phase = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The pitch drops fast from 1.4 towards 0.6 times freq: 600 Hz starts at 840 and heads for
        // 360.
        const double f = freq * (0.6 + 0.8 * std::exp(-t / 0.012));
        phase += kTwoPi * f / rate_;
        Add(start + i, amp * Attack(t, 0.001) * std::exp(-t / 0.025) * std::sin(phase));
    }
}

void Synth::Normalize(double peak) {
    double max = 0.0;
    for (double v : samples_) max = std::max(max, std::abs(v));
    // Silence or an empty buffer stays as it is, which avoids dividing by zero.
    if (max <= 0.0) return;
    const double gain = peak / max;
    for (double& v : samples_) v *= gain;
}

void Synth::Finish(double peak, double fade) {
    // Level first, fades after: a peak inside a faded edge ends below the target.
    Normalize(peak);
    const auto n = static_cast<int64_t>(samples_.size());
    // Half the length at most, so the fade-out cannot reach into the first half of a very short
    // clip.
    const int64_t edge = std::min(Index(fade), n / 2);
    for (int64_t i = 0; i < edge; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(edge);
        samples_[static_cast<size_t>(n - 1 - i)] *= g;
    }
    // A very short fade-in: starts are already soft, this only guards the first sample.
    const int64_t in = std::min<int64_t>(Index(0.001), n / 2);
    // At 22050 Hz this covers 22 samples; with in at 0 the loop does not run, so nothing is
    // divided by zero.
    for (int64_t i = 0; i < in; ++i) samples_[static_cast<size_t>(i)] *= static_cast<double>(i) / static_cast<double>(in);
}

} // namespace tools
