#pragma once

#include "data/BuildSettings.h"

#include <string>
#include <vector>

namespace pictureboard {

/// The locales of every edition that the build makes, for the parameters of a test that runs in each.
inline std::vector<std::string> everyEdition()
{
    std::vector<std::string> locales;
    for (const QString& locale : builtEditions())
        locales.push_back(locale.toStdString());
    return locales;
}

}  // namespace pictureboard
