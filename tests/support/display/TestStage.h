#pragma once

#include "support/display/StageDriver.h"

#include <gmock/gmock.h>

namespace pictureboard {

/// A window with an open GPU context, which is never shown.
struct TestWindow {
    explicit TestWindow(QSize size);

    StageWindow window;
};

/// An empty stage of any size, with a driver on it and repeatable random numbers.
class TestStage : public TestWindow, public StageDriver {
public:
    explicit TestStage(QSize size = {1280, 800});
};

/// A picture of one colour.
QImage solidImage(QSize size, const QColor& color);

/// The share of pixels in which some channel differs by more than the tolerance; 1 for different sizes.
double differingShare(const QImage& first, const QImage& second, int tolerance = 0);

/// Matches a colour whose red, green and blue each lie within the tolerance of the expected one's.
MATCHER_P2(IsNearColor, expected, tolerance, qPrintable("is near " + toQColor(expected).name()))
{
    *result_listener << "which is " << qPrintable(toQColor(arg).name());
    return std::abs(qRed(arg) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(arg) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(arg) - qBlue(expected)) <= tolerance;
}

}  // namespace pictureboard
