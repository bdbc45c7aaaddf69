/*
 * Filters the catalogue's symbols and affirmations by category or by text. Each query passes its
 * own test to itemsWhere(), which copies the matching items into a new vector, so the catalogue
 * stays untouched and no match gives an empty result.
 */
#include "browsers/catalogue/CatalogueQueries.h"

namespace pictureboard {
namespace {

template <typename Item, typename Test>
std::vector<Item> itemsWhere(const QList<Item>& items, Test test)
{
    std::vector<Item> found;
    std::ranges::copy_if(items, std::back_inserter(found), test);
    return found;
}

}  // namespace

std::vector<SymbolItem> symbolsOfCategory(const QList<SymbolItem>& symbols, int categoryId)
{
    return itemsWhere(symbols, [&](const SymbolItem& symbol) { return symbol.categoryId == categoryId; });
}

std::vector<SymbolItem> findSymbols(const QList<SymbolItem>& symbols, const QString& query)
{
    return itemsWhere(symbols, [&](const SymbolItem& symbol) {
        return symbol.title.contains(query, Qt::CaseInsensitive) ||
               symbol.desc.contains(query, Qt::CaseInsensitive);
    });
}

std::vector<AffirmRow> affirmationCategories(const QList<AffirmRow>& rows)
{
    // The exchange stores this row's category and returns the one before it, so a row is kept
    // where the two differ: categories A, A, B, A keep the first, third and fourth rows. The test
    // depends on seeing the rows in order.
    QString previous;
    return itemsWhere(
        rows, [&](const AffirmRow& row) { return std::exchange(previous, row.category) != row.category; });
}

std::vector<AffirmRow> affirmationsOfCategory(const QList<AffirmRow>& rows, const QString& category)
{
    return itemsWhere(rows, [&](const AffirmRow& row) { return row.category == category; });
}

std::vector<AffirmRow> findAffirmations(const QList<AffirmRow>& rows, const QString& query)
{
    return itemsWhere(rows,
                      [&](const AffirmRow& row) { return row.text.contains(query, Qt::CaseInsensitive); });
}

}  // namespace pictureboard
