#pragma once

#include "display/DisplayObject.h"

namespace pictureboard {

/// What a motion starts from.
struct MotionSetup {
    /// An element that takes part, and where it stands on the board when nothing moves.
    struct Member {
        Guard<DisplayObject> target;
        QPointF home;
    };

    std::vector<Member> members;  ///< All of them are there, and in one container.
    QRectF bounds;                ///< The area to keep to, in that container.
    int speedSetting;             ///< As on the options screen.
};

/// One of the meditation's looping motions. It takes the elements from wherever they are, never turns them,
/// and lets go of those that are disposed.
class Model {
public:
    virtual ~Model() = default;

    /// Moves the elements on by one step of the frame clock.
    virtual void advanceTime() = 0;

protected:
    /// The speeds that follow the speed setting, for each step.
    struct Speeds {
        double cloud;  ///< An angle.
        double chaosMax;
        double parallaxMin;
        double parallaxMax;
    };

    static Speeds speedsFor(int speedSetting);
    static double withRandomSign(double value);

    /// Moves an element a small part of the way to a goal, so that a leap of the goal shows as a glide.
    static void approach(DisplayObject& element, QPointF position, double scale, double alpha = 1);

    template <typename Proxy>
    static void dropDisposed(std::vector<Proxy>& proxies)
    {
        std::erase_if(proxies, [](const Proxy& proxy) { return !proxy.target; });
    }
};

}  // namespace pictureboard
