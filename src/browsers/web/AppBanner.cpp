/*
 * Lays out a square picture beside a title and description, at a fifth of the stage height.
 */
#include "browsers/web/AppBanner.h"

#include "data/Main.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "theme/MyTheme.h"

namespace pictureboard {

AppBanner::AppBanner(const QString& title, const QString& description, const QString& pictureAddress)
    : LayoutGroup(Row{Main::GAP, Align::Center, Align::Center})
{
    setHeight(0.2 * Main::STAGE_HEIGHT);
    setBackground(Skin::color(kBlack));
    setPadding(Main::GAP / 2);

    // The padding takes half a gap above and below, so one whole gap comes off. Needs setHeight()
    // to have run.
    const double side = height() - Main::GAP;
    add<ImageLoader>(pictureAddress)->setSize({side, side});
    auto* texts = add<LayoutGroup>(Column{.gap = Main::GAP / 2, .horizontal = Align::Fill});
    texts->setStretch();
    texts->add<Label>(title, MyTheme::ADV_TITLE);
    texts->add<Label>(description, MyTheme::ADV_DESC);
}

}  // namespace pictureboard
