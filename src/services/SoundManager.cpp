/*
 * Starts named sounds on the device's mixer and keeps, for each id, the latest play with its
 * channel and its current volume. A play is shared between the hash and the closures of running
 * tweens and fades, so these still reach their channel after the id has been reused or removed.
 */
#include "services/SoundManager.h"

#include "display/time/Tween.h"
#include "platform/audio/SoundChannel.h"
#include "platform/device/Device.h"

namespace pictureboard {

struct SoundManager::Play {
    std::shared_ptr<SoundChannel> channel;
    double volume;

    void setVolume(double newVolume)
    {
        volume = newVolume;
        channel->setTransform({.volume = float(volume)});
    }
};

SoundManager& sounds()
{
    static SoundManager instance;
    return instance;
}

void SoundManager::addSound(const QString& id, const Sound& sound)
{
    m_sounds.insert(id, sound);
}

void SoundManager::destroy()
{
    m_sounds.clear();
    m_plays.clear();
}

void SoundManager::playSound(const QString& id, double volume, int repetitions, double panning)
{
    if (!soundIsAdded(id))
        return;
    // A sound that repeats is music, which goes on when the sound server comes back.
    const Outage outage = repetitions > 1 ? Outage::Waits : Outage::Ends;
    // Without a channel nothing is inserted, so an earlier play of the id keeps its entry;
    // otherwise the new play replaces it.
    if (auto channel =
            device().mixer().play(m_sounds[id].feed(repetitions), {float(volume), float(panning)}, outage))
        m_plays.insert(id, std::make_shared<Play>(std::move(channel), volume));
}

Result<> SoundManager::stopSound(const QString& id)
{
    if (!soundIsPlaying(id))
        return Failure{"The sound you are trying to stop is not currently playing"};
    // Taking the entry out makes a second stop of the same play end in the failure above.
    m_plays.take(id)->channel->stop();
    return {};
}

void SoundManager::setVolume(const QString& id, double volume)
{
    if (const auto play = m_plays.value(id))
        play->setVolume(volume);
}

void SoundManager::tweenVolume(const QString& id, double volume, double seconds)
{
    if (const auto play = m_plays.value(id))
        tween(this, seconds).value(play->volume, volume, [play](double step) { play->setVolume(step); });
}

void SoundManager::fadeOut(const QString& id, double seconds)
{
    const auto play = m_plays.value(id);
    if (!play)
        return;
    tweenVolume(id, 0, seconds);
    frameClock().delayCall(this, seconds, [this, id, play] {
        play->channel->stop();
        // During the fade the id may have been played again; removing the entry without this test
        // would forget the newer play.
        if (m_plays.value(id) == play)
            m_plays.remove(id);
    });
}

}  // namespace pictureboard
