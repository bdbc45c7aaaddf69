#pragma once

#include <QSizeF>
#include <QString>

namespace pictureboard::content {

inline constexpr QSizeF kEmojiSize(128, 128);

/// The SVG elements of the Noto emoji of this name.
QString emojiElements(const QString& name);

}  // namespace pictureboard::content
