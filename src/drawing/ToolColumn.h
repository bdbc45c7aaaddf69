#pragma once

#include "controls/buttons/IconButton.h"

namespace pictureboard {

/// A column of icon buttons down the stage's right edge.
class ToolColumn : public LayoutGroup {
    Q_OBJECT

public:
    ToolColumn();

    /// Takes the name of an asset.
    IconButton* addButton(const QString& iconName, std::function<void()> action);
};

}  // namespace pictureboard
