/*
 * Keeps each cut-out picture as a file and a row of usersymbols that names it. The work runs on
 * LoadData::connUser, which must be set. Adding writes the file before the row, and deleting takes
 * the row before the file, so neither order leaves a row without its picture when a step fails.
 */
#include "data/stores/OwnSymbols.h"

#include "data/LoadData.h"
#include "data/stores/UnusedFiles.h"
#include "data/stores/UserFiles.h"
#include "platform/Storage.h"

namespace pictureboard {

namespace {

UserSymbolItem symbolOf(const QSqlRecord& row)
{
    return {row.value("source").toString(), row.value("id").toLongLong()};
}

}  // namespace

void listOwnSymbols(QObject* context, Callback<QList<UserSymbolItem>> done)
{
    const auto list = [](SqlSession& session) {
        return session.read("SELECT * FROM usersymbols ORDER BY rowid DESC", symbolOf);
    };
    LoadData::connUser->run(context, list, std::move(done));
}

void addOwnSymbol(const QImage& picture, QObject* context, Callback<QString> done)
{
    const auto add = [picture](SqlSession& session) -> Result<QString> {
        const QString address = newOwnPictureAddress();
        // A failure here returns before the insert, so no row is made for it.
        if (const auto written = writeOwnPicture(address, picture); !written)
            return written.failure();
        if (const auto listed = session.insert("usersymbols", {"source"}, {{address}}); !listed) {
            std::ignore = removeFile(address);  // Nothing names it, so it would only take room.
            return listed.failure();
        }
        return address;
    };
    LoadData::connUser->run(context, add, std::move(done));
}

void deleteOwnSymbol(const UserSymbolItem& symbol, QObject* context, Callback<> done)
{
    const auto remove = [symbol](SqlSession& session) {
        // By id, so another row with the same source stays and keeps the file.
        const auto deleted = session.execute("DELETE FROM usersymbols WHERE id = ?", {symbol.uid});
        // Only after the row has gone, since a row that names the file would keep it.
        if (deleted)
            removeIfUnnamed(session, {symbol.url});  // A board or a template may still show it.
        return deleted;
    };
    LoadData::connUser->run(context, remove, std::move(done));
}

}  // namespace pictureboard
