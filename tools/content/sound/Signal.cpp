/*
 * Holds two channels of samples, mixes sounds into them and works on the whole afterwards. The
 * reverberation runs each channel through parallel echo lines and then through smearing filters in
 * series. add does the mixing throughout, and drops whatever would go past the end of its target.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

namespace pictureboard::content {

namespace {

// The hall is a Schroeder reverberator: parallel echoes, smeared by all-pass filters. Delays are in samples,
// and prime so that their echoes do not pile up.
constexpr std::array kEchoDelays{1559, 1699, 1867, 2053, 2251, 2459, 2687, 2903};
constexpr std::array kSmearDelays{601, 431, 227};
// Lengthens all delays of the right channel, so that the two ears hear different echoes.
constexpr int kRightEarDelay = 38;
constexpr double kReverberationTime = 3;  ///< Seconds in which an echo falls to a thousandth.
constexpr float kDamping = 0.35F;
constexpr float kSmear = 0.5F;

constexpr std::size_t kInstant = 4;  ///< In samples, to either side.

void addEchoes(const Samples& dry, std::size_t delay, Samples& wet)
{
    // The loss per round trip that adds up to a thousandth over the reverberation time. A delay of
    // 0.03 seconds makes 100 trips in 3 seconds, so each keeps 0.001 to the power 0.01, about
    // 0.93.
    const auto feedback = float(std::pow(0.001, double(delay) / kSampleRate / kReverberationTime));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: this slot still holds what was stored one delay ago, and must be
        // read before it is overwritten below.
        float& echo = line[i % delay];
        wet[i] += echo / kEchoDelays.size();
        // Blends 65% of the echo with 35% of the previous value, which takes away more treble on
        // each trip.
        dulled = std::lerp(echo, dulled, kDamping);
        echo = dry[i] + feedback * dulled;
    }
}

void smear(Samples& samples, std::size_t delay)
{
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& delayed = line[i % delay];
        const float fed = samples[i] + kSmear * delayed;
        // A single sample of 1 comes out as -0.5, then 0.75 one delay later, then 0.375 and so on.
        samples[i] = delayed - kSmear * fed;
        delayed = fed;
    }
}

Samples reverberationOf(const Samples& dry, int extraDelay)
{
    Samples wet(dry.size());
    for (const int delay : kEchoDelays)
        addEchoes(dry, delay + extraDelay, wet);
    // Each filter works in place on the output of the one before, whereas the echoes above all
    // start from the dry sound.
    for (const int delay : kSmearDelays)
        smear(wet, delay + extraDelay);
    return wet;
}

void add(Samples& target, const Samples& sound, std::size_t start, double gain)
{
    for (std::size_t i = 0; i < sound.size() && start + i < target.size(); ++i)
        target[start + i] += float(gain * sound[i]);
}

}  // namespace

std::size_t samplesIn(double seconds)
{
    return std::lround(seconds * kSampleRate);
}

Signal::Signal(double seconds)
{
    m_channels.fill(Samples(samplesIn(seconds)));
}

void Signal::mix(const Samples& sound, double start, double gain, double pan)
{
    // Pan runs from -1 to 1 and the angle from 0 to a quarter turn. Squared cosine and sine add up
    // to 1, so power stays even across the stereo field; the centre gives both sides about 0.71.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    add(m_channels[0], sound, samplesIn(start), gain * std::cos(angle));
    add(m_channels[1], sound, samplesIn(start), gain * std::sin(angle));
}

void Signal::reverberate(double amount)
{
    // The echoes are complete before they are added, so they do not feed on themselves.
    add(m_channels[0], reverberationOf(left(), 0), 0, amount);
    add(m_channels[1], reverberationOf(right(), kRightEarDelay), 0, amount);
}

void Signal::wrapAround(double seconds)
{
    for (Samples& channel : m_channels) {
        // Copied before the resize discards it. With 23 seconds wrapped at 15, the last 8 are
        // added to the first 8.
        const Samples tail(channel.begin() + std::ptrdiff_t(samplesIn(seconds)), channel.end());
        channel.resize(samplesIn(seconds));
        add(channel, tail, 0, 1);
    }
}

void Signal::startQuietly(double withinSeconds)
{
    const auto loudnessAround = [this](std::size_t instant) {
        float sum = 0;
        // Covers eight samples. Candidates start at kInstant, so the index does not fall below
        // zero.
        for (std::size_t i = instant - kInstant; i < instant + kInstant; ++i)
            sum += std::abs(left()[i]) + std::abs(right()[i]);
        return sum;
    };
    const auto start =
        std::ranges::min(std::views::iota(kInstant, samplesIn(withinSeconds)), {}, loudnessAround);
    // Rotating a loop loses nothing: what stood before the quiet spot moves to the end. Both
    // channels turn by the same amount and stay in step.
    for (Samples& channel : m_channels)
        std::ranges::rotate(channel, channel.begin() + std::ptrdiff_t(start));
}

void Signal::fadeOut(double seconds)
{
    const std::size_t length = samplesIn(seconds);
    for (Samples& channel : m_channels) {
        // Counts back from the end, so the last sample becomes 0. The signal must be at least as
        // long as the fade.
        for (std::size_t i = 0; i < length; ++i)
            channel[channel.size() - 1 - i] *= float(i) / float(length);
    }
}

void Signal::normalise(double peak)
{
    float largest = 0;
    for (const Samples& channel : m_channels) {
        const auto [lowest, highest] = std::ranges::minmax(channel);
        // The lowest sample is negated so that troughs count like peaks.
        largest = std::max({largest, -lowest, highest});
    }
    // One factor for both channels preserves the balance between them.
    for (Samples& channel : m_channels) {
        for (float& sample : channel)
            sample *= float(peak / largest);
    }
}

}  // namespace pictureboard::content
