/*
 * Builds the frame of a settings dialog and the controls that its subclasses fill it with. A
 * control receives a reference to a field of the subclass's style; when the user changes it, the
 * field is set first and `showSample` then draws from it. The references are kept, so the fields
 * must live as long as the dialog.
 */
#include "drawing/panels/StrokePanel.h"

#include "controls/buttons/TextureIcon.h"
#include "display/assets/AssetStore.h"
#include "drawing/DrawCanvas.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/scrolling/ScrollContainer.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kSlideOutTime = 0.25;
constexpr double kSampleBandShare = 0.2;  ///< Of the stage's height.

}  // namespace

StrokePanel::StrokePanel(const QString& title, double rowGap, DrawCanvas& canvas)
    : Dialog({.colors = Main::COLORS.green, .title = title, .slideOutTime = kSlideOutTime})
    , m_sampleBand(body()->add<Control>())
{
    body()->setLayout(Column{.gap = rowGap, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    m_sampleBand->setHeight(kSampleBandShare * Main::STAGE_HEIGHT);

    addSaveButton([this, &canvas] { close([&] { save(canvas); }); });
    // The save handler holds a reference to the canvas, so the dialog must not outlast it.
    connect(&canvas, &Disposable::disposing, this, &Disposable::dispose);
}

QPointF StrokePanel::samplePoint(double share)
{
    // The band starts one gap in, behind the body's padding, so the gap is taken off x. With a
    // stage of 1000 by 600 and a gap of 10, a share of 0.32 gives (310, 60), halfway down the
    // band.
    return {share * Main::STAGE_WIDTH - Main::GAP, kSampleBandShare / 2 * Main::STAGE_HEIGHT};
}

LayoutGroup* StrokePanel::addRow(double gap)
{
    return body()->add<LayoutGroup>(Row{.gap = gap, .horizontal = Align::Center, .vertical = Align::Center});
}

void StrokePanel::addTextureStrip(LayoutGroup* row, const QString& prefix, double gap, QString& name)
{
    auto* strip = row->add<ScrollContainer>(Row{.gap = gap, .horizontal = Align::Center});
    strip->setStretch();
    for (const QString& texName : assets().textureNames(prefix)) {
        connect(strip->content()->add<TextureIcon>(texName), &TextureIcon::triggered, this,
                [this, &name, texName] {
                    // `texName` is captured by value because the loop's variable is gone when the
                    // icon is triggered; `name` is the style's own field.
                    name = texName;
                    showSample();
                });
    }
}

void StrokePanel::addSlider(LayoutGroup* row, const SliderRange& range, double share, double& value)
{
    // The slider receives its starting value before it is bound, so building it doesn't write to
    // the field.
    auto* slider = row->add<Slider>(range, value);
    slider->setWidth(share * Main::STAGE_WIDTH);
    bind(slider, &Slider::changed, value);
}

void StrokePanel::addSwitch(LayoutGroup* row, const QString& text, bool& value)
{
    auto* pair = row->add<LayoutGroup>(Row{.gap = Main::GAP, .vertical = Align::Center});
    bind(pair->add<ToggleSwitch>(value), &Button::selectedChanged, value);
    pair->add<Label>(text, MyTheme::MIDDLE_LABEL)->setWordWrap(false);
}

}  // namespace pictureboard
