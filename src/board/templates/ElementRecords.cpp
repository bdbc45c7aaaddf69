#include "board/templates/ElementRecords.h"

#include "board/Board.h"
#include "data/Main.h"
#include "elements/Badge.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

const QString kTrue = "true";
const QString kFalse = "false";

void describePicture(const Picture& picture, WebElementItem& record)
{
    const bool isDrawing = picture.isDrawing();
    record.typesymbol = toText(picture.typeSymbol());
    record.source = picture.texName();
    record.fliphor = picture.flippedHor() && !isDrawing;
    record.flipver = picture.flippedVer() && !isDrawing;
    record.paid = picture.isPaid;
}

void describeBadge(const BadgeSource& badge, ElementRow& row)
{
    row.typesymbol = badge.type;
    row.source = badge.textures;
    row.fontFamily = badge.xml;
    row.fontWeight = badge.colors;
    row.fontStyle = badge.gradients.isEmpty() ? kNullText : badge.gradients;
}

void describeText(const TextElement& text, ElementRow& row)
{
    row.source = text.text();
    row.fontFamily = text.format().font;
    row.fontWeight = text.format().bold ? kTrue : kFalse;
    row.fontStyle = text.format().italic ? kTrue : kFalse;
    row.fontSize = text.format().size;
    row.color = text.format().color;
    if (const auto* arcText = qobject_cast<const TextBox*>(&text))
        row.typesymbol = storedText(arcText->arc());
}

WebElementItem recordOf(const Element& element, int depth)
{
    const QRectF box = element.kind() == ElementKind::SimpleTextBox ? element.ownBounds() : element.bounds();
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
    if (const auto* picture = qobject_cast<const Picture*>(&element))
        describePicture(*picture, record);
    else if (const auto* badge = qobject_cast<const Badge*>(&element))
        describeBadge(badge->source(), record);
    else
        describeText(static_cast<const TextElement&>(element), record);
    return record;
}

std::unique_ptr<Element> buildPicture(const WebElementItem& record)
{
    auto picture = record.typesymbol == toText(SymbolType::LocalDraw)
                       ? Picture::drawingFrom(record.source)
                       : std::make_unique<Picture>(record.source);
    picture->isPaid = record.paid;
    picture->setEffect(record.effect);
    if (record.fliphor)
        picture->flipHor();
    if (record.flipver)
        picture->flipVer();
    return picture;
}

std::unique_ptr<Element> buildBadge(const ElementRow& row)
{
    auto badge = std::make_unique<Badge>(BadgeSource{.textures = row.source,
                                                     .colors = row.fontWeight,
                                                     .gradients = row.fontStyle,
                                                     .file = row.source,
                                                     .xml = row.fontFamily,
                                                     .type = row.typesymbol});
    badge->setEffect(row.effect);
    return badge;
}

std::unique_ptr<Element> buildText(const ElementRow& row)
{
    const TextFormat format{row.fontFamily, row.fontSize, row.color, row.fontWeight == kTrue,
                            row.fontStyle == kTrue};
    std::unique_ptr<Element> text;
    if (row.type == ElementKind::TextBox) {
        auto bent = std::make_unique<TextBox>(row.source, format);
        bent->setArc(storedFinite(row.typesymbol));
        text = std::move(bent);
    } else {
        auto straight = std::make_unique<SimpleTextBox>(row.source, format, QSizeF(row.width, row.height));
        straight->setBodySize({row.width, row.height});
        text = std::move(straight);
    }
    if (row.effect.filterType != FilterType::None)
        text->takeEffect(row.effect);
    return text;
}

/// Whether the size of its image is still to come: a picture shows a placeholder meanwhile, and a badge
/// nothing.
bool awaitsImage(const Element& element)
{
    if (const auto* picture = qobject_cast<const Picture*>(&element))
        return !picture->texture();
    return element.kind() == ElementKind::Badge && element.ownBounds().isEmpty();
}

std::unique_ptr<Element> buildContent(const WebElementItem& record)
{
    if (record.type == ElementKind::Picture)
        return buildPicture(record);
    return record.type == ElementKind::Badge ? buildBadge(record) : buildText(record);
}

}  // namespace

QList<WebElementItem> publishedElements(const Board& board)
{
    QList<WebElementItem> records;
    for (int depth = 0; const Element* element : board.sceneElements())
        records << recordOf(*element, depth++);
    return records;
}

ElementRow stretchedToStage(ElementRow row, const TemplateSample& sample)
{
    const double kx = stageFactor(Main::STAGE_WIDTH, sample.width);
    const double ky = stageFactor(Main::STAGE_HEIGHT, sample.height);
    const bool isArcText = row.type == ElementKind::TextBox;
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
    std::unique_ptr<Element> element = buildContent(record);
    element->setName(record.name);
    element->setPosition({record.xpos, record.ypos});
    element->setScale(record.scalex, record.scaley);
    element->setRotation(record.rotation);
    return element;
}

void keepWithinReach(Element& element, QSizeF board)
{
    const QPointF first(element.scaleX(), element.scaleY());
    const auto bring = [&element, first, board] {
        const QPointF scale = scaleWithinReach(element.ownBounds().size(), first, board);
        element.setScale(scale.x(), scale.y());
        // Turned, it may still stand out of the board.
        const QSizeF turned = element.bounds().size();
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
            if (QPointF(element.scaleX(), element.scaleY()) == brought)
                bring();
        },
        Qt::SingleShotConnection);
}

}  // namespace pictureboard
