/*
 * Plays tones through a fake device's mixer and compares what can be heard with what the manager
 * reports. The tests move time themselves: listen() plays sound out of the mixer, and frameClock()
 * advances the fades.
 */
#include "services/SoundManager.h"

#include "display/time/Clock.h"
#include "support/platform/FakeDevice.h"
#include "support/platform/Listening.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest()
    {
        sounds.addSound("music", tone());
        sounds.addSound("pop", tone());
    }

    float left() { return loudness(fake.mixer()).left; }
    std::size_t channels() { return fake.mixer().playingCount(); }

    FakeDevice fake;
    SoundManager sounds;
};

TEST_F(SoundManagerTest, KnowsOnlyTheLastPlayOfAnId)
{
    // Two plays sound at once, but the manager can stop the second one only; the first goes on,
    // and a further stop fails.
    sounds.playSound("pop");
    sounds.playSound("pop");
    EXPECT_TRUE(sounds.stopSound("pop"));
    EXPECT_EQ(channels(), 1);
    EXPECT_EQ(sounds.stopSound("pop").failure().message,
              "The sound you are trying to stop is not currently playing");

    sounds.playSound("pop");
    listen(fake.mixer(), 2 * kToneFrames);
    EXPECT_EQ(channels(), 0);
    // The tone has run out by itself, yet it counts as playing because nobody stopped it.
    EXPECT_TRUE(sounds.soundIsPlaying("pop"));
}

TEST_F(SoundManagerTest, OnlyMusicWaitsForTheSoundServerToComeBack)
{
    sounds.playSound("pop");
    sounds.playSound("music", 1, 99);
    fake.mixer().stopPassing();
    EXPECT_EQ(channels(), 1);
    EXPECT_TRUE(sounds.stopSound("music"));
    EXPECT_EQ(channels(), 0) << "the one that waits is the music";
}

TEST_F(SoundManagerTest, AVolumeCentresTheSound)
{
    // The last argument puts the sound entirely on the right, so the left is silent until
    // setVolume() moves it back to the centre.
    sounds.playSound("music", 1, 99, 1);
    EXPECT_EQ(left(), 0);
    sounds.setVolume("music", 1);
    EXPECT_NEAR(left(), 1, 0.05);
}

TEST_F(SoundManagerTest, AFadeStaysWithThePlayThatItBeganOn)
{
    sounds.playSound("music", 1, 99);
    sounds.fadeOut("music", 1);
    frameClock().advance(0.5);
    EXPECT_NEAR(left(), 0.5, 0.05);

    sounds.playSound("music", 0.8, 99);
    // At 0.5 + 0.6 = 1.1 seconds the fade is over. It has ended the first play and left the second
    // at its full 0.8.
    frameClock().advance(0.6);
    EXPECT_EQ(channels(), 1);
    EXPECT_NEAR(left(), 0.8, 0.05);
}

}  // namespace
}  // namespace pictureboard
