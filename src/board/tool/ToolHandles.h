#pragma once

#include "board/tool/ToolMode.h"
#include "elements/Badge.h"

#include <array>

namespace pictureboard {

class ColorControl;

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
    const std::array<ColorControl*, Badge::MAX_COLORS> badgeColorControls{addSwatch(), addSwatch(),
                                                                          addSwatch(), addSwatch()};
    ColorControl* const textColorControl = addSwatch();
    DisplayObject* const sendBackControl = addIcon("toback");

private:
    DisplayObject* addIcon(const QString& textureName);
    ColorControl* addSwatch();
    void surroundText(const Element& element);
    void surroundBadge(const Element& element);
};

}  // namespace pictureboard
