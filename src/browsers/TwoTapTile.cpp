/*
 * Takes a preview tile through two taps. A release on a concealed tile starts an animation that
 * slides in the caption and the corner box; a release on a revealed one presses the box, or else
 * conceals the tile and flips its selection. The taps and the animation change only the shown
 * shares and request a layout, and layOut() turns those shares into positions.
 */
#include "browsers/TwoTapTile.h"

#include "data/Main.h"
#include "display/time/Tween.h"
#include "kit/lists/ListBase.h"

namespace pictureboard {
namespace {

constexpr double kScrollTime = 0.2;
constexpr double kRevealTime = 0.3;

}  // namespace

TwoTapTile::TwoTapTile(const Look& look)
    : m_cornerStays(look.cornerStays)
{
    // A tile whose preview cannot be read shows its caption in a frame instead, which has the proportions of
    // a board, so that the caption has the room that it has on other tiles.
    setUnreadableProportions(double(Main::STAGE_WIDTH) / Main::STAGE_HEIGHT);
    for (Label* text : {m_title, m_desc})
        text->setOverflow(TextOverflow::Elide);
    const Skin shade = Skin::color(kBlack, look.shade);
    m_caption->setLayout(Column{.gap = 0.1 * Main::GAP, .horizontal = Align::Fill});
    m_caption->setPadding(0.25 * Main::GAP);
    m_caption->setBackground(shade);
    setAnchors(m_caption, {.left = 0, .right = 0});

    if (look.cornerIcon) {
        const double side = std::trunc(look.cornerIcon.size().width() + 0.5 * Main::GAP);
        m_corner = add<LayoutGroup>(Row{.horizontal = Align::Center, .vertical = Align::Center});
        m_corner->setSize({side, side});
        m_corner->setBackground(shade);
        m_corner->add<Image>(look.cornerIcon);
        setAnchors(m_corner, {.right = 0});
    }
}

void TwoTapTile::showItem(const QString& previewAddress, const QString& title, const QString& desc)
{
    // The tile may have been revealed for another item, so it starts concealed again, the corner
    // box included.
    conceal(true);
    setSource(previewAddress);
    m_title->setText(title);
    m_desc->setText(desc);
}

void TwoTapTile::layOut()
{
    // Without its preview a tile would not say what it is.
    const double captionShown = isUnreadable() ? 1 : m_captionShown;
    m_caption->setHeight(std::round(height() / 2));
    // The caption rises from the bottom edge. In a tile 200 high it is 100 high and stands at 200
    // for a share of 0, at 150 for 0.5 and at 100 for 1.
    m_caption->setY(height() - captionShown * m_caption->height());
    m_caption->setVisible(captionShown > 0);
    if (m_corner) {
        // The box comes down from the top edge: a share of 0 puts it a full height above the tile,
        // 1 flush with the top.
        m_corner->setY((m_cornerShown - 1) * m_corner->height());
        m_corner->setVisible(m_cornerShown > 0);
    }
    PictureTile::layOut();
}

void TwoTapTile::released(QPointF point)
{
    if (!m_revealed)
        return reveal();
    // Checked before the tile is concealed: a press on the box leaves the caption out and the
    // selection as it was.
    if (m_corner && m_corner->bounds().contains(point))
        return emit cornerTapped(index());

    // A touch that ends outside the tile still conceals it, but goes no further.
    conceal(!m_cornerStays);
    if (!rect().contains(point))
        return;
    if (isSelected())
        owner()->setSelectedIndex(-1);
    else
        tapped(point);
}

void TwoTapTile::reveal()
{
    m_revealed = true;
    owner()->scrollToItem(index(), kScrollTime);
    // Decided once, before the steps overwrite m_cornerShown. A box that stayed in view is held at
    // 1 rather than sliding in a second time.
    const bool cornerWasOut = m_cornerShown < 1;
    m_revealing = tween(this, kRevealTime, Easing::EaseOutBounce).value(0, 1, [=, this](double shown) {
        m_captionShown = shown;
        m_cornerShown = cornerWasOut ? shown : 1;
        requestLayout();
    });
}

void TwoTapTile::conceal(bool cornerToo)
{
    // The animation has to stop first, or its next step would bring the caption back.
    m_revealing.stop();
    m_revealed = false;
    m_captionShown = 0;
    m_cornerShown = cornerToo ? 0 : 1;
    requestLayout();
}

}  // namespace pictureboard
