/*
 * Lets processes see each other through flock() on a file or a folder. ProcessLock holds an
 * exclusive lock on a file that it makes, and isHeld() probes such a file from outside.
 * SharedFolderLock opens a folder once, then takes, gives up or probes a shared lock on it. In
 * both, an OwnedDescriptor carries the lock, which ends when the descriptor is closed.
 */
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
    // From here on the descriptor is closed on every way out. The lock belongs to the open file,
    // not to its name, so it survives the rename, which also replaces a file already at the path.
    ProcessLock lock{OwnedDescriptor(descriptor)};
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 ||
        std::rename(making.constData(), finalName.constData()) != 0) {
        ::unlink(making.constData());
        return Failure{path + ": the lock cannot be made", FailureCause::NotWritable};
    }
    return lock;
}

bool ProcessLock::isHeld(const QString& path)
{
    // Opened afresh, because flock() sets separate openings against each other even within one
    // process. O_NONBLOCK keeps a pipe at the path from stalling the open.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    // A shared lock is refused by an exclusive holder but not by another such look. Only
    // EWOULDBLOCK means held; other errors do not.
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);  // Which also ends a lock that this look took.
    return held;
}

bool ProcessLock::isAt(const QString& path) const
{
    struct stat locked {};
    struct stat there {};
    // Device and inode together identify a file, and the open descriptor keeps the inode from
    // being reused. lstat() makes a link at the path count as itself, not as its target.
    return ::fstat(m_descriptor.get(), &locked) == 0 &&
           ::lstat(QFile::encodeName(path).constData(), &there) == 0 && locked.st_dev == there.st_dev &&
           locked.st_ino == there.st_ino;
}

OwnedDescriptor::~OwnedDescriptor()
{
    // Moving out of an object leaves -1 behind, which must not be closed.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

ProcessLock::ProcessLock(OwnedDescriptor descriptor)
    : m_descriptor(std::move(descriptor))
{
}

Result<SharedFolderLock> SharedFolderLock::open(const QString& folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return Failure{folder + ": the folder cannot be opened", FailureCause::NotWritable, folder};
    return SharedFolderLock(OwnedDescriptor(descriptor));
}

SharedFolderLock::SharedFolderLock(OwnedDescriptor descriptor)
    : m_descriptor(std::move(descriptor))
{
}

void SharedFolderLock::share(bool shared)
{
    // A signal can interrupt the wait for the lock, which is then begun again.
    while (::flock(m_descriptor.get(), shared ? LOCK_SH : LOCK_UN) != 0 && errno == EINTR) {
    }
}

bool SharedFolderLock::isSharedByOthers()
{
    // An exclusive lock is granted only if nobody else holds any. On a descriptor that already has
    // a share, this would convert the share and the unlock below would drop it, so share(false)
    // has to come first.
    if (::flock(m_descriptor.get(), LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(m_descriptor.get(), LOCK_UN);
    return false;
}

}  // namespace pictureboard
