#pragma once

#include "core/Plan.h"

#include <array>

namespace pictureboard::content {

/// The editions' folders, and the names of their columns in the tables: the locales of
/// content/editions.table, which the build hands over.
inline const QStringList kEditions = QString(PICTUREBOARD_EDITIONS).split(',');

/// The scales at which icons and symbols are made.
inline constexpr std::array kScales{1, 2};

/// The folder of the icon set of a scale, with its closing slash.
inline QString iconFolder(int scale)
{
    return QString("assets/icons/%1x/").arg(scale);
}

/// Where the copy of a picture for a scale goes: the application reads the one for scale 2 from a folder `2x`
/// beside the one for scale 1.
inline QString atScale(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype name = path.lastIndexOf('/') + 1;
    return path.left(name) + QString("%1x/").arg(scale) + path.mid(name);
}

// Each step adds one family of files to the plan. Steps run in every build: slow work belongs in recipes.

void planBackgrounds(Plan& plan);
void planDatabases(Plan& plan);
void planCredits(Plan& plan);
void planSymbolPictures(Plan& plan);
void planTexts(Plan& plan);
void planFonts(Plan& plan);
void planFontTiles(Plan& plan);
void planIcons(Plan& plan);
void planSkins(Plan& plan);
void planStartScreens(Plan& plan);
void planSinglePictures(Plan& plan);
void planParticles(Plan& plan);
void planSounds(Plan& plan);

inline constexpr std::array kSteps{
    planSounds,      planTexts,        planFonts,          planFontTiles, planIcons,
    planSkins,       planStartScreens, planSinglePictures, planParticles, planCredits,
    planBackgrounds, planDatabases,    planSymbolPictures,
};

}  // namespace pictureboard::content
