#pragma once

#include "support/app/Journey.h"

namespace pictureboard {

/// A journey that saves boards and opens them again.
class SavingJourney : public Journey {
public:
    using Journey::Journey;

    /// Fills the board with every kind of element and effect, turned, mirrored and scaled, on whole pixels.
    /// One is an own picture and one a drawing.
    void composeEveryKind();

    /// Picks the menu's command and waits for the dialog.
    void openSaveDialog();
    /// Types into a dialog that has just opened.
    void fillIn(const QString& name, const QString& password = {});
    void closeDialog();
    /// Opens the browser and taps one of the saved templates twice.
    void pickSaved(int index);

    /// The text of the topmost toast, which is tapped away. Empty when there is none.
    QString takeToast();
};

}  // namespace pictureboard
