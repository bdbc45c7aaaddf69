/*
 * Sets stamps at a regular spacing along a path that can grow point by point. A new style goes
 * through update, which drops the stamps and walks each segment again, while extend stamps only
 * the newest segment. Both rely on m_lastStamp, which carries the spacing across the joints
 * between segments.
 */
#include "drawing/strokes/SprayLine.h"

#include "data/Main.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "display/time/Random.h"

namespace pictureboard {

SprayLine::SprayLine(const SprayStyle& style)
{
    setStyle(style);
}

void SprayLine::setStyle(const SprayStyle& style)
{
    m_style = style;
    m_texture = assets().texture(style.textureName);
    update();
}

void SprayLine::update()
{
    disposeChildren();
    // Forgotten along with the stamps, or the new first stamp would be spaced from one that is
    // gone.
    m_lastStamp.reset();
    for (qsizetype index = 1; index < points().size(); ++index)
        stampSegment(points()[index - 1], points()[index]);
}

void SprayLine::extend()
{
    if (const qsizetype count = points().size(); count > 1)
        stampSegment(points()[count - 2], points().last());
}

void SprayLine::stampSegment(QPointF from, QPointF to)
{
    const double angle = angleOf(to - from);
    const QPointF across = unitVector(angle + kPi / 2) * m_style.dispersion;
    const double spacing = m_style.density > 0 ? 1 / m_style.density : qInf();

    // With a density of 0.25 the spacing is 4, so a first segment of length 10 gets stamps at 0, 4
    // and 8. Without dispersion the next segment then begins at 4 − 2 = 2. Zero density makes the
    // spacing infinite, which leaves one stamp for the whole path.
    double along = m_lastStamp ? spacing - length(*m_lastStamp - from) : 0;
    while (along < length(to - from)) {
        DisplayObject* stamp = addStamp();
        m_lastStamp = from + unitVector(angle) * along + across * (0.5 - randomUnit());
        stamp->setPosition(*m_lastStamp);
        along += spacing;
    }
}

DisplayObject* SprayLine::addStamp()
{
    const double side =
        m_style.randomizeSize ? std::lerp(Main::GAP, m_style.size, randomUnit()) : m_style.size;
    auto stamp = std::make_unique<Image>(m_texture);
    stamp->setSize({side, side});
    stamp->centerPivot();
    if (m_style.randomizeRotation)
        stamp->setRotation(randomUnit() * 2 * kPi);

    // Every second stamp goes beneath the one before, so that they do not lie like roof tiles.
    return addChild(std::move(stamp), numChildren() - numChildren() % 2);
}

}  // namespace pictureboard
