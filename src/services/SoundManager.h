#pragma once

#include "platform/Result.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <QHash>
#include <QObject>

namespace pictureboard {

/// The run's registry of named sounds, and the last play of each.
///
/// A sound counts as playing from playSound() until it is stopped or removed, even after it has ended by
/// itself. Every change of volume brings the panning back to the centre. Fades run on the frame clock and
/// stay with the play that they began on, whatever happens to its id.
class SoundManager : public QObject {
public:
    void addSound(const QString& id, const Sound& sound);
    /// Forgets the sound without stopping it.
    Result<> removeSound(const QString& id);
    /// Forgets every sound without stopping any.
    void destroy();
    bool soundIsAdded(const QString& id) const { return m_sounds.contains(id); }
    bool soundIsPlaying(const QString& id) const { return m_plays.contains(id); }

    /// An earlier play of the id goes on to its end. A sound that repeats waits while the sound server is
    /// away, and goes on when it comes back; any other ends at once without a server.
    void playSound(const QString& id, double volume = 1, int repetitions = 1, double panning = 0);
    Result<> stopSound(const QString& id);

    void setVolume(const QString& id, double volume);
    void setGlobalVolume(double volume);
    void muteAll(bool mute = true);

    /// The sound goes on afterwards, even at volume 0.
    void tweenVolume(const QString& id, double volume = 0, double seconds = 2);
    /// Fades to silence and then stops, which frees the sound device. The caller need not outlive it.
    void fadeOut(const QString& id, double seconds);
    void crossFade(const QString& fadeOutId, const QString& fadeInId, double seconds = 2,
                   double fadeInVolume = 1, int fadeInRepetitions = 1);

    Result<std::shared_ptr<SoundChannel>> getSoundChannel(const QString& id) const;
    Result<SoundTransform> getSoundTransform(const QString& id) const;
    /// The volume that was last set, which muting does not change.
    Result<double> getSoundVolume(const QString& id) const;

private:
    struct Play;

    QHash<QString, Sound> m_sounds;
    QHash<QString, std::shared_ptr<Play>> m_plays;
};

/// The program's sounds, made on first use.
SoundManager& sounds();

}  // namespace pictureboard
