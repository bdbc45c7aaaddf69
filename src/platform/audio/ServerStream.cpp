/*
 * Plays the mixer through PulseAudio's asynchronous interface, driven by callbacks. The
 * constructor starts connecting without waiting for the outcome; once the context is ready,
 * openStream() makes the stream, whose write callback draws frames from Mixer::mix(). Failures met
 * on the way end in fail().
 */
#include "platform/audio/ServerStream.h"

#include "platform/audio/Mixer.h"

#include <QCoreApplication>

#include <pulse/pulseaudio.h>

#include <chrono>

namespace pictureboard {
namespace {

using namespace std::chrono_literals;

/// What the server holds ahead: short, so that a sound starts soon after it is asked for.
constexpr std::chrono::microseconds kBufferTime = 80ms;

constexpr pa_sample_spec kMixFormat{.format = PA_SAMPLE_FLOAT32NE, .rate = kSampleRate, .channels = 2};
// onWritable() treats the library's buffer as an array of AudioFrame, so a frame must be exactly
// two floats, left then right, without padding.
static_assert(sizeof(AudioFrame) == 2 * sizeof(float));

}  // namespace

ServerStream::ServerStream(Mixer& mixer)
    : m_mixer(mixer)
    , m_loop(pa_threaded_mainloop_new())
{
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), name.constData());
    // Set before connecting, so that no state change is missed. The loop's thread does not run
    // yet, so this needs no lock.
    pa_context_set_state_callback(m_context, &ServerStream::onContextState, this);
    // A server that does not run is not started: the desktop starts its own.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_loop) < 0)
        fail();
}

ServerStream::~ServerStream()
{
    // After this no callback runs, so the rest needs no lock.
    pa_threaded_mainloop_stop(m_loop);
    // Null when the context never became ready. The loop is freed last, since the context was
    // built on its interface.
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    pa_threaded_mainloop_free(m_loop);
}

void ServerStream::onContextState(pa_context* context, void* self)
{
    auto& stream = *static_cast<ServerStream*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        stream.openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        stream.fail();
        break;
    default:
        break;
    }
}

void ServerStream::onStreamState(pa_stream* stream, void* self)
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        static_cast<ServerStream*>(self)->fail();
}

void ServerStream::onWritable(pa_stream* stream, std::size_t bytes, void* self)
{
    void* data = nullptr;
    // This call may change bytes, so the frames are counted only afterwards: 4096 bytes make 512
    // frames. The mix goes straight into the library's memory, and pa_stream_write() must then get
    // the same pointer.
    if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data)
        return static_cast<ServerStream*>(self)->fail();
    const std::span frames(static_cast<AudioFrame*>(data), bytes / sizeof(AudioFrame));
    static_cast<ServerStream*>(self)->m_mixer.mix(frames);
    if (pa_stream_write(stream, data, frames.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE) < 0)
        static_cast<ServerStream*>(self)->fail();
}

void ServerStream::openStream()
{
    m_stream = pa_stream_new(m_context, "sound", &kMixFormat, nullptr);
    if (!m_stream)
        return fail();
    pa_stream_set_state_callback(m_stream, &ServerStream::onStreamState, this);
    pa_stream_set_write_callback(m_stream, &ServerStream::onWritable, this);
    // 80 ms at 44100 frames a second are 3528 frames, or 28224 bytes.
    const auto ahead = std::uint32_t(pa_usec_to_bytes(kBufferTime.count(), &kMixFormat));
    const auto chosenByServer = std::uint32_t(-1);
    const pa_buffer_attr buffer{.maxlength = chosenByServer,
                                .tlength = ahead,
                                .prebuf = chosenByServer,
                                .minreq = chosenByServer,
                                .fragsize = chosenByServer};
    // With this flag the server aims for tlength as the whole delay, the device's own buffer
    // included.
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) <
        0)
        fail();
}

// Takes the mixer's lock through stopPassing(), so it must not be called with that lock held;
// onWritable() calls it only outside mix(). The flag is cleared first, so whoever finds the sounds
// stopped by this also finds the connection dead.
void ServerStream::fail()
{
    m_alive = false;
    m_mixer.stopPassing();
}

}  // namespace pictureboard
