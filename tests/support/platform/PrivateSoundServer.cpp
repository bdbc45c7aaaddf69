#include "support/platform/PrivateSoundServer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace pictureboard {

PrivateSoundServer::PrivateSoundServer()
{
    // The server keeps its state, and both sides their cookie, in the folder rather than in the home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        environment.insert(variable, m_folder.path());
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(m_folder.filePath("log"));
    qputenv("PULSE_SERVER", "unix:" + m_folder.filePath("socket").toUtf8());
    qputenv("PULSE_COOKIE", m_folder.filePath("cookie").toUtf8());
    start();
}

PrivateSoundServer::~PrivateSoundServer()
{
    stop();
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

void PrivateSoundServer::stop()
{
    m_server.kill();
    m_server.waitForFinished();
}

void PrivateSoundServer::start()
{
    const QString socket = m_folder.filePath("socket");
    QFile::remove(socket);
    // The socket comes last, so that the server has its sink by the time the socket is there.
    m_server.start("pulseaudio", {"--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "-n",
                                  "--load=module-null-sink",
                                  "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    EXPECT_TRUE(m_server.waitForStarted()) << "pulseaudio is missing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }));
}

}  // namespace pictureboard
