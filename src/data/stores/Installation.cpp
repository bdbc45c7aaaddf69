#include "data/stores/Installation.h"

#include "data/StoredValues.h"
#include "data/records/SymbolStem.h"
#include "platform/KeyValueStore.h"
#include "platform/Storage.h"

#include <QDir>

namespace pictureboard {

namespace {

const QString kVersionKey = "version";
const QString kCatalogue = "/db/symbol.db";
const QString kUserDatabase = "/db/user.db";
constexpr int kScales[]{1, 2};

Result<> installDatabase(const QString& path)
{
    // SQLite would play a journal left by the former file back into the new one.
    if (const auto removed = removeFile(storageAddress(path + "-journal")); !removed)
        return removed;
    return copyFile(path, storageAddress(path));
}

Result<> installPictures(int scale)
{
    for (const QString& path : filesIn(catalogueFolder(scale))) {
        if (stemIndex(path.section('/', -1)) < kFirstStoredIndex)
            continue;
        if (const auto copied = mirrorFile(path, storageAddress(path)); !copied)
            return copied;
    }
    return {};
}

/// Every edition and both scales share the storage folder and its one version entry, so what this run will
/// not replace has to go now, to be installed again when it is missed: the catalogue of every other edition
/// that the storage folder holds, whatever its name, and the pictures.
Result<> removeOutdated(const QString& locale)
{
    QStringList addresses;
    for (const QString& edition : QDir(storageFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (edition != locale && fileExists(storageAddress(edition + kCatalogue)))
            addresses += storageAddress(edition + kCatalogue);
    }
    for (const int scale : kScales)
        addresses += filesIn(storageAddress(catalogueFolder(scale)));
    for (const QString& address : addresses) {
        if (const auto removed = removeFile(address); !removed)
            return removed;
    }
    return {};
}

}  // namespace

Result<> Installation::install() const
{
    const QString installedVersion = storedValue(kVersionKey).value_or(kNullText);
    const bool isUpdate = installedVersion != kNullText && installedVersion != version;

    Result<> result = isUpdate ? removeOutdated(locale) : Result<>();
    if (result && (isUpdate || !fileExists(storageAddress(locale + kCatalogue))))
        result = replaceCatalogue();
    if (result && !fileExists(storageAddress(locale + kUserDatabase)))
        result = installDatabase(locale + kUserDatabase);
    if (result)
        result = installPictures(scale);
    if (result && installedVersion != version)
        std::ignore = storeValue(kVersionKey, version);  // At worst the next start does the work again.
    return result;
}

Result<> Installation::replaceCatalogue() const
{
    return installDatabase(locale + kCatalogue);
}

QString Installation::cataloguePath() const
{
    return storageFolder() + '/' + locale + kCatalogue;
}

QString Installation::userDatabasePath() const
{
    return storageFolder() + '/' + locale + kUserDatabase;
}

}  // namespace pictureboard
