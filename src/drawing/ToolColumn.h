#pragma once

#include "controls/buttons/NewMenuButton.h"

namespace pictureboard {

/// A column of icon buttons down the stage's right edge.
class ToolColumn : public LayoutGroup {
    Q_OBJECT

public:
    ToolColumn();

    /// Takes the name of an asset.
    NewMenuButton* addButton(const QString& iconName, std::function<void()> action);
};

}  // namespace pictureboard
