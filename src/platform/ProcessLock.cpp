#include "platform/ProcessLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pictureboard {

Result<ProcessLock> ProcessLock::create(const QString& path)
{
    // Locked under a name of its own first, so that nobody who looks at the name finds it unlocked.
    const QByteArray finalName = QFile::encodeName(path);
    const QByteArray making = finalName + ".making";
    const int descriptor =
        ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return Failure{path + ": the lock cannot be made", FailureCause::NotWritable};
    ProcessLock lock(descriptor);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 ||
        std::rename(making.constData(), finalName.constData()) != 0) {
        ::unlink(making.constData());
        return Failure{path + ": the lock cannot be made", FailureCause::NotWritable};
    }
    return lock;
}

bool ProcessLock::isHeld(const QString& path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);  // Which also ends a lock that this look took.
    return held;
}

bool ProcessLock::isAt(const QString& path) const
{
    struct stat locked {};
    struct stat there {};
    return ::fstat(m_descriptor, &locked) == 0 && ::lstat(QFile::encodeName(path).constData(), &there) == 0 &&
           locked.st_dev == there.st_dev && locked.st_ino == there.st_ino;
}

ProcessLock::ProcessLock(int descriptor)
    : m_descriptor(descriptor)
{
}

ProcessLock::ProcessLock(ProcessLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

ProcessLock& ProcessLock::operator=(ProcessLock&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

ProcessLock::~ProcessLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Result<SharedFolderLock> SharedFolderLock::open(const QString& folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return Failure{folder + ": the folder cannot be opened", FailureCause::NotWritable, folder};
    return SharedFolderLock(descriptor);
}

SharedFolderLock::SharedFolderLock(int descriptor)
    : m_descriptor(descriptor)
{
}

SharedFolderLock::SharedFolderLock(SharedFolderLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

SharedFolderLock& SharedFolderLock::operator=(SharedFolderLock&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

SharedFolderLock::~SharedFolderLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void SharedFolderLock::share(bool shared)
{
    while (::flock(m_descriptor, shared ? LOCK_SH : LOCK_UN) != 0 && errno == EINTR) {
    }
}

bool SharedFolderLock::isSharedByOthers()
{
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(m_descriptor, LOCK_UN);
    return false;
}

}  // namespace pictureboard
