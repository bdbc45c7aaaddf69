/*
 * Joins the editor, which holds the real text, to the view and to the platform's input method.
 * Touches, keys and input method events change the editor first; showEditor() then passes its
 * state to the view, and reportEdit() also emits changed() if the text differs. With masking on,
 * the view and the input method get dots, so positions are converted by shownPosition() on the way
 * out and by positionInText() on the way in. A composition has to be finished before a touch moves
 * the caret or the focus changes.
 */
#include "kit/text/TextInput.h"

#include "display/Geometry.h"
#include "display/Stage.h"
#include "display/text/TextBlock.h"
#include "kit/text/Masking.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWindow>

namespace pictureboard {
namespace {

constexpr double kDoubleTapTime = 0.35;

QInputMethod& inputMethod()
{
    return *QGuiApplication::inputMethod();
}

/// The input method counts in the window's units, not in pixels.
QRectF inWindowUnits(const QRectF& onStage)
{
    // With a pixel ratio of 2, a caret at 200 pixels is reported at 100. Without a focused window
    // the rectangle stays as it is.
    const QWindow* window = QGuiApplication::focusWindow();
    const double scale = window ? 1 / window->devicePixelRatio() : 1;
    return QTransform::fromScale(scale, scale).mapRect(onStage);
}

}  // namespace

TextInput::TextInput(const QString& text, const QString& styleName)
{
    setStyleName(styleName);
    setInteractive();
    setText(text);
    connect(this, &DisplayObject::touched, this, &TextInput::follow);
    connect(this, &DisplayObject::wheeled, this, [this](WheelEvent& event) {
        // A turn that the view does not take travels on to what lies around.
        if (m_view->scrollBy(-event.distance.y()))
            event.stopPropagation();
    });
    connect(this, &Disposable::disposing, this, &TextInput::clearFocus);
}

void TextInput::initialize()
{
    connect(stage(), &DisplayObject::touched, this, [this](const TouchEvent& event) {
        const Touch* touch = event.touchOn(&currentStage(), TouchPhase::Began);
        if (!touch || touch->isOn(this))
            return;
        // Another input takes the focus when its tap ends, and the keyboard stays up meanwhile.
        if (!qobject_cast<TextInput*>(touch->target.get()))
            clearFocus();
    });
}

void TextInput::setText(const QString& text)
{
    // Reset before the text is replaced, so that anything the input method commits in reply goes
    // into the old text and disappears with it.
    if (m_focused)
        inputMethod().reset();
    m_editor.setText(text);
    // Counts as reported already: text set by code emits no changed() here, and later edits are
    // compared with it.
    m_reportedText = m_editor.text();
    showEditor();
}

void TextInput::setFormat(const TextFormat& format)
{
    m_view->setFormat(format);
    invalidate();
}

void TextInput::setSkins(const Skins& skins)
{
    m_skins = skins;
    stateChanged();
}

void TextInput::setMultiline(bool multiline)
{
    m_view->setMultiline(multiline);
    setLayoutField(m_editor.rules.multiline, multiline);
}

void TextInput::setMasked(bool masked)
{
    m_editor.rules.secret = masked;
    showEditor();
}

void TextInput::setFocus()
{
    if (!stage() || !isEnabled())
        return;
    stage()->setFocus(this);
    inputMethod().show();
}

void TextInput::clearFocus()
{
    if (m_focused)
        currentStage().setFocus(nullptr);
}

void TextInput::focusChanged(bool focused)
{
    // Comes before the flag changes, so that an unfinished composition ends up in this input's
    // text. It may emit changed().
    finishComposing();
    m_focused = focused;
    m_view->setActive(focused);
    stateChanged();
    if (focused)
        emit focusGained();
}

void TextInput::stateChanged()
{
    if (!isEnabled())
        clearFocus();
    // Disabled wins over focused. A special skin that shows nothing tests as false and gives way
    // to the normal one.
    const Skin& special = isEnabled() ? m_skins.focused : m_skins.disabled;
    setBackground(special && (m_focused || !isEnabled()) ? special : m_skins.normal);
}

QSizeF TextInput::measure(const Extent&) const
{
    // Measured with an empty text, so typing does not change the size that the input asks for.
    return TextBlock({}, format()).size();
}

void TextInput::layOut()
{
    const QRectF area = contentRect();
    m_view->setPosition(area.topLeft().toPoint());
    m_view->setBox(area.size());
}

// With the focus, touching down places the caret and moving extends the selection from there.
// Without it, nothing happens until the finger lifts, and an unclaimed drag is left to whatever
// scrolls around the input.
void TextInput::follow(const TouchEvent& event)
{
    const Touch* touch = event.touchOn(this);
    if (!touch || !isEnabled())
        return;
    if (m_focused && touch->phase == TouchPhase::Began) {
        // Claimed, a drag selects instead of scrolling what lies around.
        stage()->touches().claim(touch->id, this);
        placeCaret(*touch, false);
    } else if (m_focused && touch->phase == TouchPhase::Moved) {
        placeCaret(*touch, true);
    } else if (touch->phase == TouchPhase::Ended) {
        endTouch(*touch);
    }
}

void TextInput::endTouch(const Touch& touch)
{
    // A finger that lifts outside neither focuses the input nor counts as a tap.
    if (!touchRect().contains(touch.location(this)))
        return;
    // Near in time and in place: with a format size of 20, a tap 15 away after 0.3 seconds counts,
    // and one 25 away does not.
    const bool isSecondTap = m_lastTap && touch.time - m_lastTap->time < kDoubleTapTime &&
                             length(touch.position - m_lastTap->position) < format().size;
    m_lastTap = touch;
    // Without the focus, touching down placed no caret, so the lift does. With it, the caret
    // already stands there, and a selection that a drag has just made is not replaced by a word.
    if (!m_focused)
        placeCaret(touch, false);
    else if (isSecondTap && m_editor.caret() == m_editor.anchor())
        m_editor.selectWord();
    showEditor();
    setFocus();
}

void TextInput::placeCaret(const Touch& touch, bool selecting)
{
    // Has to come before positionAt(), which counts in the shown text. That includes the
    // composition, while the editor's text does not, so positions behind it would be off until it
    // is committed.
    finishComposing();
    m_editor.moveCaret(positionInText(m_view->positionAt(touch.location(m_view))), selecting);
    showEditor();
}

bool TextInput::handleInput(QEvent& event)
{
    if (event.type() == QEvent::InputMethodQuery) {
        answer(static_cast<QInputMethodQueryEvent&>(event));
        return true;
    }
    if (event.type() == QEvent::InputMethod)
        m_editor.compose(static_cast<QInputMethodEvent&>(event));
    else if (event.type() != QEvent::KeyPress || !pressKey(static_cast<QKeyEvent&>(event)))
        return false;
    reportEdit();
    return true;
}

bool TextInput::pressKey(const QKeyEvent& event)
{
    // Return and Enter are settled below, as their text is a control character that the editor
    // does not accept as typing. Other keys go to the view's line movements if the editor leaves
    // them.
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return m_editor.pressKey(event) || pressLineKey(event);
    if (m_editor.rules.multiline) {
        m_editor.insert("\n");
    } else {
        // Losing the focus finishes a composition, so whoever hears entered() finds the whole text
        // and may move the focus elsewhere.
        clearFocus();
        emit entered();
    }
    return true;
}

bool TextInput::pressLineKey(const QKeyEvent& event)
{
    // The view answers in shown positions, and with nothing for a key that it does not use, which
    // then counts as unhandled.
    const std::optional<int> position = m_view->positionAfter(static_cast<Qt::Key>(event.key()));
    if (position)
        m_editor.moveCaret(positionInText(*position), event.modifiers().testFlag(Qt::ShiftModifier));
    return position.has_value();
}

void TextInput::finishComposing()
{
    if (m_editor.composition().isEmpty())
        return;
    // An input method may commit what it composes as it is reset, and so into this input while it has the
    // focus; what it leaves uncommitted is committed here. Either way the composition lands once.
    inputMethod().reset();
    m_editor.commitComposition();
    reportEdit();
}

void TextInput::answer(QInputMethodQueryEvent& query) const
{
    const TextEditor::Rules& rules = m_editor.rules;
    Qt::InputMethodHints hints;
    hints.setFlag(Qt::ImhMultiLine, rules.multiline);
    if (rules.secret)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;

    query.setValue(Qt::ImEnabled, true);
    query.setValue(Qt::ImHints, hints.toInt());
    query.setValue(Qt::ImCursorRectangle,
                   inWindowUnits(m_view->transformTo(nullptr).mapRect(m_view->caretRect())));
    // The text goes out without the composition. When it is secret, the positions have to count
    // dots as well: a caret behind a flag of four units is reported as 1, not 4.
    query.setValue(Qt::ImSurroundingText, masked(text()));
    query.setValue(Qt::ImCurrentSelection, masked(m_editor.selectedText()));
    query.setValue(Qt::ImCursorPosition, shownPosition(text(), m_editor.caret()));
    query.setValue(Qt::ImAnchorPosition, shownPosition(text(), m_editor.anchor()));
    query.accept();
}

QString TextInput::masked(const QString& text) const
{
    return m_editor.rules.secret ? maskedText(text) : text;
}

int TextInput::shownPosition(const QString& text, int position) const
{
    return m_editor.rules.secret ? maskedPosition(text, position) : position;
}

int TextInput::positionInText(int shownPosition) const
{
    return m_editor.rules.secret ? unmaskedPosition(text(), shownPosition) : shownPosition;
}

void TextInput::showEditor()
{
    // The composition stands at the caret, and takes the place of any selection.
    const QString& composition = m_editor.composition();
    // With the text abcd, the caret at 2 and xy composed with its cursor at 1, the view shows
    // abxycd with the caret at 3 and the composed part from 2 to 4.
    const int start = m_editor.caret();
    const QString shown = text().insert(start, composition);
    // Masked against the shown text, since the marks also count the composition's characters.
    const auto at = [&](int position) { return shownPosition(shown, position); };
    TextView::Marks marks{.caret = at(start), .anchor = at(m_editor.anchor())};
    if (!composition.isEmpty()) {
        marks.caret = marks.anchor = at(start + m_editor.compositionCursor());
        marks.composedStart = at(start);
        marks.composedEnd = at(start + static_cast<int>(composition.size()));
        for (const auto& [from, to] : m_editor.stressedSegments())
            marks.stressed.emplace_back(at(start + from), at(start + to));
    }
    m_view->show(masked(shown), marks);
    // Tells the input method that its earlier answers are out of date, so that it queries answer()
    // again.
    if (m_focused)
        inputMethod().update(Qt::ImQueryInput);
}

void TextInput::reportEdit()
{
    showEditor();
    // Moving the caret, copying or composing leaves the text equal to the last one reported, and
    // so emits nothing. The new text is stored before the signal, so a listener that sets the text
    // again does not have its own value overwritten.
    if (const QString now = text(); std::exchange(m_reportedText, now) != now)
        emit changed();
}

}  // namespace pictureboard
