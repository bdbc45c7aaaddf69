#include "services/SoundManager.h"

#include "display/time/Tween.h"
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

Result<> SoundManager::removeSound(const QString& id)
{
    if (!m_sounds.remove(id))
        return Failure{"The sound you are trying to remove is not in the sound manager"};
    m_plays.remove(id);
    return {};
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
    if (auto channel =
            device().mixer().play(m_sounds[id].feed(repetitions), {float(volume), float(panning)}, outage))
        m_plays.insert(id, std::make_shared<Play>(std::move(channel), volume));
}

Result<> SoundManager::stopSound(const QString& id)
{
    if (!soundIsPlaying(id))
        return Failure{"The sound you are trying to stop is not currently playing"};
    m_plays.take(id)->channel->stop();
    return {};
}

void SoundManager::setVolume(const QString& id, double volume)
{
    if (const auto play = m_plays.value(id))
        play->setVolume(volume);
}

void SoundManager::setGlobalVolume(double volume)
{
    for (const auto& play : std::as_const(m_plays))
        play->setVolume(volume);
}

void SoundManager::muteAll(bool mute)
{
    for (const auto& play : std::as_const(m_plays))
        play->channel->setTransform({.volume = mute ? 0 : float(play->volume)});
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
        if (m_plays.value(id) == play)
            m_plays.remove(id);
    });
}

void SoundManager::crossFade(const QString& fadeOutId, const QString& fadeInId, double seconds,
                             double fadeInVolume, int fadeInRepetitions)
{
    if (!soundIsPlaying(fadeInId))
        playSound(fadeInId, 0, fadeInRepetitions);
    tweenVolume(fadeOutId, 0, seconds);
    tweenVolume(fadeInId, fadeInVolume, seconds);
    // A sound that has ended or been stopped meanwhile has nothing left to stop.
    frameClock().delayCall(this, seconds, [this, fadeOutId] { std::ignore = stopSound(fadeOutId); });
}

Result<std::shared_ptr<SoundChannel>> SoundManager::getSoundChannel(const QString& id) const
{
    if (!soundIsPlaying(id))
        return Failure{"You are trying to get a non-existent soundChannel. "
                       "Play it first in order to assign a channel"};
    return m_plays[id]->channel;
}

Result<SoundTransform> SoundManager::getSoundTransform(const QString& id) const
{
    if (!soundIsPlaying(id))
        return Failure{"You are trying to get a non-existent soundTransform. "
                       "Play it first in order to assign a transform"};
    return m_plays[id]->channel->transform();
}

Result<double> SoundManager::getSoundVolume(const QString& id) const
{
    if (!soundIsPlaying(id))
        return Failure{
            "You are trying to get a non-existent volume. Play it first in order to assign a volume."};
    return m_plays[id]->volume;
}

}  // namespace pictureboard
