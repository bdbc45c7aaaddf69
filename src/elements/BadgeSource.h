#pragma once

#include <QStringList>

namespace pictureboard {

/// What a badge is made from. Its lists are joined by kBadgeListSeparator.
struct BadgeSource {
    QString
        textures;    ///< The layers' names, which begin with the stem; for a web badge, its image's address.
    QString colors;  ///< One for each layer, the lowest first; −1 keeps a layer's own colours.
    QString gradients;  ///< Lightness factors from left to right, for every layer that has a colour.
    QString file;       ///< The symbol's picture, which tells the type when none is given.
    QString xml;        ///< The address of an atlas's description.
    QString type;       ///< Such as "one-layer-app" or "multi-layer-web". An unknown one is a web atlas.
};

inline const QString kBadgeListSeparator = ", ";

/// Where a badge's files lie.
struct BadgeFiles {
    QString type;
    bool isAtlas = false;
    QString image;
    QString xml;

    bool operator==(const BadgeFiles&) const = default;
};

/// The files for the current scale.
BadgeFiles locateBadge(const BadgeSource& source);

}  // namespace pictureboard
