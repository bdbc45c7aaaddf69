#pragma once

#include "sound/Signal.h"

#include <QByteArray>

namespace pictureboard::content {

/// An MP3 file whose header tells decoders what the encoder padded, so that they give back the exact length.
QByteArray encodedAsMp3(const Signal& signal);

}  // namespace pictureboard::content
