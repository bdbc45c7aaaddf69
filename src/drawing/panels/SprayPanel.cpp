/*
 * Edits a copy of the canvas's spray style through a strip of patterns, three sliders and two
 * switches. Each of them writes into its own field of the copy, after which the sample takes over
 * the whole style. The canvas and the options stay as they were until `save` runs.
 */
#include "drawing/panels/SprayPanel.h"

#include "data/Loc.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "drawing/DrawCanvas.h"
#include "drawing/strokes/SprayLine.h"

namespace pictureboard {
namespace {

// Shares of the dialog's width.
constexpr double kSampleStart = 0.32;
constexpr double kSampleEnd = 0.68;
constexpr double kSliderShare = 0.2;

}  // namespace

// The sample is built from `m_style`, so that field must stay declared before `m_sample`.
SprayPanel::SprayPanel(DrawCanvas& canvas)
    : StrokePanel(loc("PATTERNS"), 2 * Main::GAP, canvas)
    , m_style(canvas.spraySample())
    , m_sample(sampleBand()->add<SprayLine>(m_style))
{
    // Two points are enough for a stroke to show, and they make the sample a straight one.
    m_sample->setPoints(QPolygonF({samplePoint(kSampleStart), samplePoint(kSampleEnd)}));
    m_sample->setTouchable(false);  // Large stamps reach over the header.

    addTextureStrip(addRow(0), kPatternPrefix, Main::GAP / 4, m_style.textureName);

    LayoutGroup* sliders = addRow(2 * Main::GAP);
    // `value` refers to a field of `m_style`. The slider's handler keeps that reference after this
    // lambda and the constructor are gone, so a local variable must not be passed.
    const auto addSetting = [&](const Texture& icon, const SliderRange& range, double& value) {
        auto* pair = sliders->add<LayoutGroup>(Row{.gap = Main::GAP / 2, .vertical = Align::Center});
        pair->add<Image>(icon);
        addSlider(pair, range, kSliderShare, value);
    };
    addSetting(assets().texture("pat_size"), stampSizeRange(), m_style.size);
    addSetting(assets().texture("pat_dispersion"), dispersionRange(), m_style.dispersion);
    addSetting(assets().texture("pat_density"), densityRange(), m_style.density);

    LayoutGroup* switches = addRow(3 * Main::GAP);
    addSwitch(switches, loc("ROTATE"), m_style.randomizeRotation);
    addSwitch(switches, loc("CHANGE_SIZE"), m_style.randomizeSize);
}

void SprayPanel::save(DrawCanvas& canvas)
{
    storeStyle(m_style);
    canvas.drawWith(m_style);
}

void SprayPanel::showSample()
{
    m_sample->setStyle(m_style);
}

}  // namespace pictureboard
