#pragma once

#include "platform/Result.h"

namespace pictureboard {

// The previews in boards/ and the pictures in mysymbols/ that nothing shows any more: the preview of a
// template that was overwritten or deleted, and what a save that was cut short wrote. Both editions share
// those folders, so a file stays while a row of either edition's user database names it, in any table, and
// while a running copy of either edition holds it (FileHold). Nothing is removed while a database, or what a
// running copy holds, cannot be read.

/// Removes those of the files that nothing keeps.
void removeIfUnnamed(const QStringList& addresses);

/// Removes every file of the two folders that nothing keeps and that was last changed before the earliest
/// start of a copy that still runs, this one included: what a copy may still be writing, or about to name,
/// stays.
void removeUnnamedFiles();

}  // namespace pictureboard
