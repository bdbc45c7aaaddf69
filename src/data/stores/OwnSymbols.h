#pragma once

#include "data/records/SymbolItem.h"
#include "platform/Result.h"

#include <QImage>
#include <QObject>

namespace pictureboard {

// The pictures that the user has cut out.

/// Newest first.
void listOwnSymbols(QObject* context, Callback<QList<UserSymbolItem>> done);

/// Writes the picture's file, lists it, and delivers its address. A picture that cannot be listed is a
/// failure too, and its file is removed again: the user would never find it among their own.
void addOwnSymbol(const QImage& picture, QObject* context, Callback<QString> done);

/// Takes the symbol off the list and then, if that worked, deletes its file.
void deleteOwnSymbol(const UserSymbolItem& symbol, QObject* context, Callback<> done);

}  // namespace pictureboard
