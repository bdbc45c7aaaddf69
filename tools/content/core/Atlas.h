#pragma once

#include "core/Recipe.h"

#include <vector>

namespace pictureboard::content {

/// One named picture of an atlas.
struct Sprite {
    QString name;
    Picture picture;
};

/// Pictures packed into one image, and the `TextureAtlas` document that says where each lies.
struct Atlas {
    QImage image;
    QByteArray xml;
};

/// The document keeps the sprites' order. Each sprite's edge is repeated around it, so that filtering neither
/// fades it nor mixes in a neighbour.
Recipe<Atlas> packAtlas(const QString& imageName, const std::vector<Sprite>& sprites);

}  // namespace pictureboard::content
