#pragma once

#include "platform/Result.h"

#include <utility>

namespace pictureboard {

/// A file descriptor that this object alone owns, and closes when it goes.
class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    OwnedDescriptor(OwnedDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~OwnedDescriptor();
    Q_DISABLE_COPY(OwnedDescriptor)

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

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

private:
    explicit ProcessLock(OwnedDescriptor descriptor);

    OwnedDescriptor m_descriptor;
};

/// A lock on a folder that any number of processes share, and that a process that does not share it can see
/// being shared. It ends with the process, however that ends, and takes no writes: it holds where nothing can
/// be written.
class SharedFolderLock {
public:
    static Result<SharedFolderLock> open(const QString& folder);

    /// Takes this process's share, waiting for a look of isSharedByOthers() to end, or gives it up.
    void share(bool shared);
    /// Whether another process shares the lock now. Only while this one does not.
    bool isSharedByOthers();

private:
    explicit SharedFolderLock(OwnedDescriptor descriptor);

    OwnedDescriptor m_descriptor;
};

}  // namespace pictureboard
