#pragma once

#include "board/tool/ToolMode.h"
#include "controls/color/BadgeColorControl.h"
#include "controls/color/TextColorControl.h"
#include "elements/Badge.h"

#include <array>

namespace pictureboard {

/// The handles around the selected element: which of them show, and where. They turn with the element but
/// keep their size.
class ToolHandles : public Container {
    Q_OBJECT

public:
    /// The element lies in the same space as the handles.
    void surround(const Element& element, ToolMode mode, bool offersSendBack);

    DisplayObject* const tr1Control = addIcon("tr1");
    DisplayObject* const deleteControl = addIcon("del");
    DisplayObject* const rotateControl = addIcon("rot");
    DisplayObject* const tr2Control = addIcon("tr2");
    DisplayObject* const arcControl = addIcon("arc");
    DisplayObject* const textEditControl = addIcon("edit");
    /// By colour slot: left, right, bottom, top.
    const std::array<BadgeColorControl*, Badge::MAX_COLORS> badgeColorControls{
        add<BadgeColorControl>(0), add<BadgeColorControl>(1), add<BadgeColorControl>(2),
        add<BadgeColorControl>(3)};
    TextColorControl* const textColorControl = add<TextColorControl>();
    DisplayObject* const sendBackControl = addIcon("toback");

private:
    DisplayObject* addIcon(const QString& textureName);
    void surroundText(const Element& element);
    void surroundBadge(const Element& element);
};

}  // namespace pictureboard
