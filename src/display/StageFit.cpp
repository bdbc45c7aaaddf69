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

QSize stageFor(QSize window, QSize smallest)
{
    if (window.isEmpty())
        return smallest;
    if (window.width() >= smallest.width() && window.height() >= smallest.height())
        return window;
    // In whole numbers, so that the side that falls shortest comes to the smallest exactly.
    const auto grown = [](int side, int to, int from) {
        return static_cast<int>((qint64(side) * to + from - 1) / from);
    };
    if (qint64(smallest.width()) * window.height() >= qint64(smallest.height()) * window.width())
        return {smallest.width(),
                std::max(smallest.height(), grown(window.height(), smallest.width(), window.width()))};
    return {std::max(smallest.width(), grown(window.width(), smallest.height(), window.height())),
            smallest.height()};
}

}  // namespace pictureboard
