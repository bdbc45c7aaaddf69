#pragma once

#include "platform/Result.h"

namespace pictureboard {

/// A lock on a file that this process keeps for as long as the object lives, and that the system ends with
/// the process, however it ends. Other processes can see whether the file is locked.
class ProcessLock {
public:
    /// Makes the file, locked, in a single step: nobody sees it unlocked.
    static Result<ProcessLock> create(const QString& path);
    /// Whether a process, this one included, holds the lock of the file now.
    static bool isHeld(const QString& path);

    ProcessLock(ProcessLock&& other) noexcept;
    ProcessLock& operator=(ProcessLock&& other) noexcept;
    ~ProcessLock();
    Q_DISABLE_COPY(ProcessLock)

private:
    explicit ProcessLock(int descriptor);

    int m_descriptor = -1;
};

}  // namespace pictureboard
