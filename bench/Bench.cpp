/*
 * Draws a stage into a texture whose size is taken once, when the screen is constructed.
 */
#include "bench/Bench.h"

#include "display/gpu/Gpu.h"

namespace pictureboard {

BenchScreen::BenchScreen(Stage& stage)
    : m_stage(stage)
    , m_target(stage.size())
{
}

void BenchScreen::drawFrame()
{
    m_target.draw([this](Painter& painter) { m_stage.drawFrame(painter); });
    // Blocks until the GPU is done, so a timing covers the drawing and not just the queueing of
    // it.
    currentGpu().gl().glFinish();
}

}  // namespace pictureboard
