/*
 * Builds the text formats that the theme's rules share. interfaceFormat() and contentFormat() take
 * a size as it is given, so a caller passes one that is already scaled, while the three fixed
 * formats run their constants through scaled() first.
 */
#include "theme/TextFormats.h"

#include "theme/Metrics.h"

namespace pictureboard {
namespace {

constexpr double kSmallSize = 24;
constexpr double kLargeSize = 28;

TextFormat boldFormat(double size, Rgb color)
{
    return {.font = "HelveticaNeueCyrBold", .size = size, .color = color, .bold = true};
}

}  // namespace

TextFormat interfaceFormat(double size, Rgb color, Weight weight, Qt::AlignmentFlag alignment)
{
    // No font is named, so TextFormat's default applies. The caller's flag sets the horizontal
    // side only; the vertical centre is added here.
    return {.size = size,
            .color = color,
            .bold = weight == Weight::Bold,
            .alignment = alignment | Qt::AlignVCenter};
}

TextFormat contentFormat(double size, Rgb color, Qt::AlignmentFlag alignment)
{
    return {.font = "HelveticaNeueCyr", .size = size, .color = color, .alignment = alignment | Qt::AlignTop};
}

TextFormat smallUITextFormat(Rgb color)
{
    return boldFormat(scaled(kSmallSize), color);
}

TextFormat largeUITextFormat(Rgb color)
{
    return boldFormat(scaled(kLargeSize), color);
}

TextFormat smallTextFormat(Rgb color)
{
    return contentFormat(scaled(kSmallSize), color);
}

}  // namespace pictureboard
