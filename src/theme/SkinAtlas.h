#pragma once

#include "display/assets/TextureAtlas.h"
#include "kit/style/Skin.h"

namespace pictureboard {

/// The pictures from which the controls' skins are cut, by the names of their regions.
class SkinAtlas {
public:
    /// Reads the atlas that is drawn for Main::APP_SCALE. A failure names the file.
    static Result<SkinAtlas> read();

    Texture texture(const QString& region) const;
    /// At which the textures show at the size of the other scaled() lengths.
    double textureScale() const;
    /// Sliced if the region has a grid, and otherwise stretched whole.
    Skin skin(const QString& region) const;
    /// The same with a natural size, which is scaled.
    Skin skin(const QString& region, double width, double height) const;

private:
    TextureAtlas m_atlas;
    int m_resolution = 1;
};

}  // namespace pictureboard
