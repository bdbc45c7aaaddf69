/*
 * Opens a window's GPU context, puts a driver and a fixed random seed on it, and makes and
 * compares plain pictures; a context that does not open ends the whole test program.
 */
#include "support/display/TestStage.h"

#include "display/time/Random.h"

namespace pictureboard {

TestWindow::TestWindow(QSize size)
    : window(size)
{
    if (const auto opened = window.gpu().open(); !opened)
        qFatal("%s", qUtf8Printable(opened.failure().message));
}

// The window's base is listed first, so that the window exists by the time the driver takes hold
// of it.
TestStage::TestStage(QSize size)
    : TestWindow(size)
    , StageDriver(window)
{
    seedRandom(1);
}

QImage solidImage(QSize size, const QColor& color)
{
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

double differingShare(const QImage& first, const QImage& second, int tolerance)
{
    if (first.size() != second.size() || first.isNull())
        return 1;
    // One common format makes the bytes comparable, whatever formats the two pictures came in.
    const QImage a = first.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const uchar* left = a.constBits();
    const uchar* right = b.constBits();

    const qsizetype bytes = a.sizeInBytes();
    qsizetype differing = 0;
    for (qsizetype index = 0; index < bytes; ++index) {
        if (std::abs(left[index] - right[index]) > tolerance) {
            ++differing;
            index |= 3;  // On to the next pixel.
        }
    }
    // A pixel has four bytes: 5 differing pixels in a picture of 10 by 10 give 4 * 5 / 400 = 0.05.
    return 4.0 * differing / bytes;
}

}  // namespace pictureboard
