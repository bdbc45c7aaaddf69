#include "data/stores/UnusedFiles.h"

#include "data/stores/FileHold.h"
#include "data/stores/NamedFiles.h"
#include "data/stores/RunningCopies.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pictureboard {
namespace {

const QStringList kFolders{"app-storage:/boards", "app-storage:/mysymbols"};
constexpr auto kUserDatabase = "/db/user.db";

/// The names that this program gives such files, which fileNamesIn() finds wherever they stand.
const QRegularExpression kOurNames("^[0-9A-Za-z{}_-]*\\.[0-9A-Za-z{}_.-]+$");

QString nameOf(const QString& address)
{
    return address.section('/', -1);
}

/// Every edition's, whatever its name: what is on the disk, not only what this release knows.
QStringList userDatabases()
{
    QStringList paths;
    for (const QString& folder : QDir(storageFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString address = storageAddress(folder + kUserDatabase);
        if (fileExists(address))
            paths += *localPath(address);
    }
    return paths;
}

/// What keeps a file that no row names: a copy of the program that holds it, or that was running already
/// when the file was written.
struct Keepers {
    QSet<QString> names;  ///< Those that a row names or a copy holds.
    QDateTime earliestStart;
};

/// The names, of `among` or of all, that the rows of every edition's user database hold, and what the running
/// copies hold.
Result<Keepers> keepers(SqlSession& own, const std::optional<QStringList>& among)
{
    // The copies first: a name that one of them holds now is in a row by the time the rows are read, or
    // still held.
    const auto copies = runningCopies();
    if (!copies)
        return copies.failure();
    Keepers keepers{.names = copies->heldNames + heldFileNames(), .earliestStart = copies->earliestStart};
    if (const auto refreshed = refreshNamedFiles(own, 0); !refreshed)
        return refreshed.failure();
    for (const QString& path : userDatabases()) {
        const bool isOwn = QFileInfo(path) == QFileInfo(own.path());
        std::optional<SqlSession> other;
        SqlSession& session = isOwn ? own : other.emplace(path);
        const auto found = namesHeldByRows(session, among);
        if (!found)
            return found.failure();
        keepers.names.unite(*found);
    }
    return keepers;
}

bool isOurs(const QString& address)
{
    return kOurNames.match(nameOf(address)).hasMatch();
}

bool isCandidate(const QString& address)
{
    const bool inFolders = std::ranges::any_of(kFolders, [&](const QString& folder) {
        return localPath(address).value_or("").startsWith(*localPath(folder) + '/');
    });
    return inFolders && isOurs(address) && fileExists(address);
}

}  // namespace

void removeIfUnnamed(SqlSession& own, const QStringList& addresses, const QString& openedTemplate)
{
    QStringList candidates = addresses;
    candidates.removeIf([](const QString& address) { return !isCandidate(address); });
    if (candidates.isEmpty())
        return;
    QStringList names;
    std::ranges::transform(candidates, std::back_inserter(names), nameOf);
    const auto kept = keepers(own, names);
    if (!kept || (!openedTemplate.isEmpty() && kept->names.contains(heldTemplateName(openedTemplate))))
        return;
    for (const QString& address : candidates) {
        if (!kept->names.contains(nameOf(address)))
            std::ignore = removeFile(address);  // One that stays is found again at the next start.
    }
}

void removeUnnamedFiles(SqlSession& own)
{
    std::ignore = refreshNamedFiles(own, 0);
    std::ignore = surveyNamedFiles(own);  // Without it, a delete looks at every table.
    const auto kept = keepers(own, std::nullopt);
    if (!kept)
        return;
    for (const QString& folder : kFolders) {
        for (const QString& address : filesIn(folder)) {
            const bool older = QFileInfo(*localPath(address)).lastModified() < kept->earliestStart;
            if (older && isOurs(address) && !kept->names.contains(nameOf(address)))
                std::ignore = removeFile(address);
        }
    }
}

QString heldTemplateName(const QString& uid)
{
    // No file's name has a colon.
    return "template:" + uid;
}

}  // namespace pictureboard
