#pragma once

#include "games/meditation/motions/Model.h"

namespace pictureboard {

/// The elements scroll sideways, those on top faster and larger, leaving at one side and returning at the
/// other.
class Parallax : public Model {
public:
    explicit Parallax(const MotionSetup& setup);

    void advanceTime() override;

private:
    struct Proxy {
        Guard<DisplayObject> target;
        QPointF goal;
        double speed;  ///< Positive to the right.
        double scale;
    };

    void wrapAround(Proxy& proxy) const;

    QRectF m_bounds;
    std::vector<Proxy> m_proxies;
};

}  // namespace pictureboard
