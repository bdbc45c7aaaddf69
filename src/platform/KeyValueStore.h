#pragma once

#include "platform/Result.h"

#include <optional>

// A few named texts that outlive the program, kept in the storage folder.

namespace pictureboard {

std::optional<QString> storedValue(const QString& key);
Result<> storeValue(const QString& key, const QString& value);

}  // namespace pictureboard
