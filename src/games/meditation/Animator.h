#pragma once

#include "display/DisplayObject.h"
#include "display/time/Clock.h"
#include "games/meditation/AnimationMode.h"

namespace pictureboard {

/// Runs one motion at a time over the elements of a container, and puts them back as they were.
class Animator : public QObject {
public:
    /// The seconds that the glide back takes.
    static constexpr double CLOSE_TIME = 1;

    /// The motions keep to the bounds, which are in the container's space.
    Animator(Container& board, QRectF bounds);

    /// Chooses the children that take part and notes how they stand, or where they are gliding back to.
    void init(const std::vector<DisplayObject*>& elements);

    AnimationMode mode() const { return m_mode; }
    /// A motion takes the elements from where they are; None restacks them and lets them glide back.
    void setMode(AnimationMode mode);
    /// The motion that was left last.
    AnimationMode lastAnimation() const { return m_lastAnimation; }

private:
    /// How an element stands when nothing moves.
    struct InitObject {
        Guard<DisplayObject> target;
        QPointF position;
        double scaleX;
        double scaleY;
        double rotation;
        double alpha;
        Job glide;
    };

    InitObject restOf(DisplayObject* element) const;
    void startMotion();
    void restoreStacking();
    void glideBack();

    Container& m_board;
    QRectF m_bounds;
    AnimationMode m_mode = AnimationMode::None;
    AnimationMode m_lastAnimation = AnimationMode::Orbit;
    std::vector<InitObject> m_initList;
    std::vector<Guard<DisplayObject>> m_stacking;
    Job m_motion;
};

}  // namespace pictureboard
