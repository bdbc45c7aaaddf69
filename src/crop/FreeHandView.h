#pragma once

#include "display/Container.h"
#include "display/gpu/Texture.h"

namespace pictureboard {

class OutlineFill;
class TextureLine;

/// A picture on which the user draws an outline, in as many strokes as they like. Its own space is the
/// picture's pixels.
class FreeHandView : public Container {
    Q_OBJECT

public:
    explicit FreeHandView(const Texture& picture);

    const QPolygonF& outline() const;
    void clear() { setOutline({}); }

private:
    void follow(const TouchEvent& event);
    void setOutline(const QPolygonF& outline);

    OutlineFill* m_fill = nullptr;
    TextureLine* m_line = nullptr;
};

}  // namespace pictureboard
