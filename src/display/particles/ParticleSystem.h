#pragma once

#include "display/DisplayObject.h"
#include "display/gpu/Texture.h"
#include "display/particles/ParticleSettings.h"
#include "display/time/Clock.h"

#include <QVector4D>

namespace pictureboard {

/// Sends particles out from its origin, on the frame clock. It has no size and takes no touches.
class ParticleSystem : public DisplayObject {
    Q_OBJECT

public:
    ParticleSystem(const ParticleSettings& settings, Texture texture);

    void start();
    /// Stops emitting and clears the particles.
    void stop();
    int numParticles() const { return static_cast<int>(m_particles.size()); }

    QRectF boundsUnder(const QTransform& transform) const override { return transform.mapRect(QRectF()); }
    void render(Painter& painter) override;

private:
    struct Particle {
        double age;
        double life;
        QPointF velocity;
        double startSize;
        double endSize;
        QVector4D startColor;
        QVector4D endColor;
    };

    void advance(double seconds);
    Particle newParticle() const;

    ParticleSettings m_settings;
    Texture m_texture;
    std::vector<Particle> m_particles;
    double m_owed = 0;  ///< Particles that are due but not yet born.
    Job m_motion;
};

}  // namespace pictureboard
