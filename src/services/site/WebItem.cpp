/*
 * Turns a record of the site into an item for the browser, with its texts, addresses and numbers
 * passed through the checks of Distrust or clamped. The mode decides whether the sample is a
 * symbol or a template, and readWebSymbol() also serves the symbol of the day.
 */
#include "services/site/WebItem.h"

#include "data/StoredValues.h"
#include "services/site/Distrust.h"

namespace pictureboard {

WebSymbolSample readWebSymbol(const XmlFields& record)
{
    static const QHash<QString, WebSymbolType> types{{"picture", WebSymbolType::Picture},
                                                     {"one_layer", WebSymbolType::OneLayer},
                                                     {"multi_layer", WebSymbolType::MultiLayer}};
    // An unknown or missing type is not an error but gives Unusable, which callers can test.
    const WebSymbolType type = types.value(record["type"], WebSymbolType::Unusable);
    // Only a plain picture at scale 1 takes the small image; at scale 2, or with layers, "imgpath"
    // is read.
    const bool wantsSmall = type == WebSymbolType::Picture && Main::APP_SCALE == 1;
    WebSymbolSample symbol{.type = type,
                           .desc = safeText(record["content"]),
                           .atlas = safeAddress(record[wantsSmall ? "imgpath_small" : "imgpath"]),
                           .xml =
                               type == WebSymbolType::MultiLayer ? safeAddress(record["xmlpath"]) : QString(),
                           .colors = safeColorList(record["colors"]),
                           .gradients = safeGradientList(record["gradients"])};
    // A known type is of no use without its image, so a refused atlas overrides it.
    if (symbol.atlas.isEmpty())
        symbol.type = WebSymbolType::Unusable;
    return symbol;
}

WebItem readWebItem(WebMode mode, const XmlFields& record)
{
    WebItem item{.id = safeLabel(record["id"]),
                 .nonce = safeLabel(record["nonce"]),
                 .title = safeLabel(record["title"]),
                 .desc = safeText(record["content"]),
                 .preview = safeAddress(record[mode == WebMode::Symbol ? "preview" : "imgpath"]),
                 .rating = std::clamp<double>(storedFinite(record["rating"]), 0, kMostStars)};
    if (mode == WebMode::Symbol) {
        item.sample = readWebSymbol(record);
    } else {
        // The uid is what ties a template to its elements: toJson() writes the same value into
        // each record as "template".
        item.sample = WebTemplateSample{.uid = safeLabel(record["uid"]),
                                        .bgimage = safeBackground(record["bgimage"]),
                                        .stage = safeStageSize(record["width"], record["height"])};
    }
    return item;
}

}  // namespace pictureboard
