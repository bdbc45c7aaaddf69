#include "games/wheel/VerdictPanel.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "display/time/Clock.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr Rgb kLuckyColor = 0x008000;
constexpr Rgb kUnluckyColor = 0x800000;

/// The picture's larger side, of the card's width.
constexpr double kPictureShare = 0.5;
/// The picture follows its text a moment later.
constexpr double kPictureDelay = 0.1;

}  // namespace

VerdictPanel::VerdictPanel(double height)
    : LayoutGroup(Column{.gap = Main::GAP, .horizontal = Align::Center, .vertical = Align::Center})
{
    const Texture card = assets().texture("wheel_panel");
    setBackground(Skin::picture(card));
    setSize({height * card.width() / card.height(), height});
    setPadding(Main::GAP);
}

void VerdictPanel::showVerdict(const Picture* icon, bool isLucky)
{
    disposeChildren();
    if (!icon)
        return;
    showPicture(icon->texture());
    showText(icon->name(), isLucky ? kLuckyColor : kUnluckyColor);
}

// The holder keeps the picture's place while the picture is hidden, so that the text stays where it is.
void VerdictPanel::showPicture(const Texture& texture)
{
    const double side = kPictureShare * width();
    const QSizeF size = QSizeF(texture.size()).scaled(side, side, Qt::KeepAspectRatio);
    auto* holder = add<Control>();
    holder->setSize(size);
    auto* picture = holder->add<ImageLoader>(texture);
    picture->setEnlarges(false);
    picture->setSize(size);
    picture->setVisible(false);
    frameClock().delayCall(picture, kPictureDelay, [picture] { picture->setVisible(true); });
}

void VerdictPanel::showText(const QString& text, Rgb color)
{
    auto* label = add<Label>(text, MyTheme::BIG_LABEL);
    TextFormat format = label->format();
    format.size = Main::MIDDLE_FONT_SIZE;
    format.color = color;
    label->setFormat(format);
}

}  // namespace pictureboard
