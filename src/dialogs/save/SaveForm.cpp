/*
 * Puts a column of inputs beside the preview and turns what was typed into checked BoardDetails.
 * submit reads the inputs, lets objectionTo judge them and shows an objection as a toast. The
 * password decides the picture: previewAddress is asked again after each change of that input, and
 * SavePanel also saves the address that it gives.
 */
#include "dialogs/save/SaveForm.h"

#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "data/records/TemplateRows.h"
#include "kit/buttons/Check.h"
#include "kit/text/TextInput.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

/// Of the stage's height. On a wide and low stage three inputs as high as the header leave no room.
constexpr double kTallestInput = 0.1;

/// Half the room between the margins, in the stage's proportions.
QSizeF previewSize()
{
    // The two halves share the width with three gaps, so each gives up 1.5. A stage of 1024 by 768
    // with a gap of 16 gives 488 by 366.
    const double width = std::trunc(0.5 * Main::STAGE_WIDTH - 1.5 * Main::GAP);
    return {width, std::trunc(width * Main::STAGE_HEIGHT / Main::STAGE_WIDTH)};
}

}  // namespace

SaveForm::SaveForm(const QString& imageUrl)
    : LayoutGroup(Row{.gap = Main::GAP, .horizontal = Align::Center, .vertical = Align::Center})
    , m_imageUrl(imageUrl)
{
    m_inputs->setLayout(Column{.gap = 0.2 * Main::GAP, .horizontal = Align::Fill});
    m_inputs->setWidth(previewSize().width());
    m_inputName = addInput(loc("INPUT_BOARD_NAME"));
    m_inputDesc = addInput(loc("INPUT_BOARD_DESC"));
    m_inputs->add<Label>(loc("INPUT_PASS"), MyTheme::SMALL_LABEL);
    m_inputNamePass = addInput();
    m_inputNamePass->setMasked(true);
    m_publishCheck = m_inputs->add<Check>(loc("PUBLISH_WEB"), MyTheme::SAVE_CHECK);

    // m_inputs was added by its member initialiser, so the preview comes second in the row.
    auto* resultImage = add<ImageLoader>(imageUrl);
    resultImage->setWidth(previewSize().width());
    resultImage->setMaxSize({.height = previewSize().height()});
    connect(m_inputNamePass, &TextInput::changed, this,
            [this, resultImage] { resultImage->setSource(previewAddress()); });
}

TextInput* SaveForm::addInput(const QString& placeholder)
{
    auto* input = m_inputs->add<TextInput>(placeholder, MyTheme::HEADER_TEXTINPUT);
    input->setHeight(std::min(input->height(), std::trunc(kTallestInput * Main::STAGE_HEIGHT)));
    connect(input, &TextInput::focusGained, this, [input, placeholder] {
        if (input->text() == placeholder)
            input->setText({});
    });
    return input;
}

std::optional<BoardDetails> SaveForm::submit()
{
    BoardDetails details{m_inputName->text(), m_inputDesc->text(), m_inputNamePass->text()};
    if (const auto objection = objectionTo(details)) {
        showToast(*objection, NotifType::Caution);
        return {};
    }
    // objectionTo refuses an untouched name but has no such rule for the description. The
    // placeholder is cleared from the result, so that it is not saved, and from the input, so that
    // both agree.
    if (details.desc == loc("INPUT_BOARD_DESC")) {
        details.desc.clear();
        m_inputDesc->setText({});
    }
    return details;
}

QString SaveForm::previewAddress() const
{
    return m_inputNamePass->text().isEmpty() ? m_imageUrl : kProtectedPreview;
}

}  // namespace pictureboard
