/*
 * Turns the arrow on the menu icon between two poses and makes the whole button beat a few times
 * to draw attention. The two share the count of beats left: rotate() sets it to zero, and pulse()
 * reads that as the end.
 */
#include "controls/buttons/DrawerButton.h"

#include "display/assets/AssetStore.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

/// Where the arrow rests, as shares of the button's size.
struct ArrowPose {
    double rotation;
    double x;
};

constexpr ArrowPose kFirstPose{kPi, 0.44};
constexpr ArrowPose kRotatedPose{0, 0.56};
constexpr double kArrowY = 0.45;
constexpr double kTurnTime = 0.3;

constexpr double kPulseDelay = 10;
// At 0.3 s up and 0.3 s down for each, four beats take 2.4 s.
constexpr int kBeats = 4;
constexpr double kBeatScale = 1.2;
constexpr double kHalfBeatTime = 0.3;

}  // namespace

DrawerButton::DrawerButton()
    : m_arrow(icon()->add<Image>(assets().texture("btn_menu_arr")))
{
    // The arrow is placed by shares of the icon's size, so the picture has to be set first.
    setIcon(assets().texture("btn_menu"));
    m_arrow->centerPivot();
    m_arrow->setRotation(kFirstPose.rotation);
    m_arrow->setPosition({icon()->width() * kFirstPose.x, icon()->height() * kArrowY});
}

void DrawerButton::rotate()
{
    m_beatsLeft = 0;
    m_rotated = !m_rotated;
    const ArrowPose pose = m_rotated ? kRotatedPose : kFirstPose;
    tween(m_arrow, kTurnTime).rotation(pose.rotation).x(icon()->width() * pose.x);
}

void DrawerButton::startButtonAnimation()
{
    m_beatsLeft = kBeats;
    frameClock().delayCall(this, kPulseDelay, [this] { pulse(); });
}

void DrawerButton::pulse()
{
    // A beat under way when rotate() is called still runs to its end, so the button comes back to
    // scale 1.
    if (m_beatsLeft == 0)
        return;
    --m_beatsLeft;
    tween(this, kHalfBeatTime).scale(kBeatScale).then([this] {
        tween(this, kHalfBeatTime).scale(1).then([this] { pulse(); });
    });
}

}  // namespace pictureboard
