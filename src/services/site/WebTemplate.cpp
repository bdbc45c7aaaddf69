#include "services/site/WebTemplate.h"

#include "data/Main.h"
#include "services/site/SiteRequests.h"

namespace pictureboard {
namespace {

// Far more than people put on a board, and little enough to build without a freeze.
constexpr int kMostElements = 1000;
constexpr int kMostCharacters = 50'000;

bool isText(const ElementRow& row)
{
    return row.type == ElementKind::SimpleTextBox || row.type == ElementKind::TextBox;
}

void placeAtDefault(ElementRow& badge)
{
    badge.xpos = 0.5 * Main::STAGE_WIDTH;
    badge.ypos = 0.5 * Main::STAGE_HEIGHT - 4 * Main::GAP;
    badge.scalex = badge.scaley = 1;
    badge.rotation = 0;
}

/// Places a row on this stage by its proportions there and brings it within reach. An own picture keeps its
/// proportions, growing on both axes as the stage grows across; catalogue pictures, badges and texts keep
/// their scale: they already come in a size that suits the stage.
ElementRow placedWithinReach(ElementRow row, QSizeF madeOn)
{
    const double kx = Main::STAGE_WIDTH / madeOn.width();
    const double ky = Main::STAGE_HEIGHT / madeOn.height();
    row.xpos = std::trunc(row.xpos) * kx;
    row.ypos = std::trunc(row.ypos) * ky;
    if (!isText(row))
        row.effect.filterSize = std::trunc(row.effect.filterSize);

    if (isOwnPicture(row)) {
        row.scalex *= kx;
        row.scaley *= kx;
    } else if (row.type == ElementKind::Badge && row.xpos == 0) {
        placeAtDefault(row);
    } else if (row.type == ElementKind::SimpleTextBox) {
        row.width *= kx;
        row.height *= ky;
        row.fontSize = std::trunc(row.fontSize * ky);
    } else if (row.type == ElementKind::TextBox) {
        row.fontSize = std::trunc(row.fontSize) * ky;
    }
    return withinReach(bounded(row), Main::stageSize());
}

QList<WebElementItem> readElements(const QByteArray& reply, QSizeF madeOn)
{
    const XmlRecords document = readXmlRecords(reply, "item", kMostElements).value_or(XmlRecords());
    QList<WebElementItem> elements;
    qsizetype characters = 0;
    for (const XmlFields& record : document.records) {
        const std::optional<ElementKind> kind = elementKindOf(record["type"]);
        if (!kind || characters > kMostCharacters)
            break;
        if (const std::optional<WebElementItem> item = readWebElement(*kind, record)) {
            elements.append({placedWithinReach(*item, madeOn), item->paid});
            characters += isText(*item) ? item->source.size() : 0;
        }
    }

    std::ranges::stable_sort(elements, {}, &WebElementItem::depth);
    for (int depth = 0; WebElementItem & element : elements)
        element.depth = depth++;
    return elements;
}

}  // namespace

HttpCall fetchWebTemplate(const WebTemplateSample& sample, QObject* context,
                          const Callback<QList<WebElementItem>>& done)
{
    const HttpRequest request =
        sitePost("/getsymbols.php", "rnd=" + randomText(), {{"template", sample.uid}});
    return sendRequest(request, context, [madeOn = sample.stage, done](const Result<QByteArray>& reply) {
        if (reply)
            done(readElements(*reply, madeOn));
        else
            done(reply.failure());
    });
}

}  // namespace pictureboard
