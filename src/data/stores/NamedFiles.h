#pragma once

#include "platform/SqlSession.h"

#include <QSet>

namespace pictureboard {

// The names of the files of boards/ and mysymbols/ that the rows of a user database hold, found without
// reading every row: an index, kept in the database itself, of the names that each template's row and
// element table hold. Triggers mark a template whose row any release writes, so a template that an older
// release saved or deleted is read again. Where the index is missing or not yet whole, the rows are read.

/// The words of a stored value that may be the name of one of those files: what stands between characters
/// that no such name has, and holds a dot. A value of bytes is read as text.
QStringList fileNamesIn(const QVariant& value);

/// Makes the index where it is missing and brings it up to date: the templates that a release has written
/// since, and at most `unread` of the templates that it does not cover yet. Delivers how many it does not
/// cover still. Runs in a transaction of its own, where there is anything to do.
Result<int> refreshNamedFiles(SqlSession& session, int unread);

/// The same within the caller's transaction, such as that of a save or a deletion, which it brings the index
/// along with: the templates written since, and at most `unread` others.
Result<> refreshNamedFilesWithin(SqlSession& session, int unread = 0);

/// Looks at every table, and notes whether the index covers all but those that are never a template's, so
/// that later readers need not look at every table again. Needs the index; runs in a transaction of its own.
Result<> surveyNamedFiles(SqlSession& session);

/// Of `names`, or of every name when there are none, those that a row of the database holds, in any table.
/// It only reads.
Result<QSet<QString>> namesHeldByRows(SqlSession& session, const std::optional<QStringList>& names);

}  // namespace pictureboard
