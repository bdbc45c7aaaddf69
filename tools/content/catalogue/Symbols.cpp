/*
 * Joins two tables into one list, and tells from a row alone what kind of symbol it is and where
 * its files lie.
 */
#include "catalogue/Symbols.h"

#include <algorithm>

namespace pictureboard::content {

const Table& symbolRows()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const Table rows = [] {
        Table all = readTable("catalogue/symbols.table");
        std::ranges::move(readTable("catalogue/badges.table"), std::back_inserter(all));
        return all;
    }();
    return rows;
}

bool isBadge(const Row& symbol)
{
    return symbol.cells.contains("layers");
}

bool isReadInPlace(const Row& symbol)
{
    constexpr int kFirstCopied = 7;
    // "x_6" is read in place and "x_7" is not; a stem without a number counts as 0.
    return symbol["stem"].section('_', 1).toInt() < kFirstCopied;
}

QString symbolPath(const Row& symbol, int scale)
{
    const QString stem = symbol["stem"];
    return QString("assets/symbols/%1x/%2/%3").arg(scale).arg(stem.section('_', 0, 0), stem);
}

}  // namespace pictureboard::content
