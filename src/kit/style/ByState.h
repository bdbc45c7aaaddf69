#pragma once

#include <optional>

namespace pictureboard {

/// What decides the look of something that can be pressed.
struct PressState {
    bool enabled = true;
    bool down = false;
    bool selected = false;
};

/// A look for each state. A state without one of its own takes `selected` if it is selected and that is
/// given, and otherwise the look that it would have if it were not selected, or `up`.
template <typename T>
struct ByState {
    T up;
    std::optional<T> down;
    std::optional<T> disabled;
    std::optional<T> selected;
    std::optional<T> selectedDown;
    std::optional<T> selectedDisabled;

    const T& at(PressState state) const
    {
        const T& plain = !state.enabled && disabled ? *disabled : state.down && down ? *down : up;
        if (!state.selected)
            return plain;
        if (!state.enabled && selectedDisabled)
            return *selectedDisabled;
        if (state.down && selectedDown)
            return *selectedDown;
        return selected ? *selected : plain;
    }
};

}  // namespace pictureboard
