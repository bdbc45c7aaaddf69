#pragma once

#include "kit/Control.h"

namespace pictureboard {

/// A fill that grows over the background from the left.
class ProgressBar : public Control {
    Q_OBJECT
public:
    /// From 0 to 1.
    double value() const { return m_value; }
    void setValue(double value) { setContent(m_value, std::clamp(value, 0.0, 1.0)); }
    /// Its natural width is what shows at 0.
    void setFillSkin(const Skin& skin) { setContent(m_fill, skin); }

    void render(Painter& painter) override;

private:
    double m_value = 0;
    Skin m_fill;
};

}  // namespace pictureboard
