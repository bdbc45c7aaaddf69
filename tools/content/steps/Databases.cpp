/*
 * Fills one catalogue database per edition with symbols, affirmations and templates from the
 * content tables, and plans it beside a user database. The insert functions share the open
 * catalogue, so symbol.sql runs before the first of them. The edition picks the columns to read,
 * either by its bare name or after a prefix such as title_.
 */
#include "catalogue/Badge.h"
#include "catalogue/Symbols.h"
#include "catalogue/TemplateElement.h"
#include "core/Cells.h"
#include "core/Database.h"
#include "core/Sources.h"
#include "steps/Steps.h"

namespace pictureboard::content {

namespace {

void insertSymbols(Database& database, const QString& edition)
{
    const Table categories = readTable("catalogue/categories.table");
    for (const Row& row : symbolRows()) {
        // The stem begins with its category's number: 07_2 gives 7, which is looked up below as
        // "7", without the zero.
        const int categoryId = row["stem"].section('_', 0, 0).toInt();
        QVariantMap columns{
            {"name", row["title_" + edition]},
            {"file", row["stem"]},
            {"desc", row["meaning_" + edition]},
            {"category_id", categoryId},
            {"category", lookUp(categories, "id", QString::number(categoryId), row)[edition]}};
        if (isBadge(row)) {
            const Badge badge(row);
            columns.insert({{"isbadge", "1"},
                            {"textures", badge.textureList()},
                            {"colors", badge.colorList()},
                            {"gradients", badge.gradientList()}});
        }
        database.insert("symbols", columns);
    }
}

void insertAffirmations(Database& database, const QString& edition)
{
    const Table topics = readTable("catalogue/topics.table");
    for (const Row& row : readTable("catalogue/affirmations.table")) {
        const Row& topic = lookUp(topics, "topic", row["topic"], row);
        // Here category_id holds the stem of the topic's icon, where symbols holds a number.
        database.insert("affirm",
                        {{"category_id", lookUp(symbolRows(), "stem", topic["icon"], topic)["stem"]},
                         {"category", topic[edition]},
                         {"text", row[edition]}});
    }
}

void insertTemplate(Database& database, const Row& row, const QString& edition)
{
    const QString uid = row["uid"];
    database.insert("templates", {{"name", row["name_" + edition]},
                                  {"desc", row["desc_" + edition]},
                                  {"image", "/templates/" + uid + ".jpg"},
                                  {"uid", uid},
                                  {"bgimage", row["background"]}});
    // The elements go into a table named after the uid, so the script runs for that uid before
    // they are inserted.
    database.run(QString(readFile("databases/elements.sql")).replace("{uid}", uid));
    // Depth follows the order of the rows, 0 for the first, so moving a row changes its depth.
    int depth = 0;
    for (const Row& element : readTable("templates/" + uid + ".table")) {
        QVariantMap columns = elementColumns(element, edition);
        columns.insert("depth", depth++);
        database.insert(uid, columns);
    }
}

}  // namespace

void planDatabases(Plan& plan)
{
    // Nothing in it depends on the edition, so one database serves them all.
    Database user;
    user.run(readFile("databases/user.sql"));
    for (const QString& edition : kEditions) {
        Database catalogue;
        catalogue.run(readFile("databases/symbol.sql"));
        insertSymbols(catalogue, edition);
        insertAffirmations(catalogue, edition);
        for (const Row& row : readTable("templates/templates.table"))
            insertTemplate(catalogue, row, edition);
        plan.add(edition + "/db/symbol.db", catalogue.file());
        plan.add(edition + "/db/user.db", user.file());
    }
}

}  // namespace pictureboard::content
