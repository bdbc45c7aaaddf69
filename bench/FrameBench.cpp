/*
 * Times the reference scene's frames with 30 and with 200 pictures, each on a stage of its own.
 */
#include "bench/ReferenceScene.h"
#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

void frame_30(benchmark::State& state)
{
    TestStage test(kBenchStage);
    ReferenceScene(test.stage(), 30).measureFrames(state);
}
PICTUREBOARD_BENCHMARK(frame_30);

void frame_200(benchmark::State& state)
{
    TestStage test(kBenchStage);
    // The scene makes 30 textures, so here pictures share them: picture 30 shows texture 0 again.
    ReferenceScene(test.stage(), 200).measureFrames(state);
}
PICTUREBOARD_BENCHMARK(frame_200);

}  // namespace
}  // namespace pictureboard
