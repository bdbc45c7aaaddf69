/*
 * Turns MP3 bytes held in memory into stereo float frames, either piece by piece through a shared
 * feed or all at once. Both ways run the same decoder class, which pulls compressed bytes from a
 * QBuffer through two callbacks, so no file stays open while a sound plays. Each feed has its own
 * decoder and position. Bytes that cannot be opened as MP3 leave a feed with no plays left, which
 * fills nothing.
 */
#include "platform/audio/Sound.h"

#include "platform/Storage.h"

#include <QBuffer>

#include <mpg123.h>

#include <array>

namespace pictureboard {
namespace {

mpg123_ssize_t readBuffer(void* buffer, void* target, std::size_t size)
{
    return static_cast<QBuffer*>(buffer)->read(static_cast<char*>(target), qint64(size));
}

// Follows lseek: the new position, or -1 where the target lies outside the bytes. In 1000 bytes,
// an offset of -128 from SEEK_END lands at 872; the end itself, 1000, is allowed.
off_t seekBuffer(void* handle, off_t offset, int whence)
{
    auto& buffer = *static_cast<QBuffer*>(handle);
    const qint64 target = offset + (whence == SEEK_CUR   ? buffer.pos()
                                    : whence == SEEK_END ? buffer.size()
                                                         : 0);
    return target >= 0 && target <= buffer.size() && buffer.seek(target) ? target : -1;
}

/// Decodes an MP3 piece by piece, without the silence that encoders add at both ends.
class Mp3Feed final : public SampleFeed {
public:
    Mp3Feed(const QByteArray& mp3, int repetitions)
        : m_playsLeft(std::max(repetitions, 1))
    {
        m_mp3.setData(mp3);
        m_mp3.open(QIODevice::ReadOnly | QIODevice::Unbuffered);

        // A setting that does not take makes the opening or the format check below fail.
        mpg123_handle* decoder = m_decoder.get();
        mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        mpg123_param(decoder, MPG123_FORCE_RATE, kSampleRate, 0);
        // Clears the formats accepted by default, so that the one added next is the only output
        // and mpg123_read can write straight into AudioFrame memory. Mono files come out with two
        // channels.
        mpg123_format_none(decoder);
        mpg123_format(decoder, kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        // The callbacks must be in place before the handle is opened. No cleanup callback is
        // given, since the feed itself owns the buffer.
        mpg123_replace_reader_handle(decoder, readBuffer, seekBuffer, nullptr);
        // Asking for the format makes the decoder set up its buffers here rather than on the audio thread.
        if (mpg123_open_handle(decoder, &m_mp3) != MPG123_OK ||
            mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK)
            m_playsLeft = 0;
    }

    std::size_t fill(std::span<AudioFrame> frames) override
    {
        std::size_t filled = 0;
        while (filled < frames.size() && m_playsLeft > 0) {
            const auto rest = frames.subspan(filled);
            std::size_t bytes = 0;
            const int status = mpg123_read(m_decoder.get(), rest.data(), rest.size_bytes(), &bytes);
            // Counted before the status is looked at, because the read that meets the end can
            // still bring frames. If 512 are wanted and the play has 200 left, the next pass puts
            // the first 312 of the following play right behind them.
            filled += bytes / sizeof(AudioFrame);
            if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
                startNextPlay();
        }
        return filled;
    }

private:
    // Ends the play that has run out, by its end or by an error. With three repetitions the count
    // goes 3, 2, 1, 0 and the decoder is rewound twice; a failed rewind drops the plays that
    // remain.
    void startNextPlay()
    {
        if (--m_playsLeft > 0 && mpg123_seek(m_decoder.get(), 0, SEEK_SET) < 0)
            m_playsLeft = 0;
    }

    // Declared before the decoder, which keeps a pointer to it, and so destroyed after it.
    QBuffer m_mp3;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> m_decoder{mpg123_new(nullptr, nullptr),
                                                                       mpg123_delete};
    int m_playsLeft;
};

}  // namespace

Sound::Sound(QByteArray mp3)
    : m_mp3(std::move(mp3))
{
}

Sound Sound::load(const QString& address)
{
    const Result<QByteArray> mp3 = readFile(address);
    return mp3 ? Sound(*mp3) : Sound();
}

std::shared_ptr<SampleFeed> Sound::feed(int repetitions) const
{
    return std::make_shared<Mp3Feed>(m_mp3, repetitions);
}

std::vector<AudioFrame> Sound::decode() const
{
    Mp3Feed feed(m_mp3, 1);
    std::vector<AudioFrame> frames;
    std::array<AudioFrame, 4096> block;
    // A count of 0 means the end, since fill returns short only when no plays are left.
    while (const std::size_t count = feed.fill(block))
        frames.insert(frames.end(), block.begin(), block.begin() + count);
    return frames;
}

}  // namespace pictureboard
