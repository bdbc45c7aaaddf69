#pragma once

#include "platform/Result.h"

namespace pictureboard {

/// Puts an edition's databases, and the catalogue pictures that are read from there, into the storage folder.
/// It works on the calling thread, and may be interrupted anywhere: the next start finishes the work.
struct Installation {
    QString locale;
    int scale = 1;
    QString version;

    /// Copies what is missing. After a change of version it also replaces the catalogue and its pictures.
    /// The user database is never replaced.
    Result<> install() const;
    Result<> replaceCatalogue() const;

    QString cataloguePath() const;
    QString userDatabasePath() const;
};

}  // namespace pictureboard
