/*
 * Reads the symbols, affirm and templates tables into one Catalogue, row by row through a
 * converter for each table. A damaged file or a failed query ends the read at once, so a caller
 * gets a whole catalogue or a failure. Picture addresses and categories are not read but derived
 * from the symbols in a last pass.
 */
#include "data/stores/Catalogue.h"

#include "data/StoredValues.h"
#include "data/records/SymbolStem.h"
#include "platform/Storage.h"

namespace pictureboard {

namespace {

SymbolItem symbolOf(const QSqlRecord& row)
{
    // The column "file" goes to names; the field file stays empty until arrangeSymbols fills it.
    return {.uid = storedWhole(row.value("uid")),
            .title = row.value("name").toString(),
            .names = row.value("file").toString(),
            .desc = row.value("desc").toString(),
            .categoryId = storedWhole(row.value("category_id")),
            .category = row.value("category").toString(),
            .isBadge = storedText(row.value("isbadge")) == "1",
            .textures = row.value("textures").toString(),
            .colors = row.value("colors").toString(),
            .gradients = row.value("gradients").toString(),
            .paid = storedWhole(row.value("paid"))};
}

SymbolItem categoryOf(const SymbolItem& first)
{
    // Takes the first symbol's picture, so that symbol's file must be set before this is called.
    return {.file = first.file,
            .uid = first.uid,
            .title = first.category,
            .categoryId = first.categoryId,
            .isBadge = first.isBadge,
            .paid = first.paid};
}

AffirmRow affirmationOf(const QSqlRecord& row)
{
    return {.id = storedWhole(row.value("id")),
            .categoryId = row.value("category_id").toString(),
            .category = row.value("category").toString(),
            .text = row.value("text").toString()};
}

BuiltinTemplateRow templateOf(const QSqlRecord& row)
{
    return {.name = row.value("name").toString(),
            .desc = row.value("desc").toString(),
            .image = row.value("image").toString(),
            .uid = row.value("uid").toString(),
            .bgimage = row.value("bgimage").toString(),
            .pass = storedWhole(row.value("pass"))};
}

/// Gives each symbol its picture's address, and each run of symbols its category.
void arrangeSymbols(Catalogue& catalogue, int scale)
{
    int position = 0;
    for (SymbolItem& symbol : catalogue.symbols) {
        // Only the last category is compared, so symbols of one category must be adjacent:
        // category ids 3, 3, 5, 3 give three categories, and positions 0, 1, 0, 0.
        const bool opensCategory =
            catalogue.categories.isEmpty() || catalogue.categories.last().categoryId != symbol.categoryId;
        position = opensCategory ? 0 : position + 1;
        const QString path = cataloguePath(symbol.names, scale);
        // The first pictures of a run are read from where the application ships them, the later
        // ones from the storage folder, into which Installation copies them.
        symbol.file = position < kFirstStoredIndex ? path : storageAddress(path);
        if (opensCategory)
            catalogue.categories += categoryOf(symbol);
    }
}

}  // namespace

Result<Catalogue> readCatalogue(SqlSession& session, int scale)
{
    if (const auto sound = session.checkIntegrity(); !sound)
        return sound.failure();
    // The query asks for no order, so the runs that arrangeSymbols finds depend on the order in
    // which the rows come.
    const auto symbols = session.read("SELECT * FROM symbols", symbolOf);
    if (!symbols)
        return symbols.failure();
    const auto affirmations = session.read("SELECT * FROM affirm", affirmationOf);
    if (!affirmations)
        return affirmations.failure();
    const auto templates = session.read("SELECT * FROM templates", templateOf);
    if (!templates)
        return templates.failure();

    Catalogue catalogue{.symbols = *symbols, .affirmations = *affirmations, .templates = *templates};
    arrangeSymbols(catalogue, scale);
    return catalogue;
}

}  // namespace pictureboard
