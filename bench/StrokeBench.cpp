#include "bench/Bench.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "drawing/strokes/TextureLine.h"
#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

/// Loops all over the stage, with its points as far apart as a steady finger leaves them.
QPolygonF scribble(int count)
{
    constexpr double kStep = 8;
    const auto at = [](double turn) {
        return QPointF(640 + 560 * std::sin(turn * 3.1), 400 + 340 * std::cos(turn * 2.3));
    };
    QPolygonF points({at(0)});
    for (double turn = 0; points.size() < count; turn += 1e-4) {
        if (length(at(turn) - points.last()) > kStep)
            points << at(turn);
    }
    return points;
}

/// The 2,000th point of a textured line of the starting look, and the frame that shows it.
void stroke_2000(benchmark::State& state)
{
    TestStage test(kBenchStage);
    assets().load(
        {"assets/icons/1x"}, &test.stage(), [](double) {}, [](const Result<>&) {});
    test.settle();
    BenchScreen screen(test.stage());
    test.stage().add<Image>(Texture(solidImage(kBenchStage, toQColor(0x336699))));
    auto* line = test.stage().add<TextureLine>(
        LineStyle{.textureName = "tex_1", .thickness = 20, .rightType = Cap::Arrow});

    QPolygonF before = scribble(2000);
    const QPointF newest = before.takeLast();
    screen.drawFrame();
    while (state.KeepRunning()) {
        state.PauseTiming();
        line->setPoints(before);
        state.ResumeTiming();
        line->addPoint(newest);
        screen.drawFrame();
    }
    assets().clear();
}
PICTUREBOARD_BENCHMARK(stroke_2000);

}  // namespace
}  // namespace pictureboard
