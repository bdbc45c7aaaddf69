#pragma once

#include "display/Container.h"
#include "display/gpu/Texture.h"

namespace pictureboard {

class CropImage;
class CropMarker;
class Quad;

/// A picture with a rectangle on it, which the user drags by its corners or as a whole. Its own space is the
/// picture's pixels.
class RectangleView : public Container {
    Q_OBJECT

public:
    /// The rectangle starts as the whole picture.
    explicit RectangleView(const Texture& picture);

    /// What lies between the markers, even when they have crossed.
    QRectF crop() const { return m_crop.normalized(); }

private:
    void onDrag(DisplayObject* handle, const std::function<void(QPointF movement)>& moved);
    void moveMarker(const CropMarker& marker, QPointF movement);
    void moveWhole(QPointF movement);
    bool liesInside(QPointF point) const;
    void setCrop(const QRectF& crop);

    QRectF m_crop;
    CropImage* m_image;
    std::array<Quad*, 4> m_frame{};
    Quad* m_dragArea = nullptr;
};

}  // namespace pictureboard
