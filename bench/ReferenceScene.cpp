/*
 * Fills a stage with a plain background and turned discs, then times frames in which the discs
 * move. The constructor adds the pictures to the stage and keeps plain pointers to them, which
 * each step uses to move them before it draws off the screen. The frame counter is never reset, so
 * the motion runs on from the warm-up into the timed frames.
 */
#include "bench/ReferenceScene.h"

#include "display/Image.h"
#include "display/gpu/Gpu.h"
#include "support/display/TestStage.h"

#include <QPainter>
#include <QtMath>

namespace pictureboard {
namespace {

constexpr int kTextureCount = 30;
constexpr int kWarmUpFrames = 10;

QImage disc(int index)
{
    QImage image = solidImage({256, 256}, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Steps of 12 degrees give the 30 discs hues from 0 to 348, with none repeated.
    painter.setBrush(QColor::fromHsv(index * 12 % 360, 200, 230));
    painter.drawEllipse(8, 8, 240, 240);
    return image;
}

}  // namespace

ReferenceScene::ReferenceScene(Stage& stage, int pictureCount)
    : m_screen(stage)
{
    stage.add<Image>(Texture(solidImage(stage.size(), toQColor(0x336699))));

    std::vector<Texture> textures(kTextureCount);
    for (int index = 0; index < kTextureCount; ++index)
        textures[index] = Texture(disc(index));
    for (int index = 0; index < pictureCount; ++index) {
        auto* picture = stage.add<Image>(textures[index % kTextureCount]);
        picture->centerPivot();
        // Picture 0 is turned by 3 degrees and picture 1 by 10, so even the first is not upright.
        picture->setRotation(qDegreesToRadians(index * 7.0 + 3));
        m_pictures.push_back(picture);
    }
}

void ReferenceScene::measureFrames(benchmark::State& state)
{
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        step();
    // Read after the warm-up, so that the difference below covers the timed frames alone;
    // kAvgIterations then divides it by their number.
    const int drawCalls = currentGpu().statistics().drawCalls;
    while (state.KeepRunning())
        step();
    state.counters["draw_calls"] = benchmark::Counter(currentGpu().statistics().drawCalls - drawCalls,
                                                      benchmark::Counter::kAvgIterations);
}

void ReferenceScene::step()
{
    const double phase = m_frame++ * 0.01;
    for (int index = 0; DisplayObject * picture : m_pictures) {
        // On the 1280 by 800 stage the centres stay within 128 to 1152 across and 120 to 680 down.
        picture->setPosition({kBenchStage.width() * (0.5 + 0.4 * std::cos(index * 2.4 + phase)),
                              kBenchStage.height() * (0.5 + 0.35 * std::sin(index * 1.7 + phase))});
        ++index;
    }
    m_screen.drawFrame();
}

}  // namespace pictureboard
