/*
 * Joins a text input and a button, which both lead to search(). The starting text doubles as the
 * mark of an unused field: query() and the focus handler compare the input with it, and no
 * separate flag is kept.
 */
#include "controls/popups/SearchField.h"

#include "controls/buttons/IconButton.h"
#include "data/Main.h"
#include "kit/text/TextInput.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kShareOfStageWidth = 0.5;
constexpr double kShareOfHeaderHeight = 0.8;

}  // namespace

SearchField::SearchField(const QString& startingText)
    : LayoutGroup(Row{.gap = Main::GAP, .vertical = Align::Center})
    , m_startingText(startingText)
    , m_input(add<TextInput>(startingText, MyTheme::HEADER_TEXTINPUT))
{
    m_input->applyStyle();
    m_input->setSize(
        QSizeF(Main::STAGE_WIDTH * kShareOfStageWidth, Main::HEADER_HEIGHT * kShareOfHeaderHeight).toSize());
    connect(m_input, &TextInput::entered, this, &SearchField::search);
    // Only the starting text is dropped. A query typed earlier stays when the field gains the
    // focus again.
    connect(m_input, &TextInput::focusGained, this, [this] {
        if (m_input->text() == m_startingText)
            m_input->setText({});
    });

    auto* button = add<IconButton>("btn_search");
    button->fitHeader();
    connect(button, &Button::triggered, this, &SearchField::search);
}

QString SearchField::query() const
{
    return m_input->text() == m_startingText ? QString() : m_input->text();
}

void SearchField::search()
{
    // The on-screen keyboard would hide the results.
    m_input->clearFocus();
    // An empty query is sent too, for instance when the button is pressed in an untouched field.
    emit searched(query());
}

}  // namespace pictureboard
