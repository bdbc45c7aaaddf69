#pragma once

#include "display/assets/TextureLoading.h"
#include "elements/BadgeSource.h"
#include "elements/Element.h"

namespace pictureboard {

class ColoredImage;

/// The element that is a silhouette of one or more layers. Those that can be recoloured are its colour slots,
/// numbered from the lowest. It is empty until its image has arrived, and for good if that fails.
class Badge : public Element {
    Q_OBJECT

public:
    /// The slots that the selection tool has handles for.
    static constexpr int MAX_COLORS = 4;

    explicit Badge(BadgeSource source);

    ElementKind kind() const override { return ElementKind::Badge; }
    std::unique_ptr<Element> clone() const override { return std::make_unique<Badge>(m_source); }
    bool isLegalForWheel() const override { return false; }

    /// With the current colours, and with its type and its atlas's description filled in.
    const BadgeSource& source() const { return m_source; }

    bool isLayerValid(int slot) const;
    /// Nothing for an empty slot.
    std::optional<Rgb> color(int slot) const;
    /// An empty slot ignores it.
    void setColor(Rgb color, int slot);

private:
    ColoredImage* layerIn(int slot) const;
    void buildLayers(const std::vector<TextureAtlas::Region>& regions);

    BadgeSource m_source;
    SharedAtlas m_atlas;  ///< Held so that other badges of this image share it.
    std::vector<ColoredImage*> m_slots;
};

}  // namespace pictureboard
