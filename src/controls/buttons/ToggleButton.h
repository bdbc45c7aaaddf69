#pragma once

#include "controls/buttons/IconButton.h"

namespace pictureboard {

/// An icon that a tap switches between on and off. It is on at first.
class ToggleButton : public IconButton {
    Q_OBJECT

public:
    /// Takes the names of two assets.
    ToggleButton(const QString& iconOn, const QString& iconOff);

    bool isOn() const { return isSelected(); }
    void setOn(bool on) { setSelected(on); }

signals:
    /// By a tap, ahead of `triggered`, or by setOn().
    void changed(bool on);
};

}  // namespace pictureboard
