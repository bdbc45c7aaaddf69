/*
 * Sets a texture picture inside a square with a narrow margin, and answers a finished touch with a
 * blink. The signal is sent from the end of the second tween, so a tap takes effect 0.2 s later.
 */
#include "controls/buttons/TextureIcon.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kMargin = 1;
constexpr double kBlinkAlpha = 0.5;
constexpr double kHalfBlinkTime = 0.1;

}  // namespace

TextureIcon::TextureIcon(const QString& texName)
{
    // With SIZE_ICON at 48 the picture is 46 a side and starts at 1, 1.
    const double side = Main::SIZE_ICON - 2 * kMargin;
    m_image = add<Image>(assets().texture(texName, {side, side}));
    m_image->setSize({side, side});
    m_image->setPosition({kMargin, kMargin});

    connect(this, &TextureIcon::touched, this, [this](const TouchEvent& event) {
        if (event.touchOn(this, TouchPhase::Ended))
            blink();
    });
}

void TextureIcon::blink()
{
    tween(m_image, kHalfBlinkTime).alpha(kBlinkAlpha).then([this] {
        tween(m_image, kHalfBlinkTime).alpha(1).then([this] { emit triggered(); });
    });
}

}  // namespace pictureboard
