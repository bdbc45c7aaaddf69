#pragma once

#include "support/app/Journey.h"

namespace pictureboard {

/// Ways of bringing the application to a screen, for the journeys and for the programs that render it.

/// Opens the built-in template of that uid on the board. False if the catalogue has none.
bool showBuiltinTemplate(Journey& app, const QString& uid);
/// Opens the symbol browser, past its first-use hint, at the category of that row.
bool showSymbolCategory(Journey& app, int row);

/// A point on the open wheel of fortune's right half, so far below its centre.
QPointF onWheel(double down);
/// Flings the open wheel so far down and waits until it rests and its verdict shows.
void spinWheelToRest(Journey& app, double fling);

/// Opens the sky game past its first-use hint.
void startSkyGame(Journey& app);
/// Waits for an element to fly on the screen, and touches it.
void catchFlyingElement(Journey& app);
/// The sky game's timer follows the wall clock, which can leap.
void skipSeconds(Journey& app, int seconds);
/// Leaps over the rest of the sky game's two minutes and waits while its result shows. False if none does.
bool endSkyGame(Journey& app);

/// Starts the tutorial from the information screen's list of videos.
void startTutorial(Journey& app);

}  // namespace pictureboard
