/*
 * Reads text tables into rows that look up their cells by column name. readTable gives each row a
 * cell for each column, so a failed lookup means that the header lacks the column, not that the
 * line was short.
 */
#include "core/Table.h"

#include "core/Cells.h"
#include "core/Sources.h"

namespace pictureboard::content {

QString Row::operator[](const QString& column) const
{
    if (!cells.contains(column))
        reject("there is no column " + column);
    return cells[column];
}

double Row::number(const QString& column) const
{
    return numberIn(*this, (*this)[column]);
}

int Row::integer(const QString& column) const
{
    return qRound(number(column));
}

void Row::reject(const QString& reason) const
{
    fail(place + ": " + reason);
}

Table readTable(const QString& path)
{
    Table table;
    QStringList columns;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(readFile(path)).split('\n')) {
        // Skipped lines count too, so that messages give the line's place in the file.
        ++lineNumber;
        // A line such as "#fff|1" is data, because no space follows the sign.
        if (line.trimmed().isEmpty() || line == "#" || line.startsWith("# "))
            continue;
        const QStringList cells = line.split('|');
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        // The place is set first because reject needs it.
        Row& row = table.emplace_back(Row{QString("%1:%2").arg(path).arg(lineNumber)});
        if (cells.size() > columns.size())
            row.reject("more cells than columns");
        // Beyond the last cell, value gives an empty string.
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.cells.insert(columns[i].trimmed(), cells.value(i).trimmed());
    }
    return table;
}

}  // namespace pictureboard::content
