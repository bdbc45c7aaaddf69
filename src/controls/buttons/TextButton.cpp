/*
 * Builds a button's text formats, icon side and sizes from one TextButtonLook. The constructor
 * stops early when no icon is named, so the header flag counts only together with an icon.
 */
#include "controls/buttons/TextButton.h"

#include "controls/buttons/IconButton.h"
#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "theme/TextFormats.h"

namespace pictureboard {
namespace {

constexpr Rgb kDisabledColor = 0xB5B5B6;

ByState<TextFormat> formatsOf(const TextButtonLook& look)
{
    // Text beside an icon on the left starts at the left edge; with the icon on any other side it
    // is centred.
    const auto format = [&look](double size, Rgb color) {
        return interfaceFormat(size, color, look.bold ? Weight::Bold : Weight::Regular,
                               look.iconPosition == Qt::LeftEdge ? Qt::AlignLeft : Qt::AlignHCenter);
    };
    // With a middle font size of 25 and fonts at 0.9, 22.5 is cut to 22, and the pressed text
    // takes 21.
    const double size = std::trunc(Main::MIDDLE_FONT_SIZE * look.fonts);
    return {.up = format(size, look.color),
            .down = format(size - 1, kBlack),
            .disabled = format(size, kDisabledColor)};
}

}  // namespace

TextButton::TextButton(const QString& text, const TextButtonLook& look)
    : Button(text)
{
    setTextFormats(formatsOf(look));
    label()->setWordWrap(true);
    setIconPosition(look.iconPosition);
    setGap(look.iconPosition == Qt::LeftEdge ? Main::GAP / 2 : 0);
    setMinTouchSize(QSizeF(Main::HEADER_HEIGHT, Main::HEADER_HEIGHT));
    if (look.icon.isEmpty())
        return;

    setIcon(assets().texture(look.icon));
    if (look.header) {
        const double side = headerIconSide(icon()->texture());
        icon()->setSize({side, side});
        // Only the height is capped; the width stays free for the text.
        setMaxSize({.height = Main::HEADER_HEIGHT});
    }
}

void TextButton::stateChanged()
{
    // The pressed text is smaller. It keeps its room, so that nothing moves under the finger.
    label()->setMinSize(isDown() ? label()->size() : QSizeF(0, 0));
    // This comes after the label's size is read, which has to be the size from before the press
    // takes effect.
    Button::stateChanged();
}

}  // namespace pictureboard
