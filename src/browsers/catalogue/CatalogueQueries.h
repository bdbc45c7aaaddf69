#pragma once

#include "data/records/AffirmRows.h"
#include "data/records/SymbolItem.h"

#include <QList>

#include <vector>

// What the two catalogue browsers list. Everything keeps the catalogue's order, and searches ignore case.

namespace pictureboard {

std::vector<SymbolItem> symbolsOfCategory(const QList<SymbolItem>& symbols, int categoryId);
/// Those with the query anywhere in their title or their description.
std::vector<SymbolItem> findSymbols(const QList<SymbolItem>& symbols, const QString& query);

/// The first row of each run of rows of one category. A nameless run at the start is no category.
std::vector<AffirmRow> affirmationCategories(const QList<AffirmRow>& rows);
/// From every run of that name.
std::vector<AffirmRow> affirmationsOfCategory(const QList<AffirmRow>& rows, const QString& category);
std::vector<AffirmRow> findAffirmations(const QList<AffirmRow>& rows, const QString& query);

}  // namespace pictureboard
