#pragma once

#include <atomic>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace pictureboard {

class Mixer;

/// One connection to the sound server, with a stream that plays a mixer. Connecting, writing and noticing
/// that the server has gone all happen on a thread of the sound library's own, so no other thread ever
/// waits for the server. A connection that fails ends every sound that does not wait for the server, and
/// stays failed: a new one is needed.
class ServerStream {
public:
    explicit ServerStream(Mixer& mixer);
    ~ServerStream();
    ServerStream(const ServerStream&) = delete;
    ServerStream& operator=(const ServerStream&) = delete;

    /// False once the server has refused the connection or dropped it.
    bool isAlive() const { return m_alive; }

private:
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    void openStream();
    void fail();

    Mixer& m_mixer;
    pa_threaded_mainloop* m_loop;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::atomic<bool> m_alive = true;
};

}  // namespace pictureboard
