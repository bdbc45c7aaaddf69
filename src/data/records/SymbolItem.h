#pragma once

#include <QString>

namespace pictureboard {

/// A symbol of the catalogue, or a category of them. A category has the picture, the uid and the flags of
/// its first symbol, and none of the texts but its title.
struct SymbolItem {
    QString file;  ///< The picture's address.
    int uid = 0;
    QString title;
    QString names;  ///< The symbol's stem.
    QString desc;
    int categoryId = 0;
    QString category;
    bool isBadge = false;
    QString textures;  ///< A badge's layers, colours and gradient stops, each joined by ", ".
    QString colors;
    QString gradients;
    int paid = 0;
};

/// A picture that the user cut out.
struct UserSymbolItem {
    QString url;
    qint64 uid = 0;
};

}  // namespace pictureboard
