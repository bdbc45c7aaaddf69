#pragma once

#include "data/records/AffirmRows.h"
#include "data/records/SymbolItem.h"
#include "data/records/TemplateRows.h"
#include "platform/SqlSession.h"

namespace pictureboard {

/// What ships with the application, in the order of its rows.
struct Catalogue {
    QList<SymbolItem> symbols;
    QList<SymbolItem> categories;
    QList<AffirmRow> affirmations;
    QList<BuiltinTemplateRow> templates;
};

/// Fails if any part of the file is damaged. The symbols' pictures are addressed at the given scale.
Result<Catalogue> readCatalogue(SqlSession& session, int scale);

}  // namespace pictureboard
