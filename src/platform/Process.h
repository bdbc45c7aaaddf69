#pragma once

#include <QString>

// How the program speaks to whoever started it, and how it ends.

namespace pictureboard {

/// The executable's name without its folder.
QString programName();

/// Writes one line, after the program's name, to standard error.
void printError(const QString& message);

/// Writes the message as printError() does and ends the process with a failure status at once.
[[noreturn]] void endWithError(const QString& message);

/// Gives the system back the memory that has been freed, which the allocator would otherwise keep for later:
/// after a step that needed much of it only for a while, such as checking a large database.
void releaseFreedMemory();
/// How many times that was done, for tests.
int freedMemoryReleases();

/// From now on, the first SIGINT, SIGTERM or SIGHUP ends the event loop, so that pending writes are finished.
/// Call it once the application object exists.
void quitOnTermination();

/// Covers a step without which the program cannot go on, and in which Qt would abort rather than fail.
/// While it lives Qt's warnings are held back, and a fatal error ends the process through fail().
class VitalStep {
public:
    explicit VitalStep(const char* failureMessage);
    ~VitalStep();
    Q_DISABLE_COPY_MOVE(VitalStep)

    /// Prints the message and ends the process with a failure status.
    [[noreturn]] void fail() const;

private:
    const char* m_failureMessage;
    QtMessageHandler m_formerHandler;
};

}  // namespace pictureboard
