/*
 * Renders a score to samples and packs samples as a WAV file. Synthesise adds every note into one
 * growing mix, where overlapping notes simply sum, then folds a loop's tail back and scales the
 * result. That order matters: folding adds samples together, so the peak is known only afterwards.
 * The random numbers are seeded from a note's position, so the same score and instruments give the
 * same sound each time.
 */
#include "synth/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace Tools {
namespace {

constexpr double Tau = 2 * std::numbers::pi;
/// A partial above this would fold back as a false tone.
constexpr double HighestFrequency = 0.45 * SampleRate;

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// White noise through a state-variable band-pass filter, which stays stable while its centre moves.
class NoiseBand {
public:
    explicit NoiseBand(std::size_t seed) : _random(seed + 1) {}

    double Next(double centre) {
        constexpr double Damping = 0.8;
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        // The cap keeps the tangent well short of its pole at half the sample rate.
        const double gain = std::tan(std::numbers::pi * std::min(centre, HighestFrequency) / SampleRate);
        const double band = (_band + gain * (white - _low)) / (1 + gain * (gain + Damping));
        // Both fields carry the filter's state to the next sample, so Next must be called once per
        // sample, in order.
        _low += 2 * gain * band;
        _band = 2 * band - _band;
        return band;
    }

private:
    std::minstd_rand _random;
    double _band = 0;
    double _low = 0;
};

/// Starts and ends at 0, so that no note clicks.
double Envelope(const Instrument& instrument, double time, double held) {
    const double release = std::clamp(1 - (time - held) / instrument.release, 0.0, 1.0);
    return std::min(time / instrument.attack, 1.0) * release * release;
}

double Pitch(const Instrument& instrument, const Score::Note& note, double time, double held) {
    constexpr double VibratoRate = 5.5, BendFade = 40;
    // The glide moves by equal ratios, not equal hertz: halfway from 400 to 800 it is at about
    // 566. Once the note is no longer held, it stays at `to`.
    const double glide = note.from * std::pow(note.to / note.from, std::min(time / held, 1.0));
    return glide *
           (1 + instrument.vibrato * std::sin(Tau * VibratoRate * time) + instrument.bend * std::exp(-BendFade * time));
}

void AddNote(std::vector<float>& mix, const Instrument& instrument, const Score::Note& note, double stepSeconds) {
    const double held = note.length * stepSeconds;
    const std::size_t first = SampleAt(note.start * stepSeconds), count = SampleAt(held + instrument.release);
    mix.resize(std::max(mix.size(), first + count));

    NoiseBand noise(first);
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        const double pitch = Pitch(instrument, note, time, held);
        const auto strength = [time](const Instrument::Partial& part) {
            return part.gain * std::exp(-part.fade * time);
        };

        double sample = 0;
        if (instrument.noise.gain > 0) sample = strength(instrument.noise) * noise.Next(pitch * instrument.noise.ratio);
        for (const Instrument::Partial& partial : instrument.partials) {
            if (pitch * partial.ratio < HighestFrequency) sample += strength(partial) * std::sin(phase * partial.ratio);
        }
        mix[first + index] += static_cast<float>(sample * note.volume * Envelope(instrument, time, held));
        // Summing the phase keeps the wave unbroken while the pitch moves. It is not wrapped at
        // Tau, because a partial with a fractional ratio would jump there.
        phase += Tau * pitch / SampleRate;
    }
}

void WrapRound(std::vector<float>& mix, std::size_t length) {
    // A tail longer than the loop goes round more than once. The resize also pads a mix that falls
    // short with silence.
    for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

void Normalise(std::vector<float>& mix, float level) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to divide by.
    if (peak == 0) return;
    for (float& sample : mix) sample *= level / peak;
}

void Append(std::string& bytes, std::size_t number, int size) {
    // The lowest byte goes first, as WAV wants: 22050 is 0x5622 and is written as 22 56. Negative
    // samples arrive converted to unsigned, and their low bytes are still the right two's
    // complement.
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(number >> 8 * byte);
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    std::vector<float> mix;
    for (const Score::Voice& voice : score.voices) {
        // CheckVoices has made this division exact for a parsed loop: with 16 steps in all, a
        // voice of 8 is played twice. `note` is a copy, so moving its start leaves the score
        // alone.
        const int passes = score.loops ? score.Steps() / voice.steps : 1;
        for (Score::Note note : voice.notes) {
            for (int pass = 0; pass < passes; ++pass, note.start += voice.steps) {
                AddNote(mix, *voice.instrument, note, score.stepSeconds);
            }
        }
    }
    // At least one sample, since a very short loop can round to 0 and WrapRound takes a remainder
    // by the length.
    if (score.loops) WrapRound(mix, std::max<std::size_t>(SampleAt(score.Steps() * double{score.stepSeconds}), 1));
    Normalise(mix, score.level);
    return mix;
}

std::string ToWav(std::span<const float> samples) {
    constexpr int Pcm = 1, Channels = 1, SampleSize = 2, FormatSize = 16, HeaderAfterSize = 36;
    const std::size_t dataSize = samples.size() * SampleSize;

    std::string bytes = "RIFF";
    Append(bytes, HeaderAfterSize + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, FormatSize, 4);
    Append(bytes, Pcm, 2);
    Append(bytes, Channels, 2);
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * SampleSize, 4);
    Append(bytes, SampleSize, 2);
    Append(bytes, 8 * SampleSize, 2);
    bytes += "data";
    Append(bytes, dataSize, 4);
    // Samples must lie within -1 and 1 to fit 16 bits, which a level of at most 1 ensures.
    for (const float sample : samples) Append(bytes, std::lround(sample * INT16_MAX), SampleSize);
    return bytes;
}

}  // namespace Tools
