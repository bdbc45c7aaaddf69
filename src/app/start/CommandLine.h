#pragma once

#include "platform/Result.h"

#include <QSize>
#include <QStringList>

#include <optional>

namespace pictureboard {

/// What the program's arguments ask for.
struct CommandLine {
    std::optional<QSize> window;  ///< In pixels of the screen. Without it the program fills the screen.
    QString answer;               ///< The help or the version, to be printed instead of starting.
};

/// The first argument is the program's name. It needs no display.
Result<CommandLine> parseCommandLine(const QStringList& arguments, const QString& version);

}  // namespace pictureboard
