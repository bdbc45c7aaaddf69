#include "platform/audio/Speaker.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/ServerStream.h"

namespace pictureboard {
namespace {

using namespace std::chrono_literals;

/// The server is let go after one to two of these without a sound: what it held has played out by then. A
/// server that has gone is sought again as often while a sound waits for it.
constexpr auto kIdleCheckInterval = 1s;

}  // namespace

Speaker::Speaker(Mixer& mixer)
    : m_mixer(mixer)
{
    connect(&mixer, &Mixer::channelStarted, this, &Speaker::play);
    connect(&m_idleCheck, &QTimer::timeout, this, &Speaker::releaseIfIdle);
}

Speaker::~Speaker() = default;

void Speaker::play()
{
    m_wasIdle = false;
    if (m_stream && m_stream->isAlive())
        return;
    // A connection that failed stays failed, whatever the server does since: each new sound tries anew.
    m_stream = std::make_unique<ServerStream>(m_mixer);
    m_idleCheck.start(kIdleCheckInterval);
}

void Speaker::releaseIfIdle()
{
    if (!m_stream->isAlive() && m_mixer.isWaiting()) {
        m_wasIdle = false;
        m_stream = std::make_unique<ServerStream>(m_mixer);
        return;
    }
    const bool idle = !m_stream->isAlive() || m_mixer.playingCount() == 0;
    if (std::exchange(m_wasIdle, idle) && idle) {
        m_idleCheck.stop();
        m_stream.reset();
    }
}

}  // namespace pictureboard
