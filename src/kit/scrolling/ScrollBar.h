#pragma once

#include "display/time/Clock.h"
#include "kit/Control.h"

namespace pictureboard {

/// Shows where a scroller is while it moves, and then fades. It takes no touches.
class ScrollBar : public Control {
    Q_OBJECT
public:
    static inline const QString kHorizontalStyle = "horizontal-scroll-bar";
    static inline const QString kVerticalStyle = "vertical-scroll-bar";

    explicit ScrollBar(Qt::Orientation direction);

    /// Its natural size is the thumb's thickness and least length.
    void setThumbSkin(const Skin& skin) { setLayoutField(m_thumb, skin); }
    void reveal(double position, double maximum);

    void render(Painter& painter) override;

protected:
    QSizeF measure(const Extent&) const override { return m_thumb.naturalSize(); }

private:
    Axis m_axis;
    Skin m_thumb;
    double m_position = 0;
    double m_maximum = 0;
    Job m_fade;
};

}  // namespace pictureboard
