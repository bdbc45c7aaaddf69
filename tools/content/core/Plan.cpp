/*
 * Gathers jobs, each a recipe with the paths it fills, and then brings a folder into line with
 * them. The add functions all end in addTogether, which enters the paths in a set and the recipe
 * in a list. carryOut compares fingerprints with those in the ledger to find the jobs that are
 * due, clears strays and makes the due files on several threads. Planning must be complete before
 * carryOut, because a file in the folder that is not planned is deleted.
 */
#include "core/Plan.h"

#include "core/Pictures.h"
#include "core/Sources.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrentMap>

namespace pictureboard::content {

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The flush brings out write errors that buffering would otherwise hide until the file closes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(QString("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace

void Plan::add(const QString& path, const Bytes& bytes)
{
    addTogether({path}, bytes.then([](const QByteArray& content) { return QByteArrayList{content}; }));
}

void Plan::addCopy(const QString& path, const QString& source)
{
    // The stamp stands in for the contents, so planning a copy does not read the source. It is
    // read only if the job turns out to be due.
    add(path, {fingerprintOf(stampOf(source)), [source] { return readFile(source); }});
}

void Plan::addPicture(const QString& path, const Picture& picture)
{
    add(path, picture.then(encoded, path));
}

void Plan::addAtlas(const QString& stem, const std::vector<Sprite>& sprites)
{
    const QString imagePath = stem + ".png";
    const auto files = [imagePath](const Atlas& atlas) {
        // The captured path does not join the fingerprint, but the ledger key contains it, so an
        // atlas under a new name is still made.
        return QByteArrayList{encoded(atlas.image, imagePath), atlas.xml};
    };
    addTogether({imagePath, stem + ".xml"}, packAtlas(QFileInfo(imagePath).fileName(), sprites).then(files));
}

void Plan::addTogether(const QStringList& paths, const Recipe<QByteArrayList>& contents)
{
    for (const QString& path : paths) {
        if (contains(path))
            fail(path + " is planned twice");
        m_paths << path;
    }
    m_jobs.push_back({paths, contents});
}

void Plan::carryOut(const QString& folder, const QString& ledgerPath) const
{
    // The program's own bytes join the fingerprint of each job, so a changed tool makes all files
    // again.
    const QByteArray tool = fingerprintOf(readFile(QCoreApplication::applicationFilePath()));
    const QJsonObject before =
        QFile::exists(ledgerPath) ? QJsonDocument::fromJson(readFile(ledgerPath)).object() : QJsonObject();
    const auto exists = [&](const QString& path) { return QFile::exists(folder + '/' + path); };

    QJsonObject kept;
    QJsonObject after;
    std::vector<const Job*> due;
    for (const Job& job : m_jobs) {
        // An atlas with the stem "a" has the key "a.png a.xml".
        const QString key = job.paths.join(' ');
        const QString fingerprint = fingerprintOf(tool, job.contents.fingerprint).toHex();
        after[key] = fingerprint;
        // A key that the ledger lacks compares unequal. One missing file is enough to make the
        // whole job again.
        if (before[key] == fingerprint && std::ranges::all_of(job.paths, exists))
            kept[key] = fingerprint;
        else
            due.push_back(&job);
    }

    // Should this run be cut short, the ledger vouches only for files that it has not touched.
    writeFile(ledgerPath, QJsonDocument(kept).toJson());
    removeStrays(folder);

    // Qt's image scaling waits for the global pool, which therefore must not be the one that is kept busy.
    QThreadPool workers;
    // This returns only when all jobs are done, so the full ledger is not written before the last
    // file.
    QtConcurrent::blockingMap(&workers, due, [&](const Job* job) {
        const QByteArrayList contents = job->contents.make();
        for (qsizetype i = 0; i < job->paths.size(); ++i)
            writeFile(folder + '/' + job->paths[i], contents.at(i));
    });
    writeFile(ledgerPath, QJsonDocument(after).toJson());
}

void Plan::removeStrays(const QString& folder) const
{
    const QDir root(folder);
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = root.relativeFilePath(files.next());
        if (!contains(path)) {
            QFile::remove(files.filePath());
            // Also removes the parents that this leaves empty.
            root.rmpath(QFileInfo(path).path());
        }
    }
}

}  // namespace pictureboard::content
