/*
 * Builds one matrix from four adjustments and runs the pixels of a picture through it. The factors
 * stand in reverse, since the rightmost applies first: saturation, then contrast, brightness and
 * hue. None of them alters alpha, so apply() writes just the three colour bytes.
 */
#include "display/filters/ColorMatrixFilter.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace pictureboard {
namespace {

float bounded(double adjustment)
{
    return std::isfinite(adjustment) ? static_cast<float>(std::clamp(adjustment, -1.0, 1.0)) : 0;
}

/// Maps a colour to the grey of the same brightness.
QMatrix4x4 toGrey()
{
    constexpr QVector4D kLuma(0.299F, 0.587F, 0.114F, 0);
    QMatrix4x4 matrix;
    for (int row = 0; row < 3; ++row)
        matrix.setRow(row, kLuma);
    return matrix;
}

// At -1 this is the grey matrix, at 0 the identity.
QMatrix4x4 saturation(float amount)
{
    return QMatrix4x4() * (1 + amount) - toGrey() * amount;
}

QMatrix4x4 contrast(float amount)
{
    QMatrix4x4 matrix;
    matrix.translate(QVector3D(1, 1, 1) * (-amount / 2));
    matrix.scale(1 + amount);
    return matrix;
}

QMatrix4x4 brightness(float amount)
{
    QMatrix4x4 matrix;
    matrix.translate(QVector3D(1, 1, 1) * amount);
    return matrix;
}

/// Turns the colours about the grey axis, then gives each its brightness back.
QMatrix4x4 hue(float amount)
{
    QMatrix4x4 turn;
    turn.rotate(amount * 180, 1, 1, 1);
    return turn - toGrey() * turn + toGrey();
}

}  // namespace

ColorMatrixFilter::ColorMatrixFilter(const ColorAdjustment& adjustment)
    : m_matrix(hue(bounded(adjustment.hue)) * brightness(bounded(adjustment.brightness)) *
               contrast(bounded(adjustment.contrast)) * saturation(bounded(adjustment.saturation)))
{
}

QImage ColorMatrixFilter::apply(const QImage& content)
{
    QImage output = content.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const float* columns = m_matrix.constData();
    uchar* const end = output.bits() + output.sizeInBytes();
    // On premultiplied pixels, alpha scales the offset and bounds the result.
    for (uchar* pixel = output.bits(); pixel != end; pixel += 4) {
        // Read before the first write, as each result needs all three colours. Half-transparent
        // white, 128 in each byte, at brightness -0.5 gives 128 - 0.5 * 128 = 64.
        const float r = pixel[0], g = pixel[1], b = pixel[2], a = pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            // Qt stores the matrix by columns, so the entries of a row lie four apart.
            const float* row = columns + channel;
            const float mapped = row[0] * r + row[4] * g + row[8] * b + row[12] * a;
            pixel[channel] = static_cast<uchar>(qRound(std::clamp(mapped, 0.0F, a)));
        }
    }
    return output;
}

}  // namespace pictureboard
