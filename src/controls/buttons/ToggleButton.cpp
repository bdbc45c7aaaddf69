/*
 * Gives an IconButton a second picture for off, shows the on picture while it is pressed or
 * selected, and passes selectedChanged on as its own signal.
 */
#include "controls/buttons/ToggleButton.h"

#include "display/assets/AssetStore.h"

namespace pictureboard {

ToggleButton::ToggleButton(const QString& iconOn, const QString& iconOff)
    : IconButton(iconOn)
{
    const Texture on = icon()->texture();
    setIcons({.up = assets().texture(iconOff), .down = on, .selected = on});
    // Takes back the margin that IconButton leaves around its icon.
    setSize(icon()->size());
    setToggle(true);
    setOn(true);
    connect(this, &Button::selectedChanged, this, &ToggleButton::changed);
}

}  // namespace pictureboard
