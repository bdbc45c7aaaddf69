#pragma once

#include "platform/Rgb.h"

#include <QString>

namespace pictureboard {

/// How a text is set.
struct TextFormat {
    QString font = "helvetica";  ///< A name of the font library, or a family of the system.
    double size = 12;            ///< In pixels.
    Rgb color = kBlack;          ///< A font with colours of its own is tinted by it.
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace pictureboard
