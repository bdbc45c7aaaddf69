#include "data/stores/Templates.h"

#include "data/Password.h"
#include "data/stores/ElementTable.h"
#include "data/stores/FileHold.h"
#include "data/stores/ListChange.h"
#include "data/stores/NamedFiles.h"
#include "data/stores/UnusedFiles.h"
#include "data/stores/UserFiles.h"
#include "platform/Storage.h"

namespace pictureboard {

namespace {

using Templates = Result<QList<UserTemplateRow>>;

/// What the format has in its date column, which nothing reads.
const QString kNoDate = "sdf";

UserTemplateRow templateOf(const QSqlRecord& row)
{
    return {.name = row.value("name").toString(),
            .desc = row.value("desc").toString(),
            .image = row.value("image").toString(),
            .uid = row.value("uid").toString(),
            .bgimage = row.value("bgimage").toString(),
            .width = storedFinite(row.value("width")),
            .height = storedFinite(row.value("height")),
            .pass = row.value("pass").toString()};
}

Result<> deleteRow(SqlSession& session, const QString& uid)
{
    return session.execute("DELETE FROM usertemplates WHERE uid = ?", {uid});
}

Result<> writeRows(SqlSession& session, const TemplateDraft& draft, const QString& pass)
{
    if (const auto deleted = deleteRow(session, draft.uid); !deleted)
        return deleted;
    if (const auto written = writeElementTable(session, draft.uid, draft.elements); !written)
        return written;
    const auto listed = session.insert(
        "usertemplates", {"name", "desc", "image", "uid", "date", "bgimage", "width", "height", "pass"},
        {{draft.name, draft.desc, draft.image, draft.uid, kNoDate, draft.bgimage, draft.stage.width(),
          draft.stage.height(), pass}});
    if (listed)
        std::ignore = refreshNamedFilesWithin(session);  // What it leaves undone, a reader reads.
    return listed;
}

/// The previews and the pictures that the template of this uid shows, which an overwrite may leave unused.
QStringList filesOf(SqlSession& session, const QString& uid)
{
    QStringList files;
    const auto add = [&](const Result<SqlRows>& rows) {
        for (const QSqlRecord& row : rows ? *rows : SqlRows())
            files += row.value(0).toString();
    };
    add(session.query("SELECT image FROM usertemplates WHERE uid = ?", {uid}));
    add(session.query("SELECT source FROM " + quoteIdentifier(uid)));  // None before the first save.
    return files;
}

/// A save that says it saved holds every file of the storage folder that its rows name. One that has gone
/// while this copy kept its bytes, such as the preview of the open save dialog, is written again. What stands
/// in the place of one and is no file, such as a link, is no picture of the board's, and is never written
/// through.
Result<> checkFilesNamed(const TemplateDraft& draft)
{
    QStringList named{draft.image};
    for (const ElementRow& row : draft.elements)
        named += row.source;
    for (const QString& address : named) {
        const bool ours = isOwnPictureAddress(address) || isPreviewAddress(address);
        if (!ours || draft.drawings.contains(address) || isReadableFile(address))
            continue;
        const auto kept = heldContents(address);
        if (!kept)
            return Failure{address + ": the picture is missing", FailureCause::PictureMissing, address};
        if (const auto written = writeFile(address, *kept); !written)
            return written;
    }
    return {};
}

Templates store(SqlSession& session, const TemplateDraft& draft)
{
    const auto pass = digestPassword(draft.password);
    if (!pass)
        return pass.failure();
    if (const auto whole = checkFilesNamed(draft); !whole)
        return whole.failure();
    for (const auto& [address, picture] : draft.drawings.asKeyValueRange()) {
        if (const auto written = writeOwnPicture(address, picture); !written)
            return written.failure();
    }
    const auto write = [&] { return writeRows(session, draft, *pass); };
    return changeAndRead(session, write, readUserTemplates);
}

}  // namespace

void saveTemplate(const TemplateDraft& draft, QObject* context, Callback<> done)
{
    const auto save = [draft](SqlSession& session) {
        const QStringList formerFiles = filesOf(session, draft.uid);
        const Templates templates = store(session, draft);
        if (!templates) {
            for (const QString& address : draft.drawings.keys())
                std::ignore = removeFile(address);  // A drawing that stays only takes room.
            return templates;
        }
        removeIfUnnamed(session, formerFiles, draft.uid);  // Unless another copy is opening the former one.
        return templates;
    };
    updateList(LoadData::keepUserTemplates, save, context, std::move(done));
}

void readTemplate(const TemplateSample& sample, QObject* context, Callback<QList<ElementRow>> done)
{
    const auto read = [uid = sample.uid](SqlSession& session) { return readElementTable(session, uid); };
    if (sample.builtin)
        return LoadData::conn->run(context, read, std::move(done));
    // Until the board holds what the template shows, the template holds it, also from another copy's delete.
    const auto deliver = [hold = FileHold::ofTemplate(sample.uid),
                          done = std::move(done)](const Result<QList<ElementRow>>& rows) { done(rows); };
    LoadData::connUser->run(context, read, deliver);
}

void deleteTemplate(const UserTemplateRow& row, QObject* context, Callback<> done)
{
    const auto remove = [row](SqlSession& session) {
        const QStringList files = filesOf(session, row.uid);
        const auto deleted = session.transaction([&] {
            const auto deletedRow = deleteRow(session, row.uid);
            const auto dropped = deletedRow ? dropElementTable(session, row.uid) : deletedRow;
            if (dropped)
                std::ignore = refreshNamedFilesWithin(session);
            return dropped;
        });
        if (deleted)
            removeIfUnnamed(session, files, row.uid);
        return deleted;
    };
    // The list loses the row as the database did, without reading the others again, even when the context is
    // gone.
    auto adopt = [uid = row.uid, context = Guard(context), done = std::move(done)](const Result<>& deleted) {
        if (deleted)
            LoadData::forgetUserTemplate(uid);
        if (context && done)
            done(deleted);
    };
    LoadData::connUser->run(LoadData::connUser.get(), remove, std::move(adopt));
}

Result<QList<UserTemplateRow>> readUserTemplates(SqlSession& session)
{
    return session.read("SELECT * FROM usertemplates ORDER BY rowid DESC", templateOf);
}

}  // namespace pictureboard
