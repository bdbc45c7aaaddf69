#pragma once

#include "core/Recipe.h"

namespace pictureboard::content {

/// A vector drawing: ours, or one of an art package.
///
/// Art is named "noto:rocket" (an emoji), "regular:heart", "bold:heart", "fill:heart" or "duotone:heart" (an
/// icon, drawn in `currentColor`), or by the path of an SVG file. Our drawings embed other art with
/// `<art href="fill:heart" x="8" y="8" width="48" height="48" color="#fff"/>`.
class Svg {
public:
    /// From a whole document, which needs a `viewBox`. `name` is for messages.
    Svg(QString text, QString name);

    static Svg load(const QString& art);

    /// A document of this size around some elements.
    static Svg compose(QSizeF size, const QString& elements);

    /// The size of the `viewBox`.
    QSizeF size() const;

    /// The elements inside the root.
    QString body() const;

    /// With every occurrence of a text replaced, such as "currentColor" or a "{placeholder}".
    Svg replaced(const QString& before, const QString& after) const;

    /// An element that shows this drawing in `box` of another.
    QString placed(const QRectF& box) const;

    /// Rendered to fit `size`, centred.
    Picture picture(QSize size) const;

    /// Rendered at `scale` pixels for each unit of the `viewBox`.
    Picture picture(double scale = 1) const;

private:
    QString viewBox() const;
    QString nested(const QString& attributes) const;
    QString withArtEmbedded() const;

    QString m_text;
    QString m_name;
};

}  // namespace pictureboard::content
