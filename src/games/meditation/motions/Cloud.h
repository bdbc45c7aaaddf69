#pragma once

#include "games/meditation/motions/Model.h"

namespace pictureboard {

/// The elements sit on a slowly turning sphere: the near ones large and on top, the far ones small and faded.
/// It changes their stacking order.
class Cloud : public Model {
public:
    explicit Cloud(const MotionSetup& setup);

    void advanceTime() override;

private:
    struct Proxy {
        Guard<DisplayObject> target;
        // On a sphere of radius 1, with z towards the viewer.
        double x;
        double y;
        double z;
    };

    void show(const Proxy& proxy) const;
    void stackByDepth();

    QRectF m_bounds;
    double m_speed;
    std::vector<Proxy> m_proxies;
};

}  // namespace pictureboard
