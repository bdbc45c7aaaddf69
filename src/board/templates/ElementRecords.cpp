/*
 * Converts between live elements and records, and fits what comes from elsewhere to this stage.
 * Both directions do the common fields here and leave the rest to the kind's entry in the table. A
 * local row passes through stretchedToStage before buildElement, while an element from the site is
 * built first and then limited by keepWithinReach, which measures the element itself.
 */
#include "board/templates/ElementRecords.h"

#include "board/Board.h"
#include "board/ElementKinds.h"
#include "data/Main.h"
#include "elements/Picture.h"

namespace pictureboard {
namespace {

WebElementItem recordOf(const Element& element, int depth)
{
    const QRectF box = element.bounds();
    WebElementItem record{{.type = element.kind(),
                           .xpos = element.x(),
                           .ypos = element.y(),
                           .width = box.width(),
                           .height = box.height(),
                           .scalex = element.scaleX(),
                           .scaley = element.scaleY(),
                           .rotation = element.rotation(),
                           .depth = depth,
                           .effect = element.effect()}};
    // Has to come after the common fields are set, since a straight text overwrites the width and
    // height.
    entryOf(element.kind()).describe(element, record);
    return record;
}

/// Whether the size of its image is still to come: a picture shows a placeholder meanwhile, and a badge
/// nothing.
bool awaitsImage(const Element& element)
{
    if (const auto* picture = qobject_cast<const Picture*>(&element))
        return !picture->texture();
    return element.kind() == ElementKind::Badge && element.ownBounds().isEmpty();
}

}  // namespace

QList<WebElementItem> publishedElements(const Board& board)
{
    QList<WebElementItem> records;
    // Depth counts up from 0 along sceneElements, so a record's depth is also its element's index
    // in that list; SaveDB relies on this.
    for (int depth = 0; const Element* element : board.sceneElements())
        records << recordOf(*element, depth++);
    return records;
}

ElementRow stretchedToStage(ElementRow row, const TemplateSample& sample)
{
    const double kx = stageFactor(Main::STAGE_WIDTH, sample.width);
    const double ky = stageFactor(Main::STAGE_HEIGHT, sample.height);
    const bool isArcText = row.type == ElementKind::TextBox;
    // The order of cutting and scaling matters: 10.7 by 1.5 gives 16 when cut afterwards, but 15
    // when cut first. An arc text cuts its position afterwards and its font size first; the other
    // kinds do the reverse.
    const auto fitted = [](double value, double factor, bool cutAfterwards) {
        return cutAfterwards ? std::trunc(value * factor) : std::trunc(value) * factor;
    };
    row.xpos = fitted(row.xpos, kx, isArcText);
    row.ypos = fitted(row.ypos, ky, isArcText);
    row.fontSize = fitted(row.fontSize, ky, !isArcText);
    row.width *= kx;
    row.height *= ky;
    if (row.type == ElementKind::Picture || row.type == ElementKind::Badge)
        row.effect.filterSize = std::trunc(row.effect.filterSize);

    // A text grows by its font size, and the catalogue has its images in a size for each kind of screen.
    if (row.type == ElementKind::Picture && !sample.builtin) {
        row.scalex *= kx;
        row.scaley *= ky;
    }
    return bounded(row);
}

std::unique_ptr<Element> buildElement(const WebElementItem& record)
{
    std::unique_ptr<Element> element = entryOf(record.type).build(record);
    element->setName(record.name);
    element->setPosition({record.xpos, record.ypos});
    element->setScale(record.scalex, record.scaley);
    element->setRotation(record.rotation);
    return element;
}

void keepWithinReach(Element& element, QSizeF board)
{
    const QPointF first(element.scaleX(), element.scaleY());
    // Captures the first scale and the board size by value, so a later run starts from the scale
    // that the element came with, not from the reduced one.
    const auto bring = [&element, first, board] {
        const QPointF scale = scaleWithinReach(element.ownBounds().size(), first, board);
        element.setScale(scale.x(), scale.y());
        // Turned, it may still stand out of the board.
        const QSizeF turned = element.bounds().size();
        // The 1.0 means that this step only shrinks. A turned box of 1000 by 400 on a board of 800
        // by 600 gives 0.8, applied to both axes to keep the proportions.
        const double fit = std::min({1.0, board.width() / turned.width(), board.height() / turned.height()});
        element.setScale(scale.x() * fit, scale.y() * fit);
    };
    bring();
    if (!awaitsImage(element))
        return;
    // Once more when its picture has come, unless the user has scaled it meanwhile.
    const QPointF brought(element.scaleX(), element.scaleY());
    QObject::connect(
        &element, &Element::resized, &element,
        [&element, bring, brought] {
            // QPointF compares approximately, so a tiny rounding difference does not pass for a
            // change by the user.
            if (QPointF(element.scaleX(), element.scaleY()) == brought)
                bring();
        },
        Qt::SingleShotConnection);
}

}  // namespace pictureboard
