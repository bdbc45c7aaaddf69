#pragma once

#include "display/Stage.h"
#include "display/gpu/RenderTexture.h"

#include <benchmark/benchmark.h>

/// Registers `void name(benchmark::State&)`, timed by the wall clock: the renderer works on other threads.
#define PICTUREBOARD_BENCHMARK(name) BENCHMARK(name)->UseRealTime()->Unit(benchmark::kMillisecond)

namespace pictureboard {

constexpr QSize kBenchStage(1280, 800);

/// Stands in for the window: draws a stage's frames off the screen.
class BenchScreen {
public:
    explicit BenchScreen(Stage& stage);

    /// One frame, through to the end of the GPU's work.
    void drawFrame();

private:
    Stage& m_stage;
    RenderTexture m_target;
};

}  // namespace pictureboard
