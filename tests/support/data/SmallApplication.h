#pragma once

#include "platform/Result.h"
#include "support/platform/TemporaryHome.h"

namespace pictureboard {

/// A temporary home and an application folder that holds little more than two databases, written by hand from
/// docs/storage-format.md. Its symbols are nine of category 1, one of category 2 and another of category 1.
class SmallApplication {
public:
    SmallApplication();
    ~SmallApplication();

    /// Ends the run, if there is one, and starts another.
    Result<> start(const QString& version = "1", const QString& locale = "en");

    /// Runs statements, separated by semicolons, on the database at an address. It is made if it is missing.
    void edit(const QString& address, const QString& script);

    TemporaryHome home;
};

}  // namespace pictureboard
