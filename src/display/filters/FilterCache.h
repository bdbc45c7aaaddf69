#pragma once

#include "display/filters/FragmentFilter.h"
#include "display/gpu/Texture.h"

#include <memory>
#include <optional>

namespace pictureboard {

class DisplayObject;
class Painter;

/// Draws an object through its filter, redoing only what a change has made stale.
class FilterCache {
public:
    explicit FilterCache(std::unique_ptr<FragmentFilter> filter);

    /// The object's content has changed.
    void invalidate() { m_area.reset(); }
    /// The painter is in the object's own space.
    void draw(DisplayObject& object, Painter& painter);

private:
    void capture(DisplayObject& object);

    std::unique_ptr<FragmentFilter> m_filter;
    std::optional<QRectF> m_area;  ///< Of the object's own space, around all that it may draw.
    double m_scale = 0;            ///< Pixels of the pictures to a unit of that space.
    QImage m_content;
    QPointF m_contentCorner;
    Texture m_output;
    QRectF m_outputRect;
};

}  // namespace pictureboard
