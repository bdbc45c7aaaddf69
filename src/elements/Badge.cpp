/*
 * Builds an element from image layers that arrive through a callback. The constructor settles
 * which files to load, and both kinds of image end in buildLayers, which makes one child per
 * region and notes the recolourable ones in m_slots. Until then there are no slots, so colour
 * changes are ignored. Later changes go to the layer and to m_source alike, which keeps clones up
 * to date.
 */
#include "elements/Badge.h"

#include "display/Image.h"
#include "elements/ColoredImage.h"

namespace pictureboard {
namespace {

std::vector<double> lightnessFactors(const QString& gradients)
{
    std::vector<double> factors;
    for (const QString& entry : gradients.split(kBadgeListSeparator))
        factors.push_back(std::clamp(storedFinite(entry), 0.0, 1.0));
    return factors;
}

}  // namespace

Badge::Badge(BadgeSource source)
    : m_source(std::move(source))
{
    const BadgeFiles files = locateBadge(m_source);
    // With the type filled in, a clone is located by its type and no longer by its file.
    m_source.type = files.type;
    m_source.xml = files.xml;
    // An empty text still splits into one entry, and a single factor gives a flat fill.
    if (m_source.gradients == kNullText)
        m_source.gradients.clear();

    if (files.isAtlas) {
        loadAtlas(files.image, files.xml, this, [this](const Result<SharedAtlas>& atlas) {
            if (!atlas)
                return;
            m_atlas = *atlas;
            buildLayers(m_atlas->regions());
        });
    } else {
        loadTexture(files.image, this, [this](const Result<Texture>& texture) {
            if (texture)
                buildLayers({{.texture = *texture}});
        });
    }
}

bool Badge::isLayerValid(int slot) const
{
    const ColoredImage* layer = layerIn(slot);
    return layer && layer->width() > 0;
}

std::optional<Rgb> Badge::color(int slot) const
{
    const ColoredImage* layer = layerIn(slot);
    return layer ? std::optional(layer->color()) : std::nullopt;
}

void Badge::setColor(Rgb color, int slot)
{
    ColoredImage* layer = layerIn(slot);
    if (!layer)
        return;
    layer->setColor(color);

    QStringList entries = m_source.colors.split(kBadgeListSeparator);
    // The list of colours counts all layers, but slots count only the recolourable ones. With the
    // colours "-1, 255, 0", slot 0 is child 1, so the second entry is replaced.
    const qsizetype index = childIndex(layer);
    entries.resize(std::max(entries.size(), index + 1));
    entries[index] = QString::number(color);
    m_source.colors = entries.join(kBadgeListSeparator);
}

ColoredImage* Badge::layerIn(int slot) const
{
    return slot >= 0 && slot < std::ssize(m_slots) ? m_slots[slot] : nullptr;
}

void Badge::buildLayers(const std::vector<TextureAtlas::Region>& regions)
{
    const QStringList colors = m_source.colors.split(kBadgeListSeparator);
    const std::vector<double> gradient = lightnessFactors(m_source.gradients);

    QSize largest(0, 0);
    for (const auto& region : regions) {
        // The number of children so far is the index of this region, because each pass adds
        // exactly one child, of either class.
        const QString color = colors.value(numChildren());
        if (storedWhole(color) < 0)
            add<Image>(region.texture);
        else
            m_slots.push_back(add<ColoredImage>(region.texture, storedColor(color), gradient));
        // Width and height grow separately: layers of 10 × 40 and 30 × 20 give 30 × 40.
        largest = largest.expandedTo(region.texture.size());
    }
    setCenteredSize(largest);
    applyFilter();
}

}  // namespace pictureboard
