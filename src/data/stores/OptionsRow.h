#pragma once

#include "data/Option.h"

#include <QSqlRecord>

namespace pictureboard {

/// Sets Main's mirrors from a row of the options table.
void readOptions(const QSqlRecord& row);

/// Sets the mirrors and, while the user database is open, writes their columns in one statement.
void saveOptions(const OptionValues& values);

/// Main's counters in their stored form. A counter stops at the largest number that its digits hold.
QString packedStarts();
QString packedScore();

}  // namespace pictureboard
