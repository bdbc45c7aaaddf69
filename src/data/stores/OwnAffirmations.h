#pragma once

#include "data/records/AffirmRows.h"
#include "platform/SqlSession.h"

namespace pictureboard {

// The user's own texts. LoadData::myAffirmations is current when a callback is called.

/// Records a text, unless exactly that text is a built-in or an own affirmation already.
void recordAffirmation(const QString& text, QObject* context, Callback<> done);

/// Deletes every own affirmation with this text.
void deleteAffirmation(const QString& text, QObject* context, Callback<> done);

/// Newest first.
Result<QList<MyAffirmRow>> readOwnAffirmations(SqlSession& session);

}  // namespace pictureboard
