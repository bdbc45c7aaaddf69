#pragma once

#include "display/filters/FragmentFilter.h"
#include "platform/Rgb.h"

namespace pictureboard {

/// A drop shadow or, without a distance, a glow. Lengths and the angle are those of the object's container.
struct Shadow {
    double distance = 0;
    double angle = 0;
    Rgb color = kBlack;
    double alpha = 1;
    double blur = 0;
    double resolution = 1;  ///< The fraction of full resolution at which the blur is computed.
};

/// Draws the object's blurred silhouette behind it.
class ShadowFilter : public FragmentFilter {
public:
    explicit ShadowFilter(const Shadow& shadow);

    bool orient(const QTransform& containerToPicture) override;
    QImage apply(const QImage& content) override;

private:
    QImage silhouetteOf(const QImage& content) const;

    Shadow m_shadow;
    QPoint m_offset;
    QSize m_radius;  ///< Of each of the box blurs, at the reduced resolution.
    QImage m_silhouette;
    qint64 m_silhouetteSource = 0;  ///< Turning the object moves the silhouette but does not blur it again.
};

}  // namespace pictureboard
