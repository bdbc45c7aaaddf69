#include "platform/ProcessLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace pictureboard
