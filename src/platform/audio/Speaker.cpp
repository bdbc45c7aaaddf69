#include "platform/audio/Speaker.h"

#include "platform/audio/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace pictureboard {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds kBufferTime = 80ms;
/// The device is released after one to two of these without a sound: the buffer has played out by then.
constexpr auto kIdleCheckInterval = 1s;

QAudioFormat mixFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

/// The mixer as an endless stream, with the sink that reads it. Lives on the audio thread.
class MixStream final : public QIODevice {
public:
    explicit MixStream(Mixer& mixer)
        : m_mixer(mixer)
    {
        open(ReadOnly | Unbuffered);
        connect(&m_idleCheck, &QTimer::timeout, this, &MixStream::releaseIfIdle);
    }

    void play()
    {
        m_wasIdle = false;
        if (isSinkRunning())
            return;
        if (const QAudioDevice output = QMediaDevices::defaultAudioOutput(); !output.isNull()) {
            m_sink = std::make_unique<QAudioSink>(output, mixFormat());
            m_sink->setBufferSize(mixFormat().bytesForDuration(kBufferTime.count()));
            m_sink->start(this);
            m_idleCheck.start(kIdleCheckInterval);
        }
        if (!isSinkRunning())
            m_mixer.stopAll();
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const std::span frames(reinterpret_cast<AudioFrame*>(data), maxSize / sizeof(AudioFrame));
        m_mixer.mix(frames);
        return qint64(frames.size_bytes());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool isSinkRunning() const { return m_sink && m_sink->state() != QAudio::StoppedState; }

    void releaseIfIdle()
    {
        if (!isSinkRunning())
            m_mixer.stopAll();
        const bool idle = m_mixer.playingCount() == 0;
        if (std::exchange(m_wasIdle, idle) && idle) {
            m_idleCheck.stop();
            m_sink.reset();
        }
    }

    Mixer& m_mixer;
    QTimer m_idleCheck{this};
    std::unique_ptr<QAudioSink> m_sink;
    bool m_wasIdle = false;
};

}  // namespace

Speaker::Speaker(Mixer& mixer)
{
    const auto startThread = [this, &mixer] {
        auto* stream = new MixStream(mixer);
        stream->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, stream, &QObject::deleteLater);
        connect(&mixer, &Mixer::channelStarted, stream, &MixStream::play);
        QMetaObject::invokeMethod(stream, &MixStream::play);
        m_thread.start();
    };
    connect(&mixer, &Mixer::channelStarted, this, startThread, Qt::SingleShotConnection);
}

Speaker::~Speaker()
{
    m_thread.quit();
    m_thread.wait();
}

}  // namespace pictureboard
