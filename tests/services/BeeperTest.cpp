/*
 * Plays a Beeper into a fake device's mixer and compares the frames heard with the decoded sound,
 * then checks its volume and that it stops playing.
 */
#include "services/Beeper.h"

#include "support/platform/FakeDevice.h"
#include "support/platform/Listening.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

TEST(Beeper, LoopsItsSoundAtAnySpeed)
{
    FakeDevice fake;
    const std::vector<AudioFrame> source = tone().decode();
    const auto length = std::ssize(source);
    Beeper beeper(tone());
    for (const double speed : {1.0, 0.25, 1.5, -1.0, 30'000.0, -30'000.0}) {
        beeper.setPlaybackSpeed(speed);
        beeper.setVolume(0.1);
        beeper.start();
        for (qint64 i = 0; const AudioFrame frame : listen(fake.mixer(), 2 * kToneFrames)) {
            // The remainder keeps the sign in C++: at speed -1, frame 1 gives -1, and adding the
            // length before the second remainder turns that into the last frame.
            const qint64 position = qint64(double(i++) * speed) % length;
            ASSERT_EQ(frame, source[(position + length) % length]) << "speed " << speed << ", frame " << i;
        }
    }
}

TEST(Beeper, FollowsItsVolumeAndEndsWithItsOwner)
{
    FakeDevice fake;
    {
        Beeper beeper(tone());
        beeper.start();
        beeper.setVolume(0.1);
        EXPECT_NEAR(loudness(fake.mixer()).left, 0.1, 0.01);
    }
    // The beeper was still playing when its block ended, so its destructor has to take it out of
    // the mixer.
    EXPECT_EQ(fake.mixer().playingCount(), 0);
}

TEST(Beeper, OfAnEmptySoundFallsSilentAtOnce)
{
    FakeDevice fake;
    Beeper beeper{Sound()};
    beeper.start();
    listen(fake.mixer(), 1);
    EXPECT_EQ(fake.mixer().playingCount(), 0);
}

}  // namespace
}  // namespace pictureboard
