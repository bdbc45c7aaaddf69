#pragma once

#include "platform/Result.h"
#include "platform/audio/Sound.h"

#include <QHash>
#include <QObject>

namespace pictureboard {

/// The run's registry of named sounds, and the last play of each.
///
/// A sound counts as playing from playSound() until it is stopped or removed, even after it has ended by
/// itself. Every change of volume brings the panning back to the centre. A fade runs on the frame clock and
/// stays with the play that it began on, whatever happens to its id.
class SoundManager : public QObject {
public:
    void addSound(const QString& id, const Sound& sound);
    /// Forgets every sound without stopping any.
    void destroy();
    bool soundIsAdded(const QString& id) const { return m_sounds.contains(id); }
    bool soundIsPlaying(const QString& id) const { return m_plays.contains(id); }

    /// An earlier play of the id goes on to its end. A sound that repeats waits while the sound server is
    /// away, and goes on when it comes back; any other ends at once without a server.
    void playSound(const QString& id, double volume = 1, int repetitions = 1, double panning = 0);
    Result<> stopSound(const QString& id);

    void setVolume(const QString& id, double volume);
    /// Fades to silence and then stops, which frees the sound device. The caller need not outlive it.
    void fadeOut(const QString& id, double seconds);

private:
    struct Play;

    void tweenVolume(const QString& id, double volume, double seconds);

    QHash<QString, Sound> m_sounds;
    QHash<QString, std::shared_ptr<Play>> m_plays;
};

/// The program's sounds, made on first use.
SoundManager& sounds();

}  // namespace pictureboard
