#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// An on/off switch, flipped by a tap or by dragging its thumb. It is on while it is selected.
class ToggleSwitch : public Button {
    Q_OBJECT
public:
    /// The tracks give it its size, and the thumb is at most as high as they are.
    struct Parts {
        Skin onTrack;
        Skin offTrack;
        Skin thumb;
    };

    explicit ToggleSwitch(bool on = false);

    void setParts(const Parts& parts);

    void render(Painter& painter) override;

protected:
    QSizeF measure(const Extent& room) const override;

private:
    QSizeF thumbSize() const;
    double travel() const { return std::max(1.0, width() - thumbSize().width()); }
    void setThumbRatio(double ratio) { setContent(m_thumbRatio, std::clamp(ratio, 0.0, 1.0)); }
    void slideThumb();

    Parts m_parts;
    double m_thumbRatio;  ///< From 0 for off to 1 for on.
    Job m_slide;
};

}  // namespace pictureboard
