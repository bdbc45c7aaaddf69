#pragma once

#include "board/ElementKinds.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

class Button;
class ToggleButton;

/// The row of buttons for the actions that a kind of element offers.
class OptionsMenu : public LayoutGroup {
    Q_OBJECT

public:
    explicit OptionsMenu(ElementKind kind);

    /// It chooses nothing.
    void showLock(bool locked);

signals:
    void chosen(pictureboard::ElementAction action);

private:
    Button* addButton(ElementAction action);

    ToggleButton* m_lock = nullptr;
};

}  // namespace pictureboard
