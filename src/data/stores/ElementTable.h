#pragma once

#include "data/records/ElementRow.h"
#include "platform/SqlSession.h"

namespace pictureboard {

// The table, named by a template's uid, that holds its elements from the lowest to the highest.

/// Reads up to the first row of an unknown kind.
Result<QList<ElementRow>> readElementTable(SqlSession& session, const QString& uid);

/// Makes the table anew. Call it inside a transaction.
Result<> writeElementTable(SqlSession& session, const QString& uid, const QList<ElementRow>& elements);

/// Drops the table, if there is one.
Result<> dropElementTable(SqlSession& session, const QString& uid);

}  // namespace pictureboard
