/*
 * Translates board elements between their rows and the site's records, as JSON on the way out and
 * as XML fields on the way in. Each direction handles the fields common to all kinds in one place
 * and leaves the rest to a function for the kind, because the same key can hold different things:
 * a badge keeps lists and an address where a text keeps its font. Reading passes texts through the
 * checks of Distrust and ends in bounded(). A change to a key or to the order of the adjustments
 * has to be made in both directions.
 */
#include "services/site/WebElementItem.h"

#include "data/records/SymbolType.h"
#include "services/site/Distrust.h"

namespace pictureboard {
namespace {

constexpr char kEffectSeparator = '=';

// Joins the four adjustments by position, so saturation 0, contrast 10, brightness -5 and hue 0
// read as "0=10=-5=0". readEffect() takes them apart in the same order.
QString adjustmentsText(const EffectSettings& effect)
{
    return QStringList{storedText(effect.filterSaturation), storedText(effect.filterContrast),
                       storedText(effect.filterBrightness), storedText(effect.filterHue)}
        .join(kEffectSeparator);
}

QJsonObject keysOfText(const WebElementItem& item)
{
    QJsonObject text{{"fontFamily", item.fontFamily},
                     {"fontWeight", item.fontWeight},
                     {"fontStyle", item.fontStyle},
                     {"fontSize", storedText(item.fontSize)},
                     {"color", storedText(item.color)}};
    // For an arc text this field holds the arc as a number; a simple text box has none, and its
    // record goes without the key.
    if (item.type == ElementKind::TextBox)
        text["typeSymbol"] = item.typesymbol;
    return text;
}

QJsonObject keysOfKind(const WebElementItem& item)
{
    switch (item.type) {
    case ElementKind::Picture:
        // The font keys mean nothing for a picture but are still sent, with empty values.
        return {{"typeSymbol", item.typesymbol},
                {"fliphor", int(item.fliphor)},
                {"flipver", int(item.flipver)},
                {"fontFamily", ""},
                {"fontWeight", ""},
                {"fontStyle", ""},
                {"fontSize", 0},
                {"color", ""},
                {"paid", item.paid}};
    case ElementKind::Badge: {
        // Both an empty text and kNullText mean that there are no gradients, and either is
        // published as a JSON null.
        const bool hasGradients = !item.fontStyle.isEmpty() && item.fontStyle != kNullText;
        return {{"typeSymbol", item.typesymbol},
                {"fontFamily", item.fontFamily},
                {"fontWeight", item.fontWeight},
                {"fontStyle", hasGradients ? QJsonValue(item.fontStyle) : QJsonValue()},
                {"color", ""}};
    }
    case ElementKind::SimpleTextBox:
    case ElementKind::TextBox:
        return keysOfText(item);
    }
    return {};
}

EffectSettings readEffect(const XmlFields& record)
{
    // A text with fewer than four parts is no error: value() gives an empty text for each missing
    // one, which storedFinite() then reads.
    const QStringList adjustments = safeLabel(record["effects"]).split(kEffectSeparator);
    return {.filterType = filterTypeOf(storedWhole(record["filtertype"])),
            .filterColor = storedColor(record["filtercolor"]),
            .filterSize = storedFinite(record["filtersize"]),
            .filterSaturation = storedFinite(adjustments.value(0)),
            .filterContrast = storedFinite(adjustments.value(1)),
            .filterBrightness = storedFinite(adjustments.value(2)),
            .filterHue = storedFinite(adjustments.value(3))};
}

ElementRow readCommonFields(ElementKind kind, const XmlFields& record)
{
    return {.type = kind,
            .typesymbol = safeLabel(record["typeSymbol"]),
            .xpos = storedFinite(record["xpos"]),
            .ypos = storedFinite(record["ypos"]),
            .width = storedFinite(record["width"]),
            .height = storedFinite(record["height"]),
            .scalex = storedFinite(record["scalex"], 1),
            .scaley = storedFinite(record["scaley"], 1),
            .rotation = storedFinite(record["rotation"]),
            .depth = storedWhole(record["depth"]),
            .name = safeLabel(record.value("name", kNullText)),
            .effect = readEffect(record)};
}

void readPicture(const XmlFields& record, WebElementItem& picture)
{
    picture.source = safePictureSource(record["source"]);
    // Nothing but 1 counts as flipped, which agrees with toJson(), where a flag is written as 0 or
    // 1.
    picture.fliphor = storedWhole(record["fliphor"]) == 1;
    picture.flipver = storedWhole(record["flipver"]) == 1;
    picture.paid = storedWhole(record["paid"]);
}

void readBadge(const XmlFields& record, WebElementItem& badge)
{
    // A catalogue badge's paths are made from its source, so there an address could climb out of the
    // catalogue.
    const bool ofCatalogue = badge.typesymbol.endsWith("-app") || badge.typesymbol.endsWith("-local");
    badge.source = ofCatalogue ? safeStemList(record["source"]) : safeAddress(record["source"]);
    // In a badge fontFamily holds an address, fontWeight the colours and fontStyle the gradients,
    // so each gets the check for its content and not the one for a label.
    badge.fontFamily = safeAddress(record["fontFamily"]);
    badge.fontWeight = safeColorList(record["fontWeight"]);
    const QString gradients = safeGradientList(record["fontStyle"]);
    // A missing or refused list becomes kNullText, the row's mark for no gradients.
    badge.fontStyle = gradients.isEmpty() ? kNullText : gradients;
}

void readText(const XmlFields& record, WebElementItem& text)
{
    constexpr double kDeepestArc = 100'000;
    // readCommonFields() has already put the arc into typesymbol as text. It is read as a number,
    // limited and written back, so 250000 becomes 100000 and stray words cannot stay in the field.
    // For a simple text box the result is dropped in favour of kNullText.
    const double arc = std::clamp(storedFinite(text.typesymbol), -kDeepestArc, kDeepestArc);
    text.typesymbol = text.type == ElementKind::TextBox ? storedText(arc) : kNullText;
    text.source = safeText(record["source"]);
    // XML reads the carriage returns between an arc text's paragraphs as line feeds.
    if (text.type == ElementKind::TextBox)
        text.source.replace('\n', '\r');
    text.fontFamily = safeLabel(record["fontFamily"]);
    text.fontWeight = safeLabel(record["fontWeight"]);
    text.fontStyle = safeLabel(record["fontStyle"]);
    text.fontSize = storedFinite(record["fontSize"]);
    text.color = storedColor(record["color"]);
}

}  // namespace

// The kind alone does not decide: a picture of another symbol type has no file to upload, and
// Publisher passes over it.
bool isOwnPicture(const ElementRow& row)
{
    return row.type == ElementKind::Picture && (row.typesymbol == toText(SymbolType::LocalUser) ||
                                                row.typesymbol == toText(SymbolType::LocalDraw));
}

QJsonObject toJson(const WebElementItem& item, const QString& uid)
{
    // The keys of the kind come first and the common ones are added to them, so a key set below
    // would win over one of the same name.
    QJsonObject record = keysOfKind(item);
    record["type"] = toText(item.type);
    record["source"] = item.source;
    record["xpos"] = item.xpos;
    record["ypos"] = item.ypos;
    record["width"] = item.width;
    record["height"] = item.height;
    record["scalex"] = item.scalex;
    record["scaley"] = item.scaley;
    record["rotation"] = item.rotation;
    record["depth"] = item.depth;
    record["filtertype"] = int(item.effect.filterType);
    record["filtercolor"] = int(item.effect.filterColor);
    record["filtersize"] = item.effect.filterSize;
    record["effects"] = adjustmentsText(item.effect);
    record["template"] = uid;
    return record;
}

std::optional<WebElementItem> readWebElement(ElementKind kind, const XmlFields& record)
{
    WebElementItem item{readCommonFields(kind, record)};
    switch (kind) {
    case ElementKind::Picture:
        readPicture(record, item);
        break;
    case ElementKind::Badge:
        readBadge(record, item);
        break;
    case ElementKind::SimpleTextBox:
    case ElementKind::TextBox:
        readText(record, item);
        // Texts leave here, before the test for an empty source, since a text without words is
        // still a valid element.
        return WebElementItem{bounded(item)};
    }
    // For a picture or a badge the source is its image, so one that was refused, and so emptied,
    // drops the whole element.
    if (item.source.isEmpty())
        return std::nullopt;
    // The braces fill the row and then `paid`, which has to be passed on by hand or it would fall
    // back to 0.
    return WebElementItem{bounded(item), item.paid};
}

}  // namespace pictureboard
