#pragma once

#include "core/Table.h"

#include <QVariantMap>

namespace pictureboard::content {

/// The columns of the element table for one line of a template, but for those that keep their defaults.
QVariantMap elementColumns(const Row& element, const QString& edition);

}  // namespace pictureboard::content
