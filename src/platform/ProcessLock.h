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

    /// Whether the file that this lock holds still stands at the path, and has not been replaced or removed.
    bool isAt(const QString& path) const;

    ProcessLock(ProcessLock&& other) noexcept;
    ProcessLock& operator=(ProcessLock&& other) noexcept;
    ~ProcessLock();
    Q_DISABLE_COPY(ProcessLock)

private:
    explicit ProcessLock(int descriptor);

    int m_descriptor = -1;
};

/// A lock on a folder that any number of processes share, and that a process that does not share it can see
/// being shared. It ends with the process, however that ends, and takes no writes: it holds where nothing can
/// be written.
class SharedFolderLock {
public:
    static Result<SharedFolderLock> open(const QString& folder);

    SharedFolderLock(SharedFolderLock&& other) noexcept;
    SharedFolderLock& operator=(SharedFolderLock&& other) noexcept;
    ~SharedFolderLock();
    Q_DISABLE_COPY(SharedFolderLock)

    /// Takes this process's share, waiting for a look of isSharedByOthers() to end, or gives it up.
    void share(bool shared);
    /// Whether another process shares the lock now. Only while this one does not.
    bool isSharedByOthers();

private:
    explicit SharedFolderLock(int descriptor);

    int m_descriptor = -1;
};

}  // namespace pictureboard
