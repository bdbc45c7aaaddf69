#pragma once

#include <QStringList>

namespace pictureboard {

/// What the CMake variable PICTUREBOARD_<name> held when the program was built. Main hands these out.
QString buildSetting(const QString& name);

/// The locales of the editions that the build makes, in the order of content/editions.table.
const QStringList& builtEditions();

}  // namespace pictureboard
