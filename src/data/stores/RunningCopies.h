#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QSet>

namespace pictureboard {

// The copies of the program, of either edition, that run on the same storage folder now. Each announces
// itself in its folder running/ for as long as it runs: a lock that ends with its process, made when it
// started, and the names of the files that it holds.

/// Announces this copy until its process ends. Later calls do nothing, even after a failure, unless the
/// storage folder has been changed.
void announceThisCopy();

/// Tells the other copies which files this one holds now. Does nothing before the announcement.
void publishHeldNames(const QStringList& names);

struct RunningCopies {
    QDateTime earliestStart;  ///< When the first of them started; invalid while none has announced itself.
    QSet<QString> heldNames;  ///< The names of the files that any of them holds.
};

/// The copies that run now, this one among them once it is announced. What copies that have ended left behind
/// is removed. Fails where what a running copy holds cannot be read.
Result<RunningCopies> runningCopies();

}  // namespace pictureboard
