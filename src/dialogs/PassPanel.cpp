/*
 * Takes a password in a masked field and compares it with the stored form through checkPassword(),
 * whose answer comes in a callback. OK and the Enter key both lead to check(). A match closes the
 * dialog and reports success; a mismatch shows a message and leaves it open for another try.
 */
#include "dialogs/PassPanel.h"

#include "controls/buttons/TextButton.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/Password.h"
#include "kit/text/TextInput.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kShareOfWidth = 0.9;

}  // namespace

PassPanel::PassPanel(const QString& text, QString pass)
    : Dialog({.colors = Main::COLORS.blue, .title = loc("OPEN_PASS_TEMPLATE"), .share = {0.75, 0.5}})
    , m_pass(std::move(pass))
{
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Center, .vertical = Align::Center});
    body()->setPadding(Main::GAP);
    const double lineWidth = std::trunc(kShareOfWidth * width());
    body()->add<Label>(text, MyTheme::MIDDLE_LABEL)->setWidth(lineWidth);

    m_input = body()->add<TextInput>();
    m_input->applyStyle();
    m_input->setSize({lineWidth, std::trunc(Main::BIG_FONT_SIZE)});
    TextFormat format = m_input->format();
    format.size = Main::MIDDLE_FONT_SIZE;
    m_input->setFormat(format);
    m_input->setMasked(true);
    connect(m_input, &TextInput::entered, this, &PassPanel::check);
    // Its first layout is the first moment at which it is on the stage.
    connect(m_input, &Control::resized, m_input, &TextInput::setFocus, Qt::SingleShotConnection);

    connect(body()->add<TextButton>("OK"), &Button::triggered, this, &PassPanel::check);
}

void PassPanel::check()
{
    // The flag is set and tested in one step, so a second Enter or tap while an answer is pending
    // starts no second comparison.
    if (std::exchange(m_checking, true))
        return;
    checkPassword(m_input->text(), m_pass, this, [this](bool matches) {
        // Cleared on either answer; if it stayed set after a wrong password, check() would return
        // at once from then on.
        m_checking = false;
        if (matches)
            return close([this] { emit accepted(); });
        m_input->setFocus();
        showToast(loc("PASS_ERROR"), NotifType::Error);
    });
}

}  // namespace pictureboard
