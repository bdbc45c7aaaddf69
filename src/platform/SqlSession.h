#pragma once

#include "platform/Result.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

namespace pictureboard {

/// The rows that a statement gave. `row.value("name")` is null for a column that is not there.
using SqlRows = QList<QSqlRecord>;

/// A table or column name, quoted so that no character in it has a meaning to SQL.
QString quoteIdentifier(const QString& name);

/// An open SQLite file, used synchronously by the one thread that made the session.
/// What a statement or a transaction has written is on the disk when it returns.
class SqlSession {
public:
    /// A file that cannot be opened makes every statement fail. Failures name the file. A database of the
    /// storage folder at which something other than a regular file stands is not opened at all.
    explicit SqlSession(const QString& path);
    ~SqlSession();
    Q_DISABLE_COPY_MOVE(SqlSession)

    QString path() const { return m_database.databaseName(); }

    /// Runs one statement, with a value for each of its question marks.
    Result<SqlRows> query(const QString& sql, const QVariantList& values = {});
    Result<> execute(const QString& sql, const QVariantList& values = {});

    /// Runs a query and makes a record of each row.
    template <typename Record>
    Result<QList<Record>> read(const QString& sql, Record (*recordOf)(const QSqlRecord&))
    {
        const auto rows = query(sql);
        if (!rows)
            return rows.failure();
        QList<Record> records;
        std::ranges::transform(*rows, std::back_inserter(records), recordOf);
        return records;
    }

    /// Inserts rows, each with a value for every column, through one prepared statement.
    Result<> insert(const QString& table, const QStringList& columns, const QList<QVariantList>& rows);

    /// Keeps all that `work` writes or, if it or the commit fails, none of it.
    Result<> transaction(const std::function<Result<>()>& work);

    /// Reads the whole file, and fails if any of it is damaged.
    Result<> checkIntegrity();

    /// Fails as a write would, for a file that can be read but not written, and leaves the file as it was.
    Result<> checkWritable();

private:
    Failure failure(const QSqlError& error) const;

    QSqlDatabase m_database;
    std::optional<Failure> m_refusal;  ///< What stands in the way of the file, if anything does.
};

}  // namespace pictureboard
