#pragma once

#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

/// A bubble beside an object, with an arrow that points at it. Add its content to it; dispose() closes it,
/// and so does a touch that begins outside it and off the origin.
///
///     auto* callout = popUps().show<Callout>(PopUpOptions::floating(), button, Qt::RightEdge);
class Callout : public LayoutGroup {
    Q_OBJECT
public:
    /// Each is named after the side of the callout on which it shows.
    struct Arrows {
        Skin top;
        Skin right;
        Skin bottom;
        Skin left;
    };

    /// It opens at that side of the origin if it fits there, and otherwise where there is most room. It
    /// closes with the origin.
    explicit Callout(DisplayObject* origin, Qt::Edge side = Qt::BottomEdge);

    void setArrows(const Arrows& arrows);
    /// The distance that it keeps from the edges of the stage.
    void setStageMargin(double margin) { setLayoutField(m_stageMargin, margin); }

    void render(Painter& painter) override;

protected:
    void initialize() override;
    void layOut() override;

private:
    const Skin& arrowFor(Qt::Edge side) const;
    double spareRoomAt(Qt::Edge side) const;
    QRectF stageArea() const;

    Guard<DisplayObject> m_origin;
    Qt::Edge m_preferredSide;
    Qt::Edge m_side;
    Arrows m_arrows;
    QRectF m_arrowRect;
    double m_stageMargin = 0;
};

}  // namespace pictureboard
