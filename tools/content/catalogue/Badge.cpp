/*
 * Turns one row of a table into vector layers, and makes both the application's text lists and the
 * pictures from them. The constructor composes each layer at the full size of the badge, so later
 * steps can lay them over one another at the origin. `recolor` changes the colours that
 * `colorList` and `picture` read, so it has to run before them. Pictures pair a fingerprint with a
 * deferred drawing step.
 */
#include "catalogue/Badge.h"

#include "core/Cells.h"

#include <QPainter>

namespace pictureboard::content {

namespace {

/// With the borders of an atlas, four layers of this size fit a power of two.
constexpr QSize kSquare(252, 252);
const QString kListSeparator = ", ";
const QString kTintPrefix = "tint:";

/// A two-tone icon is its faint inside and then its outline. This gives the inside alone, opaque.
Svg tintOf(const QString& icon)
{
    // The first replacement makes what was filled with the current colour vanish. The second turns
    // the faint part into solid black, which `filled` can use as a mask.
    return Svg::load("duotone:" + icon)
        .replaced(R"(fill="currentColor")", R"(fill="none")")
        .replaced(R"(opacity="0.2")", R"(fill="#000")");
}

/// The elements of one layer, about the origin.
QString elementsOf(const QString& art, const Row& row)
{
    // A colon marks an icon; other art is the id of an element in the shapes file. Only icons read
    // the `icon` cell, so a row of shapes can do without it. A side of 120 gives a box from -60 to
    // 60.
    if (art.contains(':')) {
        const double side = row.number("icon");
        const Svg icon = art.startsWith(kTintPrefix) ? tintOf(art.mid(kTintPrefix.size())) : Svg::load(art);
        return icon.placed({-side / 2, -side / 2, side, side});
    }
    static const QString shapes = Svg::load("catalogue/badge-shapes.svg").body();
    // A `<use>` of an unknown id would draw nothing and raise no error, so the id is looked for
    // first.
    if (!shapes.contains(QString(R"(id="%1")").arg(art)))
        row.reject("there is no shape " + art);
    return QString(R"(<defs>%1</defs><use href="#%2"/>)").arg(shapes, art);
}

/// Black at 0, the colour itself at 0.5, white at 1: the scale on which the application shades a badge.
QColor lightened(const QColor& color, float lightness)
{
    // Lightness 0.25 gives -0.5, which takes a channel of 0.8 down to 0.4. Lightness 0.75 gives
    // 0.5, which takes it halfway to 1, to 0.9.
    const float towardsWhite = 2 * lightness - 1;
    const auto shade = [&](float channel) {
        return channel + towardsWhite * (towardsWhite < 0 ? channel : 1 - channel);
    };
    return QColor::fromRgbF(shade(color.redF()), shade(color.greenF()), shade(color.blueF()));
}

QImage filled(QImage mask, const QColor& color, const QStringList& gradient)
{
    if (!color.isValid())
        return mask;
    QLinearGradient stops(0, 0, mask.width(), 0);
    // The stops are evenly spread: three lie at 0, 0.5 and 1. A single one would divide by zero,
    // which is why the constructor rejects it.
    for (qsizetype i = 0; i < gradient.size(); ++i)
        stops.setColorAt(double(i) / double(gradient.size() - 1), lightened(color, gradient[i].toFloat()));
    QPainter painter(&mask);
    // SourceIn keeps the alpha of the mask and takes only the colour from the brush, so soft edges
    // survive.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mask.rect(), gradient.isEmpty() ? QBrush(color) : QBrush(stops));
    painter.end();
    return mask;
}

Picture stacked(const Picture& lower, const Picture& upper)
{
    // Captures copies, because the drawing runs after the references may have gone.
    const auto draw = [=] {
        QImage image = lower.make();
        QPainter(&image).drawImage(0, 0, upper.make());
        return image;
    };
    return {fingerprintOf(lower.fingerprint, upper.fingerprint), draw};
}

}  // namespace

Badge::Badge(const Row& row)
    : m_size(row["size"].isEmpty() ? kSquare : sizeIn(row, row["size"]))
    , m_gradient(row["gradient"].split(' ', Qt::SkipEmptyParts))
{
    if (m_gradient.size() == 1)
        row.reject("a gradient needs two stops");
    // Elements are drawn about the origin, so the group moves them to the middle: 126, 126 for the
    // usual square.
    const QString centred = QString(R"svg(<g transform="translate(%1 %2)">)svg")
                                .arg(m_size.width() / 2.0)
                                .arg(m_size.height() / 2.0);
    // The art ends at the first space and the rest is its colour. Without a space the colour is
    // empty and the layer keeps its own colours. Splitting yields at least one part, so `front()`
    // below has an element.
    for (const QString& layer : row["layers"].split(kListSeparator)) {
        const QString color = layer.section(' ', 1);
        m_layers.push_back(
            {QString("%1_%2").arg(row["stem"]).arg(m_layers.size()),
             Svg::compose(m_size, centred + elementsOf(layer.section(' ', 0, 0), row) + "</g>"),
             color.isEmpty() ? QColor() : colorIn(row, color)});
    }
    if (!isLayered())
        m_layers.front().name = row["stem"];
}

QString Badge::textureList() const
{
    QStringList names;
    for (const Layer& layer : m_layers)
        names << layer.name;
    return names.join(kListSeparator);
}

QString Badge::colorList() const
{
    QStringList colors;
    // Black is stored as 0, so -1 stands for a layer without a colour.
    for (const Layer& layer : m_layers)
        colors << QString::number(layer.color.isValid() ? storedColor(layer.color) : -1);
    return colors.join(kListSeparator);
}

QString Badge::gradientList() const
{
    return m_gradient.join(kListSeparator);
}

bool Badge::recolor(const QList<QColor>& colors)
{
    // Counting goes on past the end of a short list, whose missing entries come back as invalid
    // colours. After a false result the badge has already been altered.
    qsizetype used = 0;
    for (Layer& layer : m_layers) {
        if (layer.color.isValid())
            layer.color = colors.value(used++);
    }
    return used == colors.size();
}

std::vector<Sprite> Badge::sprites(int scale) const
{
    std::vector<Sprite> sprites;
    for (const Layer& layer : m_layers) {
        // Recolourable layers come out plain white, without colour or gradient, so `recolor` makes
        // no difference here.
        const QColor white = layer.color.isValid() ? Qt::white : QColor();
        sprites.push_back({layer.name, layer.drawing.picture(scale).then(filled, white, QStringList())});
    }
    return sprites;
}

Picture Badge::picture(int scale) const
{
    // An empty drawing gives the first layer a transparent image of the right size to be painted
    // on.
    Picture picture = Svg::compose(m_size, {}).picture(scale);
    for (const Layer& layer : m_layers)
        picture = stacked(picture, layer.drawing.picture(scale).then(filled, layer.color, m_gradient));
    return picture;
}

}  // namespace pictureboard::content
