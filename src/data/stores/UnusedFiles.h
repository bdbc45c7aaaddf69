#pragma once

#include "platform/Result.h"

#include <QDateTime>

namespace pictureboard {

// The previews in boards/ and the pictures in mysymbols/ that nothing shows any more: the preview of a
// template that was overwritten, and what a save that was cut short wrote. Both editions share those folders,
// so a file stays while a row of either edition's user database names it, in any table.

/// Removes those of the files that no row names. Nothing is removed while a database cannot be read.
void removeIfUnnamed(const QStringList& addresses);

/// Removes every file of the two folders that no row names and that was last changed before `before`, so
/// that what a run that is under way has just written stays.
void removeUnnamedFiles(const QDateTime& before);

}  // namespace pictureboard
