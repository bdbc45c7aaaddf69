/*
 * Gathers touches into one outline and shows it over the picture. follow() adds points, and
 * setOutline() hands the whole outline to the fill and the line, so the two stay alike. The line
 * holds the points that outline() reads back, and this class keeps no copy.
 */
#include "crop/FreeHandView.h"

#include "crop/OutlineFill.h"
#include "data/Main.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "drawing/strokes/TextureLine.h"

namespace pictureboard {
namespace {

constexpr double kFillAlpha = 0.5;
/// A new vertex must lie further than this from the one before.
constexpr double kVertexTolerance = 5;

}  // namespace

FreeHandView::FreeHandView(const Texture& picture)
{
    add<Image>(picture);
    m_fill = add<OutlineFill>(assets().texture("checker_png"));
    m_fill->setAlpha(kFillAlpha);
    m_fill->setTouchable(false);
    m_line =
        add<TextureLine>(LineStyle{.textureName = "stroke_png", .thickness = Main::GAP / 2, .repeat = true});
    m_line->setTouchable(false);
    connect(this, &DisplayObject::touched, this, &FreeHandView::follow);
}

const QPolygonF& FreeHandView::outline() const
{
    return m_line->points();
}

void FreeHandView::follow(const TouchEvent& event)
{
    const Touch* touch = event.touchOn(this);
    if (!touch || touch->isOver())
        return;
    const QPointF point = touch->location(this);
    // A new stroke adds its first point wherever it lies, and so continues the same outline. Later
    // points must be more than 5 away: from (0, 0), the point (3, 4) is skipped and (4, 4) is
    // added. The check for an empty outline must come before last().
    if (touch->phase == TouchPhase::Began || outline().isEmpty() ||
        length(point - outline().last()) > kVertexTolerance)
        setOutline(QPolygonF(outline()) << point);
}

void FreeHandView::setOutline(const QPolygonF& outline)
{
    m_fill->setOutline(outline);
    m_line->setPoints(outline);
}

}  // namespace pictureboard
