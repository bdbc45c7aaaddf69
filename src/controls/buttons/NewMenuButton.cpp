/*
 * Shows an icon with a coloured glow picture behind it, which is made once and then only shown or
 * hidden. setIconSide() keeps the icon, the button and the glow in proportion, while
 * stateChanged() derives the look from the pressed, enabled and enhanced flags.
 */
#include "controls/buttons/NewMenuButton.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"

namespace pictureboard {
namespace {

constexpr double kSizePerIcon = 1.1;
constexpr double kPressedScale = 0.85;
constexpr double kDisabledAlpha = 0.35;
constexpr double kHeaderIconShare = 0.75;
constexpr Rgb kGlowColor = 0x40FF80;
constexpr double kGlowPerIcon = 1.5;

}  // namespace

// The glow goes in as the icon's child 0, so that the picture is drawn over it. It must exist
// before setIconSide() runs, which sizes it too.
NewMenuButton::NewMenuButton(const QString& iconName)
    : m_glow(icon()->addChild(std::make_unique<Image>(assets().texture("glow")), 0))
{
    m_glow->setColor(kGlowColor);
    m_glow->setVisible(false);
    setIcon(assets().texture(iconName));
    setIconSide(icon()->texture().width());
}

void NewMenuButton::fitHeader()
{
    setIconSide(headerIconSide(icon()->texture()));
    setMinTouchSize(QSizeF(Main::HEADER_HEIGHT, Main::HEADER_HEIGHT));
}

void NewMenuButton::setEnhanced(bool enhanced)
{
    if (std::exchange(m_enhanced, enhanced) != enhanced)
        stateChanged();
}

void NewMenuButton::stateChanged()
{
    Button::stateChanged();
    icon()->image()->setScale(isDown() ? kPressedScale : 1);
    icon()->setAlpha(isEnabled() ? 1 : kDisabledAlpha);
    // Hidden during a press, the glow comes back on release because m_enhanced is untouched.
    m_glow->setVisible(m_enhanced && isEnabled() && !isDown());
}

void NewMenuButton::setIconSide(double side)
{
    const QSizeF square(side, side);
    icon()->setSize(square);
    setSize(square * kSizePerIcon);
    m_glow->setSize(square * kGlowPerIcon);
    // The glow is larger than the icon, so its offset is negative: for a side of 40 it measures 60
    // and starts at -10, -10. Its size has to be set first.
    m_glow->setPosition(centerOf(square - m_glow->size()));
}

double headerIconSide(const Texture& icon)
{
    return std::min<double>(icon.width(), Main::HEADER_HEIGHT * kHeaderIconShare);
}

}  // namespace pictureboard
