#pragma once

#include <QString>

namespace pictureboard {

/// A random identifier: upper-case hexadecimal digits in groups of 8-4-4-4-12.
QString newGuid();

}  // namespace pictureboard
