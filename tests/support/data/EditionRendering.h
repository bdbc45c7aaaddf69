#pragma once

#include <QDir>

#include <functional>

// The main function of the programs that render pictures of the application itself for every edition.

namespace pictureboard {

/// Renders into FOLDER/LOCALE for each edition, as the one argument FOLDER asks; `--help` prints the synopsis
/// and `what` ("the previews of the built-in templates", say). Success only when every edition rendered.
int renderEveryEdition(int argc, char** argv, const QString& what,
                       const std::function<bool(const QString& edition, const QDir& folder)>& render);

}  // namespace pictureboard
