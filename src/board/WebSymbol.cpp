/*
 * Builds a picture or a badge from a symbol of the site, and a bold text from its description, and
 * hands each to the board to place.
 */
#include "board/WebSymbol.h"

#include "board/Board.h"
#include "elements/Badge.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"

namespace pictureboard {
namespace {

std::unique_ptr<Element> buildSymbol(const WebSymbolSample& symbol)
{
    // Whatever is not a picture becomes a badge here, so the caller has to sort out unusable
    // symbols first.
    if (symbol.type == WebSymbolType::Picture)
        return std::make_unique<Picture>(symbol.atlas);
    return std::make_unique<Badge>(BadgeSource{.textures = symbol.atlas,
                                               .colors = symbol.colors,
                                               .gradients = symbol.gradients,
                                               .file = symbol.atlas,
                                               .xml = symbol.xml});
}

std::unique_ptr<Element> buildDescription(const QString& text)
{
    const QSizeF box(0.5 * Main::STAGE_WIDTH, 0.2 * Main::STAGE_HEIGHT);
    // The size is cut to a whole number: a GAP of 15 gives 22.5, so 22.
    const TextFormat format{.font = "Arial", .size = std::trunc(1.5 * Main::GAP), .bold = true};
    auto description = std::make_unique<SimpleTextBox>(text, format, box);
    description->setBodySize(box);
    return description;
}

}  // namespace

void addWebSymbol(Board& board, const WebSymbolSample& symbol)
{
    const QPointF center = centerOf(Main::stageSize());
    if (symbol.type != WebSymbolType::Unusable)
        board.placeElement(buildSymbol(symbol), {center.x(), center.y() - 4 * Main::GAP});
    // Independent of the check above: an unusable symbol still gets its description.
    if (!symbol.desc.isEmpty())
        board.placeElement(buildDescription(symbol.desc), {center.x(), 0.75 * Main::STAGE_HEIGHT});
}

}  // namespace pictureboard
