/*
 * Edits a document through one cursor that holds both the caret and the selection. A key is tried
 * as a movement, then as a clipboard command, then as an edit or typing. Typed, pasted and
 * committed text passes through insert(), which applies the rules; setText() does not. A
 * composition stays outside the document until it is committed.
 */
#include "kit/text/TextEditor.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pictureboard {
namespace {

// One movement with its two shortcuts: `move` takes the anchor along, `select` leaves it where it
// is.
struct MotionKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    QTextCursor::MoveOperation operation;
};

constexpr MotionKey kMotionKeys[] = {
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, QTextCursor::PreviousCharacter},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, QTextCursor::NextCharacter},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, QTextCursor::NextWord},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, QTextCursor::Start},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, QTextCursor::End},
};

QString withLineFeeds(QString text)
{
    // The pair goes first, or it would become two line feeds.
    text.replace("\r\n", "\n");
    for (const QChar lineEnd : {QChar('\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(lineEnd, '\n');
    return text;
}

bool isTyping(const QKeyEvent& event)
{
    // Control together with Alt is how some keyboards report their third level.
    const bool isShortcut =
        event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    return !isShortcut && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

}  // namespace

QString TextEditor::text() const
{
    // The raw text has one separator for each paragraph break. Swapping unit for unit keeps
    // positions in this string equal to the cursor's, and no-break spaces survive, which
    // toPlainText() would replace.
    return withLineFeeds(m_document.toRawText());
}

void TextEditor::setText(const QString& text)
{
    m_composition.clear();
    // This also clears the undo history, so undo cannot bring back the earlier text.
    m_document.setPlainText(withLineFeeds(text));
    m_cursor = QTextCursor(&m_document);
    m_cursor.movePosition(QTextCursor::End);
}

QString TextEditor::selectedText() const
{
    return withLineFeeds(m_cursor.selectedText());
}

void TextEditor::moveCaret(int position, bool selecting)
{
    // QTextCursor refuses a position out of range and stays put, so it is brought to the nearest
    // end first.
    m_cursor.setPosition(std::clamp(position, 0, length()),
                         selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

void TextEditor::selectWord()
{
    // Selecting a single word in a secret text would show through the dots where its spaces are.
    m_cursor.select(rules.secret ? QTextCursor::Document : QTextCursor::WordUnderCursor);
}

void TextEditor::compose(const QInputMethodEvent& event)
{
    // An event that carries only attributes leaves the selection alone.
    if (!event.commitString().isEmpty() || !event.preeditString().isEmpty())
        m_cursor.removeSelectedText();
    // The start counts from the caret: with the caret at 5, a start of -3 and a length of 3 remove
    // what lies between 2 and 5.
    if (event.replacementLength() > 0) {
        moveCaret(caret() + event.replacementStart());
        moveCaret(caret() + event.replacementLength(), true);
        m_cursor.removeSelectedText();
    }
    // Committed before the attributes are read, because a Selection attribute counts positions in
    // the text that includes the commit.
    insert(event.commitString());
    m_composition = event.preeditString();
    m_compositionCursor = static_cast<int>(m_composition.size());
    m_stressed.clear();
    const auto within = [this](int position) { return std::clamp(position, 0, int(m_composition.size())); };
    for (const auto& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Selection:
            moveCaret(attribute.start);
            moveCaret(attribute.start + attribute.length, true);
            break;
        case QInputMethodEvent::Cursor:
            m_compositionCursor = within(attribute.start);
            break;
        case QInputMethodEvent::TextFormat:
            // Input methods mark the segment that they convert with a background of its own.
            if (attribute.value.value<QTextFormat>().background().style() != Qt::NoBrush)
                m_stressed.push_back({within(attribute.start), within(attribute.start + attribute.length)});
            break;
        default:
            break;
        }
    }
}

void TextEditor::commitComposition()
{
    // Emptied as it is inserted, so a second call adds nothing.
    insert(std::exchange(m_composition, {}));
    m_stressed.clear();
}

void TextEditor::insert(QString text)
{
    // The order matters. Tabs and carriage returns are control characters too, and the last step
    // would drop them if they had not become spaces and line feeds by then. In a single line, a CR
    // LF pair ends up as one space.
    text = withLineFeeds(text).replace('\t', ' ');
    if (!rules.multiline)
        text.replace('\n', ' ');
    text.removeIf(
        [](QChar character) { return character != '\n' && character.category() == QChar::Other_Control; });

    // Inserting an empty text would still remove the selection.
    if (!text.isEmpty())
        m_cursor.insertText(text);
}

bool TextEditor::pressKey(const QKeyEvent& event)
{
    if (pressMotionKey(event) || pressClipboardKey(event))
        return true;
    // Shortcuts are matched before plain keys: deleting a word is often Backspace or Delete with a
    // modifier, which the tests of key() would take for a single character.
    if (event.matches(QKeySequence::SelectAll))
        m_cursor.select(QTextCursor::Document);
    else if (event.matches(QKeySequence::Undo))
        m_document.undo(&m_cursor);
    else if (event.matches(QKeySequence::Redo))
        m_document.redo(&m_cursor);
    else if (event.matches(QKeySequence::DeleteStartOfWord))
        erase(QTextCursor::PreviousWord);
    else if (event.matches(QKeySequence::DeleteEndOfWord))
        erase(QTextCursor::NextWord);
    else if (event.key() == Qt::Key_Backspace)
        erase(QTextCursor::PreviousCharacter);
    else if (event.key() == Qt::Key_Delete)
        erase(QTextCursor::NextCharacter);
    else if (isTyping(event))
        insert(event.text());
    else
        return false;
    return true;
}

bool TextEditor::pressMotionKey(const QKeyEvent& event)
{
    const auto key = std::ranges::find_if(kMotionKeys, [&](const MotionKey& each) {
        return event.matches(each.move) || event.matches(each.select);
    });
    if (key == std::end(kMotionKeys))
        return false;
    m_cursor.movePosition(key->operation,
                          event.matches(key->select) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    return true;
}

bool TextEditor::pressClipboardKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste)) {
        insert(QGuiApplication::clipboard()->text());
        return true;
    }
    if (!event.matches(QKeySequence::Copy) && !event.matches(QKeySequence::Cut))
        return false;
    // A secret text is neither copied nor cut, but the key still counts as handled.
    if (m_cursor.hasSelection() && !rules.secret) {
        QGuiApplication::clipboard()->setText(selectedText());
        if (event.matches(QKeySequence::Cut))
            m_cursor.removeSelectedText();
    }
    return true;
}

void TextEditor::erase(QTextCursor::MoveOperation reach)
{
    // At the start or the end of the text the cursor cannot move, the selection stays empty and
    // nothing is removed.
    if (!m_cursor.hasSelection())
        m_cursor.movePosition(reach, QTextCursor::KeepAnchor);
    m_cursor.removeSelectedText();
}

}  // namespace pictureboard
