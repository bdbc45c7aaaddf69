#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace pictureboard {

/// A text that is being edited: the caret, the selection, the input method's composition, the clipboard and
/// undo. It knows nothing of where the characters show. Positions count UTF-16 units.
class TextEditor {
public:
    struct Rules {
        bool multiline = false;
        bool secret = false;  ///< Nothing goes to the clipboard.
    };

    Rules rules;

    /// Without what is being composed. Lines end in line feeds.
    QString text() const;
    void setText(const QString& text);

    int caret() const { return m_cursor.position(); }
    /// The other end of the selection.
    int anchor() const { return m_cursor.anchor(); }
    QString selectedText() const;
    void moveCaret(int position, bool selecting = false);
    void selectWord();

    /// Parts of the composition, from its start.
    struct Segment {
        int start;
        int end;
    };

    /// What the input method shows at the caret but has not yet committed.
    const QString& composition() const { return m_composition; }
    /// Where the input method's own cursor is within the composition: at its end unless it says otherwise.
    int compositionCursor() const { return m_compositionCursor; }
    /// The parts that the input method stresses, such as the segment that it is converting.
    const std::vector<Segment>& stressedSegments() const { return m_stressed; }
    void compose(const QInputMethodEvent& event);
    void commitComposition();

    /// In place of the selection, as far as the rules allow.
    void insert(QString text);
    /// False for a key that means nothing here, such as one that depends on how the lines are broken.
    bool pressKey(const QKeyEvent& event);

private:
    bool pressMotionKey(const QKeyEvent& event);
    bool pressClipboardKey(const QKeyEvent& event);
    void erase(QTextCursor::MoveOperation reach);
    int length() const { return m_document.characterCount() - 1; }

    QTextDocument m_document;
    QTextCursor m_cursor{&m_document};
    QString m_composition;
    int m_compositionCursor = 0;
    std::vector<Segment> m_stressed;
};

}  // namespace pictureboard
