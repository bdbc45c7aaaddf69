#pragma once

#include <QtGlobal>

namespace pictureboard {

/// How many statements, decodes, requests and background jobs have not been delivered yet.
/// A job counts until its callback has returned, so a chain of jobs never shows a gap.
int pendingWork();

/// Counts as one piece of pending work for as long as it lives.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    Q_DISABLE_COPY_MOVE(PendingWork)
};

}  // namespace pictureboard
