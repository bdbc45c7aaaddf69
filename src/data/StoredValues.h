#pragma once

#include "platform/Rgb.h"

#include <QVariant>

namespace pictureboard {

// How values are written to, and read from, the databases and the site's records. A value may arrive as a
// number or as a text, whatever its column was declared to be.

/// Stands for a text that is not there.
inline const QString kNullText = "null";

/// A text unchanged, a flag as "1" or "0", a number as its shortest decimal text, and no value as kNullText.
QString storedText(const QVariant& value);

/// No value and an empty text are 0; any other text that is no number is NaN.
double storedNumber(const QVariant& value);

/// The number, or the fallback when it is not finite.
double storedFinite(const QVariant& value, double fallback = 0);

/// The number cut toward zero, and held within what an int can take. What is not finite is 0.
int storedWhole(const QVariant& value);

/// The low 24 bits of the number.
Rgb storedColor(const QVariant& value);

}  // namespace pictureboard
