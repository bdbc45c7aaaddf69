/*
 * Paints the fill between its natural width at 0 and the content's width at 1.
 */
#include "kit/ranges/ProgressBar.h"

namespace pictureboard {

void ProgressBar::render(Painter& painter)
{
    Control::render(painter);
    QRectF fill = contentRect();
    fill.setWidth(std::round(std::lerp(m_fill.naturalSize().width(), fill.width(), m_value)));
    m_fill.paint(painter, fill);
}

}  // namespace pictureboard
