#pragma once

#include <QString>

namespace pictureboard {

// A stem such as "04_07" names a symbol of the catalogue: its category's folder, then its index there.
// Functions that take a stem also take a text that begins with one.

constexpr int kStemLength = 5;

/// Symbols from this index on are read from the storage folder, the others from the application folder.
constexpr int kFirstStoredIndex = 7;

int stemIndex(const QString& stem);

/// The folder, relative to either of the two, that holds the category folders of one scale.
QString catalogueFolder(int scale);

/// The relative path of one of a symbol's files, such as "assets/symbols/2x/04/04_07.png".
QString cataloguePath(const QString& stem, int scale, const QString& ending = ".png");

}  // namespace pictureboard
