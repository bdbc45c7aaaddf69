#include "data/stores/NamedFiles.h"

#include <QRegularExpression>

namespace pictureboard {

namespace {

/// The characters of the names that this program gives such files.
const QRegularExpression kOtherCharacters("[^0-9A-Za-z{}_.-]+");

/// One row for each name that a template's row or element table holds, and one with an empty name that
/// says the template is covered.
constexpr auto kIndex = "named_files";
/// The templates whose rows have changed since they were read.
constexpr auto kStale = "named_files_stale";
/// The name of the entry that says a look at every table found none that the index does not cover but those
/// that are never a template's. A name of a file has no blank.
const QString kWhole = " whole";

const QStringList kSchema{
    "CREATE TABLE IF NOT EXISTS named_files (uid TEXT NOT NULL, name TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS named_files_by_name ON named_files (name)",
    "CREATE INDEX IF NOT EXISTS named_files_by_uid ON named_files (uid)",
    "CREATE TABLE IF NOT EXISTS named_files_stale (uid UNIQUE)",
    R"(CREATE TRIGGER IF NOT EXISTS named_files_inserted AFTER INSERT ON usertemplates BEGIN
           INSERT OR IGNORE INTO named_files_stale VALUES (NEW.uid); END)",
    R"(CREATE TRIGGER IF NOT EXISTS named_files_updated AFTER UPDATE ON usertemplates BEGIN
           INSERT OR IGNORE INTO named_files_stale VALUES (OLD.uid);
           INSERT OR IGNORE INTO named_files_stale VALUES (NEW.uid); END)",
    R"(CREATE TRIGGER IF NOT EXISTS named_files_deleted AFTER DELETE ON usertemplates BEGIN
           INSERT OR IGNORE INTO named_files_stale VALUES (OLD.uid); END)",
};
const QStringList kParts{"named_files", "named_files_stale", "named_files_inserted", "named_files_updated",
                         "named_files_deleted"};

/// Tables that are no template's, whatever a row says, and the index itself.
const QStringList kOtherTables{"usertemplates", "options", "myaffirm", "usersymbols", kIndex, kStale};

/// The templates whose names the index holds now.
const QString kCovered = "SELECT uid FROM named_files WHERE name = '' AND uid NOT IN "
                         "(SELECT CAST(uid AS TEXT) FROM named_files_stale WHERE uid IS NOT NULL)";
/// Those that no entry of the index covers yet.
const QString kUncovered = "SELECT DISTINCT CAST(uid AS TEXT) FROM usertemplates WHERE uid IS NOT NULL AND "
                           "CAST(uid AS TEXT) NOT IN (SELECT uid FROM named_files WHERE name = '')";

bool isElementTable(const QString& table)
{
    return !kOtherTables.contains(table, Qt::CaseInsensitive) &&
           !table.startsWith("sqlite_", Qt::CaseInsensitive);
}

void addNamesOf(const SqlRows& rows, QSet<QString>& names)
{
    for (const QSqlRecord& row : rows) {
        for (int column = 0; column < row.count(); ++column) {
            for (const QString& name : fileNamesIn(row.value(column)))
                names.insert(name);
        }
    }
}

Result<> addNamesOf(SqlSession& session, const QString& sql, QSet<QString>& names,
                    const QVariantList& values = {})
{
    const auto rows = session.query(sql, values);
    if (!rows)
        return rows.failure();
    addNamesOf(*rows, names);
    return {};
}

Result<QStringList> column(SqlSession& session, const QString& sql, const QVariantList& values = {})
{
    const auto rows = session.query(sql, values);
    if (!rows)
        return rows.failure();
    QStringList values0;
    for (const QSqlRecord& row : *rows)
        values0 += row.value(0).toString();
    return values0;
}

Result<bool> hasIndex(SqlSession& session)
{
    QString list = kParts.join("', '");
    const auto found = column(session, "SELECT name FROM sqlite_master WHERE name IN ('" + list + "')");
    if (!found)
        return found.failure();
    return found->size() == kParts.size();
}

/// Reads again what a template's row and table hold.
Result<> index(SqlSession& session, const QString& uid)
{
    if (const auto cleared = session.execute("DELETE FROM named_files WHERE uid = ?", {uid}); !cleared)
        return cleared;
    const auto rows = session.query("SELECT * FROM usertemplates WHERE CAST(uid AS TEXT) = ?", {uid});
    if (!rows)
        return rows.failure();
    QSet<QString> names;
    addNamesOf(*rows, names);
    // Looked up in the schema that SQLite keeps in memory, not in the whole list of tables.
    const auto columns = session.query("SELECT count(*) FROM pragma_table_info(?)", {uid});
    if (!columns)
        return columns.failure();
    const bool hasTable = isElementTable(uid) && columns->value(0).value(0).toInt() > 0;
    if (hasTable) {
        if (const auto read = addNamesOf(session, "SELECT * FROM " + quoteIdentifier(uid), names); !read)
            return read;
    }
    if (rows->isEmpty() && !hasTable)
        return {};  // Gone.
    QList<QVariantList> entries{{uid, QString("")}};
    for (const QString& name : names)
        entries.append({uid, name});
    return session.insert(kIndex, {"uid", "name"}, entries);
}

/// The tables that the index does not cover, found among all of them.
QString uncoveredTables()
{
    return "SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) NOT IN ('usertemplates', "
           "'named_files', 'named_files_stale') AND (lower(name) IN ('" +
           kOtherTables.join("', '") + "') OR name NOT IN (" + kCovered + "))";
}

const QString kUncoveredRows =
    "SELECT * FROM usertemplates WHERE uid IS NULL OR CAST(uid AS TEXT) NOT IN (" + kCovered + ")";

Result<> addNamesOfTables(SqlSession& session, const QStringList& tables, QSet<QString>& names)
{
    for (const QString& table : tables) {
        if (const auto read = addNamesOf(session, "SELECT * FROM " + quoteIdentifier(table), names); !read)
            return read;
    }
    return {};
}

bool exists(SqlSession& session, const QString& table)
{
    const auto columns = session.query("SELECT count(*) FROM pragma_table_info(?)", {table});
    return columns && columns->value(0).value(0).toInt() > 0;
}

/// Where the last look at every table found the index whole, only the tables that are never a template's and
/// the templates written since need reading.
Result<> addNamesOfUncoveredSinceSurvey(SqlSession& session, QSet<QString>& names)
{
    QStringList tables;
    for (const QString table : {"options", "myaffirm", "usersymbols"}) {
        if (exists(session, table))
            tables += table;
    }
    const auto stale = session.query("SELECT CAST(uid AS TEXT) FROM named_files_stale");
    if (!stale)
        return stale.failure();
    for (const QSqlRecord& row : *stale) {
        const QVariant uid = row.value(0);
        const QString sql = "SELECT * FROM usertemplates WHERE " +
                            QString(uid.isNull() ? "uid IS NULL" : "CAST(uid AS TEXT) = ?");
        if (const auto read =
                addNamesOf(session, sql, names, uid.isNull() ? QVariantList() : QVariantList{uid});
            !read)
            return read;
        if (!uid.isNull() && isElementTable(uid.toString()) && exists(session, uid.toString()))
            tables += uid.toString();
    }
    return addNamesOfTables(session, tables, names);
}

Result<QSet<QString>> readNames(SqlSession& session, const std::optional<QStringList>& among)
{
    const auto indexed = hasIndex(session);
    if (!indexed)
        return indexed.failure();
    QSet<QString> names;
    if (!*indexed) {
        const auto all = column(session, "SELECT name FROM sqlite_master WHERE type = 'table'");
        if (!all)
            return all.failure();
        if (const auto read = addNamesOfTables(session, *all, names); !read)
            return read.failure();
        return names;
    }
    // With the index, what it covers is looked up, and the rest is read.
    const auto surveyed = session.query("SELECT 1 FROM named_files WHERE name = ?", {kWhole});
    if (!surveyed)
        return surveyed.failure();
    if (!surveyed->isEmpty()) {
        if (const auto read = addNamesOfUncoveredSinceSurvey(session, names); !read)
            return read.failure();
    } else {
        const auto tables = column(session, uncoveredTables());
        if (!tables)
            return tables.failure();
        if (const auto read = addNamesOfTables(session, *tables, names); !read)
            return read.failure();
        if (const auto rows = addNamesOf(session, kUncoveredRows, names); !rows)
            return rows.failure();
    }
    const QString lookUp =
        "SELECT DISTINCT name FROM named_files WHERE name <> '' AND name <> ' whole' AND uid IN (" +
        kCovered + ")";
    if (!among) {
        const auto found = column(session, lookUp);
        if (!found)
            return found.failure();
        names.unite({found->begin(), found->end()});
        return names;
    }
    for (const QString& name : *among) {
        const auto found = column(session, lookUp + " AND name = ?", {name});
        if (!found)
            return found.failure();
        names.unite({found->begin(), found->end()});
    }
    return names;
}

}  // namespace

QStringList fileNamesIn(const QVariant& value)
{
    // A name may stand in a text or in the bytes of one, as another version might store it.
    const QString text = value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                         : value.typeId() == QMetaType::QString  ? value.toString()
                                                                 : QString();
    QStringList names = text.split(kOtherCharacters, Qt::SkipEmptyParts);
    names.removeIf([](const QString& word) { return !word.contains('.'); });
    return names;
}

Result<> refreshNamedFilesWithin(SqlSession& session, int unread)
{
    for (const QString& statement : kSchema) {
        if (const auto made = session.execute(statement); !made)
            return made;
    }
    const auto stale =
        column(session, "SELECT CAST(uid AS TEXT) FROM named_files_stale WHERE uid IS NOT NULL");
    if (!stale)
        return stale.failure();
    QSet<QString> uids{stale->begin(), stale->end()};
    if (unread > 0) {
        const auto uncovered = column(session, kUncovered + " LIMIT ?", {unread});
        if (!uncovered)
            return uncovered.failure();
        uids.unite({uncovered->begin(), uncovered->end()});
    }
    // An entry goes before its template is read again, and the mark of a stale one last: whatever fails
    // leaves the template to be read as it is.
    for (const QString& uid : uids) {
        if (const auto read = index(session, uid); !read)
            return read;
    }
    return session.execute("DELETE FROM named_files_stale");
}

Result<int> refreshNamedFiles(SqlSession& session, int unread)
{
    if (unread == 0) {
        // Nothing to do, and nothing to wait for the disk for.
        const auto indexed = hasIndex(session);
        const auto stale = indexed && *indexed ? session.query("SELECT 1 FROM named_files_stale LIMIT 1")
                                               : Result<SqlRows>(Failure{});
        if (stale && stale->isEmpty())
            return 0;
    }
    int remaining = 0;
    const auto refreshed = session.transaction([&]() -> Result<> {
        if (const auto done = refreshNamedFilesWithin(session, unread); !done)
            return done;
        const auto left = session.query("SELECT count(*) FROM (" + kUncovered + ")");
        if (!left)
            return left.failure();
        remaining = left->value(0).value(0).toInt();
        return {};
    });
    if (!refreshed)
        return refreshed.failure();
    return remaining;
}

Result<> surveyNamedFiles(SqlSession& session)
{
    return session.transaction([&]() -> Result<> {
        if (const auto cleared = session.execute("DELETE FROM named_files WHERE name = ?", {kWhole});
            !cleared)
            return cleared;
        const auto tables = column(session, uncoveredTables());
        if (!tables)
            return tables.failure();
        const auto rows = session.query(kUncoveredRows + " LIMIT 1");
        if (!rows)
            return rows.failure();
        if (std::ranges::any_of(*tables, isElementTable) || !rows->isEmpty())
            return {};
        return session.execute("INSERT INTO named_files VALUES ('', ?)", {kWhole});
    });
}

Result<QSet<QString>> namesHeldByRows(SqlSession& session, const std::optional<QStringList>& names)
{
    // One snapshot, so that what a writer changes meanwhile is either all seen or not at all.
    if (const auto begun = session.execute("BEGIN"); !begun)
        return begun.failure();
    auto found = readNames(session, names);
    std::ignore = session.execute("COMMIT");
    return found;
}

}  // namespace pictureboard
