// The small synthesiser the sound generator builds every clip with: a mono float buffer at a fixed
// rate, note shapes (bells, wood and metal taps, plucks, soft pads, noise bursts and sweeps) mixed
// in at a time, and the last steps that make a clip: peak level and edge fades. Everything is
// computed from the arguments alone, so the same call gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

namespace tools {

// A fixed-seed generator for noise, so noisy sounds come out the same every run.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double Next();

private:
    uint32_t state_;
};

class Synth {
public:
    Synth(int32_t rate, double seconds);

    int32_t rate() const { return rate_; }
    const std::vector<double>& samples() const { return samples_; }
    std::vector<double>& samples() { return samples_; }
    // When set, a note running past the end continues from the start (for seamless loops).
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // Inharmonic partials with a soft attack and exponential decays, higher partials dying sooner.
    void Bell(double at, double freq, double amp, double decay);
    // A short knock: a few quickly damped partials and a filtered click.
    void Wood(double at, double freq, double amp, uint32_t seed);
    // A bright tap: inharmonic partials that ring longer than wood.
    void Metal(double at, double freq, double amp, double decay);
    // A marimba-like note: fundamental and a fourth-octave partial.
    void Mallet(double at, double freq, double amp, double decay);
    // A soft electric-piano note: two-operator FM whose brightness fades.
    void Keys(double at, double freq, double amp, double length);
    // A round bass note.
    void Bass(double at, double freq, double amp, double length);
    // A sine whose pitch glides from f0 to f1 with a smooth envelope.
    void Glide(double at, double f0, double f1, double amp, double length);
    // A band of noise: length seconds, its low-pass cut-off moving from c0 to c1 Hz; a high-pass at
    // hp Hz removes the rumble.
    void NoiseSweep(double at, double length, double c0, double c1, double hp, double amp, uint32_t seed);
    // A bubbly pop: a fast downward pitch drop.
    void Pop(double at, double freq, double amp);

    // Scales to the peak, then fades both edges over `fade` seconds (not for loops).
    void Finish(double peak, double fade);
    // Scales to the peak only.
    void Normalize(double peak);

    static double MidiToHz(int32_t note);

private:
    void Add(int64_t index, double value);
    int64_t Index(double seconds) const;

    int32_t rate_;
    std::vector<double> samples_;
    bool wrap_ = false;
};

} // namespace tools
