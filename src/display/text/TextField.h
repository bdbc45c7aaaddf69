#pragma once

#include "display/DisplayObject.h"
#include "display/text/TextFormat.h"
#include "display/text/TextTexture.h"

namespace pictureboard {

class TextBlock;

/// What a text field does with a text that is larger than its box.
enum class TextOverflow { Show, Shrink, Elide };

/// A text in a box with its corner at the origin. The box is its bounds and its touch area. The text is drawn
/// for the scale at which it shows, and kept as a texture until it or that scale changes; of a long text,
/// only what shows is drawn.
class TextField : public DisplayObject {
    Q_OBJECT

public:
    explicit TextField(QSizeF size = {0, 0}, QString text = {}, TextFormat format = {});
    ~TextField() override;

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    /// On at first.
    void setWordWrap(bool wrap);
    void setOverflow(TextOverflow overflow);

    /// The text as it is laid out, shrunk or elided, and where that lies in the box.
    const TextBlock& block() const;
    QRectF textBounds() const;

    QRectF boundsUnder(const QTransform& transform) const override
    {
        return transform.mapRect(QRectF({0, 0}, m_size));
    }
    void render(Painter& painter) override;

private:
    template <typename T>
    void setAndLayOut(T& field, const T& value);

    QSizeF m_size;
    QString m_text;
    TextFormat m_format;
    bool m_wordWrap = true;
    TextOverflow m_overflow = TextOverflow::Show;

    mutable std::unique_ptr<TextBlock> m_block;
    TextTexture m_texture;
};

}  // namespace pictureboard
