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
    sounds.playSound("pop");
    sounds.playSound("pop");
    EXPECT_TRUE(sounds.stopSound("pop"));
    EXPECT_EQ(channels(), 1);
    EXPECT_EQ(sounds.stopSound("pop").failure().message,
              "The sound you are trying to stop is not currently playing");

    sounds.playSound("pop");
    listen(fake.mixer(), 2 * kToneFrames);
    EXPECT_EQ(channels(), 0);
    EXPECT_TRUE(sounds.soundIsPlaying("pop"));

    sounds.playSound("pop");
    EXPECT_TRUE(sounds.removeSound("pop"));
    sounds.playSound("pop");
    EXPECT_EQ(channels(), 1);
    EXPECT_FALSE(sounds.removeSound("pop") || sounds.getSoundChannel("pop") ||
                 sounds.getSoundTransform("pop") || sounds.getSoundVolume("pop"));
}

TEST_F(SoundManagerTest, OnlyMusicWaitsForTheSoundServerToComeBack)
{
    sounds.playSound("pop");
    sounds.playSound("music", 1, 99);
    fake.mixer().stopPassing();
    EXPECT_FALSE((*sounds.getSoundChannel("pop"))->isPlaying());
    EXPECT_TRUE((*sounds.getSoundChannel("music"))->isPlaying());
}

TEST_F(SoundManagerTest, MutingKeepsTheVolumeAndAVolumeCentresTheSound)
{
    sounds.playSound("music", 1, 99, 1);
    EXPECT_EQ(left(), 0);
    sounds.setVolume("music", 1);
    EXPECT_NEAR(left(), 1, 0.05);
    sounds.setGlobalVolume(0.5);
    sounds.muteAll();
    EXPECT_EQ(left(), 0);
    sounds.muteAll(false);
    EXPECT_NEAR(left(), 0.5, 0.05);
}

TEST_F(SoundManagerTest, AFadeStaysWithThePlayThatItBeganOn)
{
    sounds.playSound("music", 1, 99);
    sounds.fadeOut("music", 1);
    frameClock().advance(0.5);
    EXPECT_NEAR(left(), 0.5, 0.05);

    sounds.playSound("music", 0.8, 99);
    frameClock().advance(0.6);
    EXPECT_EQ(channels(), 1);
    EXPECT_NEAR(left(), 0.8, 0.05);

    sounds.tweenVolume("music");
    frameClock().advance(3);
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(channels(), 1);
}

TEST_F(SoundManagerTest, CrossFades)
{
    sounds.playSound("music", 1, 99);
    sounds.crossFade("music", "pop", 2, 0.5);
    frameClock().advance(1);
    EXPECT_NEAR(*sounds.getSoundVolume("pop"), 0.25, 0.01);
    frameClock().advance(1.1);
    EXPECT_FALSE(sounds.soundIsPlaying("music"));
    EXPECT_EQ(*sounds.getSoundTransform("pop"), (SoundTransform{0.5, 0}));
    EXPECT_EQ(channels(), 1);
}

}  // namespace
}  // namespace pictureboard
