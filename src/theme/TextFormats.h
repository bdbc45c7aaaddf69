#pragma once

#include "display/text/TextFormat.h"

// The colours and formats of text that several rules share.

namespace pictureboard {

constexpr Rgb DARK_TEXT_COLOR = 0x1A1816;
constexpr Rgb DARK_DISABLED_TEXT_COLOR = 0x383430;
constexpr Rgb LIGHT_TEXT_COLOR = 0xE5E5E5;
constexpr Rgb VERY_LIGHT_TEXT_COLOR = 0xF8F8F8;
constexpr Rgb SELECTED_TEXT_COLOR = 0xFF9900;

enum class Weight { Regular, Bold };

/// In the typeface of labels, buttons and rows. A text that has to shrink stays in the middle of its box.
TextFormat interfaceFormat(double size, Rgb color, Weight weight = Weight::Regular,
                           Qt::AlignmentFlag alignment = Qt::AlignLeft);
/// In the typeface of titles, descriptions and what the user types.
TextFormat contentFormat(double size, Rgb color, Qt::AlignmentFlag alignment = Qt::AlignLeft);

/// These three have sizes of their own, which do not follow the stage's width.
TextFormat smallUITextFormat(Rgb color);
TextFormat largeUITextFormat(Rgb color);
TextFormat smallTextFormat(Rgb color);

}  // namespace pictureboard
