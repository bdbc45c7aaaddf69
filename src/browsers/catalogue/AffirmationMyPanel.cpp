/*
 * Fills a dialog with two buttons that begin a new text and a list of the user's saved texts. A
 * button or a picked row closes the browser with a new element, through closeWith(). A row's
 * delete icon goes another way: confirmDelete() asks first, an Ok leads to deleteText(), and the
 * row leaves the list only when the deletion reports success.
 */
#include "browsers/catalogue/AffirmationMyPanel.h"

#include "browsers/catalogue/NewTexts.h"
#include "controls/buttons/TextButton.h"
#include "controls/popups/AlertPanelTwoButtons.h"
#include "controls/popups/Toast.h"
#include "data/FailureWords.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/stores/OwnAffirmations.h"
#include "kit/panels/PopUps.h"
#include "theme/MyTheme.h"

namespace pictureboard {

AffirmationMyPanel::AffirmationMyPanel()
    : ElementBrowser(loc("MY_AFF_PANEL"))
{
    addNewTextButtons();
    addList();
}

void AffirmationMyPanel::addNewTextButtons()
{
    auto* row = body()->add<LayoutGroup>(Row{.gap = Main::GAP, .vertical = Align::Fill});
    // The connection keeps newText, a function that makes an element, so nothing is made until the
    // button is pressed. The button's caption is also the text that the new element starts with.
    const auto addButton = [&](const QString& text, const QString& icon, auto newText) {
        auto* button = row->add<TextButton>(text, TextButtonLook{.icon = icon, .bold = true});
        button->setStretch();
        connect(button, &Button::triggered, this, [this, text, newText] { closeWith(newText(text)); });
    };
    addButton(loc("ADD_STRIGHT_TEXT"), "btn_s_text", newStraightText);
    addButton(loc("ADD_ARC_TEXT"), "btn_a_text", newArcText);
}

void AffirmationMyPanel::addList()
{
    // Half a gap narrower than the buttons on either side.
    auto* frame = body()->add<LayoutGroup>(Column{.horizontal = Align::Fill});
    frame->setPadding({Main::GAP / 2, 0, Main::GAP / 2, 0});
    frame->setStretch();
    m_list =
        frame->add<TextList>(Column{.horizontal = Align::Fill},
                             [](AffItemRenderer& line, const MyAffirmRow& row) { line.setText(row.text); });
    m_list->setStyleName(MyTheme::BG_LIST);
    m_list->setStretch();
    m_list->setRowStyleName(MyTheme::MYAFF_LIST);
    // Connected in the row's set-up rather than in the callback that fills in its text: if that
    // ran twice for a row, one tap would ask twice.
    m_list->setRowSetUp([this](AffItemRenderer& line) {
        connect(&line, &AffItemRenderer::deleteRequested, this, &AffirmationMyPanel::confirmDelete);
    });
    m_list->onPicked(this, [this](const MyAffirmRow& row) { closeWith(newStraightText(row.text)); });
    // The list gets its own copy of the rows, which is why deleteText() has to remove the deleted
    // one from it.
    m_list->setItems({LoadData::myAffirmations.cbegin(), LoadData::myAffirmations.cend()});
}

void AffirmationMyPanel::confirmDelete(int index)
{
    // The selection marks the row that the question is about.
    m_list->setSelectedIndex(index);
    auto* alert = popUps().showModal<AlertPanelTwoButtons>(loc("ALERT"), loc("ALERT_TEXT_DELETE"));
    // Bound to the alert's disposal and not to an answer, so that the mark goes whatever the
    // answer was.
    connect(alert, &Disposable::disposing, this, [this] { m_list->setSelectedIndex(-1); });
    // The text is copied now, since by the time of the answer the index could stand for another
    // row.
    connect(alert, &AlertPanelTwoButtons::closed, this,
            [this, text = m_list->item(index).text](Answer answer) {
                if (answer == Answer::Ok)
                    deleteText(text);
            });
}

// Works by text, not by position, so rows with an equal text leave the list together. After a
// failure the list stays as it is and a toast gives the reason.
void AffirmationMyPanel::deleteText(const QString& text)
{
    deleteAffirmation(text, this, [this, text](const Result<>& deleted) {
        if (deleted)
            m_list->removeIf([&text](const MyAffirmRow& row) { return row.text == text; });
        else
            showToast(failureInWords("FAILED_DELETE", deleted.failure()), NotifType::Error);
    });
}

}  // namespace pictureboard
