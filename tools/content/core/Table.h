#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace pictureboard::content {

/// One line of a table. Asking for what it does not hold stops the build and names the line.
struct Row {
    QString place;  ///< The file and the line, for messages.
    QHash<QString, QString> cells;

    QString operator[](const QString& column) const;
    double number(const QString& column) const;
    int integer(const QString& column) const;
    [[noreturn]] void reject(const QString& reason) const;
};

using Table = std::vector<Row>;

/// Reads a text file whose cells are separated by "|" and whose first line names the columns. Blank lines,
/// lines that start with "# " and spaces around cells are ignored; cells left off a line's end are empty.
Table readTable(const QString& path);

}  // namespace pictureboard::content
