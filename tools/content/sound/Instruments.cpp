#include "sound/Instruments.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace pictureboard::content {

namespace {

constexpr double kStep = 1.0 / kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDecaysToSilence = 7;
constexpr double kQuickAttack = 0.001;
constexpr double kSoftAttack = 0.008;
constexpr double kSwell = 1.6;
constexpr double kNoDecay = INFINITY;

/// One sine wave of a tone: its frequency as a multiple of the pitch, its strength and its decay.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

/// Each partial is a two-pole resonator, which is many times quicker than a sine and a power per sample.
Samples tone(double pitch, double seconds, std::initializer_list<Partial> partials)
{
    Samples samples(samplesIn(seconds));
    for (const Partial& partial : partials) {
        const double angle = kTurn * pitch * partial.ratio * kStep;
        const double radius = std::exp(-kStep / partial.decay);
        const double pull = 2 * radius * std::cos(angle);
        double current = 0;
        double next = partial.gain * radius * std::sin(angle);
        for (float& sample : samples) {
            sample += float(current);
            current = std::exchange(next, pull * next - radius * radius * current);
        }
    }
    return samples;
}

/// Eases both ends of a sound, which would otherwise click.
Samples eased(Samples samples, double seconds)
{
    const std::size_t length = samplesIn(seconds);
    for (std::size_t i = 0; i < length; ++i) {
        const float progress = float(i) / float(length);
        const float level = progress * progress * (3 - 2 * progress);
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
    return samples;
}

/// The wave that `next(time)` gives, sample by sample, decaying to silence.
template <typename Wave>
Samples decaying(double decay, Wave next)
{
    Samples samples(samplesIn(decay * kDecaysToSilence));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) * kStep;
        samples[i] = float(next(time) * std::exp(-time / decay));
    }
    return eased(std::move(samples), kQuickAttack);
}

}  // namespace

Samples chime(double pitch)
{
    return eased(
        tone(pitch, 7, {{1, 1, 1.1}, {1.003, 0.3, 1.1}, {2, 0.22, 0.6}, {3, 0.07, 0.3}, {4.02, 0.08, 0.15}}),
        kSoftAttack);
}

Samples harp(double pitch)
{
    return eased(tone(pitch, 5, {{1, 1, 0.8}, {2, 0.45, 0.5}, {3, 0.2, 0.3}, {4, 0.1, 0.2}, {5, 0.05, 0.12}}),
                 kSoftAttack);
}

Samples knock(double pitch)
{
    return eased(tone(pitch, 0.07, {{1, 1, 0.009}, {1.73, 0.7, 0.006}, {2.9, 0.5, 0.004}}), kQuickAttack);
}

Samples pad(double pitch, double seconds)
{
    // Partials a little out of tune beat against each other, which keeps the tone moving.
    return eased(
        tone(pitch, seconds + kSwell,
             {{1, 1, kNoDecay}, {1.003, 0.4, kNoDecay}, {1.998, 0.3, kNoDecay}, {3.004, 0.1, kNoDecay}}),
        kSwell);
}

Samples glide(double fromPitch, double toPitch, double decay)
{
    return decaying(decay, [=, phase = 0.0](double time) mutable {
        phase += kTurn * kStep * std::lerp(toPitch, fromPitch, std::exp(-time / decay));
        return std::sin(phase);
    });
}

Samples burst(double cutoff, double decay)
{
    const double response = 1 - std::exp(-kTurn * cutoff * kStep);
    return decaying(decay, [=, random = QRandomGenerator(), once = 0.0, twice = 0.0](double) mutable {
        once = std::lerp(once, random.bounded(2.0) - 1, response);
        twice = std::lerp(twice, once, response);
        return twice / std::sqrt(response);
    });
}

}  // namespace pictureboard::content
