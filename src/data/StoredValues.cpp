/*
 * Converts between loosely typed stored values and the program's own types. Each reader builds on
 * storedNumber(), whose NaN for unreadable text storedFinite() turns into a fallback.
 */
#include "data/StoredValues.h"

#include <QLocale>

namespace pictureboard {

QString storedText(const QVariant& value)
{
    if (value.isNull())
        return kNullText;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "1" : "0";
    // The 'f' format keeps exponents out: 1e-7 becomes "0.0000001".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

double storedNumber(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber)
        return number;
    return value.toString().trimmed().isEmpty() ? 0 : qQNaN();
}

double storedFinite(const QVariant& value, double fallback)
{
    const double number = storedNumber(value);
    return std::isfinite(number) ? number : fallback;
}

int storedWhole(const QVariant& value)
{
    // Clamped before the cast, which is undefined for a double that int cannot hold.
    constexpr double kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(storedFinite(value), -kLargest, kLargest));
}

Rgb storedColor(const QVariant& value)
{
    // The remainder fits an int, and the mask then wraps negatives: -1 gives kWhite.
    constexpr double kColors = kWhite + 1.0;
    return static_cast<Rgb>(static_cast<int>(std::fmod(storedFinite(value), kColors))) & kWhite;
}

}  // namespace pictureboard
