/*
 * Moves particles on the frame clock and draws each as a tinted square of the texture. Once
 * started, advance() ages them, drops those whose life is over and has newParticle() fill the
 * room. Random values are drawn at birth only, so render() can work out place, size and colour
 * from the age alone.
 */
#include "display/particles/ParticleSystem.h"

#include "display/gpu/Painter.h"

#include <QtMath>

namespace pictureboard {
namespace {

// Keeps the divisions by a life, in render() and advance(), away from zero.
constexpr double kShortestLife = 0.01;

QVector4D drawColor(const std::array<Varied, 4>& channels)
{
    QVector4D color;
    for (int channel = 0; channel < 4; ++channel)
        color[channel] = static_cast<float>(std::clamp(channels[channel].draw(), 0.0, 1.0));
    return color;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Texture texture)
    : m_settings(settings)
    , m_texture(std::move(texture))
{
    setBlendMode(settings.blendMode);
}

void ParticleSystem::start()
{
    if (!m_motion.isRunning())
        m_motion = frameClock().everyFrame(this, [this](double seconds) { advance(seconds); });
}

void ParticleSystem::stop()
{
    m_motion.stop();
    m_particles.clear();
    contentChanged();
}

void ParticleSystem::render(Painter& painter)
{
    for (const Particle& particle : m_particles) {
        const double progress = particle.age / particle.life;
        // With velocity (100, 0), gravity (0, 50) and age 2, this is (100, 50) * 2 = (200, 100),
        // however long the single frames were.
        const QPointF center = (particle.velocity + m_settings.gravity * particle.age / 2) * particle.age;
        const double side = std::lerp(particle.startSize, particle.endSize, progress);
        const QVector4D color =
            particle.startColor + (particle.endColor - particle.startColor) * static_cast<float>(progress);

        const Painter::Scope scope(painter, {}, color.w());
        const Rgb tint = qRgba(qRound(color.x() * 255), qRound(color.y() * 255), qRound(color.z() * 255), 0);
        painter.drawTexture(m_texture, {center - QPointF(side, side) / 2, QSizeF(side, side)}, tint);
    }
}

void ParticleSystem::advance(double seconds)
{
    for (Particle& particle : m_particles)
        particle.age += seconds;
    // Comes before the births, which take the room it frees, and keeps progress in render() below
    // 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    m_owed += seconds * m_settings.count / std::max(m_settings.life.value, kShortestLife);
    // With a count of 100 and a life of 2, a frame of 0.05 seconds owes 2.5: two are born and 0.5
    // is carried over. Whatever exceeds the free room is dropped, so a long frame cannot push the
    // number past the count.
    for (m_owed = std::min<double>(m_owed, m_settings.count - numParticles()); m_owed >= 1; --m_owed)
        m_particles.push_back(newParticle());
    contentChanged();
}

ParticleSystem::Particle ParticleSystem::newParticle() const
{
    return {.age = 0,
            .life = std::max(m_settings.life.draw(), kShortestLife),
            .velocity = unitVector(qDegreesToRadians(m_settings.angle.draw())) * m_settings.speed.draw(),
            .startSize = std::max(m_settings.startSize.draw(), 0.0),
            .endSize = std::max(m_settings.endSize.draw(), 0.0),
            .startColor = drawColor(m_settings.startColor),
            .endColor = drawColor(m_settings.endColor)};
}

}  // namespace pictureboard
