#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace pictureboard {

class Mixer;
class ServerStream;

/// Plays a mixer on the sound server, which is held only while something plays. The server is reached from
/// a thread of its own, so that neither a slow frame nor a slow server is felt by the other. Without a server
/// a passing sound ends at once, and a server that has come back is found by the next sound, or sought now
/// and then while a sound that waits for it plays.
class Speaker : public QObject {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker() override;

private:
    void play();
    void releaseIfIdle();

    Mixer& m_mixer;
    std::unique_ptr<ServerStream> m_stream;
    QTimer m_idleCheck;
    bool m_wasIdle = false;
};

}  // namespace pictureboard
