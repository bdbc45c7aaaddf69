/*
 * Checks how a Sound decodes and how the Mixer repeats, scales and sums what it plays. No sound
 * device takes part: the tests draw the frames from the mixer themselves. The decoded tone is the
 * measure for what is heard.
 */
#include "support/platform/Listening.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

TEST(Sound, DecodesToExactlyWhatWasEncoded)
{
    const std::vector<AudioFrame> frames = tone().decode();
    ASSERT_EQ(frames.size(), kToneFrames);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // A sine of 440 Hz at half of full scale. The tolerance leaves room for the encoding's
        // loss, while both sides must match exactly.
        const double expected = 0.5 * std::sin(2 * std::numbers::pi * 440 * double(i) / kSampleRate);
        ASSERT_NEAR(frames[i].left, expected, 0.06) << i;
        ASSERT_EQ(frames[i].left, frames[i].right);
    }
}

TEST(Sound, OfOtherBytesHasNoLength)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a sound"), QByteArray(100'000, '\xFF')}) {
        EXPECT_TRUE(Sound(bytes).decode().empty());
        Mixer mixer;
        // Ninety-nine repeats of nothing must end the channel, not keep it trying.
        const auto channel = mixer.play(Sound(bytes).feed(99));
        listen(mixer, 16);
        EXPECT_FALSE(channel->isPlaying());
    }
}

TEST(Mixer, RepeatsWithoutAGapAndThenEnds)
{
    Mixer mixer;
    const auto channel = mixer.play(tone().feed(3));
    const std::vector<AudioFrame> once = tone().decode();
    // Listens for one length more than the three repeats, so the last quarter must be silent.
    const std::vector<AudioFrame> heard = listen(mixer, 4 * kToneFrames);

    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i].left, i < 3 * kToneFrames ? once[i % kToneFrames].left : 0, 1e-4) << i;
    EXPECT_FALSE(channel->isPlaying());
}

TEST(Mixer, AppliesVolumeAndPanning)
{
    // Each transform is a volume and a panning, and panning lowers only the far side: {0.5, -0.5}
    // gives 0.5 on the left and 0.5 * (1 - 0.5) = 0.25 on the right.
    const std::pair<SoundTransform, AudioFrame> cases[] = {{{1, 0}, {1, 1}},
                                                           {{0.5, 0}, {0.5, 0.5}},
                                                           {{1, 1}, {0, 1}},
                                                           {{0.5, -0.5}, {0.5, 0.25}},
                                                           {{0, 0}, {0, 0}}};
    Mixer mixer;
    const auto channel = mixer.play(tone().feed(99));
    for (const auto& [transform, expected] : cases) {
        channel->setTransform(transform);
        const AudioFrame heard = loudness(mixer);
        EXPECT_NEAR(heard.left, expected.left, 0.05);
        EXPECT_NEAR(heard.right, expected.right, 0.05);
    }
}

TEST(Mixer, LimitsItsChannelsAndTheirSum)
{
    Mixer mixer;
    std::shared_ptr<SoundChannel> last;
    for (std::size_t i = 0; i < Mixer::kMaxChannels; ++i)
        last = mixer.play(tone().feed());
    EXPECT_EQ(mixer.play(tone().feed()), nullptr);
    // The tones run in step, so their peaks add up beyond full scale and must be held at exactly
    // 1.
    EXPECT_EQ(std::ranges::max(listen(mixer, 1000), {}, &AudioFrame::left).left, 1);

    // Stopping frees the place at once, before any more frames are drawn.
    last->stop();
    EXPECT_NE(mixer.play(tone().feed()), nullptr);
}

}  // namespace
}  // namespace pictureboard
