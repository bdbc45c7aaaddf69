#pragma once

#include <QThread>

namespace pictureboard {

class Mixer;

/// Plays a mixer on the default sound device, from a thread of its own so that neither a slow frame nor a
/// slow sound server is felt by the other. The thread starts with the first sound, and the device is held
/// only while something plays. Without a device every sound ends at once.
class Speaker : public QObject {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker() override;

private:
    QThread m_thread;
};

}  // namespace pictureboard
