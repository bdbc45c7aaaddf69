/*
 * Turns addresses of the application and storage folders into paths, and reads, writes and removes
 * the files there. An address goes through localPath(), and for storage also through
 * checkStoragePlace(), before readPath() or one of the writers touches the disk. Both folders are
 * shared state behind mutexes, found on first use unless set. Places that readFile() refuses are
 * gathered from any thread and told to one listener on the application's thread.
 */
#include "platform/Storage.h"

#include "platform/PendingWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace pictureboard {

namespace {

constexpr QLatin1StringView kStorageScheme("app-storage:");
constexpr QLatin1StringView kApplicationScheme("app:");
constexpr qint64 kLargestFile = 256 << 20;

/// A folder that is looked for when first needed, unless it has been set.
class Folder {
public:
    // Takes a function rather than a path, because the global folders are constructed before
    // main(), when no application object can be asked yet.
    explicit Folder(QString (*findDefault)())
        : m_findDefault(findDefault)
    {
    }

    QString path()
    {
        const std::scoped_lock lock(m_mutex);
        // Searching under the lock lets one thread find the folder while others wait for its
        // result. Setting an empty path brings the default back.
        if (m_path.isEmpty())
            m_path = m_findDefault();
        return m_path;
    }

    void setPath(const QString& path)
    {
        const std::scoped_lock lock(m_mutex);
        // Cleaning takes off a trailing slash, so that "/data/" becomes "/data" and the
        // comparisons with the folder plus '/' hold.
        m_path = QDir::cleanPath(path);
    }

private:
    QString (*m_findDefault)();
    std::mutex m_mutex;
    QString m_path;
};

Folder application([] {
    const QString beside = QCoreApplication::applicationDirPath() + "/share/pictureboard";
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/pictureboard";
    // The folder beside the program wins, and is also the answer if neither exists. For a program
    // in /usr/bin the other one is cleaned to /usr/share/pictureboard.
    return QDir::cleanPath(!QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside);
});

Folder storage([]() -> QString {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pictureboard";
});

/// What readFile() found standing in the place of a file, until the listener has been told.
class PlacesInTheWay {
public:
    void listen(QObject* context, std::function<void(const QStringList&)> tell)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_context = context;
            m_tell = std::move(tell);
            // A new listener hears of a place again once it is found again. What is still untold
            // is kept and goes to the new listener.
            m_told.clear();
        }
        tellLater();
    }

    /// From any thread.
    void found(const QString& place)
    {
        {
            const std::scoped_lock lock(m_mutex);
            // Each place is told once, however often it is read, until the listener or the storage
            // folder changes.
            if (m_told.contains(place) || m_untold.contains(place))
                return;
            m_untold += place;
        }
        tellLater();
    }

    /// For another storage folder.
    void forget()
    {
        const std::scoped_lock lock(m_mutex);
        m_told.clear();
        m_untold.clear();
    }

private:
    void tellLater()
    {
        auto* application = QCoreApplication::instance();
        // Without an application object the places stay in m_untold, until listen() or the finding
        // of a new place queues another call.
        if (!application)
            return;
        // Owned by the queued call, so it lasts until that call has run or been discarded.
        const auto untilTold = std::make_shared<PendingWork>();
        QMetaObject::invokeMethod(
            application, [this, untilTold] { tellUntold(); }, Qt::QueuedConnection);
    }

    /// On the application's thread, which alone sets and ends the context.
    void tellUntold()
    {
        std::function<void(const QStringList&)> tell;
        QStringList places;
        {
            const std::scoped_lock lock(m_mutex);
            // Without a living context the places are kept for a later listener. Of several queued
            // calls, the first takes all places and the others find none.
            if (!m_context || m_untold.isEmpty())
                return;
            places = std::exchange(m_untold, {});
            m_told.unite(QSet(places.begin(), places.end()));
            tell = m_tell;
        }
        // Called with the mutex released: the listener may read a file, which can lead back to
        // found() and would lock the same mutex twice.
        tell(places);
    }

    std::mutex m_mutex;
    QPointer<QObject> m_context;
    std::function<void(const QStringList&)> m_tell;
    QSet<QString> m_told;
    QStringList m_untold;
};

PlacesInTheWay placesInTheWay;

std::optional<QString> pathInside(const QString& folder, const QString& encoded)
{
    const QString relative = QUrl::fromPercentEncoding(encoded.toUtf8());
    if (relative.contains(':') || relative.contains('\\') || encoded.contains(QChar::Null) ||
        encoded.contains("%00") || relative.split('/').contains(".."))
        return std::nullopt;
    return QDir::cleanPath(folder + '/' + relative);
}

Result<QString> writablePath(const QString& address)
{
    const auto path = localPath(address);
    // localPath() accepts application addresses too, but only the storage folder may be written
    // to.
    if (!path || !isStorageAddress(address))
        return Failure{address + ": not in the storage folder"};
    if (const auto place = checkStoragePlace(*path); !place)
        return place.failure();
    return *path;
}

/// Puts a folder's list of names on the disk.
void syncFolder(const QString& path)
{
    // A name that was just made or renamed is sure to outlast a crash only once the folder holding
    // it has been synced, not just the file.
    const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    // Best effort: the names are there all the same, and only a crash of the system could lose them.
    ::fsync(folder);
    ::close(folder);
}

/// A file that could be opened but not filled lacks room, whatever the system called it: a full disk, a
/// quota or a limit on the size of files. A short write is not even an error to Qt.
FailureCause causeOf(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
    case QFileDevice::RenameError:
        return FailureCause::NotWritable;
    default:
        return FailureCause::NoSpace;
    }
}

Failure folderFailure(const QString& path)
{
    return {path + ": the folder cannot be made", FailureCause::NotWritable};
}

/// Makes a folder, and those above it, for the user alone.
bool makeFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    // Works up to the nearest folder that exists, then makes the missing ones on the way back:
    // with /d there, /d/a/b makes /d/a first. Each new name is synced in its parent.
    if (!makeFolder(folder.absolutePath()))
        return false;
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    syncFolder(folder.absolutePath());
    return QFileInfo(path).isDir();  // Another thread may have made it.
}

}  // namespace

QString applicationFolder()
{
    return application.path();
}

QString storageFolder()
{
    return storage.path();
}

void setApplicationFolder(const QString& path)
{
    application.setPath(path);
}

void setStorageFolder(const QString& path)
{
    storage.setPath(path);
    // What stood in the way in the former folder says nothing about the new one.
    placesInTheWay.forget();
}

Result<> checkStoragePlace(const QString& path)
{
    const QString root = storageFolder();
    // The slash is part of the comparison, so a root of /s does not take in /s2/x. The root itself
    // is refused as well.
    if (!path.startsWith(root + '/'))
        return Failure{path + ": not in the storage folder"};
    const QStringList steps = path.sliced(root.size() + 1).split('/', Qt::SkipEmptyParts);
    QString walked = root;
    for (qsizetype step = 0; step < steps.size(); ++step) {
        walked += '/' + steps[step];
        struct stat status {};
        // lstat() does not follow links, so a link at any step below the root counts as something
        // in the way. Links in the root's own path are not looked at. A missing step passes, since
        // a file still to be written has to.
        if (::lstat(QFile::encodeName(walked).constData(), &status) != 0)
            return {};  // Nothing stands there, nor below it.
        const bool isLast = step == steps.size() - 1;
        // For /s/a/b.txt under /s, "a" must be a folder and "b.txt" a regular file.
        if (isLast ? !S_ISREG(status.st_mode) : !S_ISDIR(status.st_mode))
            return Failure{walked + ": not a " + (isLast ? "regular file" : "folder"), FailureCause::NotAFile,
                           walked};
    }
    return {};
}

QString storageAddress(const QString& relativePath)
{
    // Gives the path exactly one added slash where it has none: "a/b" and "/a/b" both become
    // "app-storage:/a/b".
    return kStorageScheme + (relativePath.startsWith('/') ? "" : "/") + relativePath;
}

bool isStorageAddress(const QString& address)
{
    return address.startsWith(kStorageScheme);
}

bool isWebAddress(const QString& address)
{
    return address.startsWith("http://", Qt::CaseInsensitive) ||
           address.startsWith("https://", Qt::CaseInsensitive);
}

std::optional<QString> localPath(const QString& address)
{
    if (address.isEmpty())
        return std::nullopt;
    if (isStorageAddress(address))
        return pathInside(storageFolder(), address.sliced(kStorageScheme.size()));
    const bool hasScheme = address.startsWith(kApplicationScheme);
    // An address without a scheme belongs to the application folder, so "app:icons/x.svg" and
    // "icons/x.svg" give the same path.
    return pathInside(applicationFolder(), hasScheme ? address.sliced(kApplicationScheme.size()) : address);
}

bool fileExists(const QString& address)
{
    const auto path = localPath(address);
    return path && QFileInfo(*path).isFile();
}

bool isReadableFile(const QString& address)
{
    const auto path = localPath(address);
    // Stricter than fileExists(), which follows links: in the storage folder it applies the check
    // that readFile() makes, so a link there is not readable.
    return path && (!isStorageAddress(address) || checkStoragePlace(*path)) && QFileInfo(*path).isFile();
}

QStringList filesIn(const QString& folderAddress)
{
    const auto folder = localPath(folderAddress);
    if (!folder)
        return {};
    QStringList addresses;
    for (QDirIterator files(*folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        addresses += folderAddress + files.next().sliced(folder->size());
    return addresses;
}

Result<QByteArray> readFile(const QString& address)
{
    const auto path = localPath(address);
    if (!path)
        return Failure{address + ": not in the application or storage folder"};
    // Only storage addresses are checked step by step. In the application folder links are
    // followed.
    if (isStorageAddress(address)) {
        if (const auto place = checkStoragePlace(*path); !place) {
            placesInTheWay.found(place.failure().place);
            return place.failure();
        }
    }
    return readPath(*path);
}

void tellOfPlacesInTheWay(QObject* context, std::function<void(const QStringList& places)> tell)
{
    placesInTheWay.listen(context, std::move(tell));
}

Result<> writeFile(const QString& address, const QByteArray& bytes)
{
    const auto path = writablePath(address);
    if (!path)
        return path.failure();
    return writePath(*path, bytes);
}

Result<> copyFile(const QString& fromAddress, const QString& toAddress)
{
    // The whole file passes through memory, so the size limit of readPath() holds for copies too.
    const auto bytes = readFile(fromAddress);
    if (!bytes)
        return bytes.failure();
    return writeFile(toAddress, *bytes);
}

Result<> mirrorFile(const QString& fromAddress, const QString& toAddress)
{
    const auto path = writablePath(toAddress);
    if (!path)
        return path.failure();
    const QFileInfo copy(*path);
    // A copy of the same size counts as up to date and spares reading the source.
    if (copy.isFile() && copy.size() == QFileInfo(localPath(fromAddress).value_or("")).size())
        return {};
    const auto bytes = readFile(fromAddress);
    if (!bytes)
        return bytes.failure();
    if (!makeFolder(copy.absolutePath()))
        return folderFailure(copy.absolutePath());
    // Written in place, without a second file. A write that breaks off leaves a copy smaller than
    // its source, which the size comparison notices at the next call.
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(*bytes) != bytes->size())
        return Failure{*path + ": " + file.errorString(), causeOf(file)};
    return {};
}

Result<> writeFileForThisRun(const QString& address, const QByteArray& bytes)
{
    const auto path = writablePath(address);
    if (!path)
        return path.failure();
    const QString folder = QFileInfo(*path).absolutePath();
    if (!makeFolder(folder))
        return folderFailure(folder);
    // Made in the same folder, because a rename cannot cross from one file system to another.
    const QString making = *path + ".making";
    QFile file(making);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()) {
        file.remove();
        return Failure{making + ": " + file.errorString(), causeOf(file)};
    }
    file.close();
    // Replaces an existing file in one step, which QFile::rename() would refuse to do. Unlike in
    // writePath(), nothing is synced, so the contents are not sure to outlast a crash of the
    // system.
    if (std::rename(QFile::encodeName(making).constData(), QFile::encodeName(*path).constData()) != 0) {
        QFile::remove(making);
        return Failure{*path + ": the file cannot be replaced", FailureCause::NotWritable};
    }
    return {};
}

Result<> removeFile(const QString& address)
{
    const auto path = writablePath(address);
    if (!path)
        return path.failure();
    QFile file(*path);
    // A file that is already gone counts as removed.
    if (!file.remove() && file.exists())
        return Failure{*path + ": " + file.errorString(), FailureCause::NotWritable};
    return {};
}

Result<QByteArray> readPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())  // A pipe or a device might never end.
        return Failure{path + ": no such file", FailureCause::Missing};
    if (info.size() > kLargestFile)
        return Failure{path + ": the file is too large"};
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Tells a failure from an empty file: both leave no bytes, but only the failure sets an error.
    if (file.error() != QFile::NoError)
        return Failure{path + ": " + file.errorString()};
    return bytes;
}

Result<> writePath(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!makeFolder(folder))
        return folderFailure(folder);
    // Unbuffered, because commit() overlooks an error in flushing the last of a buffer.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{path + ": " + file.errorString(), FailureCause::NotWritable};
    // The bytes go to a temporary file, which commit() renames over the path. On any earlier
    // return it is discarded and the former file stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Failure{path + ": " + file.errorString(), causeOf(file)};
    // Has to follow commit(), since it is the rename that the folder must remember.
    syncFolder(folder);
    return {};
}

}  // namespace pictureboard
