#pragma once

#include "bench/Bench.h"

namespace pictureboard {

/// The scene that frame costs are compared on: a background with moving, turned pictures of 256 pixels.
class ReferenceScene {
public:
    ReferenceScene(Stage& stage, int pictureCount);

    const std::vector<DisplayObject*>& pictures() const { return m_pictures; }

    /// Times frames in which every picture moves, after some to warm up, and counts their draw calls.
    void measureFrames(benchmark::State& state);

private:
    void step();

    BenchScreen m_screen;
    std::vector<DisplayObject*> m_pictures;
    int m_frame = 0;
};

}  // namespace pictureboard
