#pragma once

#include <QPointF>
#include <QSizeF>

// The wheel of fortune's geometry and physics. Rotations are clockwise, and velocities are angles for each
// step of the frame clock. Sector 0 starts at the bottom of the unturned wheel; the others follow
// counter-clockwise.

namespace pictureboard {

/// What is left of the velocity after a step.
constexpr double kWheelDamping = 0.98;
/// Below this the wheel stops spinning freely, and settles.
constexpr double kStopVelocity = 0.07;

/// Where the middle of a sector's picture goes, from the wheel's centre.
struct IconPose {
    QPointF position;
    double scale;
    double rotation;  ///< Its top points away from the centre.
};

IconPose iconPose(int sector, int numSectors, double radius, QSizeF iconSize);

/// The sector under the pointer at the top.
int topSector(double rotation, int numSectors);

/// The turn that a finger makes between two points around the centre, the short way round.
double dragAngle(QPointF from, QPointF to);

/// The velocity with which a wheel that is let go spins on.
double releaseVelocity(double velocity);

/// The last stretch of a spin, which ends with the middle of a sector under the pointer.
struct Settling {
    double rotation;  ///< Counted on from the present one, so it may lie beyond ±π.
    double seconds;
};

Settling settlingFrom(double rotation, double velocity, int numSectors);

}  // namespace pictureboard
