/*
 * Turns the text of cells into typed values. Whatever does not parse goes to `reject` on the row
 * concerned, so callers use the results without checking them.
 */
#include "core/Cells.h"

#include <algorithm>

namespace pictureboard::content {

double numberIn(const Row& row, const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        row.reject(QString(R"("%1" is not a number)").arg(text));
    return value;
}

QSize sizeIn(const Row& row, const QString& text)
{
    // "300" leaves the height empty and "300x80x5" leaves it as "80x5"; both are rejected.
    return QSizeF(numberIn(row, text.section('x', 0, 0)), numberIn(row, text.section('x', 1))).toSize();
}

QColor colorIn(const Row& row, const QString& text)
{
    const QColor color(text);
    if (!color.isValid())
        row.reject(QString(R"("%1" is not a colour)").arg(text));
    return color;
}

int storedColor(const QColor& color)
{
    // Masking drops the alpha: "#ff8800" becomes 16746496.
    return int(color.rgb() & RGB_MASK);
}

const Row& lookUp(const Table& table, const QString& column, const QString& value, const Row& asker)
{
    const auto matches = [&](const Row& row) { return row[column] == value; };
    const auto count = std::ranges::count_if(table, matches);
    // Neither a missing nor a repeated value is accepted, so the search below always finds its
    // row. The result refers into `table`, which must outlive it.
    if (count != 1)
        asker.reject(QString(R"(%1 rows have the %2 "%3")").arg(count).arg(column, value));
    return *std::ranges::find_if(table, matches);
}

}  // namespace pictureboard::content
