/*
 * Loads a text element's content and format into an input and the format controls, previews them,
 * and writes both back on Save. setTarget has to come first. save then updates the element and
 * calls saved, in which the derived editor decides whether to leave.
 */
#include "dialogs/text/TextEditorPanel.h"

#include "data/Loc.h"
#include "dialogs/text/TextFormatControls.h"
#include "kit/text/TextInput.h"

namespace pictureboard {

TextEditorPanel::TextEditorPanel(QString placeholder)
    : Dialog({.colors = Main::COLORS.green, .title = loc("TEXT_EDITOR"), .slideOutTime = PANEL_PUSH_TIME})
    , m_placeholder(std::move(placeholder))
    , m_input(body()->add<TextInput>())
    , m_controls(body()->add<TextFormatControls>())
{
    addSaveButton([this] { save(); });
    body()->setPadding(Main::GAP);
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    m_input->applyStyle();
    m_input->setMultiline(true);
    m_input->setStretch();

    // leave() sends the signal through close, so this covers a disposal without it, such as when
    // the edited text is disposed.
    connect(this, &Disposable::disposing, this, [this] {
        if (!isClosing())
            emit leaving();
    });
}

void TextEditorPanel::setTarget(TextElement* target)
{
    m_target = target;
    m_input->setText(QString(target->text()).replace('\r', '\n'));
    m_controls->setFormat(target->format());
    showPreview();
    connect(m_controls, &TextFormatControls::changed, this, &TextEditorPanel::showPreview);
    connect(m_input, &TextInput::focusGained, this, &TextEditorPanel::dropPlaceholder,
            Qt::SingleShotConnection);
}

void TextEditorPanel::leave()
{
    close([this] { emit leaving(); });
}

void TextEditorPanel::showPreview()
{
    TextFormat format = m_controls->format();
    // Only the preview is centred: save takes the format from the controls, which keep the
    // element's own alignment.
    format.alignment = Qt::AlignHCenter;
    m_input->setFormat(format);
}

void TextEditorPanel::dropPlaceholder()
{
    if (m_input->text() == m_placeholder)
        m_input->setText({});
}

void TextEditorPanel::save()
{
    if (!m_target)
        return;
    // The text comes last, so that an arc text splits its lines for the new format.
    QString text = m_input->text();
    m_target->setFormat(m_controls->format());
    // For a text box, replace changes text itself, so the element and saved both get "a\rb" for a
    // typed "a\nb". setTarget turns it back for the input.
    m_target->setText(m_target->kind() == ElementKind::TextBox ? text.replace('\n', '\r') : text);
    saved(text);
}

}  // namespace pictureboard
