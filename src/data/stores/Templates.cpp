#include "data/stores/Templates.h"

#include "data/Password.h"
#include "data/stores/ElementTable.h"
#include "data/stores/ListChange.h"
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
    return session.insert("usertemplates",
                          {"name", "desc", "image", "uid", "date", "bgimage", "width", "height", "pass"},
                          {{draft.name, draft.desc, draft.image, draft.uid, kNoDate, draft.bgimage,
                            draft.stage.width(), draft.stage.height(), pass}});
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

/// A save that says it saved holds every file of the storage folder that its rows name.
Result<> checkFilesNamed(const TemplateDraft& draft)
{
    QStringList named{draft.image};
    for (const ElementRow& row : draft.elements)
        named += row.source;
    for (const QString& address : named) {
        const bool ours = isOwnPictureAddress(address) || isPreviewAddress(address);
        if (ours && !draft.drawings.contains(address) && !fileExists(address))
            return Failure{address + ": the picture is missing", FailureCause::PictureMissing, address};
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
        removeIfUnnamed(formerFiles);
        return templates;
    };
    updateList(LoadData::keepUserTemplates, save, context, std::move(done));
}

void readTemplate(const TemplateSample& sample, QObject* context, Callback<QList<ElementRow>> done)
{
    const auto read = [uid = sample.uid](SqlSession& session) { return readElementTable(session, uid); };
    (sample.builtin ? LoadData::conn : LoadData::connUser)->run(context, read, std::move(done));
}

void deleteTemplate(const UserTemplateRow& row, QObject* context, Callback<> done)
{
    const auto remove = [row](SqlSession& session) {
        const QStringList files = filesOf(session, row.uid);
        const auto deleteRows = [&] {
            const auto deleted = deleteRow(session, row.uid);
            return deleted ? dropElementTable(session, row.uid) : deleted;
        };
        const Templates remaining = changeAndRead(session, deleteRows, readUserTemplates);
        if (remaining)
            removeIfUnnamed(files);
        return remaining;
    };
    updateList(LoadData::keepUserTemplates, remove, context, std::move(done));
}

Result<QList<UserTemplateRow>> readUserTemplates(SqlSession& session)
{
    return session.read("SELECT * FROM usertemplates ORDER BY rowid DESC", templateOf);
}

}  // namespace pictureboard
