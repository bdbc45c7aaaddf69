#include "bench/ReferenceScene.h"
#include "elements/Filter.h"
#include "elements/TextBox.h"
#include "support/board/TestBoard.h"

namespace pictureboard {
namespace {

/// Nothing is covered and nothing lines up, so every search of the layout pass runs to its end. The layout
/// that the move leaves for the frame is done too, as the frame would do it.
void drag_200(benchmark::State& state)
{
    TestBoard test(kBenchStage);
    for (int index = 0; index < 199; ++index)
        test.place<Picture>(QPointF(200 + index, 150 + index), "01_00")->setRotation(0.3);
    const Picture* dragged = test.place<Picture>({1000, 600}, "01_00");
    test.settle();
    test.press(dragged->position());

    for (int step = 0; state.KeepRunning(); ++step) {
        const TouchReport move{0, TouchPhase::Moved, QPointF(1001 + step % 50, 600)};
        test.stage().touches().process({&move, 1});
        test.stage().prepareFrame();
    }
    if (dragged->x() == 1000)
        state.SkipWithError("the picture was not dragged");
}
PICTUREBOARD_BENCHMARK(drag_200);

void frame_effects_30(benchmark::State& state)
{
    TestScreen test(kBenchStage);
    ReferenceScene scene(test.stage(), 30);
    EffectSettings effect = defaultEffect();
    for (int index = 0; DisplayObject * picture : scene.pictures()) {
        effect.filterType = index++ % 2 ? FilterType::Glow : FilterType::DropShadow;
        picture->setFilter(Filter::make(ElementKind::Picture, effect));
    }
    scene.measureFrames(state);
}
PICTUREBOARD_BENCHMARK(frame_effects_30);

void arc_bend(benchmark::State& state)
{
    TestBoard test(kBenchStage);
    BenchScreen screen(test.stage());
    const QString text = QString("I am calm and strong. ").repeated(5).left(100);
    auto* bent = test.place<TextBox>({640, 400}, text, TextFormat{"Arial", Main::MIDDLE_FONT_SIZE});
    screen.drawFrame();

    for (int step = 0; state.KeepRunning(); ++step) {
        bent->setArc(20 + step % 150);
        screen.drawFrame();
    }
}
PICTUREBOARD_BENCHMARK(arc_bend);

}  // namespace
}  // namespace pictureboard
