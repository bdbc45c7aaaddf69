#include "platform/SqlSession.h"

#include "platform/Guid.h"
#include "platform/Storage.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace pictureboard {

namespace {

constexpr int kLockWaitInMilliseconds = 2000;

bool run(QSqlQuery& statement, const QVariantList& values)
{
    int position = 0;
    for (const QVariant& value : values) {
        // An empty text is stored as one, whether or not its QString happens to be null.
        const bool isEmptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        statement.bindValue(position++, isEmptyText ? QVariant(QString("")) : value);
    }
    return statement.exec();
}

/// SQLite's primary result codes that say something a user can act on. Qt hands them on as text.
enum SqliteCode {
    kPermission = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCannotOpen = 14,
    kNotADatabase = 26,
};

/// What SQLite's result code tells of the trouble.
FailureCause causeOf(const QSqlError& error)
{
    constexpr int kPrimaryCode = 0xFF;  // An extended code carries the primary one in its low byte.
    switch (error.nativeErrorCode().toInt() & kPrimaryCode) {
    case kFull:
        return FailureCause::NoSpace;
    case kPermission:
    case kReadOnly:
    case kCannotOpen:  // Mostly a journal that cannot be made beside the file.
        return FailureCause::NotWritable;
    case kBusy:
    case kLocked:
        return FailureCause::Busy;
    case kCorrupt:
    case kNotADatabase:
        return FailureCause::Damaged;
    default:
        return FailureCause::Unknown;
    }
}

/// What stands in the way of a database of the storage folder, or of the journal that SQLite keeps beside it.
std::optional<Failure> refusalOf(const QString& path)
{
    if (!path.startsWith(storageFolder() + '/'))
        return std::nullopt;
    for (const QString& file : {path, path + "-journal", path + "-wal", path + "-shm"}) {
        if (const auto place = checkStoragePlace(file); !place)
            return place.failure();
    }
    return std::nullopt;
}

}  // namespace

QString quoteIdentifier(const QString& name)
{
    // Unlike a name in double quotes, one in grave accents is never taken for a text.
    return '`' + QString(name).replace('`', "``").replace(QChar::Null, QChar::ReplacementCharacter) + '`';
}

SqlSession::SqlSession(const QString& path)
    : m_database(QSqlDatabase::addDatabase("QSQLITE", newGuid()))
    , m_refusal(refusalOf(path))
{
    m_database.setDatabaseName(path);
    m_database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitInMilliseconds));
    // EXTRA also waits for the journal's removal, which is what commits. A damaged file refuses even this,
    // and says so again at the first statement.
    if (!m_refusal && m_database.open())
        std::ignore = execute("PRAGMA synchronous = EXTRA");
}

SqlSession::~SqlSession()
{
    const QString name = m_database.connectionName();
    m_database = {};
    QSqlDatabase::removeDatabase(name);
}

Result<SqlRows> SqlSession::query(const QString& sql, const QVariantList& values)
{
    if (!m_database.isOpen())
        return failure(m_database.lastError());
    QSqlQuery statement(m_database);
    statement.setForwardOnly(true);
    if (!statement.prepare(sql) || !run(statement, values))
        return failure(statement.lastError());
    SqlRows rows;
    while (statement.next())
        rows += statement.record();
    if (statement.lastError().isValid())
        return failure(statement.lastError());
    return rows;
}

Result<> SqlSession::execute(const QString& sql, const QVariantList& values)
{
    return query(sql, values).outcome();
}

Result<> SqlSession::insert(const QString& table, const QStringList& columns, const QList<QVariantList>& rows)
{
    if (!m_database.isOpen())
        return failure(m_database.lastError());
    QStringList names;
    std::ranges::transform(columns, std::back_inserter(names), quoteIdentifier);
    const QStringList marks(columns.size(), "?");
    QSqlQuery statement(m_database);
    if (!statement.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoteIdentifier(table), names.join(", "), marks.join(", "))))
        return failure(statement.lastError());
    for (const QVariantList& row : rows) {
        if (!run(statement, row))
            return failure(statement.lastError());
    }
    return {};
}

Result<> SqlSession::transaction(const std::function<Result<>()>& work)
{
    Result<> result = execute("BEGIN IMMEDIATE");
    if (!result)
        return result;
    result = work();
    if (result)
        result = execute("COMMIT");
    if (!result)
        std::ignore = execute("ROLLBACK");  // After some errors SQLite has already rolled back.
    return result;
}

Result<> SqlSession::checkIntegrity()
{
    const auto findings = query("PRAGMA quick_check(1)");
    if (findings && findings->value(0).value(0) != "ok")
        return Failure{m_database.databaseName() + ": the database is damaged", FailureCause::Damaged};
    return findings.outcome();
}

Result<> SqlSession::checkWritable()
{
    // Writing the header's user version, even as it is, needs the journal beside the file and the file
    // itself.
    const auto version = query("PRAGMA user_version");
    if (!version)
        return version.outcome();
    if (const auto begun = execute("BEGIN IMMEDIATE"); !begun)
        return begun;
    const auto written = execute(QString("PRAGMA user_version = %1").arg(version->value(0).value(0).toInt()));
    std::ignore = execute("ROLLBACK");
    return written;
}

Failure SqlSession::failure(const QSqlError& error) const
{
    if (m_refusal)
        return *m_refusal;
    const QString reason = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    const QString path = m_database.databaseName();
    const FailureCause cause = causeOf(error);
    // Where the folder takes writes, what refuses them is the file.
    const bool fileToBlame = cause == FailureCause::NotWritable &&
                             QFileInfo(QFileInfo(path).absolutePath()).isWritable() &&
                             QFileInfo(path).isFile();
    return {path + ": " + reason, cause, fileToBlame ? path : QString()};
}

}  // namespace pictureboard
