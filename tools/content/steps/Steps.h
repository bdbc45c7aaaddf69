#pragma once

#include "core/Plan.h"

#include <array>

namespace pictureboard::content {

/// The editions' folders, and the suffixes of their columns in the tables.
inline const QStringList kEditions{"en", "ru"};

/// The scales at which icons and symbols are made.
inline constexpr std::array kScales{1, 2};

// Each step adds one family of files to the plan. Steps run in every build: slow work belongs in recipes.

void planProtectedPicture(Plan& plan);

inline constexpr std::array kSteps{
    planProtectedPicture,
};

}  // namespace pictureboard::content
