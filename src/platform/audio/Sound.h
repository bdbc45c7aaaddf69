#pragma once

#include "platform/audio/SampleFeed.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace pictureboard {

/// An MP3 sound, kept compressed and cheap to copy. Bytes that are not MP3 make a sound of no length.
class Sound {
public:
    explicit Sound(QByteArray mp3 = {});

    /// The sound of an application or storage address; of no length when the file cannot be read.
    static Sound load(const QString& address);

    /// A feed that decodes as it plays, `repetitions` times without a gap.
    std::shared_ptr<SampleFeed> feed(int repetitions = 1) const;

    /// The whole sound at once: for short ones only.
    std::vector<AudioFrame> decode() const;

private:
    QByteArray m_mp3;
};

}  // namespace pictureboard
