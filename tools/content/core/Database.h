#pragma once

#include "core/Recipe.h"

#include <QVariant>

namespace pictureboard::content {

/// The statements that make an SQLite file.
class Database {
public:
    /// Adds the statements of a script, each of which ends with a semicolon at the end of a line.
    void run(const QString& script);

    void insert(const QString& table, const QVariantMap& row);

    Bytes file() const;

private:
    QList<std::pair<QString, QVariantList>> m_statements;
};

}  // namespace pictureboard::content
