/*
 * Looks through the display tree for what shows, both to give tests something to tap and to report
 * faults of layout. shownIn() walks the visible objects, findText() and findIcon() pick the
 * topmost match, and the remaining functions return a list of readable complaints or texts.
 * Positions are compared on the stage or, through fromStage, in the space of the area that a
 * caller passes. Those checks work with upright bounding rectangles, so a turned object counts
 * with the box around it.
 */
#include "support/controls/Finding.h"

#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "display/text/TextBlock.h"
#include "kit/buttons/Button.h"
#include "kit/lists/ListBase.h"
#include "kit/ranges/Slider.h"
#include "kit/text/TextInput.h"

#include <QRawFont>

namespace pictureboard {
namespace {

// A picture 100 pixels wide may show at up to 110 before it is reported.
constexpr double kEnlargementAllowed = 1.1;

// Lists a parent before its children and earlier siblings before later ones, which is the order of
// drawing. A hidden child is left out with all that it contains. The root itself is neither listed
// nor tested.
void collectShown(const DisplayObject* root, std::vector<DisplayObject*>& shown)
{
    const auto* container = qobject_cast<const Container*>(root);
    if (!container)
        return;
    for (DisplayObject* child : container->childList()) {
        if (child->isVisible()) {
            shown.push_back(child);
            collectShown(child, shown);
        }
    }
}

// An alpha of zero on any container hides the object as well. Faint objects with a higher alpha
// still count as showing.
bool isTransparent(const DisplayObject* object)
{
    for (const DisplayObject* around = object; around; around = around->parentContainer()) {
        if (around->alpha() == 0)
            return true;
    }
    return false;
}

/// How many stage pixels a unit of an object's own space takes, across and down.
QSizeF stageScaleOf(const DisplayObject* object)
{
    const QTransform toStage = object->transformTo(nullptr);
    // Measures the distance between the mapped origin and the mapped unit point, so neither
    // position nor rotation matters: an object scaled by 2 and turned by a quarter still gives 2.
    const auto length = [&](QPointF unit) {
        return QLineF(toStage.map(QPointF()), toStage.map(unit)).length();
    };
    return {length({1, 0}), length({0, 1})};
}

QString sizeText(QSizeF size)
{
    return QString("%1×%2").arg(qRound(size.width())).arg(qRound(size.height()));
}

// Gives the nearest button, or the object itself when it is in none, so a label or icon leads to
// the control that it belongs to.
DisplayObject* buttonAround(DisplayObject* object)
{
    for (DisplayObject* around = object; around; around = around->parentContainer()) {
        if (qobject_cast<Button*>(around))
            return around;
    }
    return object;
}

// Searches from the back, because what is drawn later lies on top. Null when nothing matches.
template <typename T, typename Predicate>
DisplayObject* findTopmost(const DisplayObject* root, Predicate matches)
{
    const std::vector<T*> candidates = findAll<T>(root);
    const auto found = std::find_if(candidates.rbegin(), candidates.rend(), matches);
    return found == candidates.rend() ? nullptr : buttonAround(*found);
}

bool liesInLeftOut(const DisplayObject* object, const std::function<bool(const DisplayObject*)>& isLeftOut)
{
    // An empty function ends the loop at once, so nothing is left out. Otherwise the object itself
    // is asked first, then its containers.
    for (const DisplayObject* around = object; isLeftOut && around; around = around->parentContainer()) {
        if (isLeftOut(around))
            return true;
    }
    return false;
}

/// A pixel, which rounding and antialiased edges may take.
constexpr double kEdgeAllowed = 1;

/// The part of a rectangle of an object's space that its containers' clips let show, on the stage.
QRectF shownPartOf(const DisplayObject* object, const QRectF& rect)
{
    // Each clip is mapped to the stage before it is intersected, as every container has its own
    // space. The result is empty when the clips leave nothing, and liesOutside() then ignores the
    // object.
    QRectF shown = object->transformTo(nullptr).mapRect(rect);
    for (const Container* around = object->parentContainer(); around; around = around->parentContainer()) {
        if (around->clipRect())
            shown &= around->transformTo(nullptr).mapRect(*around->clipRect());
    }
    return shown;
}

/// Whether something that shows on the stage, at least in part, lies partly or wholly outside the area. What
/// lies wholly off the stage is put away, like a closed drawer.
bool liesOutside(const QRectF& onStage, const QRectF& area, const QTransform& fromStage)
{
    // For an area that ends at 100, an edge at 100.8 passes and one at 101.5 is reported.
    return !onStage.isEmpty() && onStage.intersects(QRectF({0, 0}, currentStage().size())) &&
           !area.marginsAdded(QMarginsF() + kEdgeAllowed).contains(fromStage.mapRect(onStage));
}

// Names an object for a report by its class and its first text, else by the origin of its first
// picture that has one, else by the class alone.
QString labelOf(const DisplayObject* object)
{
    const QString kind = object->metaObject()->className();
    const QStringList texts = shownTexts(object);
    if (!texts.isEmpty())
        return QString("%1 \"%2\"").arg(kind, texts.first());
    for (const Image* image : findAll<Image>(object)) {
        if (const QString origin = image->texture().origin(); !origin.isEmpty())
            return QString("%1 %2").arg(kind, origin);
    }
    return kind;
}

constexpr QChar kEllipsis(0x2026);

/// What of the text shows, where it is shortened; null where it shows whole.
std::optional<QString> shortenedTo(const TextField& field)
{
    // The layout's text is compared with the field's own, so a text that was written with an
    // ellipsis does not count as shortened. "Save as template" laid out as "Save as…" gives "Save
    // as", and a lone ellipsis gives an empty string, which is not the same as null.
    const QString shown = field.block().layout().text();
    if (!shown.endsWith(kEllipsis) || QString(field.text()).replace("\r\n", "\n").endsWith(kEllipsis))
        return std::nullopt;
    return shown.chopped(1).trimmed();
}

const ItemRenderer* rowAround(const DisplayObject* object)
{
    for (const DisplayObject* around = object; around; around = around->parentContainer()) {
        if (const auto* row = qobject_cast<const ItemRenderer*>(around))
            return row;
    }
    return nullptr;
}

/// Whether glyphs of a text in a list's row lie outside the row, or where the list cuts the row across: a
/// list hides the ends of the rows that it scrolls partly out of view, but no row sticks out of its sides.
bool isCutByItsRow(const TextField& field, const QRectF& ink)
{
    const ItemRenderer* row = rowAround(&field);
    if (!row)
        return false;
    // The first test is made in the row's space, where scrolling plays no part.
    const QRectF allowed = row->rect().marginsAdded(QMarginsF() + kEdgeAllowed);
    if (!allowed.contains(field.transformTo(row).mapRect(ink)))
        return true;
    const ListBase* list = row->owner();
    if (!list)
        return false;
    const Axis axis = list->axis();
    // The second test compares the row, not the glyphs, with the list, and only across its axis.
    // In a list that spans 0 to 300, a row that ends at 302 is cut, while one at 301 still passes.
    const QRectF place = row->transformTo(list).mapRect(row->rect());
    const auto across = [&axis](const QRectF& rect) {
        return std::pair(axis.across(rect.topLeft()), axis.across(rect.bottomRight()));
    };
    const auto [start, end] = across(place);
    const auto [shownStart, shownEnd] = across(list->rect());
    return start < shownStart - kEdgeAllowed || end > shownEnd + kEdgeAllowed;
}

}  // namespace

std::vector<DisplayObject*> shownIn(const DisplayObject* root)
{
    // Lists build their rows when they are laid out.
    currentStage().prepareFrame();
    std::vector<DisplayObject*> shown;
    collectShown(root, shown);
    return shown;
}

// Compares the whole text exactly, case included, and gives the button around the field if there
// is one.
DisplayObject* findText(const QString& text, const DisplayObject* root)
{
    return findTopmost<TextField>(root, [&](const TextField* field) { return field->text() == text; });
}

DisplayObject* findIcon(const QString& name, const DisplayObject* root)
{
    // A name without a texture gives null before any image is compared.
    return assets().texture(name)
               ? findTopmost<Image>(
                     root, [&](const Image* image) { return assets().isNamed(image->texture(), name); })
               : nullptr;
}

QStringList shownTexts(const DisplayObject* root)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(root))
        texts.append(field->text());
    // Drops the empty fields, so labelOf() can rely on the first entry to say something.
    texts.removeAll(QString());
    return texts;
}

QStringList shrunkTexts(const DisplayObject* root)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(root)) {
        // A text asked for at 24 and set at 20 to fit its box is listed; one set at its full size
        // is not, even if it is shortened.
        if (!field->text().isEmpty() && field->block().fontSize() < field->format().size)
            texts.append(field->text());
    }
    return texts;
}

QStringList controlsOutside(const QRectF& area, const QTransform& fromStage, const DisplayObject* root)
{
    QStringList controls;
    for (const DisplayObject* object : shownIn(root)) {
        // Only these three classes and those derived from them are checked; other objects that
        // take touches are passed over.
        const bool isControl = qobject_cast<const Button*>(object) ||
                               qobject_cast<const TextInput*>(object) || qobject_cast<const Slider*>(object);
        if (isControl && !isTransparent(object) &&
            liesOutside(shownPartOf(object, object->ownBounds()), area, fromStage))
            controls.append(labelOf(object));
    }
    return controls;
}

QStringList cutTexts(const QRectF& area, const QTransform& fromStage, const DisplayObject* root,
                     const std::function<bool(const DisplayObject*)>& isLeftOut)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(root)) {
        // Blank texts have no ink to cut, and transparent ones are not seen.
        if (field->text().trimmed().isEmpty() || isTransparent(field) || liesInLeftOut(field, isLeftOut))
            continue;
        const QRectF ink = inkOf(*field);
        // A field is reported once, for the first reason that applies. A shortened text of which
        // something remains is no fault here; shortenedTexts() lists those too.
        if (const std::optional<QString> shown = shortenedTo(*field); shown && shown->isEmpty())
            texts.append(QString("\"%1\" is shortened to nothing").arg(field->text()));
        else if (liesOutside(shownPartOf(field, ink), area, fromStage))
            texts.append(QString("\"%1\" runs out").arg(field->text()));
        else if (isCutByItsRow(*field, ink))
            texts.append(QString("\"%1\" is cut by its row").arg(field->text()));
    }
    return texts;
}

// Unites the boxes of the glyphs themselves, which may be smaller than the text's bounds or reach
// beyond them. The result is in the field's own space, and is empty for a text without glyphs.
QRectF inkOf(const TextField& field)
{
    const TextBlock& block = field.block();
    QRectF ink;
    for (const GlyphCluster& cluster : block.clusters()) {
        for (const QGlyphRun& run : cluster.runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype index = 0; index < glyphs.size() && index < positions.size(); ++index)
                ink |= run.rawFont().boundingRect(glyphs[index]).translated(positions[index]);
        }
    }
    const double scale = block.layoutScale();
    // Glyph positions are in the layout's units, so they are scaled first and moved second: with a
    // scale of 0.5 and bounds that start at 5, ink from 20 to 60 ends up at 15 to 35.
    return QTransform::fromScale(scale, scale).mapRect(ink).translated(field.textBounds().topLeft());
}

QStringList shortenedTexts(const DisplayObject* root)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(root)) {
        if (shortenedTo(*field))
            texts.append(field->text());
    }
    return texts;
}

QStringList enlargedPictures(const DisplayObject* root,
                             const std::function<bool(const DisplayObject*)>& isLeftOut)
{
    const QRectF stage({0, 0}, currentStage().size());
    QStringList pictures;
    for (const Image* image : findAll<Image>(root)) {
        // A site's pictures come at whatever size it serves; a nine-sliced skin is meant to stretch.
        const Texture& texture = image->texture();
        // The texture is tested first, since the later conditions and the sizes below rely on it.
        // Pictures wholly off the stage are skipped.
        if (!texture || texture.origin().contains("://") || qobject_cast<const NineSliceImage*>(image) ||
            isTransparent(image) || !image->boundsIn(nullptr).intersects(stage) ||
            liesInLeftOut(image, isLeftOut))
            continue;
        // A repeated texture shows each of its copies at its texture scale.
        const auto* tiled = qobject_cast<const TiledImage*>(image);
        const QSizeF drawn = tiled ? QSizeF(texture.size()) * tiled->textureScale() : image->size();
        const QSizeF scale = stageScaleOf(image);
        const QSizeF shown(drawn.width() * scale.width(), drawn.height() * scale.height());
        // One direction is enough: a texture of 64 by 64 may show at 70 by 70, but 72 by 64 is
        // reported.
        if (shown.width() > kEnlargementAllowed * texture.width() ||
            shown.height() > kEnlargementAllowed * texture.height()) {
            const QString origin = texture.origin().isEmpty() ? "a drawn picture" : texture.origin();
            pictures.append(QString("%1 (%2) at %3").arg(origin, sizeText(texture.size()), sizeText(shown)));
        }
    }
    return pictures;
}

}  // namespace pictureboard
