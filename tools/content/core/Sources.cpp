/*
 * Finds, reads and stamps the source files, and ends the whole process with a message when one is
 * missing, so callers need no error handling of their own.
 */
#include "core/Sources.h"

#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace pictureboard::content {

void fail(const QString& message)
{
    std::fprintf(stderr, "content: error: %s\n", qUtf8Printable(message));
    // Skips destructors and exit handlers, which could otherwise wait for or disturb threads that
    // are still at work.
    std::_Exit(EXIT_FAILURE);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QStringList listFiles(const QString& folder, const QString& pattern)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
        paths << folder + '/' + name;
    // No match counts as an error, so callers get at least one path.
    if (paths.isEmpty())
        fail(QString("there is no %1 in %2").arg(pattern, folder));
    return paths;
}

QString stemOf(const QString& path)
{
    // For "art/a.b.svg" this is "a.b".
    return QFileInfo(path).completeBaseName();
}

QString stampOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        fail("there is no file " + path);
    return QString("%1 %2 %3").arg(path).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

}  // namespace pictureboard::content
