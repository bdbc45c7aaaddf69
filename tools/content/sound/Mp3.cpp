/*
 * Encodes a signal in one go with LAME: set up, encode, flush, then patch the header at the front
 * of the same buffer.
 */
#include "sound/Mp3.h"

#include "core/Sources.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace pictureboard::content {

namespace {

constexpr int kKilobitsPerSecond = 160;
constexpr int kEffort = 5;
constexpr int kSpareBytes = 16384;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder()
{
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    // Equal rates going in and out keep LAME from resampling.
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), kEffort);
    // The settings above take effect only with this call, so they must come first.
    if (lame_init_params(encoder.get()) < 0)
        fail("cannot set up the MP3 encoder");
    return encoder;
}

}  // namespace

QByteArray encodedAsMp3(const Signal& signal)
{
    // Every new encoder rewrites tables that all of them share.
    static std::mutex mutex;
    // Held until the file is complete, so sounds are encoded one at a time even if several workers
    // ask.
    const std::scoped_lock lock(mutex);

    const Encoder encoder = makeEncoder();
    const int frames = int(signal.left().size());
    // Room for both the encoded frames and the flush: 1000 frames get 18384 bytes.
    const int capacity = 2 * frames + kSpareBytes;
    QByteArray file(capacity, Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), signal.left().data(), signal.right().data(),
                                                   frames, bytes, capacity);
    // A negative result is an error code and is passed on, so that one check covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes + body, capacity - body);
    if (tail < 0)
        fail("cannot encode a sound");

    // The encoder left the first frame empty for the header, which it can fill only now.
    lame_get_lametag_frame(encoder.get(), bytes, capacity);
    // Cuts off the unused end of the buffer.
    return file.first(body + tail);
}

}  // namespace pictureboard::content
