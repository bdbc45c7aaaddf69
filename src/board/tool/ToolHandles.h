#pragma once

#include "board/tool/ToolMode.h"
#include "controls/color/BadgeColorControl.h"
#include "controls/color/TextColorControl.h"
#include "elements/Badge.h"

#include <array>
#include <span>

namespace pictureboard {

/// The handles around the selected element: which of them show, and where. They turn with the element but
/// keep their size, and stand apart from each other and from the letters of a text. Each takes the touches of
/// a square of at least kTouchSide around its middle, whatever its icon; where such squares overlap, the
/// handle whose middle is nearer takes the touch.
class ToolHandles : public Container {
    Q_OBJECT

public:
    /// On the stage.
    static constexpr double kTouchSide = 48;

    ToolHandles();

    /// The element lies in the same space as the handles.
    void surround(const Element& element, ToolMode mode, bool offersSendBack);
    /// The touch areas of the handles keep clear of the object, which lies above the board where it shows.
    void keepClearOf(const DisplayObject& cover) { m_covers.emplace_back(&cover); }

    DisplayObject* hitTest(QPointF point) override;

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
    /// A handle that shows, and where it stands, in hundredths of the sides of the frame around its element.
    struct Stand {
        DisplayObject* handle;
        QPointF point;
    };

    DisplayObject* addIcon(const QString& textureName);
    void place(std::span<const Stand> stands, const Element& element, bool keepsClearOfBox) const;
    void keepReachable(DisplayObject* handle) const;

    std::vector<QPointer<const DisplayObject>> m_covers;
};

}  // namespace pictureboard
