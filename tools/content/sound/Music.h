#pragma once

#include "core/Recipe.h"
#include "sound/Signal.h"

namespace pictureboard::content {

/// The piece that a score describes, as a seamless loop.
Recipe<Signal> music(const QString& scorePath);

}  // namespace pictureboard::content
