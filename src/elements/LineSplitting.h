#pragma once

#include <QStringList>

#include <functional>

namespace pictureboard {

using TextMeasure = std::function<double(const QString& line)>;

/// Breaks a text into lines of about `maxWidth` at most, at its blanks, and then evens out neighbouring
/// lines. A carriage return starts a new paragraph; a line feed is dropped.
QStringList splitText(const QString& text, double maxWidth, const TextMeasure& widthOf);

}  // namespace pictureboard
