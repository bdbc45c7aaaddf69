#include "platform/audio/Speaker.h"

#include "support/platform/Listening.h"
#include "support/platform/PrivateSoundServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

/// Silence that counts how much of it was drawn.
class CountedFeed final : public SampleFeed {
public:
    std::size_t fill(std::span<AudioFrame> frames) override
    {
        std::ranges::fill(frames, AudioFrame{});
        drawn += frames.size();
        return frames.size();
    }

    std::atomic<std::size_t> drawn = 0;
};

/// Whether a sound goes to a server and plays on there. Without one it ends at once.
bool isHeard(Mixer& mixer)
{
    constexpr int kMostMs = 3000;
    const auto feed = std::make_shared<CountedFeed>();
    const auto channel = mixer.play(feed);
    const bool heard = QTest::qWaitFor([&] { return feed->drawn > 0 || !channel->isPlaying(); }, kMostMs) &&
                       channel->isPlaying() && feed->drawn > 0;
    channel->stop();
    return heard;
}

TEST(Speaker, EndsAPassingSoundWithoutAServerAndGoesOnWithMusicOnceItIsBack)
{
    PrivateSoundServer server;
    Mixer mixer;
    const Speaker speaker(mixer);
    EXPECT_TRUE(isHeard(mixer));

    const auto passing = mixer.play(tone().feed(1000));
    const auto music = std::make_shared<CountedFeed>();
    const auto musicChannel = mixer.play(music, {}, Outage::Waits);
    server.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !passing->isPlaying(); }));
    // Away for a while, as when the desktop restarts it, and tried all that time.
    constexpr int kAwayMs = 4000;
    QElapsedTimer away;
    away.start();
    while (away.elapsed() < kAwayMs) {
        ASSERT_FALSE(isHeard(mixer));
        QTest::qWait(kAwayMs / 10);
    }
    EXPECT_TRUE(musicChannel->isPlaying());

    // The music is found by the server without any new sound.
    server.start();
    const std::size_t drawnWhileAway = music->drawn;
    EXPECT_TRUE(QTest::qWaitFor([&] { return music->drawn > drawnWhileAway + kSampleRate / 10; }, 5000));
    EXPECT_TRUE(isHeard(mixer));
    musicChannel->stop();
}

}  // namespace
}  // namespace pictureboard
