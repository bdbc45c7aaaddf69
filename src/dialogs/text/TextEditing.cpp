/*
 * Opens the editor that suits a text's kind and ties it to the text and the transform tool through
 * signals. The editor gets its target once it has opened, and its leaving signal brings back what
 * popTextPanel has hidden.
 */
#include "dialogs/text/TextEditing.h"

#include "board/tool/TransformTools.h"
#include "dialogs/text/SimpleTextPanel.h"
#include "dialogs/text/TextPanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {
namespace {

/// While an editor slides in, a second tap still reaches what opened it.
bool isEditorOpen()
{
    // An editor that is closing does not count, so the next one can open while it slides out.
    return std::ranges::any_of(popUps().childrenOfType<TextEditorPanel>(), std::not_fn(&Dialog::isClosing));
}

TextEditorPanel* showEditorFor(const TextElement& text)
{
    if (text.kind() == ElementKind::TextBox)
        return popUps().show<TextPanel>(PopUpOptions::floating());
    return popUps().show<SimpleTextPanel>(PopUpOptions::floating());
}

}  // namespace

void openTextEditor(TextElement& text, TransformTools& tools)
{
    if (isEditorOpen())
        return;
    TextEditorPanel* editor = showEditorFor(text);
    editor->slideIn();
    Disposable::connect(editor, &Dialog::opened, &text, [editor, &text] { editor->setTarget(&text); });
    // The editor goes with its text, and since it sends leaving on such a disposal too, the tool
    // still shows again.
    Disposable::connect(&text, &Disposable::disposing, editor, &Disposable::dispose);
    Disposable::connect(editor, &TextEditorPanel::leaving, &text, [&text] { text.setAlpha(1); });
    Disposable::connect(editor, &TextEditorPanel::leaving, &tools, [&tools] {
        tools.setAlpha(1);
        tools.invalidate();
    });
}

void popTextPanel(TransformTools& tools)
{
    auto* text = qobject_cast<TextElement*>(tools.target());
    if (!text || isEditorOpen())
        return;
    // Hidden only after the check above: with another editor open, openTextEditor would return
    // early and could leave this text invisible.
    text->setAlpha(0);
    tools.setAlpha(0);
    openTextEditor(*text, tools);
}

}  // namespace pictureboard
