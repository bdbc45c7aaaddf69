/*
 * Edits a copy of the canvas's line style. The controls write straight into fields of that copy
 * and then have the sample redrawn, while the canvas and the options learn of it only through
 * `save`. Texture and color exclude each other: a picked texture covers the color control, and a
 * picked color clears the texture's name.
 */
#include "drawing/panels/LinePanel.h"

#include "controls/buttons/TextButton.h"
#include "controls/color/ColorControl.h"
#include "data/Loc.h"
#include "drawing/DrawCanvas.h"
#include "drawing/strokes/TextureLine.h"
#include "kit/lists/PickerList.h"

namespace pictureboard {
namespace {

// Shares of the dialog's width; the sample's are in hundredths.
constexpr int kSampleStart = 32;
constexpr int kSampleEnd = 67;
constexpr double kPickerShare = 0.19;
constexpr double kSliderShare = 0.3;

}  // namespace

LinePanel::LinePanel(DrawCanvas& canvas)
    : StrokePanel(loc("LINE_STYLE"), 0.1 * Main::STAGE_HEIGHT, canvas)
    , m_style(canvas.lineSample())
{
    addSample();

    LayoutGroup* caps = addRow(Main::GAP / 2);
    // The pickers and the strip keep references to these fields, so they must refer to `m_style`
    // itself and not to a local copy.
    addCapPicker(caps, m_style.leftType);
    addTextureStrip(caps, kLineTexturePrefix, 0.2 * Main::GAP, m_style.textureName);
    addCapPicker(caps, m_style.rightType);

    LayoutGroup* options = addRow(2 * Main::GAP);
    addSwitch(options, loc("MODE"), m_style.repeat);
    addSlider(options, thicknessRange(), kSliderShare, m_style.thickness);
    // `showSample` uses the color control as well as the sample, so no control may report a change
    // before this call has made it.
    addColorControl(options);
}

void LinePanel::save(DrawCanvas& canvas)
{
    storeStyle(m_style);
    canvas.drawWith(m_style);
}

void LinePanel::showSample()
{
    m_sample->setStyle(m_style);
    m_colorControl->setOverlayVisible(m_style.isTexture());
}

void LinePanel::addSample()
{
    m_sample = sampleBand()->add<TextureLine>(m_style);
    // Counting in whole hundredths reaches the last share exactly. From 32 to 67 this gives 36
    // points.
    for (int hundredths = kSampleStart; hundredths <= kSampleEnd; ++hundredths)
        m_sample->addPoint(samplePoint(hundredths / 100.0));
    connect(m_sample, &DisplayObject::touched, this, [this](const TouchEvent& event) {
        // A tap on the sample opens the color picker, but only while the line is painted with a
        // color.
        if (event.touchOn(m_sample, TouchPhase::Ended) && !m_style.isTexture())
            m_colorControl->showPicker();
    });
}

void LinePanel::addCapPicker(LayoutGroup* row, Cap& cap)
{
    // A cap's number is its place in this list.
    const std::vector<PickerList::Choice> choices{
        {loc("CIRCLE")}, {loc("ARROW")}, {loc("ROUNDED")}, {loc("PLAIN")}};
    // The cap's number is used as an index without a check, so it must be from 0 to 3. A new cap
    // needs its entry at the matching place.
    const int chosen = static_cast<int>(cap);
    auto* picker = row->add<PickerList>(
        std::make_unique<TextButton>(choices[chosen].text, TextButtonLook{.bold = true}), choices);
    picker->setWidth(kPickerShare * Main::STAGE_WIDTH);
    picker->setSelectedIndex(chosen);
    connect(picker, &PickerList::picked, this, [this, picker, choices, &cap](int index) {
        picker->button()->setText(choices[index].text);
        cap = static_cast<Cap>(index);
        showSample();
    });
}

void LinePanel::addColorControl(LayoutGroup* row)
{
    m_colorControl = row->add<ColorControl>(ColorControl::Size::Natural);
    m_colorControl->setColor(m_style.color);
    m_colorControl->setPickerTitle(loc("COLOR_OF_LINE"));
    m_colorControl->setOverlayVisible(m_style.isTexture());
    connect(m_colorControl, &ColorControl::completed, this, [this](Rgb color) {
        m_style.color = color;
        // The name has to go, because a style with a texture is saved by its texture and the color
        // would be lost.
        m_style.textureName.clear();
        showSample();
    });
}

}  // namespace pictureboard
