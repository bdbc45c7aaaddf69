#pragma once

#include "display/gpu/Texture.h"
#include "platform/Result.h"

#include <vector>

namespace pictureboard {

/// The named regions of one picture, each a texture of its own, in the order of the description.
class TextureAtlas {
public:
    struct Region {
        QString name;
        Texture texture;
    };

    /// The description holds a `SubTexture` element with `name`, `x`, `y`, `width` and `height` for each
    /// region. It may come from anywhere: regions are held inside the picture, and their number and area are
    /// bounded. `origin` is where the picture came from.
    static Result<TextureAtlas> cut(const QImage& picture, const QByteArray& description,
                                    const QString& origin = {});
    /// Reads a picture and its description from the application or storage folder, on this thread.
    static Result<TextureAtlas> read(const QString& pictureAddress, const QString& descriptionAddress);

    const std::vector<Region>& regions() const { return m_regions; }
    /// Null when there is no such region.
    Texture texture(const QString& name) const;

private:
    std::vector<Region> m_regions;
};

}  // namespace pictureboard
