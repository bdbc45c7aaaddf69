#pragma once

#include <QRectF>
#include <QString>

namespace pictureboard::content {

/// The path of the installed font file of this name.
QString findFont(const QString& fileName);

/// The outline of one line of text as SVG path data. The text is centred on `anchor`, which lies on its
/// baseline, and is `size` high unless it must be smaller to stay within `maxWidth`.
QString lettering(const QString& text, const QString& fontFileName, QPointF anchor, double size,
                  double maxWidth);

}  // namespace pictureboard::content
