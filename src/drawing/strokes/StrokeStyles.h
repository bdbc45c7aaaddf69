#pragma once

#include "drawing/strokes/LineMesh.h"

#include <QString>

namespace pictureboard {

// The names of the assets that strokes are painted with begin like this.
inline const QString kLineTexturePrefix = "tex_";
inline const QString kPatternPrefix = "pt_";

/// The look of a line.
struct LineStyle {
    bool isTexture() const { return !textureName.isEmpty(); }

    QString textureName;  ///< Of an asset. Without one the line has its plain colour.
    Rgb color = kWhite;
    double thickness = 1;
    Cap leftType = Cap::Plain;  ///< At the first point.
    Cap rightType = Cap::Plain;
    bool repeat = false;  ///< Whether the texture repeats along the line or is stretched over it.
};

/// The look of a stroke of stamps.
struct SprayStyle {
    QString textureName;
    double size = 1;        ///< The side of a stamp.
    double dispersion = 0;  ///< The width of the band across the path within which stamps scatter.
    double density = 0;     ///< Stamps to a pixel of path.
    bool randomizeRotation = false;
    bool randomizeSize = false;
};

}  // namespace pictureboard
