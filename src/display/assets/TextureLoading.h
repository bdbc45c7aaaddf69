#pragma once

#include "display/assets/TextureAtlas.h"

#include <QObject>

// Everyone who asks for the same address gets the same texture, decoded once and kept for as long as one of
// them holds it. The answer always comes later, never from inside the call.

namespace pictureboard {

using SharedAtlas = std::shared_ptr<const TextureAtlas>;

/// Takes an application, storage or web address.
void loadTexture(const QString& address, QObject* context, Callback<Texture> done);
void loadAtlas(const QString& pictureAddress, const QString& descriptionAddress, QObject* context,
               Callback<SharedAtlas> done);

/// The texture of that address if somebody holds it now, else null.
Texture loadedTexture(const QString& address);

}  // namespace pictureboard
