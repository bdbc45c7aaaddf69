#include "data/stores/RunningCopies.h"

#include "platform/Guid.h"
#include "platform/ProcessLock.h"
#include "platform/Storage.h"

#include <QFileInfo>

#include <mutex>

namespace pictureboard {

namespace {

const QString kFolder = "running/";
const QString kLockEnding = ".lock";
const QString kHeldEnding = ".held";

struct ThisCopy {
    ThisCopy() = default;
    Q_DISABLE_COPY_MOVE(ThisCopy)

    /// At the process's end. What a copy that is killed leaves is removed by the next copy that looks.
    ~ThisCopy() { withdraw(); }

    void withdraw()
    {
        if (!lock)
            return;
        for (const QString& path : files)
            QFile::remove(path);
        lock.reset();
    }

    std::mutex mutex;
    QString folder;  ///< The storage folder in which it announced itself, or tried to.
    std::optional<ProcessLock> lock;
    QString name;
    QStringList files;  ///< Its list of names and its lock.
};

ThisCopy& thisCopy()
{
    static ThisCopy copy;
    return copy;
}

QString addressOf(const QString& name, const QString& ending)
{
    return storageAddress(kFolder + name + ending);
}

}  // namespace

void announceThisCopy()
{
    ThisCopy& copy = thisCopy();
    const std::scoped_lock lock(copy.mutex);
    if (std::exchange(copy.folder, storageFolder()) == storageFolder())
        return;
    copy.withdraw();
    const QString name = newGuid();
    // The folder is made by the first list of names, which is there before the lock says that it counts.
    if (!writeFileForThisRun(addressOf(name, kHeldEnding), {}))
        return;
    auto made = ProcessLock::create(*localPath(addressOf(name, kLockEnding)));
    if (!made) {
        std::ignore = removeFile(addressOf(name, kHeldEnding));
        return;
    }
    copy.lock = std::move(*made);
    copy.name = name;
    copy.files = {*localPath(addressOf(name, kHeldEnding)), *localPath(addressOf(name, kLockEnding))};
}

void publishHeldNames(const QStringList& names)
{
    ThisCopy& copy = thisCopy();
    const std::scoped_lock lock(copy.mutex);
    if (copy.lock && copy.folder == storageFolder())
        std::ignore = writeFileForThisRun(addressOf(copy.name, kHeldEnding), names.join('\n').toUtf8());
}

Result<RunningCopies> runningCopies()
{
    RunningCopies copies;
    for (const QString& address : filesIn(storageAddress(kFolder))) {
        if (!address.endsWith(kLockEnding))
            continue;
        const QString name = address.section('/', -1).chopped(kLockEnding.size());
        const QString path = *localPath(address);
        if (!ProcessLock::isHeld(path)) {
            // Its copy has ended, and nothing it wrote can be under way any more.
            std::ignore = removeFile(addressOf(name, kHeldEnding));
            std::ignore = removeFile(address);
            continue;
        }
        const QDateTime started = QFileInfo(path).lastModified();
        if (!copies.earliestStart.isValid() || started < copies.earliestStart)
            copies.earliestStart = started;
        const auto held = readFile(addressOf(name, kHeldEnding));
        if (!held)
            return held.failure();
        for (const QString& heldName : QString::fromUtf8(*held).split('\n', Qt::SkipEmptyParts))
            copies.heldNames.insert(heldName);
    }
    return copies;
}

}  // namespace pictureboard
