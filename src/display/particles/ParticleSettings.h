#pragma once

#include "display/gpu/BlendMode.h"

#include <QByteArray>
#include <QPointF>

#include <array>
#include <optional>

namespace pictureboard {

/// A number that each particle draws anew, at most `variance` away from `value`.
struct Varied {
    double value = 0;
    double variance = 0;

    double draw() const;
};

/// How a particle system's particles are born, move and fade. Seconds, pixels and degrees.
struct ParticleSettings {
    int count = 0;  ///< How many live at a time.
    BlendMode blendMode = BlendMode::Normal;
    Varied life;
    Varied speed;
    Varied angle;
    QPointF gravity;
    Varied startSize;
    Varied endSize;
    std::array<Varied, 4> startColor;  ///< Red, green, blue and alpha, from 0 to 1.
    std::array<Varied, 4> endColor;
};

/// Nothing when the text is not a `particles` description.
std::optional<ParticleSettings> parseParticleSettings(const QByteArray& description);

}  // namespace pictureboard
