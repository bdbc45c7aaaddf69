#pragma once

#include "platform/Result.h"

#include <QHash>

namespace pictureboard {

/// The edition's text for a key, or an empty text when there is none.
QString loc(const QString& key);

/// The same, with every "\n" written in it turned into a line break.
QString locLines(const QString& key);

/// The localisation table that loc() reads.
namespace Loc {

/// Reads the file of Main::LOCALE. A failure names the file.
Result<> load();
void clear();

/// The table in a file's text: after a header, one "key=text" record to a line, each ended by a carriage
/// return. Neither separator counts between double quotes.
QHash<QString, QString> parse(const QString& text);

}  // namespace Loc

}  // namespace pictureboard
