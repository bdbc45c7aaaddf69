#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QSet>

namespace pictureboard {

// The copies of the program, of either edition, that run on the same storage folder now. Each announces
// itself in its folder running/ for as long as it runs: a lock that ends with its process, made when it
// started, and the names of the files that it holds.
//
// A copy that cannot announce itself, or cannot keep what it holds known, says so without writing anything:
// it keeps a shared lock on the storage folder itself for as long as that lasts. While any copy does, no copy
// removes a file that it might hold.

/// Announces this copy until its process ends. Later calls do nothing, even after a failure, unless the
/// storage folder has been changed.
void announceThisCopy();

/// Why this copy could not announce itself, naming the place that stands in the way; nothing when it could.
std::optional<Failure> announcementFailure();

/// Tells the other copies which files this one holds now. Does nothing before the announcement.
void publishHeldNames(const QStringList& names);

struct RunningCopies {
    QDateTime earliestStart;  ///< When the first of them started, this one included.
    QSet<QString> heldNames;  ///< The names of the files that any of them holds.
};

/// The copies that run now, this one among them. What copies that have ended left behind is removed. Fails
/// unless this copy is announced, and what every running copy holds can be read: where a copy cannot make
/// known what it holds, or its announcement has gone, nothing is sure.
Result<RunningCopies> runningCopies();

}  // namespace pictureboard
