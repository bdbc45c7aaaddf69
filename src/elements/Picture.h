#pragma once

#include "data/records/SymbolType.h"
#include "data/stores/FileHold.h"
#include "display/Image.h"
#include "display/time/Clock.h"
#include "elements/Element.h"

namespace pictureboard {

/// The element that shows one image at its own pixel size, with the pivot at its centre.
class Picture : public Element {
    Q_OBJECT

public:
    /// Loads a catalogue symbol's stem or an address, showing a placeholder meanwhile. The picture disposes
    /// itself if the image has not arrived within Main::INTERVAL_REMOVE_PICTURE.
    explicit Picture(const QString& source);
    /// A drawing, or any other image that has no file. It is complete at once.
    explicit Picture(const Texture& texture);
    /// A drawing that a save has written to a file: loaded like any source, and still a drawing.
    static std::unique_ptr<Picture> drawingFrom(const QString& source);

    ElementKind kind() const override { return ElementKind::Picture; }
    std::unique_ptr<Element> clone() const override { return clonePicture(); }
    std::unique_ptr<Picture> clonePicture() const;
    /// A drawing takes part in neither the wheel nor the motions.
    bool isLegalForWheel() const override { return !isDrawing(); }
    bool isLegalForAnimation() const override { return !isDrawing(); }
    /// A drawing takes a touch only within a finger's reach of its strokes: what lies between them stays
    /// within reach.
    DisplayObject* hitTest(QPointF point) override;

    SymbolType typeSymbol() const { return m_typeSymbol; }
    bool isDrawing() const { return m_typeSymbol == SymbolType::LocalDraw; }
    /// Null until the image has arrived.
    const Texture& texture() const { return m_texture; }

    /// Mirrors are no part of the scale, and may be set before the image has arrived.
    bool flippedHor() const { return m_image->scaleX() < 0; }
    bool flippedVer() const { return m_image->scaleY() < 0; }
    void flipHor() { m_image->setScaleX(-m_image->scaleX()); }
    void flipVer() { m_image->setScaleY(-m_image->scaleY()); }

    /// The source. A drawing has none until a save has written its file. While the picture lives, a file of
    /// the storage folder that it names is kept.
    const QString& texName() const { return m_texName.address(); }
    void setTexName(const QString& source) { m_texName = FileHold(source); }

    int isPaid = 0;  ///< Carried from the catalogue to the published record.

signals:
    /// Sent once by a picture that was made from a source, after its constructor has returned.
    void imageLoaded();

private:
    void show(const Texture& texture);
    void receive(const Texture& texture);

    FileHold m_texName;
    SymbolType m_typeSymbol;
    Texture m_texture;
    Image* m_image = add<Image>();
    Job m_removal;
};

}  // namespace pictureboard
