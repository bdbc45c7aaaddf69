#pragma once

#include <QString>

#include <optional>

namespace pictureboard {

/// What the user has typed about a board.
struct BoardDetails {
    QString name;
    QString desc;
    QString password;
};

/// The first reason why a board cannot be saved with these details, in words for the user.
std::optional<QString> objectionTo(const BoardDetails& details);

}  // namespace pictureboard
