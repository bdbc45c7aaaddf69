/*
 * Sizes a square icon with some room around it, and works out its scale, alpha and glow from the
 * button's state. Every change of look goes through stateChanged(), which setEnhanced() calls as
 * well, so the flags are combined in one place.
 */
#include "controls/buttons/IconButton.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "display/filters/ShadowFilter.h"

namespace pictureboard {
namespace {

constexpr double kSizePerIcon = 1.1;
constexpr double kPressedScale = 0.85;
constexpr double kDisabledAlpha = 0.35;
constexpr double kHeaderIconShare = 0.75;
constexpr Rgb kGlowColor = 0x40FF80;
constexpr double kGlowBlur = 2;

}  // namespace

IconButton::IconButton(const QString& iconName)
{
    setIcon(assets().texture(iconName));
    setIconSide(icon()->texture().width());
}

void IconButton::fitHeader()
{
    setIconSide(headerIconSide(icon()->texture()));
    setMinTouchSize(QSizeF(Main::HEADER_HEIGHT, Main::HEADER_HEIGHT));
}

void IconButton::setEnhanced(bool enhanced)
{
    // The new value is stored before stateChanged() reads it, and setting the same value again
    // does nothing.
    if (std::exchange(m_enhanced, enhanced) != enhanced)
        stateChanged();
}

void IconButton::stateChanged()
{
    Button::stateChanged();
    icon()->image()->setScale(isDown() ? kPressedScale : 1);
    icon()->setAlpha(isEnabled() ? 1 : kDisabledAlpha);

    const Shadow glow{.color = kGlowColor, .blur = kGlowBlur * Main::APP_SCALE};
    // A press or a disabled state only hides the glow. The flag stays, so the glow returns with
    // the normal state.
    const bool glows = m_enhanced && isEnabled() && !isDown();
    icon()->setFilter(glows ? std::make_unique<ShadowFilter>(glow) : nullptr);
}

void IconButton::setIconSide(double side)
{
    const QSizeF square(side, side);
    icon()->setSize(square);
    setSize(square * kSizePerIcon);
}

double headerIconSide(const Texture& icon)
{
    // With a header 48 high, an icon 60 wide shows at 36 and one 30 wide stays at 30.
    return std::min<double>(icon.width(), Main::HEADER_HEIGHT * kHeaderIconShare);
}

}  // namespace pictureboard
