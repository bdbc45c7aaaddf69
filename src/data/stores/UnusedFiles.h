#pragma once

#include "platform/SqlSession.h"

namespace pictureboard {

// The previews in boards/ and the pictures in mysymbols/ that nothing shows any more: the preview of a
// template that was overwritten or deleted, and what a save that was cut short wrote. Every edition shares
// those folders, so a file stays while a row of any edition's user database that the storage folder holds
// names it, in any table, and while a running copy of any edition holds it (FileHold). Nothing is removed
// while a database, or what a running copy holds, cannot be read, nor before this copy is announced
// (RunningCopies).
//
// `own` is this edition's user database, open on the calling thread, which is the one that writes it: its
// index of named files is brought up to date first (NamedFiles).

/// Removes those of the files that nothing keeps, which a change to `own` has just let go of. They all stay
/// while any copy holds `template`, the uid of a template that it is opening.
void removeIfUnnamed(SqlSession& own, const QStringList& addresses, const QString& openedTemplate = {});

/// Removes every file of the two folders that nothing keeps and that was last changed before the earliest
/// start of a copy that still runs, this one included: what a copy may still be writing, or about to name,
/// stays.
void removeUnnamedFiles(SqlSession& own);

/// The name under which a copy holds a template that it opens.
QString heldTemplateName(const QString& uid);

}  // namespace pictureboard
