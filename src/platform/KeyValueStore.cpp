#include "platform/KeyValueStore.h"

#include "platform/Storage.h"

#include <QSettings>

namespace pictureboard {

namespace {

QSettings openStore()
{
    return {storageFolder() + "/settings.ini", QSettings::IniFormat};
}

}  // namespace

std::optional<QString> storedValue(const QString& key)
{
    const QVariant value = openStore().value(key);
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

Result<> storeValue(const QString& key, const QString& value)
{
    QSettings store = openStore();
    store.setValue(key, value);
    store.sync();
    if (store.status() == QSettings::AccessError)
        return Failure{store.fileName() + ": the file cannot be written"};
    return {};
}

}  // namespace pictureboard
