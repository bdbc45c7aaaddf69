#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

/// The dialog in which the board's background is chosen: a photo, a colour, a picture or a pattern.
class BackgroundPanel : public Dialog {
    Q_OBJECT

public:
    /// Its colour control starts with this colour.
    explicit BackgroundPanel(Rgb color);

signals:
    /// A background value.
    void chosen(const QString& value);
    /// The user wants one of their own photos, which is still to be picked.
    void photoRequested();

private:
    struct Strip;

    /// Returns their height.
    double addButtons(Rgb color);
    void addStrip(const Strip& strip, QSizeF size);
    void choose(const QString& value);
};

}  // namespace pictureboard
