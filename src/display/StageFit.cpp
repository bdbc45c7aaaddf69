#include "display/StageFit.h"

#include <cmath>

namespace pictureboard {

StageFit::StageFit(QSizeF stage, QSizeF window)
{
    if (stage.isEmpty() || window.isEmpty())
        return;
    m_scale = std::min(window.width() / stage.width(), window.height() / stage.height());
    const QSizeF shown = stage * m_scale;
    // The margins on whole pixels, so that a stage at its own size stays sharp.
    const QPointF corner(std::floor((window.width() - shown.width()) / 2),
                         std::floor((window.height() - shown.height()) / 2));
    m_area = {corner, shown};
}

QTransform StageFit::transform() const
{
    return QTransform(m_scale, 0, 0, m_scale, m_area.x(), m_area.y());
}

QPointF StageFit::toStage(QPointF windowPoint) const
{
    return (windowPoint - m_area.topLeft()) / m_scale;
}

QPointF StageFit::toWindow(QPointF stagePoint) const
{
    return stagePoint * m_scale + m_area.topLeft();
}

}  // namespace pictureboard
