#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace pictureboard {

/// A sound server of its own, which plays into nothing at the pace of a real device, for the sounds of this
/// process: it can go away and come back as a desktop's server does. It runs from construction on.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();

    /// Ends it as a crash would.
    void stop();
    void start();

private:
    QTemporaryDir m_folder;
    QProcess m_server;
};

}  // namespace pictureboard
