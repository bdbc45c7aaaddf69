#pragma once

#include "browsers/TwoTapTile.h"

namespace pictureboard {

/// The tile of a built-in template.
class TemplateItemRenderer : public TwoTapTile {
    Q_OBJECT

public:
    explicit TemplateItemRenderer(const Texture& cornerIcon = {});
};

/// The tile of a saved template, whose corner box deletes it.
class UserTemplateItemRenderer : public TemplateItemRenderer {
    Q_OBJECT

public:
    UserTemplateItemRenderer();
};

}  // namespace pictureboard
