/*
 * Fills the placeholders of SVG art from the cells of a row, and lists the results as sprites.
 */
#include "core/Drawings.h"

#include <QRegularExpression>

namespace pictureboard::content {

Svg drawingOf(const Row& row)
{
    Svg art = Svg::load(row["art"]);
    for (const auto& [column, cell] : row.cells.asKeyValueRange()) {
        // An empty cell leaves its placeholder standing, so that the check below rejects the row.
        if (!cell.isEmpty())
            art = art.replaced('{' + column + '}', cell);
    }
    static const QRegularExpression placeholder(R"(\{\w+\})");
    if (const auto match = placeholder.match(art.body()); match.hasMatch())
        row.reject("nothing fills " + match.captured());
    return art;
}

std::vector<Sprite> readDrawings(const QString& path, int scale)
{
    std::vector<Sprite> sprites;
    for (const Row& row : readTable(path)) {
        const Svg art = drawingOf(row);
        const double zoom = row.cells.value("size").isEmpty() ? 1 : row.number("size") / art.size().width();
        // Rounding comes before scaling, so scale 2 is exactly twice scale 1: art of 100 by 50
        // with size 25 becomes 25 by 13, then 50 by 26.
        sprites.push_back({row["name"], art.picture((art.size() * zoom).toSize() * scale)});
    }
    return sprites;
}

}  // namespace pictureboard::content
