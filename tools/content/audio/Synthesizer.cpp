/*
 * Renders a recipe's tones into two float channels. synthesize() sizes the mix for the last tone
 * or the loop plus a tail, mixVoice() adds every tone to it, and then each channel gets echo,
 * reverb and, for a loop, the fold back onto its start. The order matters: the effects come before
 * the fold so that their tails ring into the loop's start, and the level comes after it because
 * the peaks are only final then. Noise is seeded by a counter that starts anew for each recipe, so
 * it repeats exactly.
 */
#include "content/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace brannoc::content {
namespace {

using Channel = std::vector<float>;

constexpr double TURN = 2 * std::numbers::pi;
constexpr size_t CONTROL_INTERVAL = 16;  // samples between updates of pitch and filters
constexpr double SHORTEST_RAMP = 0.004;  // anything faster clicks
constexpr double TAIL_SECONDS = 3;
constexpr double STANDARD_LOUDNESS = 0.22;
constexpr double LOUDNESS_WINDOW = 0.08;
constexpr double HIGHEST_PEAK = 0.9;  // the encoder overshoots a little
constexpr float SILENCE = 0.001F;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

// Interpolates by ratio, so pitch moves evenly in semitones: halfway from 220 to 880 is 440. The
// glide must not be empty; the cap on from keeps progress 1 from reading past the last point.
double valueAt(const Glide& glide, double progress) {
    if (glide.size() == 1)
        return glide.front();
    const double position = progress * static_cast<double>(glide.size() - 1);
    const size_t from = std::min(static_cast<size_t>(position), glide.size() - 2);
    return glide[from] * std::pow(glide[from + 1] / glide[from], position - static_cast<double>(from));
}

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
double edgeCorrection(double phase, double step) {
    // step is the phase covered by one sample, so only the samples next to the jump change. At
    // phase 0 this gives -1, which lifts the saw there from -1 to 0, the middle of its jump.
    if (phase < step)
        return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double waveAt(Wave wave, double turns, double step) {
    const double phase = turns - std::floor(turns);
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return 2 * phase - 1 - edgeCorrection(phase, step);
        // Two saws half a turn apart: at phase 0.25 this is 0.5 - -0.5 = 1, at 0.75 it is -0.5 -
        // 0.5 = -1, and both jumps come corrected.
        case Wave::Square: return waveAt(Wave::Saw, phase + 0.5, step) - waveAt(Wave::Saw, phase, step);
        default: return std::sin(TURN * phase);
    }
}

Channel oscillate(const Tone& tone, double cents, uint32_t seed) {
    Channel samples(samplesIn(tone.length));
    if (tone.wave == Wave::Noise) {
        std::mt19937 random(seed);
        for (float& sample : samples)
            sample = std::ldexp(static_cast<float>(random()), -31) - 1;
        return samples;
    }
    // Phase is summed rather than computed from the time, so a change of step bends the pitch
    // without a jump in the wave.
    double turns = 0;
    double step = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        if (i % CONTROL_INTERVAL == 0) {
            const double bend = cents / 100 + tone.vibrato.depth * std::sin(TURN * tone.vibrato.rate * time);
            // Turns per sample: 441 Hz gives 0.01. Detune counts in cents, vibrato depth in
            // semitones.
            step = valueAt(tone.pitch, time / tone.length) * std::exp2(bend / 12) / SAMPLE_RATE;
        }
        // The modulation fades with the tone, as the overtones of anything struck do.
        const double modulation = tone.fm.depth == 0 ? 0
                                                     : tone.fm.depth * (1 - time / tone.length) *
                                                           std::sin(TURN * turns * tone.fm.rate) / TURN;
        samples[i] = static_cast<float>(waveAt(tone.wave, turns + modulation, step));
        turns += step;
    }
    return samples;
}

enum class Band { Low, Middle, High };

/// A two-pole state-variable filter, which stays stable while its cutoff glides.
void filter(Channel& samples, Band kept, const Glide& cutoff, double resonance) {
    if (cutoff.empty())
        return;
    const double damping = 1 / resonance;
    double gain = 0;
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % CONTROL_INTERVAL == 0) {
            const double hertz = valueAt(cutoff, static_cast<double>(i) / static_cast<double>(samples.size()));
            // The tangent goes to infinity at half the sample rate, so the cutoff is held to 0.45
            // of the rate, 19845 Hz.
            gain = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
        }
        // Solves for the high output with the feedback of this same sample included, so the states
        // must be updated only after all three outputs are known.
        const double high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        samples[i] = static_cast<float>(kept == Band::Low ? low : kept == Band::Middle ? band : high);
    }
}

double envelopeAt(const Tone& tone, double time) {
    // hold is a share of the length. With length 1, hold 0.5 and the default attack the tone stays
    // full until 0.5 and then falls as a square: at 0.75 half the decay remains and the level is
    // 0.25.
    const double decayStart = std::min(std::max(tone.attack, tone.hold * tone.length), tone.length);
    // The floor on the divisor gives a tone with hold 1 a fade of 4 milliseconds instead of a
    // division by zero.
    const double remaining = std::min(1.0, (tone.length - time) / std::max(tone.length - decayStart, SHORTEST_RAMP));
    const double rise = std::min(1.0, time / std::max(tone.attack, SHORTEST_RAMP / 4));
    const double tremolo =
        tone.tremolo.depth == 0 ? 1 : 1 - tone.tremolo.depth * (1 - std::cos(TURN * tone.tremolo.rate * time)) / 2;
    return rise * remaining * remaining * tremolo;
}

void mixVoice(const Tone& tone, double cents, double pan, uint32_t seed, Stereo& mix) {
    Channel samples = oscillate(tone, cents, seed);
    filter(samples, Band::Low, tone.lowPass, tone.resonance);
    filter(samples, Band::High, tone.highPass, tone.resonance);
    filter(samples, Band::Middle, tone.bandPass, tone.resonance);
    // Pan -1 to 1 becomes 0 to a quarter turn. The squares of cosine and sine add up to 1, so the
    // power is the same at each position; the middle gives both sides 0.707.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * TURN / 8;
    // A detuned tone is mixed twice, so each copy carries half the power.
    const double volume = tone.volume * (cents == 0 ? 1 : std::sqrt(0.5));
    const std::array gains{volume * std::cos(angle), volume * std::sin(angle)};
    const size_t start = samplesIn(tone.start);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double driven = tone.drive > 0 ? std::tanh(samples[i] * tone.drive) : samples[i];
        const double sample = driven * envelopeAt(tone, static_cast<double>(i) / SAMPLE_RATE);
        for (size_t side = 0; side < mix.size(); ++side)
            mix[side][start + i] += static_cast<float>(sample * gains[side]);
    }
}

void addEcho(Channel& samples, size_t delay, double feedback) {
    // Runs forward in place, so each echo feeds the next: with feedback 0.5 a peak of 1 returns as
    // 0.5, then 0.25.
    for (size_t i = delay; i < samples.size(); ++i)
        samples[i] += static_cast<float>(samples[i - delay] * feedback);
}

/// Parallel damped echoes, smeared by two all-pass stages. `spread` sets the two sides apart.
void addReverb(Channel& samples, double amount, size_t spread) {
    constexpr float FEEDBACK = 0.8F;
    constexpr float DAMPING = 0.35F;
    Channel wet(samples.size());
    for (const size_t delay : {1129, 1283, 1427, 1549, 1693, 1861}) {
        Channel line(delay + spread);
        float damped = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            float& slot = line[i % line.size()];
            wet[i] += slot;
            damped += (slot - damped) * (1 - DAMPING);
            slot = samples[i] + damped * FEEDBACK;
        }
    }
    for (const size_t delay : {557, 227}) {
        Channel line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            const float delayed = slot;
            slot = wet[i] + delayed / 2;
            wet[i] = delayed - slot / 2;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(wet[i] * amount / 4);
}

/// Folds whatever rings past the end of a loop back onto its start.
void wrap(Channel& samples, size_t length) {
    // With a length of 100, sample 250 lands on 50. length must not be 0.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Brings the loudest moment to the standard loudness, as far as the peaks allow.
void matchLevel(Stereo& mix, double level) {
    const size_t window = samplesIn(LOUDNESS_WINDOW);
    const auto powerAt = [&](size_t i) { return (mix[0][i] * mix[0][i] + mix[1][i] * mix[1][i]) / 2.0; };
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (size_t i = 0; i < mix[0].size(); ++i) {
        energy += powerAt(i) - (i >= window ? powerAt(i - window) : 0);
        loudest = std::max(loudest, energy);
        peak = std::max({peak, std::abs(mix[0][i]), std::abs(mix[1][i])});
    }
    if (peak == 0)
        return;
    // For level 1 and a loudest moment of 0.11 the gain is 2, but a peak of 0.6 limits it to 1.5.
    // Both sides share it, which keeps their balance.
    const double gain =
        std::min(level * STANDARD_LOUDNESS / std::sqrt(loudest / static_cast<double>(window)), HIGHEST_PEAK / peak);
    for (Channel& channel : mix) {
        for (float& sample : channel)
            sample *= static_cast<float>(gain);
    }
}

void trimSilence(Stereo& mix) {
    size_t length = mix[0].size();
    while (length > 1 && std::abs(mix[0][length - 1]) < SILENCE && std::abs(mix[1][length - 1]) < SILENCE)
        --length;
    for (Channel& channel : mix)
        channel.resize(length);
}

}  // namespace

Stereo synthesize(const Recipe& recipe) {
    double end = recipe.loopSeconds;
    for (const Tone& tone : recipe.tones)
        end = std::max(end, tone.start + tone.length);
    Stereo mix;
    mix.fill(Channel(samplesIn(end + TAIL_SECONDS)));

    constexpr double DETUNE_WIDTH = 0.4;
    uint32_t seed = 0;
    for (const Tone& tone : recipe.tones) {
        const double width = tone.detune == 0 ? 0 : DETUNE_WIDTH;
        mixVoice(tone, tone.detune, tone.pan + width, ++seed, mix);
        if (tone.detune != 0)
            mixVoice(tone, -tone.detune, tone.pan - width, ++seed, mix);
    }

    constexpr size_t REVERB_SPREAD = 31;
    const size_t loopLength = samplesIn(recipe.loopSeconds);
    for (size_t side = 0; side < mix.size(); ++side) {
        if (recipe.echoDelay > 0)
            addEcho(mix[side], samplesIn(recipe.echoDelay), recipe.echoFeedback);
        if (recipe.reverb > 0)
            addReverb(mix[side], recipe.reverb, side * REVERB_SPREAD);
        if (loopLength > 0)
            wrap(mix[side], loopLength);
    }
    matchLevel(mix, recipe.level);
    // A loop keeps its exact length, as cutting its end would shift the repeat.
    if (loopLength == 0)
        trimSilence(mix);
    return mix;
}

}  // namespace brannoc::content
