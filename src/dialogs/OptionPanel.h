#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

class Slider;
class ToggleSwitch;

/// The options screen. Nothing changes outside it until the user saves.
class OptionPanel : public Dialog {
    Q_OBJECT

public:
    OptionPanel();

signals:
    /// Main holds the new options.
    void saved();

private:
    void addSpeed();
    void addSwitches();
    void save();

    Slider* m_speed;
    ToggleSwitch* m_gestures;
    ToggleSwitch* m_guides;
    ToggleSwitch* m_stopReminder;
    ToggleSwitch* m_music;
};

}  // namespace pictureboard
