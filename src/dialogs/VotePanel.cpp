/*
 * Collects a star rating and a review text and reports both together when OK is tapped. A review
 * that is too long keeps the dialog open with its text, so the user can shorten it.
 */
#include "dialogs/VotePanel.h"

#include "controls/buttons/StarControl.h"
#include "controls/buttons/TextButton.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "kit/text/TextInput.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kShareOfWidth = 0.9;
constexpr int kLongestReview = 155;

}  // namespace

VotePanel::VotePanel(const QString& text, double average)
    : Dialog({.colors = Main::COLORS.green, .title = loc("VOTE_TITLE"), .share = {0.75, 0.7}})
{
    body()->setLayout(Column{.gap = Main::GAP / 2, .horizontal = Align::Center});
    body()->setPadding(Main::GAP);
    const double lineWidth = std::trunc(kShareOfWidth * width());
    m_stars = body()->add<StarControl>(average);
    body()->add<Label>(text, MyTheme::SMALL_LABEL)->setWidth(lineWidth);

    m_input = body()->add<TextInput>();
    m_input->applyStyle();
    m_input->setMultiline(true);
    m_input->setWidth(lineWidth);
    // The other controls keep their heights and the text field takes what the column has left.
    m_input->setStretch();
    TextFormat format = m_input->format();
    format.size = Main::MIDDLE_FONT_SIZE;
    m_input->setFormat(format);

    connect(body()->add<TextButton>("OK"), &Button::triggered, this, &VotePanel::vote);
}

void VotePanel::vote()
{
    const QString review = m_input->text();
    // A review of exactly 155 passes and one of 156 does not. QString counts UTF-16 units, so most
    // emoji use up two or more.
    if (review.size() > kLongestReview)
        showToast(loc("TOO_LONG_REVIEW"), NotifType::Caution);
    else
        close([&] { emit voted(m_stars->rating(), review); });
}

}  // namespace pictureboard
