#pragma once

#include "core/Atlas.h"
#include "core/Svg.h"
#include "core/Table.h"

#include <QColor>

namespace pictureboard::content {

/// One row of the badge table: its pictures, and the lists by which the application knows it.
class Badge {
public:
    explicit Badge(const Row& row);

    bool isLayered() const { return m_layers.size() > 1; }

    QString textureList() const;
    QString colorList() const;
    QString gradientList() const;

    /// Gives the recolourable layers these colours, lowest first. False when their number differs.
    bool recolor(const QList<QColor>& colors);

    /// The layers, each as large as the badge.
    std::vector<Sprite> sprites(int scale) const;

    /// The badge as it looks on the board. It also serves as the mask of a badge with one layer.
    Picture picture(int scale) const;

private:
    struct Layer {
        QString name;
        Svg drawing;
        QColor color;  ///< Invalid for a layer that keeps its own colours.
    };

    QSize m_size;
    QStringList m_gradient;
    std::vector<Layer> m_layers;
};

}  // namespace pictureboard::content
