#pragma once

#include "controls/popups/Dialog.h"
#include "elements/TextElement.h"

namespace pictureboard {

class TextFormatControls;
class TextInput;

/// The body of both text editors: an input that previews the text, over the controls for its format.
class TextEditorPanel : public Dialog {
    Q_OBJECT

public:
    /// Loads the element, into which Save writes. Until then Save does nothing.
    void setTarget(TextElement* target);

signals:
    /// Sent once, when it starts to close or is disposed from outside.
    void leaving();

protected:
    /// The input drops the placeholder when it first gains the focus.
    explicit TextEditorPanel(QString placeholder);

    /// The element has been written, with this text.
    virtual void saved(const QString& text) = 0;
    void leave();
    void cancel() override { leave(); }

private:
    void showPreview();
    void dropPlaceholder();
    void save();

    QString m_placeholder;
    TextInput* m_input;
    TextFormatControls* m_controls;
    Guard<TextElement> m_target;
};

}  // namespace pictureboard
