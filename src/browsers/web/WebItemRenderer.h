#pragma once

#include "browsers/TwoTapTile.h"

namespace pictureboard {

/// The tile of a published symbol or board, whose corner box rates it.
class WebItemRenderer : public TwoTapTile {
    Q_OBJECT

public:
    WebItemRenderer();
};

}  // namespace pictureboard
