#pragma once

#include "games/meditation/motions/Model.h"

namespace pictureboard {

/// The elements circle the centre, while their circles and their sizes slowly swell and shrink.
class Orbit : public Model {
public:
    explicit Orbit(const MotionSetup& setup);

    void advanceTime() override;

private:
    /// A number that goes to and fro between two bounds, passing each by at most one step.
    struct Swing {
        double value;
        double speed;
        double least;
        double most;

        double advance();
    };

    struct Proxy {
        Guard<DisplayObject> target;
        double angle;
        double angularSpeed;
        Swing radius;
        Swing scale;
    };

    QPointF m_center;
    std::vector<Proxy> m_proxies;
};

}  // namespace pictureboard
