/*
 * Keeps one slot for each sector and fits a picture into it, as soon as the picture has a texture
 * to measure.
 */
#include "games/wheel/Wheel.h"

#include "display/shapes/Ring.h"
#include "games/wheel/WheelRules.h"

namespace pictureboard {

Wheel::Wheel(double radius, int numSectors)
    : m_radius(radius)
    , m_icons(numSectors)
{
    add<Ring>(numSectors, radius);
}

void Wheel::setIcon(int id, std::unique_ptr<Picture> icon)
{
    Q_ASSERT(id >= 0 && id < numSectors() && !m_icons[id]);
    Picture* added = m_icons[id] = addChild(std::move(icon));
    added->setTouchable(false);
    place(*added, id);
    // Until the image arrives, the call above has only hidden the picture; this one gives it its
    // pose.
    connect(added, &Picture::imageLoaded, this, [this, added, id] { place(*added, id); });
}

int Wheel::topId() const
{
    return topSector(rotation(), numSectors());
}

const Picture* Wheel::topIcon() const
{
    // The slot is null if unfilled or if its picture was disposed; a picture without a texture is
    // there but invisible.
    const Picture* icon = m_icons[topId()];
    return icon && icon->isVisible() ? icon : nullptr;
}

void Wheel::place(Picture& icon, int id) const
{
    icon.setVisible(bool(icon.texture()));
    if (!icon.isVisible())
        return;
    const IconPose pose = iconPose(id, numSectors(), m_radius, icon.texture().size());
    icon.setPosition(pose.position);
    icon.setScale(pose.scale);
    icon.setRotation(pose.rotation);
}

}  // namespace pictureboard
