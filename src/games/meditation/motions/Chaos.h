#pragma once

#include "games/meditation/motions/Model.h"

namespace pictureboard {

/// The elements drift in straight lines at their natural size, and bounce off the edges.
class Chaos : public Model {
public:
    explicit Chaos(const MotionSetup& setup);

    void advanceTime() override;

private:
    struct Proxy {
        Guard<DisplayObject> target;
        QPointF goal;
        QPointF velocity;
    };

    void bounce(Proxy& proxy) const;

    QRectF m_bounds;
    std::vector<Proxy> m_proxies;
};

}  // namespace pictureboard
