/*
 * Stacks a disc, an overlay and a ring at one common size and tints only the disc. A finished
 * touch leads to showPicker(), whose answer is stored by setColor() before it is sent on, so a
 * listener already reads the new color().
 */
#include "controls/color/ColorControl.h"

#include "controls/color/ColorPicker.h"
#include "display/assets/AssetStore.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

ColorControl::ColorControl(Size size)
    : m_disc(add<Image>(assets().texture("color_disc")))
    , m_overlay(add<Image>(assets().texture("overlay")))
{
    const auto* ring = add<Image>(assets().texture("color_picker"));
    // Never larger than its pictures, which would look soft.
    const double side =
        size == Size::Natural ? ring->width() : std::min(ring->width(), std::trunc(2 * Main::GAP));
    // With a GAP of 10, a ring 36 wide gives a side of 20 for TwoGaps and 36 for Natural.
    setSize({side, side});
    for (Image* layer : childrenOfType<Image>())
        layer->setSize({side, side});
    setColor(kBlack);
    setOverlayVisible(false);

    setInteractive();
    connect(this, &ColorControl::touched, this, [this](const TouchEvent& event) {
        if (event.touchOn(this, TouchPhase::Ended))
            showPicker();
    });
}

void ColorControl::setColor(Rgb color, Rgb shown)
{
    m_color = color;
    // Only the disc takes the shown colour. The picker later starts from the held one.
    m_disc->setColor(shown);
}

void ColorControl::showPicker()
{
    // Two fingers can end on two swatches.
    if (!popUps().childrenOfType<ColorPicker>().empty())
        return;
    auto* picker = popUps().showModal<ColorPicker>(color(), m_pickerTitle);
    // With the swatch as the receiver, an answer is dropped if the swatch is deleted while the
    // picker is open.
    connect(picker, &ColorPicker::completed, this, [this](Rgb color) {
        setColor(color);
        emit completed(color);
    });
}

}  // namespace pictureboard
