#include "bench/ReferenceScene.h"
#include "data/Main.h"
#include "display/gpu/Gpu.h"
#include "elements/Picture.h"
#include "games/meditation/Animator.h"
#include "games/sky/CloudGame.h"
#include "kit/panels/PopUps.h"
#include "support/controls/TestScreen.h"
#include "support/data/MainForTests.h"
#include "tutorial/MaskedSprite.h"
#include "tutorial/Tutorial.h"

namespace pictureboard {
namespace {

constexpr int kWarmUpFrames = 10;
/// Long enough for a motion to have gathered its elements, and for the clouds to have come near.
constexpr int kRunUpSteps = 10 * kStepsPerSecond;

void stepClock()
{
    frameClock().advance(1.0 / kStepsPerSecond);
}

/// Times a step of the frame clock with its frame, and counts what each frame asks of the GPU.
void measureSteps(benchmark::State& state, Stage& stage)
{
    BenchScreen screen(stage);
    for (int step = 0; step < kRunUpSteps; ++step) {
        stepClock();
        if (step >= kRunUpSteps - kWarmUpFrames)
            screen.drawFrame();
    }

    const auto before = currentGpu().statistics();
    while (state.KeepRunning()) {
        stepClock();
        screen.drawFrame();
    }
    const auto perFrame = [](int count) {
        return benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    };
    state.counters["draw_calls"] = perFrame(currentGpu().statistics().drawCalls - before.drawCalls);
    state.counters["allocations"] = perFrame(currentGpu().statistics().allocations - before.allocations);
}

void meditation_30(benchmark::State& state)
{
    TestStage test(kBenchStage);
    const ReferenceScene scene(test.stage(), 30);
    Animator animator(test.stage(), QRectF({0, 0}, kBenchStage));
    animator.init(scene.pictures());
    animator.setMode(AnimationMode::Cloud);
    measureSteps(state, test.stage());
}
PICTUREBOARD_BENCHMARK(meditation_30);

/// The game over a board, which it hides, with ten catalogue symbols to catch.
void sky_frame(benchmark::State& state)
{
    TestScreen test(kBenchStage);
    const ReferenceScene scene(test.stage(), 30);
    std::vector<Element*> elements(10);
    for (Element*& element : elements)
        element = test.stage().add<Picture>("04_00");
    test.settle();

    MainForTests::options().STARTS_CLOUDGAME = 1;
    popUps().show<CloudGame>(PopUpOptions::placed(), elements);
    measureSteps(state, test.stage());
}
PICTUREBOARD_BENCHMARK(sky_frame);

/// The tutorial over a board, from half a second after its start: the spot grows around the persons on the
/// board, under the veil.
void tutorial_frame(benchmark::State& state)
{
    TestScreen test(kBenchStage);
    const ReferenceScene scene(test.stage(), 30);
    test.stage().add<Tutorial>();
    if (!test.advanceUntil([] { return !findAll<MaskedSprite>().empty(); }))
        return state.SkipWithError("the tutorial did not start");
    measureSteps(state, test.stage());
}
PICTUREBOARD_BENCHMARK(tutorial_frame);

}  // namespace
}  // namespace pictureboard
