#pragma once

#include <optional>

namespace pictureboard {

/// The physics of a scroll position that runs from 0 to a maximum: dragging, inertia, elastic edges, and
/// gliding to a goal.
class ScrollMotion {
public:
    double position() const { return m_position; }
    double maximum() const { return m_maximum; }
    double velocity() const { return m_velocity; }
    /// Where a glide will end; the position when there is none.
    double goal() const { return m_glide ? m_glide->to : m_position; }
    bool isMoving() const;

    /// `reach` is how far a drag can pull it past either end: 0 for hard edges.
    void setRange(double maximum, double reach);
    /// Moves it, and its goal, because what lies before the view has changed its length.
    void shift(double distance);

    /// Stops it under a finger, until it is flung or glides.
    void hold();
    void dragBy(double distance);
    void fling(double velocity);
    void glideTo(double position, double seconds);
    void advance(double seconds);

private:
    struct Glide {
        double from;
        double to;
        double seconds;
        double elapsed = 0;
    };

    double clamped(double position) const;
    double overshoot() const { return m_position - clamped(m_position); }
    void keepWithinReach();
    void glide(double seconds);
    void coast(double seconds);
    void springBack(double seconds);

    double m_position = 0;
    double m_maximum = 0;
    double m_reach = 0;
    double m_velocity = 0;
    bool m_held = false;
    std::optional<Glide> m_glide;
};

}  // namespace pictureboard
