#include "platform/KeyValueStore.h"

#include "platform/Storage.h"

#include <QSettings>

namespace pictureboard {

namespace {

QString storePath()
{
    return storageFolder() + "/settings.ini";
}

QSettings openStore()
{
    return {storePath(), QSettings::IniFormat};
}

}  // namespace

std::optional<QString> storedValue(const QString& key)
{
    if (!checkStoragePlace(storePath()))
        return std::nullopt;  // A pipe or a device in its place might never end.
    const QVariant value = openStore().value(key);
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

Result<> storeValue(const QString& key, const QString& value)
{
    // The store writes beside its file, and through a link as though it were the file.
    for (const QString& file : {storePath(), storePath() + ".lock"}) {
        if (const auto place = checkStoragePlace(file); !place)
            return place;
    }
    QSettings store = openStore();
    store.setValue(key, value);
    store.sync();
    if (store.status() == QSettings::AccessError)
        return Failure{store.fileName() + ": the file cannot be written"};
    return {};
}

}  // namespace pictureboard
