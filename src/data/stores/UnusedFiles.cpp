#include "data/stores/UnusedFiles.h"

#include "data/stores/FileHold.h"
#include "data/stores/RunningCopies.h"
#include "platform/SqlSession.h"
#include "platform/Storage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace pictureboard {
namespace {

const QStringList kFolders{"app-storage:/boards", "app-storage:/mysymbols"};
const QStringList kEditions{"en", "ru"};

/// The characters of the names that this program gives such files. A name is taken as named wherever it
/// stands between other characters, whatever address or list holds it.
const QRegularExpression kNameCharacters("^[0-9A-Za-z{}_.-]+$");
const QRegularExpression kOtherCharacters("[^0-9A-Za-z{}_.-]+");

QString nameOf(const QString& address)
{
    return address.section('/', -1);
}

/// Every word that a text of any table holds, in one user database.
Result<QSet<QString>> wordsIn(const QString& path)
{
    SqlSession session(path);
    const auto tables = session.query("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables)
        return tables.failure();
    QSet<QString> words;
    for (const QSqlRecord& table : *tables) {
        const auto rows = session.query("SELECT * FROM " + quoteIdentifier(table.value(0).toString()));
        if (!rows)
            return rows.failure();
        for (const QSqlRecord& row : *rows) {
            for (int column = 0; column < row.count(); ++column) {
                // A name may stand in a text or in the bytes of one, as another version might store it.
                const QVariant value = row.value(column);
                const QString text = value.typeId() == QMetaType::QByteArray
                                         ? QString::fromUtf8(value.toByteArray())
                                     : value.typeId() == QMetaType::QString ? value.toString()
                                                                            : QString();
                for (const QString& word : text.split(kOtherCharacters, Qt::SkipEmptyParts))
                    words.insert(word);
            }
        }
    }
    return words;
}

/// What keeps a file that no row names: a copy of the program that holds it, or that was running already
/// when the file was written.
struct Keepers {
    QSet<QString> names;  ///< Those that a row names or a copy holds.
    QDateTime earliestStart;
};

/// The words of both editions' user databases, those that there are, and what the running copies hold.
Result<Keepers> keepers()
{
    // The copies first: a name that one of them holds now is in a row by the time the rows are read, or
    // still held.
    const auto copies = runningCopies();
    if (!copies)
        return copies.failure();
    Keepers keepers{.names = copies->heldNames + heldFileNames(), .earliestStart = copies->earliestStart};
    for (const QString& edition : kEditions) {
        const QString address = storageAddress(edition + "/db/user.db");
        if (!fileExists(address))
            continue;
        const auto found = wordsIn(*localPath(address));
        if (!found)
            return found.failure();
        keepers.names.unite(*found);
    }
    return keepers;
}

bool isOurs(const QString& address)
{
    return kNameCharacters.match(nameOf(address)).hasMatch();
}

}  // namespace

void removeIfUnnamed(const QStringList& addresses)
{
    const auto isCandidate = [](const QString& address) {
        const bool inFolders = std::ranges::any_of(kFolders, [&](const QString& folder) {
            return localPath(address).value_or("").startsWith(*localPath(folder) + '/');
        });
        return inFolders && isOurs(address) && fileExists(address);
    };
    if (std::ranges::none_of(addresses, isCandidate))
        return;
    const auto kept = keepers();
    if (!kept)
        return;
    for (const QString& address : addresses) {
        if (isCandidate(address) && !kept->names.contains(nameOf(address)))
            std::ignore = removeFile(address);  // One that stays is found again at the next start.
    }
}

void removeUnnamedFiles()
{
    const auto kept = keepers();
    if (!kept)
        return;
    const QDateTime before =
        kept->earliestStart.isValid() ? kept->earliestStart : QDateTime::currentDateTime();
    for (const QString& folder : kFolders) {
        for (const QString& address : filesIn(folder)) {
            const bool older = QFileInfo(*localPath(address)).lastModified() < before;
            if (older && isOurs(address) && !kept->names.contains(nameOf(address)))
                std::ignore = removeFile(address);
        }
    }
}

}  // namespace pictureboard
