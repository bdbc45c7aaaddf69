/*
 * Extends the item's button with a detail text under its label and a mark that shows the
 * selection.
 */
#include "kit/lists/DefaultItemRenderer.h"

namespace pictureboard {

DefaultItemRenderer::DefaultItemRenderer()
    : m_texts(add<LayoutGroup>())
    , m_detail(m_texts->add<Label>())
    , m_mark(add<ImageLoader>())
{
    // Index 0 puts the label above the detail, which is already in the column.
    m_texts->adopt(label(), 0);
    m_texts->setSqueezable(true);
    m_detail->setOverflow(TextOverflow::Elide);
    m_detail->setVisible(false);
    m_mark->setVisible(false);
    setDetailGap(0);
}

void DefaultItemRenderer::setDetail(const QString& text)
{
    m_detail->setText(text);
    m_detail->setVisible(!text.isEmpty());
}

void DefaultItemRenderer::setDetailGap(double gap)
{
    m_texts->setLayout(Column{.gap = gap, .horizontal = Align::Fill});
}

void DefaultItemRenderer::setSelectionMark(const Texture& texture, double textureScale)
{
    m_mark->setTexture(texture);
    m_mark->setTextureScale(textureScale);
    m_mark->setVisible(true);
    // The texts take the spare length, which pushes the mark to the end of the row.
    m_texts->setStretch();
    // Sets the mark's alpha at once; otherwise it would show on unselected items until their next
    // change.
    stateChanged();
}

void DefaultItemRenderer::stateChanged()
{
    ItemRenderer::stateChanged();
    // It keeps its room, so that the texts of all rows wrap alike.
    m_mark->setAlpha(isSelected() ? 1 : 0);
}

}  // namespace pictureboard
