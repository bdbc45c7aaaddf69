/*
 * Sets the column one gap in from the stage's top and right edges, at whole coordinates, and
 * connects each new button's trigger to the action given for it.
 */
#include "drawing/ToolColumn.h"

#include "data/Main.h"

namespace pictureboard {

ToolColumn::ToolColumn()
    : LayoutGroup(Column{.gap = Main::GAP, .horizontal = Align::Center})
{
    setWidth(Main::SIZE_ICON);
    setPosition({std::round(Main::STAGE_WIDTH - Main::SIZE_ICON - Main::GAP), std::round(Main::GAP)});
}

IconButton* ToolColumn::addButton(const QString& iconName, std::function<void()> action)
{
    auto* button = add<IconButton>(iconName);
    connect(button, &Button::triggered, this, std::move(action));
    return button;
}

}  // namespace pictureboard
