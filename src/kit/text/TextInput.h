#pragma once

#include "kit/Control.h"
#include "kit/text/TextEditor.h"
#include "kit/text/TextView.h"

namespace pictureboard {

/// A box in which the user types. It takes the focus, and asks for the on-screen keyboard, when it is tapped,
/// and loses it on a touch elsewhere. With the focus, a drag selects and a double tap selects a word.
class TextInput : public Control {
    Q_OBJECT
public:
    /// A state without a skin shows the normal one.
    struct Skins {
        Skin normal;
        Skin focused;
        Skin disabled;
    };

    explicit TextInput(const QString& text = {}, const QString& styleName = {});

    QString text() const { return m_editor.text(); }
    /// Puts the caret at the end and forgets what could be undone.
    void setText(const QString& text);
    const TextFormat& format() const { return m_view->format(); }
    void setFormat(const TextFormat& format);
    void setSkins(const Skins& skins);

    /// Several lines wrap and start at the top; a single one lies in the middle of the height.
    void setMultiline(bool multiline);
    /// Shows dots, and keeps the text from the clipboard and the input method.
    void setMasked(bool masked);
    /// Of what the user can enter.

    bool hasFocus() const { return m_focused; }
    void setFocus();
    void clearFocus();

signals:
    /// The user changed the text.
    void changed();
    /// Enter was pressed in a single line.
    void entered();
    void focusGained();

protected:
    void initialize() override;
    QSizeF measure(const Extent& room) const override;
    void layOut() override;
    void stateChanged() override;
    void removedFromStage() override { clearFocus(); }
    bool handleInput(QEvent& event) override;
    void focusChanged(bool focused) override;

private:
    void follow(const TouchEvent& event);
    void endTouch(const Touch& touch);
    void placeCaret(const Touch& touch, bool selecting);
    bool pressKey(const QKeyEvent& event);
    bool pressLineKey(const QKeyEvent& event);
    void finishComposing();
    void answer(QInputMethodQueryEvent& query) const;
    QString masked(const QString& text) const;
    /// Where a position of a text lies in what the view shows of it, and back.
    int shownPosition(const QString& text, int position) const;
    int positionInText(int shownPosition) const;
    void showEditor();
    void reportEdit();

    TextEditor m_editor;
    TextView* m_view = add<TextView>();
    Skins m_skins;
    QString m_reportedText;
    bool m_focused = false;
    std::optional<Touch> m_lastTap;
};

}  // namespace pictureboard
