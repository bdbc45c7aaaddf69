#pragma once

#include "kit/Control.h"
#include "kit/style/ByState.h"

namespace pictureboard {

struct SliderRange {
    double minimum = 0;
    double maximum = 1;
    double step = 0;  ///< Counted from the minimum; 0 for a continuous slider.

    /// The nearest value that is on a step or at an end.
    double nearest(double value) const;
};

/// A thumb that is dragged along a horizontal track, or put somewhere by a touch on the track.
class Slider : public Control {
    Q_OBJECT
public:
    /// The tracks lie before and after the thumb. All three keep their natural heights.
    struct Skins {
        ByState<Skin> minimumTrack;
        ByState<Skin> maximumTrack;
        ByState<Skin> thumb;
    };

    explicit Slider(const SliderRange& range = {}, double value = 0);

    double value() const { return m_value; }
    void setValue(double value) { setContent(m_value, m_range.nearest(value)); }
    void setSkins(const Skins& skins);
    QRectF thumbRect() const;

    void render(Painter& painter) override;

signals:
    /// The user moved it.
    void changed(double value);
    /// The user let go.
    void released();

protected:
    QSizeF measure(const Extent& room) const override;
    void stateChanged() override { contentChanged(); }

private:
    enum class Part { None, MinimumTrack, MaximumTrack, Thumb };

    void follow(const TouchEvent& event);
    void grab(const Touch& touch);
    void moveThumbTo(double x);

    SliderRange m_range;
    double m_value;
    Skins m_skins;
    Part m_pressed = Part::None;
    int m_touchId = 0;
    double m_grip = 0;  ///< From the thumb's middle to the finger.
};

}  // namespace pictureboard
