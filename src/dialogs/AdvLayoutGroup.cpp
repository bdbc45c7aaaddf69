/*
 * Builds one banner, a square picture beside a title and a description, with its sizes taken from
 * the stage.
 */
#include "dialogs/AdvLayoutGroup.h"

#include "data/Main.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "theme/MyTheme.h"

namespace pictureboard {

AdvLayoutGroup::AdvLayoutGroup(const QString& title, const QString& description,
                               const QString& pictureAddress)
    : LayoutGroup(Row{Main::GAP, Align::Center, Align::Center})
{
    const QSizeF banner(0.8 * Main::STAGE_WIDTH, 0.2 * Main::STAGE_HEIGHT);
    setSize(banner);
    setBackground(Skin::color(kBlack));
    setPadding(Main::GAP / 2);

    // Half a gap of padding above and below leaves exactly this height for the picture.
    const double side = banner.height() - Main::GAP;
    add<ImageLoader>(pictureAddress)->setSize({side, side});
    auto* texts = add<LayoutGroup>(Column{.gap = Main::GAP / 2, .horizontal = Align::Fill});
    // One gap goes to the padding at both ends and one to the space after the picture, which
    // leaves two spare.
    texts->setWidth(banner.width() - side - 4 * Main::GAP);
    texts->add<Label>(title, MyTheme::ADV_TITLE);
    texts->add<Label>(description, MyTheme::ADV_DESC);
}

}  // namespace pictureboard
