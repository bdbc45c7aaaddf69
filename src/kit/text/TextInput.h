#pragma once

#include "display/text/TextFormat.h"
#include "kit/Control.h"

namespace pictureboard {

class TextEditor;

/// A box in which the user types. It takes the focus, and asks for the on-screen keyboard, when it is tapped,
/// and loses it on a touch elsewhere.
class TextInput : public Control {
    Q_OBJECT
public:
    struct Skins {
        Skin normal;
        Skin focused;
        Skin disabled;
    };

    explicit TextInput(const QString& text = {}, const QString& styleName = {});

    QString text() const;
    /// Puts the caret at the end and forgets what could be undone.
    void setText(const QString& text);
    const TextFormat& format() const;
    void setFormat(const TextFormat& format);
    /// Shown while there is no text.
    void setPrompt(const QString& prompt);
    void setPromptFormat(const TextFormat& format);
    void setSkins(const Skins& skins);

    /// Several lines wrap and start at the top; a single one lies in the middle of the height.
    void setMultiline(bool multiline);
    /// Shows dots, and keeps the text from the clipboard and the input method.
    void setMasked(bool masked);
    /// Of what the user can enter.
    void setMaxLength(int length);

    bool hasFocus() const;
    void setFocus();
    void clearFocus();

signals:
    /// The user changed the text.
    void changed();
    /// Enter was pressed in a single line.
    void entered();
    void focusGained();
    void focusLost();
};

}  // namespace pictureboard
