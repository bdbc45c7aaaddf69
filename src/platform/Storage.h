#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

// An address names a file in one of the program's two folders, or on the web:
//   "app-storage:/boards/a.jpg"                  in the storage folder
//   "assets/bg.png", "/en/a.jpg", "app:/a.png"   in the application folder
//   "https://example.org/a.png"                  on the web
// These functions may be called from any thread.

namespace pictureboard {

/// The read-only folder that ships with the program: share/pictureboard beside or above the executable.
QString applicationFolder();
/// The user's private folder, $XDG_DATA_HOME/pictureboard. The first write makes it.
QString storageFolder();

/// An empty path brings the default back.
void setApplicationFolder(const QString& path);
void setStorageFolder(const QString& path);

/// Whether a path of the storage folder may be written or removed: below the storage folder only real folders
/// lead to it, never a link, and at the path itself stands nothing or a regular file. Whatever else stands in
/// the way (a link, a device, a pipe, a folder) is named in the failure, and is never replaced or written
/// through: nothing is written outside the storage folder. Every write and removal of these functions asks
/// it.
Result<> checkStoragePlace(const QString& path);

/// The address of a path relative to the storage folder.
QString storageAddress(const QString& relativePath);
bool isStorageAddress(const QString& address);
bool isWebAddress(const QString& address);

/// Where the address lies in the file system. Nothing for an address that would leave its folder, and for
/// any other scheme.
std::optional<QString> localPath(const QString& address);

bool fileExists(const QString& address);
/// Whether readFile() finds a file there. In the storage folder that is a regular file reached through real
/// folders only: a link counts as nothing, even one to a file.
bool isReadableFile(const QString& address);
/// The addresses of the files in and below a folder.
QStringList filesIn(const QString& folderAddress);
/// Reads nothing through what stands in the place of a file of the storage folder (see checkStoragePlace()):
/// the failure names it, and so does tellOfPlacesInTheWay().
Result<QByteArray> readFile(const QString& address);

/// Tells the context, on the application's thread and once for each, of the places in the storage folder
/// where readFile() found no file but something else, which it left alone. Places that come to light together
/// are told together, and those found while nobody listened are told at once. A later call takes over, and
/// hears of every place again.
void tellOfPlacesInTheWay(QObject* context, std::function<void(const QStringList& places)> tell);

/// Replaces a file of the storage folder, making its folders. After a crash or a power cut the file is the
/// old one or the new one; after a success it is the new one.
Result<> writeFile(const QString& address, const QByteArray& bytes);
/// Copies into the storage folder, as safely as writeFile().
Result<> copyFile(const QString& fromAddress, const QString& toAddress);
/// Copies into the storage folder, unless a file of the same size is there. It does not wait for the disk:
/// this is for many small files that are checked again at every start.
Result<> mirrorFile(const QString& fromAddress, const QString& toAddress);
/// Replaces a file of the storage folder at once, as a whole, without waiting for the disk: for what matters
/// only while the program runs, and is read by other processes.
Result<> writeFileForThisRun(const QString& address, const QByteArray& bytes);
/// Removes a file of the storage folder. One that is not there counts as removed.
Result<> removeFile(const QString& address);

/// readFile() and writeFile() for a path anywhere, such as one in the photo library.
Result<QByteArray> readPath(const QString& path);
Result<> writePath(const QString& path, const QByteArray& bytes);

}  // namespace pictureboard
