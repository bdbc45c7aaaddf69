#pragma once

namespace pictureboard {

class TextElement;
class TransformTools;

/// Slides in the editor for the text's kind, unless an editor is open. However it ends, the text and the tool
/// show and the tool fits its target.
void openTextEditor(TextElement& text, TransformTools& tools);

/// The same for the selected element, if it is a text. It and the tool are hidden meanwhile.
void popTextPanel(TransformTools& tools);

}  // namespace pictureboard
