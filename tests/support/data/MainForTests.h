#pragma once

#include "data/Main.h"

namespace pictureboard {

/// The tests' way to set any of Main's values, which the program changes only through Main's own writers.
struct MainForTests {
    static MainState& state() { return Main::state; }
    static EditionSettings& edition() { return Main::state.edition; }
    static LayoutMetrics& metrics() { return Main::state.metrics; }
    static OptionMirrors& options() { return Main::state.options; }
    static RunState& run() { return Main::state.run; }
};

}  // namespace pictureboard
