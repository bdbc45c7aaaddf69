/*
 * Converts the theme's lengths, drawn for a header 66 high, into pixels of the current stage.
 */
#include "theme/Metrics.h"

#include "data/Main.h"
#include "kit/ImageLoader.h"

namespace pictureboard {
namespace {

constexpr double kUsualHeaderHeight = 66;

}  // namespace

bool isLowStage()
{
    // At asset scale 2 the usual header is 132, so one of 88 counts as low.
    return Main::HEADER_HEIGHT < kUsualHeaderHeight * Main::APP_SCALE;
}

void frameFailure(ImageLoader& loader)
{
    constexpr double kFrameThickness = 2;
    loader.setFailureFrame(kFrameThickness * Main::APP_SCALE);
}

double scaled(double length)
{
    // With a header of 44, a length of 60 becomes 40.
    return length * Main::HEADER_HEIGHT / kUsualHeaderHeight;
}

QSizeF scaled(double width, double height)
{
    return {scaled(width), scaled(height)};
}

QMarginsF scaled(const QMarginsF& margins)
{
    // scaled(1) is the bare factor, applied to all four sides.
    return margins * scaled(1);
}

QMarginsF symmetricMargins(double horizontal, double vertical)
{
    return {horizontal, vertical, horizontal, vertical};
}

}  // namespace pictureboard
