/*
 * Translates each kind of element into its stored record and back, through a table with one row
 * per kind. entryOf picks the row, and callers run its function pointers, so they need no switch
 * over kinds. The describe functions get a record whose common fields are already filled, and add
 * or replace what their kind keeps differently. The kinds share columns for unrelated content (an
 * arc, for one, sits in typesymbol), so a describe function and its build function must change
 * together.
 */
#include "board/ElementKinds.h"

#include "board/tool/TransformTools.h"
#include "elements/Badge.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

// Bold and italic are stored as these words. formatOf compares with kTrue exactly, so any other
// text reads back as off.
const QString kTrue = "true";
const QString kFalse = "false";

/// The element as the class of its kind. Only an entry of that kind asks, so a mismatch is a fault.
template <typename Kind, typename Base>
Kind& as(Base& element)
{
    // qobject_cast gives null for another class, and qFatal ends the program, so the dereference
    // below never sees null.
    auto* typed = qobject_cast<Kind*>(&element);
    if (!typed)
        qFatal("An element of kind %s is not a %s", qPrintable(toText(element.kind())),
               Kind::staticMetaObject.className());
    return *typed;
}

void describePicture(const Element& element, WebElementItem& record)
{
    const auto& picture = as<const Picture>(element);
    const bool isDrawing = picture.isDrawing();
    record.typesymbol = toText(picture.typeSymbol());
    record.source = picture.texName();
    // A drawing's flips are recorded as off because its saved file already has them drawn in;
    // recorded as well, they would mirror it a second time when it is built.
    record.fliphor = picture.flippedHor() && !isDrawing;
    record.flipver = picture.flippedVer() && !isDrawing;
    record.paid = picture.isPaid;
}

void describeBadge(const Element& element, WebElementItem& record)
{
    const BadgeSource& badge = as<const Badge>(element).source();
    // A badge has no text, so its xml, colors and gradients travel in the three font columns, and
    // buildBadge takes them out of the same ones.
    record.typesymbol = badge.type;
    record.source = badge.textures;
    record.fontFamily = badge.xml;
    record.fontWeight = badge.colors;
    record.fontStyle = badge.gradients.isEmpty() ? kNullText : badge.gradients;
}

void describeText(const TextElement& text, WebElementItem& record)
{
    record.source = text.text();
    record.fontFamily = text.format().font;
    record.fontWeight = text.format().bold ? kTrue : kFalse;
    record.fontStyle = text.format().italic ? kTrue : kFalse;
    record.fontSize = text.format().size;
    record.color = text.format().color;
}

/// A straight text gives its own box, whatever its scale and rotation.
void describeStraightText(const Element& element, WebElementItem& record)
{
    describeText(as<const SimpleTextBox>(element), record);
    // Replaces the box on the parent that the record came with. The scale is applied again after
    // building, so the outer box would count it twice: a 200 wide text at scale 2 would come back
    // with a 400 wide body, shown 800 wide.
    record.width = element.ownBounds().width();
    record.height = element.ownBounds().height();
}

void describeArcText(const Element& element, WebElementItem& record)
{
    const auto& text = as<const TextBox>(element);
    describeText(text, record);
    // The arc travels as text in typesymbol, which buildArcText parses back. Width and height stay
    // those of the outer box, which that function does not read.
    record.typesymbol = storedText(text.arc());
}

std::unique_ptr<Element> buildPicture(const WebElementItem& record)
{
    // Only the local drawing type leads to drawingFrom; a record with any other symbol type
    // becomes a plain picture of its source.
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

std::unique_ptr<Element> buildBadge(const WebElementItem& record)
{
    // The record has one column for the image, so source fills both textures and file.
    auto badge = std::make_unique<Badge>(BadgeSource{.textures = record.source,
                                                     .colors = record.fontWeight,
                                                     .gradients = record.fontStyle,
                                                     .file = record.source,
                                                     .xml = record.fontFamily,
                                                     .type = record.typesymbol});
    badge->setEffect(record.effect);
    return badge;
}

TextFormat formatOf(const WebElementItem& record)
{
    // Filled by position: font, size, color, bold, italic. Reordering the fields of TextFormat
    // would break this line.
    return {record.fontFamily, record.fontSize, record.color, record.fontWeight == kTrue,
            record.fontStyle == kTrue};
}

/// A text takes an effect only when it has one, so that one without keeps the look that it is made with.
void takeAnyEffect(Element& element, const EffectSettings& effect)
{
    if (effect.filterType != FilterType::None)
        element.takeEffect(effect);
}

std::unique_ptr<Element> buildStraightText(const WebElementItem& record)
{
    // This is the unscaled box that describeStraightText wrote; buildElement sets the scale
    // afterwards.
    const QSizeF box(record.width, record.height);
    auto text = std::make_unique<SimpleTextBox>(record.source, formatOf(record), box);
    text->setBodySize(box);
    takeAnyEffect(*text, record.effect);
    return text;
}

std::unique_ptr<Element> buildArcText(const WebElementItem& record)
{
    auto text = std::make_unique<TextBox>(record.source, formatOf(record));
    text->setArc(storedFinite(record.typesymbol));
    takeAnyEffect(*text, record.effect);
    return text;
}

/// Keeps the scale and the turn, and selects the copy once its image has arrived.
void finishPictureCopy(Element& copy, const Element& original, TransformTools& tools)
{
    auto& picture = as<Picture>(copy);
    picture.setScale(original.scaleX(), original.scaleY());
    picture.setRotation(original.rotation());
    picture.setSkew(original.skew());
    picture.setTexName(as<const Picture>(original).texName());
    // With the tools as receiver, Qt drops the connection when either the picture or the tools are
    // destroyed, so both captured references are valid whenever the lambda runs.
    Disposable::connect(&picture, &Picture::imageLoaded, &tools,
                        [&picture, &tools] { tools.setTarget(&picture); });
}

// The unnamed tools parameter is there to fit the table's function pointer type.
void finishCopy(Element& copy, const Element& original, TransformTools&)
{
    takeAnyEffect(copy, original.effect());
}

void finishArcTextCopy(Element& copy, const Element& original, TransformTools& tools)
{
    as<TextBox>(copy).setArc(as<const TextBox>(original).arc());
    finishCopy(copy, original, tools);
}

using enum ElementAction;
// The table keeps spans of these arrays, not copies, so they need static storage and must stand
// before it.
constexpr std::array kPictureActions{Clone, Effects, Lock, MirrorHor, MirrorVer};
constexpr std::array kBadgeActions{Effects, Lock};
constexpr std::array kTextActions{Edit, Clone, Effects, Lock};

// entryOf looks a row up by position, so each row must stand at the index that indexOf gives for
// its kind.
constexpr std::array kEntries{
    ElementKindEntry{ElementKind::Picture, describePicture, buildPicture, finishPictureCopy, kPictureActions},
    ElementKindEntry{ElementKind::Badge, describeBadge, buildBadge, finishCopy, kBadgeActions},
    ElementKindEntry{ElementKind::SimpleTextBox, describeStraightText, buildStraightText, finishCopy,
                     kTextActions},
    ElementKindEntry{ElementKind::TextBox, describeArcText, buildArcText, finishArcTextCopy, kTextActions},
};
static_assert(coversEveryKind(kEntries));

}  // namespace

const ElementKindEntry& entryOf(ElementKind kind)
{
    // The reference is to the static table and stays valid. An index past the last row makes at()
    // throw instead of reading beyond the array.
    return kEntries.at(indexOf(kind));
}

}  // namespace pictureboard
