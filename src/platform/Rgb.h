#pragma once

#include <QColor>

namespace pictureboard {

/// A colour as 0xRRGGBB.
using Rgb = quint32;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;

inline QColor toQColor(Rgb color)
{
    return QColor::fromRgb(color);
}

}  // namespace pictureboard
