#pragma once

#include <QString>

namespace pictureboard {

/// Runs one edition of Main::EDITIONS from its arguments to its exit status. What keeps it from opening its
/// window is told in one line on standard error.
int runProgram(int argc, char** argv, const QString& locale, const QString& version);

}  // namespace pictureboard
