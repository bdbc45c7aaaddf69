#pragma once

#include "core/Table.h"

#include <QColor>
#include <QSize>

// Values written inside a table's cells. One that is malformed stops the build and names its row.
namespace pictureboard::content {

double numberIn(const Row& row, const QString& text);

/// From a text such as "300x80".
QSize sizeIn(const Row& row, const QString& text);

/// From a text such as "#ff8800".
QColor colorIn(const Row& row, const QString& text);

/// The 24-bit number as which the databases hold a colour.
int storedColor(const QColor& color);

/// The row of `table` that has `value` in `column`, on behalf of `asker`.
const Row& lookUp(const Table& table, const QString& column, const QString& value, const Row& asker);

}  // namespace pictureboard::content
