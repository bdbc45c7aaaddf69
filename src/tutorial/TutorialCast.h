#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>

// What the tutorial shows, and where. Places are fractions of the stage's width and height; angles are in
// radians, clockwise.

namespace pictureboard {

struct TutorialPerson {
    const char* name;  ///< Of the picture in assets/tutorial/.
    QPointF place;     ///< Where its foot line lies: its centre is 0.53 of its height above.
    double height;     ///< Of the stage's.
};

enum class Person { Man, Girl, Dog };

inline constexpr std::array<TutorialPerson, 3> kPersons{{
    {"man", {0.2, 0.98}, 0.7},
    {"girl", {0.5, 0.98}, 0.7},
    {"dog", {0.8, 0.98}, 0.5},
}};

/// Something that drops onto the imagined board.
struct TutorialDrop {
    const char* name;  ///< A catalogue symbol's stem, or the key of an affirmation.
    QPointF place;
    double rotation;
    double scale;
};

inline constexpr std::array<TutorialDrop, 8> kSymbols{{
    {"01_01", {0.66, 0.35}, 0.1, 1},
    {"03_03", {0.18, 0.38}, 0.2, 0.5},
    {"02_00", {0.34, 0.19}, -0.3, 1},
    {"04_01", {0.18, 0.62}, -0.3, 0.5},
    {"06_00", {0.37, 0.58}, -0.1, 1},
    {"01_00", {0.55, 0.24}, 0.2, 1},
    {"08_04", {0.34, 0.7}, 0, 1},
    {"02_03", {0.5, 0.86}, -0.5, 1},
}};

inline constexpr std::array<TutorialDrop, 2> kAffirmations{{
    {"TUT_A0", {0.71, 0.59}, 0.3, 1},
    {"TUT_A1", {0.4, 0.48}, -0.3, 1},
}};

/// A spot picture: a nine-slice whose corners keep their size.
struct TutorialSpot {
    const char* address;
    QRectF grid;
};

inline constexpr std::array<TutorialSpot, 3> kSpots{{
    {"assets/tutorial/mask1.png", {32, 32, 192, 192}},
    {"assets/tutorial/mask2.png", {13, 13, 72, 72}},
    {"assets/tutorial/mask3.png", {13, 13, 72, 72}},
}};

/// The screenshots that pass under the spot, numbered from 1. Each edition has its own, in its tutorial/.
inline constexpr std::array<const char*, 3> kScreenshots{"scr1.jpg", "scr2.jpg", "scr3.png"};

/// The rectangle on the stage that a person's picture of that size takes.
QRectF personRect(const TutorialPerson& person, QSizeF picture, QSizeF stage);

/// The picture of a catalogue symbol at the asset scale.
QString symbolAddress(const QString& stem, int scale);

/// The picture of screenshot n in that edition.
QString screenshotAddress(int n, const QString& edition);

/// Where the middle of screenshot n lies across the stage.
double screenshotX(int n, QSizeF stage, double gap);

/// The spot around a rectangle: one gap wider on every side, in whole pixels.
QSizeF spotAround(QSizeF size, double gap);

/// Where the middle of the caption about a person goes: 0.4 of the spot's height above the spot's middle,
/// where its lines end half a gap above what the person's picture draws from `drawnTop` down; otherwise
/// above the spot, whose edge they would cross on the way, ending half a gap above it.
QPointF captionAbove(const QRectF& spot, double drawnTop, double linesHeight, double gap);

}  // namespace pictureboard
