/*
 * Collects SQL statements and turns them into the bytes of an SQLite file. `run` and `insert` only
 * append to a list, which is executed in that order, so a table has to be created before its rows
 * are added. The work happens in `build`, inside a temporary folder.
 */
#include "core/Database.h"

#include "core/Sources.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace pictureboard::content {

namespace {

using Statements = QList<std::pair<QString, QVariantList>>;

void execute(const Statements& statements, const QString& path)
{
    // The path doubles as the connection's name, by which `build` later removes it.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", path);
    database.setDatabaseName(path);
    if (!database.open() || !database.transaction())
        fail("cannot create a database: " + database.lastError().text());
    for (const auto& [sql, values] : statements) {
        QSqlQuery query(database);
        const bool isPrepared = query.prepare(sql);
        // The driver would store a null string as NULL.
        for (const QVariant& value : values)
            query.addBindValue(value == QString() ? QString("") : value);
        if (!isPrepared || !query.exec())
            fail(QString("%1 in %2").arg(query.lastError().text(), sql));
    }
    if (!database.commit())
        fail("cannot write a database: " + database.lastError().text());
}

QByteArray build(const Statements& statements)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        fail("cannot create a temporary folder: " + folder.errorString());
    const QString path = folder.filePath("new.db");
    execute(statements, path);
    // The connection may only be removed once no database or query object uses it, which is why
    // those live inside `execute`.
    QSqlDatabase::removeDatabase(path);
    return readFile(path);
}

}  // namespace

void Database::run(const QString& script)
{
    // Only a semicolon at the end of a line separates statements, so one in the middle of a line
    // stays within its statement.
    for (const QString& sql : script.split(";\n", Qt::SkipEmptyParts))
        m_statements.append({sql, {}});
}

void Database::insert(const QString& table, const QVariantMap& row)
{
    // A QVariantMap gives its keys and its values in the same sorted order, so each placeholder
    // meets its own column. Two columns give "VALUES (?, ?)".
    const QString sql = QString(R"(INSERT INTO "%1" ("%2") VALUES (%3))")
                            .arg(table, row.keys().join(R"(", ")"), QStringList(row.size(), "?").join(", "));
    m_statements.append({sql, row.values()});
}

Bytes Database::file() const
{
    return recipe(build, m_statements);
}

}  // namespace pictureboard::content
