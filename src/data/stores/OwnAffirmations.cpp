/*
 * Keeps the user's own texts in the table myaffirm. Both changes go through change(), which pairs
 * their statement with readOwnAffirmations(), so that the list in LoadData follows the table.
 */
#include "data/stores/OwnAffirmations.h"

#include "data/StoredValues.h"
#include "data/stores/ListChange.h"

namespace pictureboard {

namespace {

MyAffirmRow affirmationOf(const QSqlRecord& row)
{
    return {storedWhole(row.value("id")), row.value("text").toString()};
}

void change(const QString& sql, const QVariantList& values, QObject* context, Callback<> done)
{
    const auto work = [sql, values](SqlSession& session) {
        const auto execute = [&] { return session.execute(sql, values); };
        return changeAndRead(session, execute, readOwnAffirmations);
    };
    updateList(LoadData::keepMyAffirmations, work, context, std::move(done));
}

}  // namespace

void recordAffirmation(const QString& text, QObject* context, Callback<> done)
{
    if (std::ranges::count(std::as_const(LoadData::affirmations), text, &AffirmRow::text) > 0) {
        // A built-in text is not inserted, but the list is still read and the callback handed on.
        updateList(LoadData::keepMyAffirmations, readOwnAffirmations, context, std::move(done));
        return;
    }
    // The test is part of the statement, so recording the same text twice adds one row. The text
    // is bound once for each placeholder.
    change("INSERT INTO myaffirm (text) SELECT ? WHERE NOT EXISTS (SELECT * FROM myaffirm WHERE text = ?)",
           {text, text}, context, std::move(done));
}

void deleteAffirmation(const QString& text, QObject* context, Callback<> done)
{
    change("DELETE FROM myaffirm WHERE text = ?", {text}, context, std::move(done));
}

Result<QList<MyAffirmRow>> readOwnAffirmations(SqlSession& session)
{
    return session.read("SELECT * FROM myaffirm ORDER BY rowid DESC", affirmationOf);
}

}  // namespace pictureboard
