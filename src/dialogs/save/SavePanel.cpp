/*
 * Builds the dialog from a message, the SaveForm and a row of buttons, and starts a SaveJob for
 * each press whose details pass the form's checks. The save buttons differ in the uid that they
 * hand to save: the current template's, to overwrite it, or none. The share picker in the same row
 * gets only the picture's address and does not go through save.
 */
#include "dialogs/save/SavePanel.h"

#include "board/templates/SaveJob.h"
#include "controls/buttons/TextButton.h"
#include "data/Loc.h"
#include "dialogs/save/SaveForm.h"
#include "dialogs/save/SharePicker.h"
#include "kit/buttons/Check.h"
#include "theme/MyTheme.h"

namespace pictureboard {

// m_preview is built from m_imageUrl, which must therefore stay declared before it: members are
// initialised in the order of their declaration, and imageUrl has been moved from by then.
SavePanel::SavePanel(Board& board, QString imageUrl)
    : Dialog({.colors = Main::COLORS.blue, .title = loc("SAVE_AND_SHARE"), .slideOutTime = PANEL_PUSH_TIME})
    , m_board(board)
    , m_imageUrl(std::move(imageUrl))
    , m_preview(FileHold::keepingContents(m_imageUrl))
{
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    body()->add<Label>(locLines("SAVE_SUCCESS"), MyTheme::SMALL_LABEL);

    m_form = body()->add<SaveForm>(m_imageUrl);
    m_form->setStretch();
    m_form->publishCheck()->setSelected(wasPublishingChosen());
    addButtons();
}

void SavePanel::addButtons()
{
    auto* row = body()->add<LayoutGroup>(
        Row{.gap = (Main::TEMPLATE ? 1 : 10) * Main::GAP, .vertical = Align::Center});
    const auto addButton = [&](const QString& text, const std::optional<QString>& overwrittenUid) {
        auto* button = row->add<TextButton>(text, TextButtonLook{.icon = "btn_save", .bold = true});
        button->setStretch();
        // The uid is captured as a copy, so a button keeps the target that it was built with.
        connect(button, &Button::triggered, this, [this, overwrittenUid] { save(overwrittenUid); });
    };
    // Without a current template this hands over no uid, and it is the only save button.
    addButton(loc("SAVE_TMPL"), Main::TEMPLATE);
    if (Main::TEMPLATE)
        addButton(loc("SAVE_TMPL_NEW"), std::nullopt);
    row->add<SharePicker>(m_imageUrl)->setStretch();
}

void SavePanel::save(const std::optional<QString>& overwrittenUid)
{
    const auto details = m_form->submit();
    if (!details)
        return;

    // The buttons stay enabled: each press is a save of its own, and a publish runs behind its busy screen.
    const SaveDB saveData{.imgPath = m_form->previewAddress(),
                          .title = details->name,
                          .desc = details->desc,
                          .pass = details->password};
    auto* job = new SaveJob(m_board, {.saveData = saveData,
                                      .overwrittenUid = overwrittenUid,
                                      .publish = m_form->publishCheck()->isSelected(),
                                      .imageUrl = m_imageUrl});
    connect(job, &SaveJob::finished, this, [this](bool published) {
        // A finished publish clears the box, so the next press does not publish again unless the
        // user ticks it.
        if (published)
            m_form->publishCheck()->setSelected(false);
    });
}

}  // namespace pictureboard
