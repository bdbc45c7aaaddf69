#pragma once

#include <QString>

namespace pictureboard {

/// What the CMake variable PICTUREBOARD_<name> held when the program was built. Main hands these out.
QString buildSetting(const QString& name);

}  // namespace pictureboard
