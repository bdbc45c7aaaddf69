#include "data/stores/RunningCopies.h"

#include "platform/Guid.h"
#include "platform/ProcessLock.h"
#include "platform/Storage.h"

#include <QDir>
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
        census.reset();
        failure.reset();
        known = false;
        if (!lock)
            return;
        for (const QString& path : files)
            QFile::remove(path);
        lock.reset();
    }

    /// While what this copy holds is not known to the others, it shares the census, which stops them all.
    void setKnown(bool isKnown)
    {
        if (census && std::exchange(known, isKnown) != isKnown)
            census->share(!isKnown);
    }

    std::mutex mutex;
    QString folder;  ///< The storage folder in which it announced itself, or tried to.
    std::optional<SharedFolderLock> census;
    std::optional<Failure> failure;
    bool known = false;  ///< Announced, with what it holds now.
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

Failure unusable(const QString& why, FailureCause cause = FailureCause::NotWritable)
{
    const QString folder = QDir::cleanPath(storageFolder() + '/' + kFolder);
    return {folder + ": " + why, cause, folder};
}

}  // namespace

void announceThisCopy()
{
    ThisCopy& copy = thisCopy();
    const std::scoped_lock lock(copy.mutex);
    if (std::exchange(copy.folder, storageFolder()) == storageFolder())
        return;
    copy.withdraw();
    // The census first: until this copy is announced, nobody removes what it might hold.
    QDir().mkpath(storageFolder());
    auto census = SharedFolderLock::open(storageFolder());
    if (!census) {
        copy.failure = census.failure();
        return;
    }
    copy.census = std::move(*census);
    copy.census->share(true);

    const QString name = newGuid();
    // The folder is made by the first list of names, which is there before the lock says that it counts.
    // Not empty, so that a disk without room says so now.
    if (const auto listed = writeFileForThisRun(addressOf(name, kHeldEnding), "\n"); !listed) {
        const FailureCause cause = listed.failure().cause;
        copy.failure = cause == FailureCause::NotAFile  ? listed.failure()
                       : cause == FailureCause::NoSpace ? unusable("the disk is full", cause)
                                                        : unusable("cannot be written to");
        return;
    }
    auto made = ProcessLock::create(*localPath(addressOf(name, kLockEnding)));
    if (!made) {
        std::ignore = removeFile(addressOf(name, kHeldEnding));
        copy.failure = unusable("cannot be written to");
        return;
    }
    copy.lock = std::move(*made);
    copy.name = name;
    copy.files = {*localPath(addressOf(name, kHeldEnding)), *localPath(addressOf(name, kLockEnding))};
    copy.setKnown(true);
}

std::optional<Failure> announcementFailure()
{
    ThisCopy& copy = thisCopy();
    const std::scoped_lock lock(copy.mutex);
    return copy.failure;
}

void publishHeldNames(const QStringList& names)
{
    ThisCopy& copy = thisCopy();
    const std::scoped_lock lock(copy.mutex);
    if (!copy.lock || copy.folder != storageFolder())
        return;
    const QString address = addressOf(copy.name, kHeldEnding);
    const bool written = bool(writeFileForThisRun(address, names.join('\n').toUtf8()));
    if (!written)
        std::ignore = removeFile(address);  // So that a copy of a former release does not trust it either.
    copy.setKnown(written);
}

Result<RunningCopies> runningCopies()
{
    {
        ThisCopy& copy = thisCopy();
        const std::scoped_lock lock(copy.mutex);
        const bool announced = copy.known && copy.folder == storageFolder() &&
                               copy.lock->isAt(*localPath(addressOf(copy.name, kLockEnding))) &&
                               fileExists(addressOf(copy.name, kHeldEnding));
        if (!announced)
            return Failure{"this copy is not announced", FailureCause::NotWritable};
        if (copy.census->isSharedByOthers())
            return Failure{"a copy that runs cannot make known what it holds", FailureCause::NotWritable};
    }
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
