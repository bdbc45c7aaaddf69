#pragma once

#include <QString>

namespace pictureboard {

/// Where a picture's image comes from.
enum class SymbolType {
    LocalApp,      ///< A catalogue symbol in the application folder.
    LocalStorage,  ///< A catalogue symbol in the storage folder, or any other path.
    LocalUser,     ///< An own picture in the storage folder.
    LocalDraw,     ///< A drawing, which has no file until it is saved.
    Web,
};

QString toText(SymbolType type);

/// The type of a picture's source: a stem or an address.
SymbolType symbolTypeOf(const QString& source);

/// The address from which that source's image is loaded, at the current scale.
QString symbolAddress(const QString& source);

}  // namespace pictureboard
